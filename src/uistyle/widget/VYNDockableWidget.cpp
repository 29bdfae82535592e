#include "VYNDockableWidget.h"

#include "VYNStyleHelper.h"

#include <QVBoxLayout>

VYNDockableWidget::VYNDockableWidget(QWidget *parent)
    : VYNBaseWidget(parent)
{
    VYNStyleHelper::getInstance()->setStyle(this, QStringLiteral("default"));
}

VYNDockableWidget::~VYNDockableWidget() = default;

void VYNDockableWidget::addCenterContent(QWidget *content, bool topBorder)
{
    if (m_pCenterFrame) {
        qWarning("VYNDockableWidget::addCenterContent: the widget already has its content");
        return;
    }
    m_pCenterFrame = new QWidget(this, Qt::WindowFlags());
    m_pCenterFrame->setObjectName(QStringLiteral("DockableFrame"));
    auto *frameLayout = new QVBoxLayout(m_pCenterFrame);
    frameLayout->setContentsMargins(1, topBorder ? 1 : 0, 1, 1);
    frameLayout->setSpacing(0);
    if (content)
        frameLayout->addWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCenterFrame);
}

void VYNDockableWidget::addTopBorder()
{
    if (m_pCenterFrame)
        m_pCenterFrame->setObjectName(QStringLiteral("DockableFrame_WithTopBorder"));
}
