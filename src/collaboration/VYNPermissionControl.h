#pragma once

#include "vyncollaboration_global.h"

#include "IVYNSingleton.h"
#include "VYNCWProjectList.h"
#include "VYNProjectInfo.h"
#include "VYNRole.h"

class VYNUser;

// Tells whether the logged-in user may do something, from the user's role and
// the project's per-user permissions, worked out afresh at every question.
class VYNCOLLABORATION_EXPORT VYNPermissionControl : public IVYNSingleton<VYNPermissionControl>
{
    friend class IVYNSingleton<VYNPermissionControl>;

public:
    bool isAdministrator();
    bool curUserIsQSRole();
    bool canExportProject(const QString &guid);
    bool canExportUnitRate();
    bool canUploadReportSetting();
    bool canReadRateLibrary();
    bool canReadWriteRateLibrary();
    bool canReadBQLibrary();
    bool canReadWriteBQLibrary();
    bool canEditProject(const QString &guid);
    bool isNormalQS(const QString &guid);
    bool canEditAmount(const QString &guid);
    bool canViewAmount(const QString &guid);
    bool canEditReport(const QString &guid);
    bool canAddendumProject(const QString &guid);
    bool canNewAndDelProject();

protected:
    VYNUser *getLoginUserInfo();
    // The kind does not narrow the lookup: the GUID is matched in every list.
    VYNProjectInfo *getProjectInfo(const QString &guid, VYNCWProjectList::TProjectsType kind);
    bool getUserPermFromRoles(VYNUser *user, VYNRole::RolePermissionType type, int value);
    bool canReadWriteLibrary(VYNProjectInfo *project);

private:
    VYNPermissionControl();
    ~VYNPermissionControl();

    bool roleGrants(VYNRole::RolePermissionType type, int value);
    // Read-write access to every project, or the user's permission of that kind on the project is `value`.
    bool projectGrants(const QString &guid, VYNProjectInfo::ProjectPermissionType kind, int value);
};
