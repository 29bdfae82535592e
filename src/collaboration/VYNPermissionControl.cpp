#include "VYNPermissionControl.h"

#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNProjectInfo.h"
#include "VYNUser.h"

namespace {

bool isKind(const VYNProjectInfo *project, const char *kind)
{
    return project->type().compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

} // namespace

VYNPermissionControl::VYNPermissionControl() = default;

VYNPermissionControl::~VYNPermissionControl() = default;

bool VYNPermissionControl::isAdministrator()
{
    const VYNUser *user = getLoginUserInfo();
    return user && user->role() && user->role()->isAdministrator();
}

bool VYNPermissionControl::curUserIsQSRole()
{
    const VYNUser *user = getLoginUserInfo();
    return user && user->role() && user->role()->isQS();
}

bool VYNPermissionControl::canExportProject(const QString &guid)
{
    if (roleGrants(VYNRole::ExportProject, 1))
        return true;
    const VYNProjectInfo *project = getProjectInfo(guid, VYNCWProjectList::ptProject);
    const VYNUser *user = getLoginUserInfo();
    if (!project || !user || !user->role() || !user->role()->isQS())
        return false;
    const auto grades = project->usersGrade();
    for (const auto &grade : grades) {
        if (grade.first.email().compare(user->email(), Qt::CaseInsensitive) == 0)
            return grade.second == VYNProjectInfo::LeadGrade;
    }
    return false;
}

bool VYNPermissionControl::canExportUnitRate()
{
    return roleGrants(VYNRole::ExportUnitRate, 1);
}

bool VYNPermissionControl::canUploadReportSetting()
{
    return roleGrants(VYNRole::UploadReportSetting, 1);
}

bool VYNPermissionControl::canReadRateLibrary()
{
    return roleGrants(VYNRole::ReadWriteRateLibrary, 1);
}

bool VYNPermissionControl::canReadWriteRateLibrary()
{
    return roleGrants(VYNRole::ReadWriteRateLibrary, 2);
}

bool VYNPermissionControl::canReadBQLibrary()
{
    return roleGrants(VYNRole::ReadWriteBQLibrary, 1);
}

bool VYNPermissionControl::canReadWriteBQLibrary()
{
    return roleGrants(VYNRole::ReadWriteBQLibrary, 2);
}

bool VYNPermissionControl::canEditProject(const QString &guid)
{
    VYNUser *user = getLoginUserInfo();
    if (!user)
        return false;
    VYNProjectInfo *project = getProjectInfo(guid, VYNCWProjectList::ptProject);
    if (!project)
        return false;
    if (isKind(project, "BQLibrary"))
        return canReadWriteBQLibrary();
    if (project->projectVersionType() == VYNProjectInfo::InternalVersion)
        return false;
    if (getUserPermFromRoles(user, VYNRole::AllProjectReadWrite, 2)
        || project->permission(*user, VYNProjectInfo::ProjectRW) == 0)
        return canReadWriteLibrary(project);
    return false;
}

bool VYNPermissionControl::isNormalQS(const QString &guid)
{
    const VYNUser *user = getLoginUserInfo();
    if (!user)
        return false;
    const VYNProjectInfo *project = getProjectInfo(guid, VYNCWProjectList::ptProject);
    if (!project)
        return false;
    if (!user->role() || !user->role()->isQS())
        return false;
    const auto grades = project->usersGrade();
    for (const auto &grade : grades) {
        if (grade.first.email() == user->email())
            return grade.second != VYNProjectInfo::LeadGrade;
    }
    return true;
}

bool VYNPermissionControl::projectGrants(const QString &guid, VYNProjectInfo::ProjectPermissionType kind, int value)
{
    VYNUser *user = getLoginUserInfo();
    if (!user)
        return false;
    if (getUserPermFromRoles(user, VYNRole::AllProjectReadWrite, 2))
        return true;
    const VYNProjectInfo *project = getProjectInfo(guid, VYNCWProjectList::ptProject);
    return project && project->permission(*user, kind) == value;
}

bool VYNPermissionControl::canEditAmount(const QString &guid)
{
    return projectGrants(guid, VYNProjectInfo::Money, 3);
}

bool VYNPermissionControl::canViewAmount(const QString &guid)
{
    VYNUser *user = getLoginUserInfo();
    if (!user)
        return false;
    const VYNProjectInfo *project = getProjectInfo(guid, VYNCWProjectList::ptProject);
    if (project && project->projectVersionType() == VYNProjectInfo::InternalVersion) {
        if (project->parentProjectGuid().isEmpty())
            return false;
        project = getProjectInfo(project->parentProjectGuid(), VYNCWProjectList::ptProject);
    }
    if (getUserPermFromRoles(user, VYNRole::AllProjectReadWrite, 2))
        return true;
    return project && project->permission(*user, VYNProjectInfo::Money) != 1;
}

bool VYNPermissionControl::canEditReport(const QString &guid)
{
    return projectGrants(guid, VYNProjectInfo::Report, 0);
}

bool VYNPermissionControl::canAddendumProject(const QString &guid)
{
    VYNUser *user = getLoginUserInfo();
    if (!user)
        return false;
    const VYNProjectInfo *project = getProjectInfo(guid, VYNCWProjectList::ptProject);
    if (!project || project->projectVersionType() == VYNProjectInfo::InternalVersion)
        return false;
    return getUserPermFromRoles(user, VYNRole::AllProjectReadWrite, 2)
        || project->permission(*user, VYNProjectInfo::Addendum) == 0;
}

bool VYNPermissionControl::canNewAndDelProject()
{
    return roleGrants(VYNRole::AddandDelProjects, 2);
}

VYNUser *VYNPermissionControl::getLoginUserInfo()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    return login ? login->currentUser() : nullptr;
}

VYNProjectInfo *VYNPermissionControl::getProjectInfo(const QString &guid, VYNCWProjectList::TProjectsType)
{
    VYNCWProjectList *projects = VYNCollaborator::getInstance()->projectListManager();
    return projects ? projects->getProjectInfoByGUID(guid) : nullptr;
}

bool VYNPermissionControl::getUserPermFromRoles(VYNUser *user, VYNRole::RolePermissionType type, int value)
{
    return user && user->role() && user->role()->permission(type) == value;
}

bool VYNPermissionControl::canReadWriteLibrary(VYNProjectInfo *project)
{
    if (isKind(project, "BQLibrary"))
        return canReadWriteBQLibrary();
    if (isKind(project, "ResourceLibrary"))
        return canReadWriteRateLibrary();
    return true;
}

bool VYNPermissionControl::roleGrants(VYNRole::RolePermissionType type, int value)
{
    return getUserPermFromRoles(getLoginUserInfo(), type, value);
}
