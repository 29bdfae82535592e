#include "VYNRole.h"

#include "VYNUser.h"

#include <kvdcommon.h>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>

#include <limits>

namespace {

const char *const s_permissionKeys[] = {
    "ExportProject",        "ExportUnitRate",     "UploadReportSetting", "AllProjectReadWrite",
    "ReadWriteRateLibrary", "ReadWriteBQLibrary", "AddandDelProjects",
};

int truncatedInt(const QJsonValue &value)
{
    const qint64 number = itrunc(value.toDouble());
    return int(qBound<qint64>(std::numeric_limits<int>::min(), number, std::numeric_limits<int>::max()));
}

} // namespace

VYNRole::VYNRole(const QString &name)
    : m_name(name)
{
}

VYNRole::~VYNRole()
{
    const QList<VYNUser *> users = m_users;
    m_users.clear();
    qDeleteAll(users);
}

QString VYNRole::name() const
{
    return m_name;
}

void VYNRole::setName(const QString &name)
{
    m_name = name;
}

VYNRole::VYNRoleType VYNRole::roleType() const
{
    return m_roleType;
}

void VYNRole::setRoleType(const VYNRoleType &roleType)
{
    m_roleType = roleType;
}

int VYNRole::permission(RolePermissionType type)
{
    return m_permissions[type];
}

void VYNRole::setPermission(RolePermissionType type, int value)
{
    m_permissions.insert(type, value);
}

QMap<VYNRole::RolePermissionType, int> VYNRole::permissions() const
{
    return m_permissions;
}

QList<VYNUser *> VYNRole::users() const
{
    return m_users;
}

void VYNRole::add(VYNUser *user)
{
    if (user)
        m_users.append(user);
}

bool VYNRole::has(const VYNUser *user) const
{
    if (!user)
        return false;
    for (const VYNUser *member : m_users) {
        if (member->email() == user->email())
            return true;
    }
    return false;
}

bool VYNRole::remove(VYNUser *user)
{
    if (!user)
        return false;
    for (int i = 0; i < m_users.size(); ++i) {
        if (m_users.at(i)->email() == user->email()) {
            m_users.removeAt(i);
            return true;
        }
    }
    return false;
}

bool VYNRole::takeMember(VYNUser *user)
{
    if (m_users.removeOne(user))
        return true;
    return remove(user);
}

void VYNRole::enterMember(VYNUser *user)
{
    m_users.removeAll(user);
    m_users.append(user);
}

bool VYNRole::isAdministrator() const
{
    return m_name == QLatin1String("Administrator");
}

bool VYNRole::isUser() const
{
    return m_name == QLatin1String("Users");
}

bool VYNRole::isLeader() const
{
    return m_roleType == LeaderRole;
}

bool VYNRole::isQS() const
{
    return m_roleType == QSRole;
}

bool VYNRole::isHighGradeOfUserRole(VYNRoleType a, VYNRoleType b) const
{
    return a < b;
}

VYNRole *VYNRole::clone() const
{
    auto *role = new VYNRole(m_name);
    for (auto it = m_permissions.cbegin(); it != m_permissions.cend(); ++it)
        role->setPermission(it.key(), it.value());
    role->setRoleType(m_roleType);
    return role;
}

VYNRole *VYNRole::fromJson(const QJsonObject &object)
{
    auto *role = new VYNRole(object.value(QLatin1String("Description")).toString());
    const QJsonObject permissions = object.value(QLatin1String("Permission")).toArray().at(0).toObject();
    for (int type = ExportProject; type <= AddandDelProjects; ++type)
        role->setPermission(RolePermissionType(type), truncatedInt(permissions.value(QLatin1String(s_permissionKeys[type]))));
    role->setRoleType(VYNRoleType(truncatedInt(object.value(QLatin1String("RoleType")))));
    return role;
}

QJsonObject VYNRole::toJson()
{
    QJsonObject permissions;
    for (int type = ExportProject; type <= ReadWriteBQLibrary; ++type)
        permissions.insert(QLatin1String(s_permissionKeys[type]), permission(RolePermissionType(type)));

    QJsonArray users;
    for (const VYNUser *user : qAsConst(m_users)) {
        QJsonObject member;
        member.insert(QLatin1String("Name"), user->name());
        member.insert(QLatin1String("Email"), user->email());
        if (const QImage *picture = user->picture()) {
            // One character per byte of a PNG: the reader turns it back into the same image.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture->save(&buffer, "PNG");
            member.insert(QLatin1String("Picture"), QString::fromLatin1(bytes.constData(), bytes.size()));
        }
        users.append(member);
    }

    QJsonObject object;
    object.insert(QLatin1String("Name"), m_name);
    object.insert(QLatin1String("RoleType"), int(m_roleType));
    object.insert(QLatin1String("Permission"), QJsonArray{permissions});
    object.insert(QLatin1String("users"), users);
    return object;
}
