#include "GToolTipFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

GToolTipFrame::GToolTipFrame(QWidget *parent, const QPoint &pos, const QString &text)
    : QFrame(parent)
    , m_label(new QLabel(text, this))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_label->setForegroundRole(QPalette::ToolTipText);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
    m_delay.setSingleShot(true);
    m_delay.setInterval(0);
    connect(&m_delay, &QTimer::timeout, this, [this] {
        adjustSize();
        QFrame::setVisible(true);
        raise();
    });
    move(pos);
    QFrame::setVisible(false);
}

void GToolTipFrame::setHintText(const QString &text, const QModelIndex &index)
{
    m_label->setText(text);
    m_index = index;
    adjustSize();
    if (m_delay.interval() <= 0) {
        m_delay.stop();
        QFrame::setVisible(true);
        raise();
    } else if (!isVisible()) {
        m_delay.start();
    }
}

bool GToolTipFrame::hasTooltip() const
{
    return isVisible() || m_delay.isActive();
}

void GToolTipFrame::setIsLeave(bool leave)
{
    m_leave = leave;
}

void GToolTipFrame::setShowTooltipDelay(int milliseconds)
{
    m_delay.setInterval(qMax(0, milliseconds));
}

void GToolTipFrame::setVisible(bool visible)
{
    if (!visible)
        m_delay.stop();
    QFrame::setVisible(visible);
}

void GToolTipFrame::setThemeColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::ToolTipBase, color);
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void GToolTipFrame::setMarginWidth(int width)
{
    const int margin = qMax(0, width);
    layout()->setContentsMargins(margin, margin, margin, margin);
}
