#pragma once

#include "vyncollaboration_global.h"

#include "VYNErrorCode.h"

#include <QObject>
#include <QStringList>

class VYNUser;

// The login service of the loaded back end: server search, address and proxy,
// login and logout, and the logged-in user.
class VYNCOLLABORATION_EXPORT VYNCWLogin : public QObject
{
    Q_OBJECT

public:
    ~VYNCWLogin() override;

    virtual QStringList searchServer(int timeLimitMs) = 0;
    virtual QString searchPort(const QString &host) = 0;
    virtual QString searchState(const QString &host) = 0;
    virtual void setLoginServerProxy(int proxyType, const QString &host, int port, const QString &user,
                                     const QString &password);
    virtual void setLoginServerAddr(const QString &host, const QString &port);
    virtual QString serverHost() = 0;
    virtual QString serverPort() = 0;
    virtual QString etenderPort() = 0;
    virtual void setServer(const QString &host, const QString &port, int proxyType, const QString &proxyHost,
                           int proxyPort, const QString &proxyUser, const QString &proxyPassword) = 0;
    virtual VYNErrorCode login(const QString &email, const QString &password, const QString &productType,
                               const QString &productVersion, const QString &serverVersion) = 0;
    virtual int loginState() = 0;
    virtual bool logout(const QString &email) = 0;
    // Owned by the login service; null before a login.
    virtual VYNUser *currentUser() = 0;
    virtual QString userKey() = 0;
    virtual QString formatUserAt(const QString &user, const QString &place) = 0;
    virtual QString currentUserAt() = 0;
    virtual void stopSearchServer() = 0;
    virtual QString loginInfoText() = 0;
    virtual QString clientInfoText() = 0;
    virtual QString getGID(const QString &first, const QString &second);
    virtual QString getServerIP(const QString &host);

signals:
    void searchServerProgress(QString &hostInfo, int pos, int total);

protected:
    VYNCWLogin();
};
