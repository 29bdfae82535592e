#pragma once

#include "kvdtableview_global.h"

#include <QLabel>

class QDrag;

// The label of one grouped column, and the drag source of a header section.
class KVDTABLEVIEW_EXPORT GColumnGroupLabel : public QLabel
{
    Q_OBJECT
public:
    GColumnGroupLabel(int column, const QString &text, QWidget *parent = nullptr);

    int column() const;
    void setColumn(int column);
    void draggedLeaveFrame();

    // A move drag of this label, drawn as a translucent copy of it.
    QDrag *createDrag();

signals:
    void leaveFrame();

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    int m_column;
};
