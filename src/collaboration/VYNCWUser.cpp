#include "VYNCWUser.h"

#include "VYNUser.h"

#include <memory>

VYNCWUser::VYNCWUser() = default;

VYNCWUser::~VYNCWUser()
{
    QMutexLocker locker(&m_lock);
    const QList<VYNRole *> roles = m_roles;
    m_roles.clear();
    m_users.clear();
    qDeleteAll(roles);
}

QList<VYNRole *> VYNCWUser::roles()
{
    QMutexLocker locker(&m_lock);
    return m_roles;
}

QList<VYNUser *> VYNCWUser::users()
{
    QMutexLocker locker(&m_lock);
    return m_users;
}

VYNRole *VYNCWUser::addRole(const QString &name)
{
    QMutexLocker locker(&m_lock);
    for (VYNRole *role : qAsConst(m_roles)) {
        if (role->name() == name)
            return role;
    }
    auto *role = new VYNRole(name);
    m_roles.append(role);
    return role;
}

void VYNCWUser::deleteRole(const VYNRole *role)
{
    if (!role)
        return;
    const QString name = role->name();
    QMutexLocker locker(&m_lock);
    for (int i = 0; i < m_roles.size(); ++i) {
        if (m_roles.at(i)->name() != name)
            continue;
        const std::unique_ptr<VYNRole> taken(m_roles.takeAt(i));
        for (VYNUser *user : taken->users())
            m_users.removeAll(user);
        return;
    }
}

void VYNCWUser::beginUpdate()
{
    ++m_updateDepth;
}

void VYNCWUser::endUpdate(bool reload)
{
    if (m_updateDepth <= 0)
        return;
    --m_updateDepth;
    if (reload && m_updateDepth == 0)
        syncToLocal();
}

bool VYNCWUser::isUpdating() const
{
    return m_updateDepth != 0;
}
