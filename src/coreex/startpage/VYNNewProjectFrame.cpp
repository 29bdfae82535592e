#include "VYNNewProjectFrame.h"

#include "VYNCollector.h"
#include "VYNFormHelper.h"
#include "VYNLog.h"
#include "VYNNewProjectWidget.h"
#include "VYNPushButton.h"

#include <QCoreApplication>

namespace {

void sendEvent(const QString &action)
{
    VYNCollector::getInstance()->sendEvent(QStringLiteral("Create New Project"), action, QString(), -1);
}

} // namespace

VYNNewProjectFrame::VYNNewProjectFrame(QWidget *parent)
    : VYNDialogUIBase(parent)
{
    initUI();
}

VYNNewProjectInfo *VYNNewProjectFrame::newProjectInfo() const
{
    return m_form->newProjectInfo();
}

void VYNNewProjectFrame::initUI()
{
    if (VYNFormHelper *helper = getFormHelperPtr()) {
        helper->setBigTitle(true);
        helper->setTitle(QCoreApplication::translate("VYNNewProjectFrame", "新建工程"));
        helper->setTitleHeight(50);
        helper->setHorizontalLineVisible(false);
        helper->setResize(false);
        helper->setMinimumVisible(false);
    }
    m_form = new VYNNewProjectWidget(widCenterContent());
    m_form->setGeometry(1, 0, 570, 540);
    setFixedSize(562, 532);
    setWindowTitle(QStringLiteral("VYNNewProject"));

    // The form wired its own OK and Cancel first, so its checks run before these.
    connect(m_form->m_okBtn, &VYNPushButton::clicked, this, &VYNNewProjectFrame::onOk);
    connect(m_form->m_cancelBtn, &VYNPushButton::clicked, this, &VYNNewProjectFrame::onCancel);
    connect(m_form, &VYNNewProjectWidget::closeWidget, this, &VYNNewProjectFrame::onCancel);
}

void VYNNewProjectFrame::onOk()
{
    VYN_LOG_INFO(QStringLiteral("new projcet onOk begin"));
    if (!m_form->canConfirm())
        return;
    accept();
    sendEvent(QStringLiteral("OK"));
    VYN_LOG_INFO(QStringLiteral("new project onOk end"));
}

void VYNNewProjectFrame::onCancel()
{
    reject();
    sendEvent(QStringLiteral("Cancel"));
}
