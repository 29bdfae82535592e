#pragma once

#include "kvdwidget_global.h"

#include <QFrame>

class QLabel;

// A read-only bubble showing a cell's comment at a point of its parent.
class KVDWIDGET_EXPORT GCommentFrame : public QFrame
{
    Q_OBJECT
public:
    GCommentFrame(QWidget *parent, const QPoint &pos);

    void setCommentText(const QString &text);
    QString commentText() const;

private:
    QLabel *m_label;
};
