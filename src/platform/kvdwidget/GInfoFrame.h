#pragma once

#include "kvdwidget_global.h"

#include <QFrame>

class QLabel;

// A small frame showing one line of text at a point of its parent, such as the
// size of a section being resized.
class KVDWIDGET_EXPORT GInfoFrame : public QFrame
{
    Q_OBJECT
public:
    GInfoFrame(QFrame *parent, const QPoint &pos);

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return m_orientation; }
    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_label;
    Qt::Orientation m_orientation = Qt::Horizontal;
};
