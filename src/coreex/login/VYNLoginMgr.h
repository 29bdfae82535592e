#pragma once

#include "vyncoreex_global.h"

#include <QObject>
#include <QString>

class QThread;
class VYNLoginWorker;

// Logs the user in for the login page: the slow steps run in a worker thread of
// its own and come back as one loginFinishSig per request. Also keeps the group
// "Login" of the login configuration file.
class VYNCOREEX_EXPORT VYNLoginMgr : public QObject
{
    Q_OBJECT
    friend class VYNLoginWorker;
    friend class VYNHostIPLoginStrategy;
    friend class VYNHostNameLoginStrategy;

public:
    VYNLoginMgr(const QString &productType, const QString &serverVersion);
    ~VYNLoginMgr() override;

    void setLoginInfo(const QString &userName, const QString &password, const QString &hostIp,
                      const QString &hostPort);
    void setUseLastServerInfo(bool useLast);
    void login();
    void registeGDPRAgreement();
    void upgradeHostPort();

    QString readConfigFileUserName() const;
    bool readConfigFileRememberPassword() const;
    QString readConfigFileHostIP() const;
    QString readConfigFileHostPort() const;
    QString readConfigFileHostName() const;
    // Empty when the stored value was written on another computer or does not decrypt.
    QString readConfigFilePassword() const;
    void writeConfigFileUserName(const QString &value);
    // Stores the password encrypted and bound to this computer; never in clear.
    void writeConfigFilePassword(const QString &password);
    void writeConfigFileRememberPassword(bool remember);
    void writeConfigFileHostIP(const QString &value);
    void writeConfigFileHostPort(const QString &value);
    void writeConfigFileHostName(const QString &value);
    void writeConfigFileComputerName(const QString &value);

signals:
    void loginSig();
    void registeGDPRSig();
    void loginFinishSig(int nCode, const QString &resultDesc);

public slots:
    void afterLoginSlot(int result, const QString &port);

private:
    QString readKey(const QString &key) const;
    bool readBool(const QString &key) const;
    void writeKey(const QString &key, const QString &value);

    QString configFile;
    QString userName;
    QString password;
    QString hostIp;
    QString hostPort;
    QString productType;
    QString serverVersion;
    QString productVersion;
    bool useLastServerInfo = true;
    VYNLoginWorker *worker = nullptr;
    QThread *workerThread = nullptr;
    // Written only by the worker thread, once a request is under way.
    bool privacyAgreed = false;
};
