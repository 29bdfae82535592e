#include "OstrelCloudAPI.h"

#include "VYNLog.h"
#include "internal/cloudrequest.h"
#include "winapi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextCodec>
#include <QTimer>
#include <QScopeGuard>
#include <QUrl>

#include <memory>

namespace {

QString setting(const QString &name)
{
    return winapi::readRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN"), name)
        .toString()
        .trimmed();
}

QString tr(const char *text)
{
    return QCoreApplication::translate("OstrelCloudAPI", text);
}

struct CodeText
{
    int code;
    const char *text;
};

const CodeText Messages[] = {
    {0, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Success")},
    {4, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Time out error")},
    {601, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Verification code not match")},
    {602, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Password is not valid")},
    {603, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Email is not valid")},
    {604, QT_TRANSLATE_NOOP("OstrelCloudAPI", "This email is already registered")},
    {632, QT_TRANSLATE_NOOP("OstrelCloudAPI", "The verification code is incorrect or expired")},
    {699, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Other constraint is violated")},
    {10000, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Unknown error")},
    {10002, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Parameter error")},
    {11001, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Unknown exception occurred in User Center Server")},
    {11008, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Account does not exist")},
    {11009, QT_TRANSLATE_NOOP("OstrelCloudAPI",
                              "The number of invitations sent in one day has exceeded the limitation of single product")},
    {11010, QT_TRANSLATE_NOOP("OstrelCloudAPI", "The number of invitations can be sent one time has exceeded the "
                                                "limitation of single product")},
    {11011, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Verification code error")},
    {11012, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Password error")},
    {11013, QT_TRANSLATE_NOOP("OstrelCloudAPI", "This account is already registered")},
    {11014, QT_TRANSLATE_NOOP("OstrelCloudAPI", "This account is already activated")},
    {11100, QT_TRANSLATE_NOOP("OstrelCloudAPI", "No access permission granted")},
    {11101, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Account or password error")},
    {11102, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Mobile phone verification code is invalid")},
    {11103, QT_TRANSLATE_NOOP("OstrelCloudAPI", "Account is not activated")},
    {11104, QT_TRANSLATE_NOOP("OstrelCloudAPI",
                              "The number of messages sent by this phone number today has exceeded the maximum number")},
    {11105, QT_TRANSLATE_NOOP("OstrelCloudAPI", "The number of messages sent by this phone number within the last 1 "
                                                "hour has exceeded the maximum number")},
    {11106, QT_TRANSLATE_NOOP("OstrelCloudAPI", "The number of messages sent by this phone number within the last 1 "
                                                "minute has exceeded the maximum number")},
    {11108, QT_TRANSLATE_NOOP("OstrelCloudAPI", "This account is not allowed to unbind")},
};

} // namespace

namespace cloudrequest {

QNetworkRequest request(const QString &url, const QByteArray &contentType)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("Authorization", OstrelCloudAPI::basicAuthorization());
    return request;
}

bool waitFor(QNetworkReply *reply)
{
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection finished = QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(OstrelCloudAPI::requestTimeout());
    loop.exec();
    if (reply->isFinished())
        return true;
    QObject::disconnect(finished);
    reply->abort();
    return false;
}

} // namespace cloudrequest

namespace OstrelCloudAPI {

QString serviceAddress()
{
    QString address = setting(QStringLiteral("CloudAccountUrl"));
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString serviceUrl(const QString &path)
{
    const QString address = serviceAddress();
    return address.isEmpty() ? QString() : address + path;
}

int requestTimeout()
{
    bool ok = false;
    const int ms = setting(QStringLiteral("CloudRequestTimeout")).toInt(&ok);
    return ok && ms > 0 ? ms : 15000;
}

QString postForm(const QString &url, const QString &form, const VYNProxyInfo &proxy)
{
    return postForm(url, form, toNetworkProxy(proxy));
}

QString postForm(const QString &url, const QString &form, const QNetworkProxy &proxy)
{
    const QUrl address(url);
    if (!address.isValid() || address.isRelative()) {
        VYN_LOG_WARN(QStringLiteral("Cloud account request not sent: ") + noServiceText());
        return QString();
    }
    auto manager = std::make_unique<QNetworkAccessManager>();
    // The manager may have judged the network unreachable at start-up; the form post tries anyway.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
    QT_WARNING_POP
    manager->setProxy(proxy);
    QNetworkReply *reply = manager->post(cloudrequest::request(url, "application/x-www-form-urlencoded"), form.toUtf8());
    if (!reply)
        return QString();
    // Deleted from the event loop, or with the manager when that goes first; not
    // before the wait, whose own loop would delete it.
    const auto release = qScopeGuard([reply] { reply->deleteLater(); });
    if (!cloudrequest::waitFor(reply)) {
        VYN_LOG_WARN(QStringLiteral("Cloud account request timed out: ") + address.path());
        return QString();
    }
    if (reply->error() != QNetworkReply::NoError)
        return QString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 400)
        return QString();
    const QByteArray body = reply->readAll();
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (type.contains(QLatin1String("charset=utf-8"), Qt::CaseInsensitive))
        return QString::fromUtf8(body);
    return QString::fromLocal8Bit(body);
}

QNetworkProxy toNetworkProxy(const VYNProxyInfo &proxy)
{
    QNetworkProxy::ProxyType type = QNetworkProxy::NoProxy;
    if (proxy.proxyType == 1)
        type = QNetworkProxy::HttpProxy;
    else if (proxy.proxyType == 2)
        type = QNetworkProxy::Socks5Proxy;
    bool ok = false;
    const uint port = proxy.proxyPort.toUInt(&ok);
    return QNetworkProxy(type, proxy.proxyIP, quint16(ok && port <= 65535 ? port : 0), proxy.proxyAccount,
                         proxy.proxyPassword);
}

QString percentEncode(const QString &value)
{
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

QByteArray basicAuthorization()
{
    const QString credential =
        setting(QStringLiteral("CloudClientId")) + QLatin1Char(':') + setting(QStringLiteral("CloudClientSecret"));
    return QByteArrayLiteral("Basic ") + credential.toUtf8().toBase64();
}

QString errorText(int code)
{
    for (const CodeText &entry : Messages) {
        if (entry.code == code)
            return tr(entry.text);
    }
    return tr("Unknown error");
}

QString timeoutText()
{
    return tr("Network connection timed out. Please check your network");
}

QString noServiceText()
{
    return tr("The address of the cloud account service is not set");
}

} // namespace OstrelCloudAPI
