#include "GColumnGroupLabel.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

GColumnGroupLabel::GColumnGroupLabel(int column, const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_column(column)
{
    setStyleSheet(QStringLiteral("GColumnGroupLabel {background:rgb(255, 255, 255)}"));
    setFrameShape(QFrame::Panel);
    setText(text);
    adjustSize();
    setFixedSize(qMax(width(), 60), 22);
}

int GColumnGroupLabel::column() const { return m_column; }
void GColumnGroupLabel::setColumn(int column) { m_column = column; }
void GColumnGroupLabel::draggedLeaveFrame() { emit leaveFrame(); }

QDrag *GColumnGroupLabel::createDrag()
{
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setText(text());
    drag->setMimeData(mime);
    QPixmap pixmap(size());
    pixmap.fill(QColor(0, 0, 0, 45));
    {
        QPainter painter(&pixmap);
        painter.setOpacity(0.75);
        painter.drawText(QRect(QPoint(0, 0), size()), Qt::AlignHCenter | Qt::AlignVCenter, text());
    }
    drag->setPixmap(pixmap);
    return drag;
}

void GColumnGroupLabel::mousePressEvent(QMouseEvent *e)
{
    QDrag *drag = createDrag();
    drag->setHotSpot(e->pos());
    drag->exec(Qt::MoveAction);
}
