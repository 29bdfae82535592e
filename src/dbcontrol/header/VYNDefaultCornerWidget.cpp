#include "VYNDefaultCornerWidget.h"

#include "internal/VYNHeaderCursor.h"

VYNDefaultCornerWidget::VYNDefaultCornerWidget(QWidget *parent)
    : VOvuviZevezavezivi(parent)
    , m_cursor(VYNHeaderCursor::fromPicture(QStringLiteral(":/images/Source/images/toRightDown.png")))
{
    setCursor(m_cursor);
}

void VYNDefaultCornerWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}
