#pragma once

#include "VYNAppInfo.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNLoginMgr.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The test back end as the login service of one server kind. A back end loads once
// per process, so a test that needs another kind than the one already loaded skips.
class LoginBackEnd
{
public:
    bool load(VYNCollaborator::CollaborationServer kind)
    {
        m_library.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNTestCollaboration.so"));
        if (!m_library.load())
            return false;
        setRefusal = reinterpret_cast<void (*)(int, int)>(m_library.resolve("testBackEndSetLoginRefusal"));
        setHost = reinterpret_cast<void (*)(const char *, const char *, const char *, const char *)>(
            m_library.resolve("testBackEndSetLoginHost"));
        loginCount = reinterpret_cast<int (*)()>(m_library.resolve("testBackEndLoginCount"));
        VYNCollaborator *collaborator = VYNCollaborator::getInstance();
        VYNCollaborator::setBackEndFileName(kind, QStringLiteral("libVYNTestCollaboration.so"));
        collaborator->setCollaborationServer(kind);
        if (collaborator->getCollaborationServer() != kind)
            return false;
        collaborator->initLoginManager();
        return setRefusal && setHost && loginCount && collaborator->loginManager();
    }
    ~LoginBackEnd()
    {
        if (setRefusal)
            setRefusal(0, 0);
    }

    VYNCWLogin *service() const { return VYNCollaborator::getInstance()->loginManager(); }

    void (*setRefusal)(int code, int attemptsLeft) = nullptr;
    void (*setHost)(const char *name, const char *state, const char *ip, const char *port) = nullptr;
    int (*loginCount)() = nullptr;

private:
    QLibrary m_library;
};

#define LOAD_LOGIN_BACK_END(backEnd, kind)                                                               \
    do {                                                                                                 \
        if (!(backEnd).load(kind))                                                                       \
            GTEST_SKIP() << "the test back end is loaded as another server kind in this process";       \
    } while (false)

struct LoginResult
{
    int code = -1;
    QString message;
};

// Runs one request and waits for its one answer.
inline LoginResult runLogin(VYNLoginMgr &manager, const QString &user, const QString &password, const QString &host,
                            const QString &port)
{
    QSignalSpy finished(&manager, &VYNLoginMgr::loginFinishSig);
    manager.setLoginInfo(user, password, host, port);
    manager.login();
    if (!finished.wait(30000))
        return {};
    return {finished.at(0).at(0).toInt(), finished.at(0).at(1).toString()};
}

// Each test starts without a login configuration file.
struct LoginConfigScope
{
    LoginConfigScope() { QFile::remove(path()); }
    ~LoginConfigScope() { QFile::remove(path()); }
    static QString path() { return VYNAppInfo::getInstance()->loginConfigFile(); }
};
