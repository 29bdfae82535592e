#include "VYNAutoGlobalLock.h"

VYNAutoGlobalLock::VYNAutoGlobalLock(VYNGlobalLockMgr *manager, VYNGlobalLockType kind, QString &holderName,
                                     QString &holderEmail, int autoUnlockTime, bool unlockAtLogout,
                                     const QString &requesterName, const QString &requesterEmail)
    : m_manager(manager)
    , m_kind(kind)
{
    if (m_manager)
        m_locked = m_manager->lock(kind, holderName, holderEmail, autoUnlockTime, unlockAtLogout, requesterName,
                                   requesterEmail);
}

VYNAutoGlobalLock::~VYNAutoGlobalLock()
{
    if (m_locked && m_manager)
        m_manager->unlock(m_kind);
}

VYNAutoGlobalLock::operator bool() const
{
    return m_locked;
}
