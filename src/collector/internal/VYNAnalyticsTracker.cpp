#include "VYNAnalyticsTracker.h"

#include "winapi.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QScreen>
#include <QSslConfiguration>
#include <QSysInfo>
#include <QUuid>

namespace {

const char kMachineKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltrane\\VYN";

QByteArray encode(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

} // namespace

VYNAnalyticsTracker::VYNAnalyticsTracker(const QString &trackingId, const QString &clientId, const QUrl &endpoint)
    : m_network(std::make_unique<QNetworkAccessManager>())
    , m_trackingId(trackingId)
    , m_clientId(clientId)
    , m_endpoint(endpoint)
{
}

VYNAnalyticsTracker::~VYNAnalyticsTracker() = default;

void VYNAnalyticsTracker::setApplication(const QString &name, const QString &version)
{
    m_appName = name;
    m_appVersion = version;
}

QString VYNAnalyticsTracker::trackingId() const
{
    return m_trackingId;
}

QString VYNAnalyticsTracker::clientId() const
{
    return m_clientId;
}

QUrl VYNAnalyticsTracker::endpoint() const
{
    return m_endpoint;
}

QByteArray VYNAnalyticsTracker::lastHit() const
{
    return m_lastHit;
}

QString VYNAnalyticsTracker::systemName()
{
    // The pattern stays that of the Windows program; other systems report as unknown.
    if (QSysInfo::productType() == QLatin1String("windows")) {
        const QString version = QSysInfo::productVersion();
        if (version == QLatin1String("10") || version == QLatin1String("11"))
            return QStringLiteral("Windows NT 10.0");
        if (version == QLatin1String("8.1"))
            return QStringLiteral("Windows NT 6.3");
        if (version == QLatin1String("8"))
            return QStringLiteral("Windows NT 6.2");
        if (version == QLatin1String("7"))
            return QStringLiteral("Windows NT 6.1");
    }
    return QStringLiteral("Windows Unknown");
}

QString VYNAnalyticsTracker::userAgent() const
{
    return QStringLiteral("%1/%2 (%3)").arg(QStringLiteral("Mozilla"), m_appVersion, systemName());
}

void VYNAnalyticsTracker::sendScreenView(const QString &screenName)
{
    send({{QStringLiteral("t"), QStringLiteral("screenview")}, {QStringLiteral("cd"), screenName}});
}

void VYNAnalyticsTracker::sendEvent(const QString &category, const QString &action)
{
    send({{QStringLiteral("t"), QStringLiteral("event")},
          {QStringLiteral("ec"), category},
          {QStringLiteral("ea"), action}});
}

void VYNAnalyticsTracker::send(const QList<QPair<QString, QString>> &hitFields)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    QList<QPair<QString, QString>> fields{{QStringLiteral("v"), QStringLiteral("1")},
                                          {QStringLiteral("tid"), m_trackingId},
                                          {QStringLiteral("cid"), m_clientId},
                                          {QStringLiteral("an"), m_appName},
                                          {QStringLiteral("av"), m_appVersion},
                                          {QStringLiteral("ua"), userAgent()},
                                          {QStringLiteral("sr"),
                                           QStringLiteral("%1x%2").arg(size.width()).arg(size.height())},
                                          {QStringLiteral("ul"), m_language}};
    fields.append(hitFields);
    QByteArray body;
    for (const auto &field : qAsConst(fields)) {
        if (!body.isEmpty())
            body.append('&');
        body.append(encode(field.first)).append('=').append(encode(field.second));
    }
    m_lastHit = body;
    if (!m_endpoint.isValid() || m_endpoint.isEmpty())
        return;
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    if (m_endpoint.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::AnyProtocol);
        request.setSslConfiguration(tls);
    }
    // The answer is never read; the reply goes when it is done.
    QNetworkReply *reply = m_network->post(request, body);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

QString VYNAnalyticsTracker::obtainClientId(const QString &registryKey, const QString &valueName)
{
    QUuid id(winapi::readRegistryValue(registryKey, valueName).toString());
    if (id.isNull()) {
        const QUuid machine(winapi::readRegistryValue(QLatin1String(kMachineKey), valueName).toString());
        const QUuid chosen = machine.isNull() ? QUuid::createUuid() : machine;
        winapi::writeRegistryValue(registryKey, valueName, chosen.toString());
        id = QUuid(winapi::readRegistryValue(registryKey, valueName).toString());
    }
    return id.toString().remove(QRegularExpression(QStringLiteral("[{}]")));
}
