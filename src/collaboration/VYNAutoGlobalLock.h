#pragma once

#include "vyncollaboration_global.h"

#include "VYNGlobalLockMgr.h"

#include <QString>

// Holds a global lock for a scope; without a manager no lock is taken.
class VYNCOLLABORATION_EXPORT VYNAutoGlobalLock
{
public:
    VYNAutoGlobalLock(VYNGlobalLockMgr *manager, VYNGlobalLockType kind, QString &holderName, QString &holderEmail,
                      int autoUnlockTime, bool unlockAtLogout, const QString &requesterName,
                      const QString &requesterEmail);
    VYNAutoGlobalLock(const VYNAutoGlobalLock &) = delete;
    VYNAutoGlobalLock &operator=(const VYNAutoGlobalLock &) = delete;
    ~VYNAutoGlobalLock();

    explicit operator bool() const;

private:
    VYNGlobalLockMgr *m_manager;
    VYNGlobalLockType m_kind;
    bool m_locked = false;
};
