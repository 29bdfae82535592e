#include "VYNCloudServerInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Documentation-range addresses: an unconfigured installation reaches nobody.
const QString DefaultHost = QStringLiteral("https://203.0.113.10");
const QString DefaultOcr = QStringLiteral("https://203.0.113.11/service");

} // namespace

VYNCloudServerInfo::VYNCloudServerInfo()
    : m_settings(std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat))
{
    m_host = m_settings->value(QStringLiteral("Cloud/host"), DefaultHost).toString();
    m_ocrUrl = m_settings->value(QStringLiteral("Cloud/ocr"), DefaultOcr).toString();
}

VYNCloudServerInfo::~VYNCloudServerInfo() = default;

QString VYNCloudServerInfo::configFilePath()
{
    const QString located = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                   QStringLiteral("Veltrane/VYN/Config.ini"));
    if (!located.isEmpty())
        return located;
    // Never the working folder: a file planted there must not redirect the login.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("Config.ini"));
}

QString VYNCloudServerInfo::host() const
{
    return m_host;
}

QString VYNCloudServerInfo::port() const
{
    return m_port;
}

void VYNCloudServerInfo::setHost(const QString &)
{
}

void VYNCloudServerInfo::setPort(const QString &)
{
}

bool VYNCloudServerInfo::isConfigured() const
{
    return true;
}

QString VYNCloudServerInfo::apiUrl()
{
    m_apiUrl = m_host + QStringLiteral("/ostrelveltdb-v1/vyn/api");
    return m_apiUrl;
}

QString VYNCloudServerInfo::ocrUrl() const
{
    return m_ocrUrl;
}

void VYNCloudServerInfo::setProxy(int type, const QString &host, int port, const QString &user,
                                  const QString &password)
{
    m_proxy.proxyScheme = static_cast<VYNHttp::VYNProxyScheme>(type);
    m_proxy.proxyHost = host;
    m_proxy.proxyPort = port;
    m_proxy.proxyUser = user;
    m_proxy.proxyPassword = password;
}

VYNNetworkProxy VYNCloudServerInfo::proxy() const
{
    return m_proxy;
}

bool VYNCloudServerInfo::isAllowedAddress(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = parsed.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}
