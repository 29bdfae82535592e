#pragma once

#include "vyncollaboration_global.h"

#include <QObject>

// The kind of a server-wide lock.
using VYNGlobalLockType = int;

// Takes and releases server-wide locks, so that one user at a time changes
// shared libraries or templates.
class VYNCOLLABORATION_EXPORT VYNGlobalLockMgr : public QObject
{
    Q_OBJECT

public:
    explicit VYNGlobalLockMgr(QObject *parent);
    ~VYNGlobalLockMgr() override;

    // The requester is the logged-in user when both requester texts are empty;
    // when another user holds the lock the holder texts receive him.
    virtual bool lock(VYNGlobalLockType kind, QString &holderName, QString &holderEmail, int autoUnlockTime,
                      bool unlockAtLogout, const QString &requesterName, const QString &requesterEmail) = 0;
    virtual bool unlock(VYNGlobalLockType kind) = 0;

    void getLastError(int &code, QString &text) const;

protected:
    void clearErrorInfo();

    // The status of the last failed request; 1 means no error.
    int m_errorCode = 1;
    QString m_errorText;
};
