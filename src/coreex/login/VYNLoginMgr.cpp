#include "VYNLoginMgr.h"

#include "VYNAes.h"
#include "VYNAppInfo.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNCollector.h"
#include "VYNErrorCode.h"
#include "VYNIniFile.h"
#include "VYNLog.h"
#include "VYNLoginWorker.h"
#include "VYNProxyInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <QThread>

#include <exception>

namespace {

const QString Group = QStringLiteral("Login");

QString computerName()
{
    return QSysInfo::machineHostName();
}

} // namespace

VYNLoginMgr::VYNLoginMgr(const QString &productType, const QString &serverVersion)
    : configFile(VYNAppInfo::getInstance()->loginConfigFile())
    , productType(productType)
    , serverVersion(serverVersion)
{
    productVersion = VYNIniFile(QDir::currentPath() + QStringLiteral("/version.ini"))
                         .value(QStringLiteral("VersionInfo"), QStringLiteral("buildversion"));

    worker = new VYNLoginWorker(this);
    workerThread = new QThread;
    worker->moveToThread(workerThread);
    connect(this, &VYNLoginMgr::loginSig, worker, &VYNLoginWorker::loginSlot);
    connect(this, &VYNLoginMgr::registeGDPRSig, worker, &VYNLoginWorker::registeGDPRAgreementSlot);
    connect(worker, &VYNLoginWorker::loginFinishSig, this, &VYNLoginMgr::afterLoginSlot);
    connect(worker, &VYNLoginWorker::finishRegisteGDPRSig, this, &VYNLoginMgr::afterLoginSlot);
    workerThread->start(QThread::InheritPriority);
}

VYNLoginMgr::~VYNLoginMgr()
{
    // A request under way ends on its own: every network wait of the worker has a time limit.
    workerThread->quit();
    workerThread->wait();
    delete workerThread;
    delete worker;
}

void VYNLoginMgr::setLoginInfo(const QString &userName, const QString &password, const QString &hostIp,
                               const QString &hostPort)
{
    this->userName = userName;
    this->password = password;
    this->hostIp = hostIp;
    this->hostPort = hostPort;
}

void VYNLoginMgr::setUseLastServerInfo(bool useLast)
{
    useLastServerInfo = useLast;
}

void VYNLoginMgr::login()
{
    VYN_LOG_INFO(QStringLiteral("Start login @ VYNLoginFrame::loginSlot"));
    emit loginSig();
}

void VYNLoginMgr::registeGDPRAgreement()
{
    VYN_LOG_INFO(QStringLiteral("Start registeGDPR @ VYNLoginFrame::registeGDPRAgreement"));
    emit registeGDPRSig();
}

void VYNLoginMgr::upgradeHostPort()
{
    if (readBool(QStringLiteral("HostPortIsUpgraded")))
        return;
    if (readConfigFileHostPort().trimmed() == QLatin1String("11111")) {
        writeConfigFileHostPort(QStringLiteral("19001"));
        writeKey(QStringLiteral("HostPortIsUpgraded"), QStringLiteral("true"));
    }
}

QString VYNLoginMgr::readKey(const QString &key) const
{
    return VYNIniFile(configFile).value(Group, key);
}

bool VYNLoginMgr::readBool(const QString &key) const
{
    const QString value = readKey(key).trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("1");
}

void VYNLoginMgr::writeKey(const QString &key, const QString &value)
{
    if (!VYNIniFile(configFile).setValue(Group, key, value))
        VYN_LOG_WARN(QStringLiteral("Cannot write %1 of the login configuration file %2").arg(key, configFile));
}

QString VYNLoginMgr::readConfigFileUserName() const
{
    return readKey(QStringLiteral("UserName"));
}

bool VYNLoginMgr::readConfigFileRememberPassword() const
{
    return readBool(QStringLiteral("RememberPassword"));
}

QString VYNLoginMgr::readConfigFileHostIP() const
{
    return readKey(QStringLiteral("HostIP"));
}

QString VYNLoginMgr::readConfigFileHostPort() const
{
    return readKey(QStringLiteral("HostPort"));
}

QString VYNLoginMgr::readConfigFileHostName() const
{
    return readKey(QStringLiteral("HostName"));
}

QString VYNLoginMgr::readConfigFilePassword() const
{
    const QString stored = readKey(QStringLiteral("Password"));
    if (stored.isEmpty())
        return QString();
    QString plain;
    try {
        plain = VYNAes().decryptString(QByteArray::fromBase64(stored.toUtf8()));
    } catch (const std::exception &) {
        VYN_LOG_INFO(QStringLiteral("Decrypt password error: base64Value=%1").arg(QStringLiteral("xxxxx")));
        return QString();
    }
    const QString computer = computerName();
    if (!computer.isEmpty() && !plain.endsWith(computer, Qt::CaseInsensitive))
        return QString();
    return plain.left(plain.size() - computer.size());
}

void VYNLoginMgr::writeConfigFileUserName(const QString &value)
{
    writeKey(QStringLiteral("UserName"), value);
}

void VYNLoginMgr::writeConfigFilePassword(const QString &password)
{
    if (password.isEmpty()) {
        writeKey(QStringLiteral("Password"), QString());
        return;
    }
    const QByteArray cipher = VYNAes().encryptString(password + computerName());
    writeKey(QStringLiteral("Password"), QString::fromLatin1(cipher.toBase64()));
}

void VYNLoginMgr::writeConfigFileRememberPassword(bool remember)
{
    writeKey(QStringLiteral("RememberPassword"), remember ? QStringLiteral("true") : QStringLiteral("false"));
}

void VYNLoginMgr::writeConfigFileHostIP(const QString &value)
{
    writeKey(QStringLiteral("HostIP"), value);
}

void VYNLoginMgr::writeConfigFileHostPort(const QString &value)
{
    writeKey(QStringLiteral("HostPort"), value);
}

void VYNLoginMgr::writeConfigFileHostName(const QString &value)
{
    writeKey(QStringLiteral("HostName"), value);
}

void VYNLoginMgr::writeConfigFileComputerName(const QString &value)
{
    writeKey(QStringLiteral("ComputerName"), value);
}

void VYNLoginMgr::afterLoginSlot(int result, const QString &)
{
    try {
        if (result == 361) {
            VYN_LOG_INFO(QStringLiteral("Login Success"));
            writeConfigFileUserName(userName.trimmed());
            writeConfigFileHostPort(hostPort);
            qApp->setProperty("_Veltrane_LOGIN_USER_", userName);
            qApp->setProperty("_Veltrane_LOGIN_PWDD_",
                              QString::fromLatin1(VYNAes().encryptString(password).toBase64()));
            VYNCollector::getInstance()->sendEvent(QStringLiteral("Login"), QStringLiteral("Login Success"),
                                                   QString(), -1);
        }
    } catch (const std::exception &error) {
        VYN_LOG_ERROR(QStringLiteral("Storing the login failed: %1").arg(QString::fromLocal8Bit(error.what())));
    }

    QString message;
    if (result == 235) {
        VYNCWLogin *service = VYNCollaborator::getInstance()->loginManager();
        const int left = service ? service->loginState() : 0;
        message = QCoreApplication::translate("VYNLonginErrorMsg",
                                              "输入账号密码错误，您还可以尝试%1次，否则账号将被锁定一小时！")
                      .arg(left);
        VYNCollector::getInstance()->sendEvent(QStringLiteral("Login"), QStringLiteral("Account Will Lock"),
                                               QString(), -1);
    } else {
        message = ErrorCodeToString(result, readLoginProxyInfo(configFile).proxyType != 0);
    }
    emit loginFinishSig(result, message);
}
