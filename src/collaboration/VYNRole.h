#pragma once

#include "vyncollaboration_global.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

class VYNUser;

// A server role: its rank, its role permissions and the users it owns.
class VYNCOLLABORATION_EXPORT VYNRole
{
public:
    // Numbers come from the server; a smaller number is the higher grade.
    enum VYNRoleType : int { UnsetRoleType = -1, LeaderRole = 30, QSRole = 31 };

    enum RolePermissionType : int {
        ExportProject = 0,
        ExportUnitRate = 1,
        UploadReportSetting = 2,
        AllProjectReadWrite = 3,
        ReadWriteRateLibrary = 4,
        ReadWriteBQLibrary = 5,
        AddandDelProjects = 6,
    };

    enum RolePermissionValue : int { NoPermission = 0, ReadPermission = 1, ReadWritePermission = 2 };

    explicit VYNRole(const QString &name);
    VYNRole(const VYNRole &) = delete;
    VYNRole &operator=(const VYNRole &) = delete;
    // Destroys every member, first to last.
    virtual ~VYNRole();

    QString name() const;
    void setName(const QString &name);
    VYNRoleType roleType() const;
    void setRoleType(const VYNRoleType &roleType);

    // A type not stored yet reads 0 and is stored with 0 from then on.
    int permission(RolePermissionType type);
    void setPermission(RolePermissionType type, int value);
    QMap<RolePermissionType, int> permissions() const;

    QList<VYNUser *> users() const;
    // Appends the user, who now belongs to the role.
    void add(VYNUser *user);
    bool has(const VYNUser *user) const;
    // Takes the first member with the user's e-mail out of the list without destroying it.
    bool remove(VYNUser *user);

    bool isAdministrator() const;
    bool isUser() const;
    bool isLeader() const;
    bool isQS() const;
    bool isHighGradeOfUserRole(VYNRoleType a, VYNRoleType b) const;

    // Name, permissions and role type, without members; the caller owns it.
    VYNRole *clone() const;
    // Reads the server's form: "Description", "Permission"[0], "RoleType".
    static VYNRole *fromJson(const QJsonObject &object);
    // Writes "Name", "RoleType", six permissions and the members.
    QJsonObject toJson();

private:
    friend class VYNUser;
    // Takes this very user out when it is listed, else the first member with its e-mail.
    bool takeMember(VYNUser *user);
    // Appends the user, listed once however it got into the list before.
    void enterMember(VYNUser *user);

    QString m_name;
    VYNRoleType m_roleType = UnsetRoleType;
    QList<VYNUser *> m_users;
    QMap<RolePermissionType, int> m_permissions;
};
