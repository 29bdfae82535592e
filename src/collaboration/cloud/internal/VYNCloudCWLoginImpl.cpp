#include "VYNCloudCWLoginImpl.h"

#include "VYNCloudServerInfo.h"
#include "VYNLog.h"
#include "VYNNetwork.h"
#include "VYNRole.h"
#include "VYNUser.h"

#include <QJsonObject>
#include <QUrl>

namespace {

// Base64 of the client id "foobar", a colon and an empty secret.
const QString ClientCredential = QStringLiteral("Zm9vYmFyOng=");

QByteArray formValue(const QString &value)
{
    return QUrl::toPercentEncoding(value, QByteArrayLiteral("!"));
}

} // namespace

VYNCloudCWLoginImpl::VYNCloudCWLoginImpl() = default;

VYNCloudCWLoginImpl::~VYNCloudCWLoginImpl() = default;

QStringList VYNCloudCWLoginImpl::searchServer(int)
{
    return {};
}

QString VYNCloudCWLoginImpl::searchPort(const QString &)
{
    return QString();
}

QString VYNCloudCWLoginImpl::searchState(const QString &)
{
    return QString();
}

QString VYNCloudCWLoginImpl::serverHost()
{
    return VYNCloudServerInfo::getInstance()->host();
}

QString VYNCloudCWLoginImpl::serverPort()
{
    return VYNCloudServerInfo::getInstance()->port();
}

QString VYNCloudCWLoginImpl::etenderPort()
{
    return QStringLiteral("Error");
}

void VYNCloudCWLoginImpl::setServer(const QString &host, const QString &port, int proxyType,
                                    const QString &proxyHost, int proxyPort, const QString &proxyUser,
                                    const QString &proxyPassword)
{
    VYNCloudServerInfo *info = VYNCloudServerInfo::getInstance();
    info->setHost(host);
    info->setPort(port);
    info->setProxy(proxyType, proxyHost, proxyPort, proxyUser, proxyPassword);
    VYNNetwork::getInstance()->setProxy(info->proxy());
}

VYNErrorCode VYNCloudCWLoginImpl::login(const QString &email, const QString &password, const QString &productType,
                                        const QString &productVersion, const QString &serverVersion)
{
    return accountLogin(email, password, productType, productVersion, serverVersion);
}

int VYNCloudCWLoginImpl::loginState()
{
    return m_loginState;
}

bool VYNCloudCWLoginImpl::logout(const QString &)
{
    VYNNetwork::getInstance()->setHeaders({});
    m_currentUser = nullptr;
    return true;
}

VYNUser *VYNCloudCWLoginImpl::currentUser()
{
    return m_currentUser;
}

QString VYNCloudCWLoginImpl::userKey()
{
    return QString();
}

QString VYNCloudCWLoginImpl::formatUserAt(const QString &, const QString &)
{
    return QString();
}

QString VYNCloudCWLoginImpl::currentUserAt()
{
    return QString();
}

void VYNCloudCWLoginImpl::stopSearchServer()
{
}

QString VYNCloudCWLoginImpl::loginInfoText()
{
    return QString();
}

QString VYNCloudCWLoginImpl::clientInfoText()
{
    return QString();
}

QByteArray VYNCloudCWLoginImpl::tokenRequestBody(const QString &userName, const QString &password)
{
    return QByteArrayLiteral("grant_type=password&username=") + formValue(userName + QStringLiteral("||") + password)
           + QByteArrayLiteral("&password=") + formValue(password);
}

VYNErrorCode VYNCloudCWLoginImpl::accountLogin(const QString &userName, const QString &password, const QString &,
                                               const QString &, const QString &)
{
    VYNCloudServerInfo *info = VYNCloudServerInfo::getInstance();
    if (!info->isConfigured())
        return 0;
    const QString host = info->host();
    // The password and the token must never travel in clear to another machine.
    if (!VYNCloudServerInfo::isAllowedAddress(host)) {
        VYN_LOG_WARN(QStringLiteral("Cloud login refused: the host is not an https address: %1").arg(host));
        return 0;
    }

    VYNNetwork *network = VYNNetwork::getInstance();
    VYNNetworkMethod method = VYNNetworkPost;
    QMap<QString, QString> headers;
    headers.insert(QStringLiteral("content-type"), QStringLiteral("application/x-www-form-urlencoded"));
    headers.insert(QStringLiteral("Authorization"), QStringLiteral("Basic ") + ClientCredential);
    QJsonObject tokenAnswer;
    const int tokenStatus =
        network->sendString(method, host + QStringLiteral("/ostrelveltauth-v1/oauth/token"), headers,
                            QString::fromLatin1(tokenRequestBody(userName, password)), tokenAnswer);
    if (tokenStatus != 200)
        return tokenStatus == 401 ? 239 : 0;

    const QString bearer = QStringLiteral("Bearer ") + tokenAnswer.value(QStringLiteral("access_token")).toString();
    // The account query carries the new token itself: the default header changes
    // only once the whole login has succeeded.
    QMap<QString, QString> accountHeaders;
    accountHeaders.insert(QStringLiteral("Authorization"), bearer);
    method = VYNNetworkGet;
    QJsonObject account;
    const int accountStatus = network->sendString(
        method, host + QStringLiteral("/ostrelveltauth-v1/api/user-admin-account"), accountHeaders, QString(), account);
    if (accountStatus != 200)
        return 0;

    const QString name = account.value(QStringLiteral("Name")).toString();
    m_companyAccount = account.value(QStringLiteral("companyAccount")).toString();
    if (name.isEmpty() || m_companyAccount.isEmpty())
        return 0;

    auto role = std::make_unique<VYNRole>(QStringLiteral("Users"));
    role->setPermission(VYNRole::ExportProject, 1);
    role->setPermission(VYNRole::ExportUnitRate, 1);
    role->setPermission(VYNRole::UploadReportSetting, 1);
    role->setPermission(VYNRole::AllProjectReadWrite, 0);
    role->setPermission(VYNRole::ReadWriteRateLibrary, 2);
    auto *user = new VYNUser(name, userName.toLower());
    user->setRole(role.get());
    m_roles.push_back(std::move(role));
    m_currentUser = user;

    QMap<QString, QString> defaults;
    defaults.insert(QStringLiteral("Authorization"), bearer);
    network->setHeaders(defaults);
    return 1;
}

QString VYNCloudCWLoginImpl::companyAccount() const
{
    return m_companyAccount;
}

void VYNCloudCWLoginImpl::onSearchServerProgress(QString &, int, int)
{
}
