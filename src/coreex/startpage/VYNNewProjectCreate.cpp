#include "VYNNewProjectCreate.h"

#include "IVYNProject.h"
#include "VYNCollector.h"
#include "VYNErrorCode.h"
#include "VYNLog.h"
#include "VYNMessageBox.h"
#include "VYNNewProjectFrame.h"
#include "VYNNewProjectInfo.h"
#include "VYNProjectOpt.h"

#include <QCoreApplication>
#include <QIcon>
#include <QToolButton>

VYNNewProjectCreate::VYNNewProjectCreate(IKVDService *service, QWidget *parent)
    : QWidget(parent)
    , m_service(service)
{
    setWindowFlags(Qt::FramelessWindowHint);
    initFram();
    m_listType = VYNCWProjectList::ptProject;
}

void VYNNewProjectCreate::initFram()
{
    setFixedSize(589, 180);
    m_button = new QToolButton(this);
    m_button->setGeometry(0, 0, m_idefbtnWidth, m_idefbtnHeigth);
    m_button->setIcon(QIcon(QStringLiteral(":/ProjectList/image/ProjectList/newProject.png")));
    m_button->setIconSize(QSize(115, 115));
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_button->setText(QCoreApplication::translate("VYNNewProject", "新建工程"));
    setButtonColor(m_button, QStringLiteral("rgb(221,239,249)"));
    connect(m_button, &QToolButton::clicked, this, &VYNNewProjectCreate::onClickedProject);
}

void VYNNewProjectCreate::setService(IKVDService *service)
{
    m_service = service;
}

void VYNNewProjectCreate::setButtonColor(QToolButton *button, const QString &color)
{
    button->setStyleSheet(
        "QToolButton{border:none; background-color: " + color +
        "; color:rgb(91,91,91);font-size:14px;font-family:Arial;padding-top: 12px;border-radius:10px;}"
        "QToolButton:hover{background-color: rgb(210,239,255)}QToolButton:pressed{background-color: rgb(180,227,254)}");
}

void VYNNewProjectCreate::onChangedProjectType(VYNCWProjectList::TProjectsType type)
{
    m_listType = type;
}

void VYNNewProjectCreate::warnOnFailure(int code)
{
    if (code == 301)
        VYNMessageBox::warning(ErrorCodeToString(301, false));
    else if (code != 1)
        VYNMessageBox::warning(QStringLiteral("fail to create project"));
}

// The service classes are not in this tree yet, so no service gives a current project.
static IVYNProject *currentProjectOf(IKVDService *)
{
    return nullptr;
}

void VYNNewProjectCreate::onClickedProject()
{
    setButtonColor(m_button, QStringLiteral("rgb(229,229,229)"));
    VYNCollector::getInstance()->sendScreenView(QStringLiteral("Create New Project"));
    VYNNewProjectFrame dialog(nullptr);
    if (dialog.exec() == 1) {
        VYNLog::logInfo(QStringLiteral("onClickedProject begin"));
        VYNNewProjectInfo *info = dialog.newProjectInfo();
        info->setProjectType(1);
        info->setProjectKind(m_listType == VYNCWProjectList::ptProject ? 1 : 2);
        double code = 0;
        if (VYNProjectOpt::switchProjectConfirm(currentProjectOf(m_service), info->proName(), QString())) {
            VYNProjectOpt::confirmSaveProject(false, 0, true);
            if (VYNProjectOpt::newProject(info, &code) != 0)
                emit projectOpen(info->proName(), info->proGuid());
        } else {
            VYNProjectOpt::newProject(info, &code);
        }
        warnOnFailure(static_cast<int>(code));
    }
    VYNLog::logInfo(QStringLiteral("onClickedProject end"));
}

void VYNNewProjectCreate::onClickedLibrary()
{
    setButtonColor(m_button, QStringLiteral("rgb(247,247,247)"));
    VYNNewProjectFrame dialog(nullptr);
    if (dialog.exec() != 1)
        return;
    VYNNewProjectInfo *info = dialog.newProjectInfo();
    info->setProjectType(1);
    info->setProjectKind(2);
    double code = 0;
    if (VYNProjectOpt::switchProjectConfirm(currentProjectOf(m_service), info->proName(), QString())) {
        VYNProjectOpt::confirmSaveProject(false, 0, true);
        VYNProjectOpt::newProject(info, &code);
        emit DoNewLibrary();
        emit projectOpen(info->proName(), info->proGuid());
    } else {
        VYNProjectOpt::newProject(info, &code);
    }
    warnOnFailure(static_cast<int>(code));
    VYNCollector::getInstance()->sendEvent(QStringLiteral("File"), QStringLiteral("Create Rate Library"), QString(), -1);
}
