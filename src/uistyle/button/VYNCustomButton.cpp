#include "VYNCustomButton.h"

VYNCustomButton::VYNCustomButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
}

void VYNCustomButton::setButtonIcon(const QIcon &normal, const QIcon &hover, const QIcon &pressed)
{
    m_iconNormal = normal;
    m_iconHover = hover;
    m_iconPressed = pressed;
    setIcon(m_iconNormal);
}

void VYNCustomButton::setButtonIconSize(int width, int height)
{
    setIconSize(QSize(width, height));
}

void VYNCustomButton::setbtnState(bool state)
{
    m_bState = state;
}

bool VYNCustomButton::btnState() const
{
    return m_bState;
}

void VYNCustomButton::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (!m_iconPressed.isNull())
        setIcon(m_iconPressed);
    QPushButton::mousePressEvent(event);
}

void VYNCustomButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (!m_iconHover.isNull())
        setIcon(m_iconHover);
    QPushButton::mouseReleaseEvent(event);
}

void VYNCustomButton::enterEvent(QEvent *event)
{
    if (isEnabled() && !m_iconHover.isNull())
        setIcon(m_iconHover);
    QPushButton::enterEvent(event);
}

void VYNCustomButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(m_iconNormal);
    QPushButton::leaveEvent(event);
}

void VYNCustomButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
}
