#include "VYNNetworkImpl.h"

#include "VYNHttp.h"
#include "VYNHttpClient.h"
#include "VYNHttpClientConfiguration.h"
#include "VYNHttpForm.h"
#include "VYNHttpRequest.h"
#include "VYNHttpResponse.h"
#include "VYNNetworkLog.h"
#include "vynnetworklogtext.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

using vynnetworklogtext::elide;
using vynnetworklogtext::mask;

namespace {

const QString ServiceVersion = QStringLiteral("7.0.0");
const QString StatusCodeKey = QStringLiteral("statuscode");
const int SearchProgressTotal = 100;

VYNHttp::VYNHttpMethod httpMethod(VYNNetworkMethod method)
{
    switch (method) {
    case VYNNetworkPost:
        return VYNHttp::Post;
    case VYNNetworkPut:
        return VYNHttp::Put;
    case VYNNetworkDelete:
        return VYNHttp::Delete;
    default:
        return VYNHttp::Get;
    }
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The compact form of a body that parses as JSON, else empty.
QString jsonText(const QByteArray &body)
{
    if (body.isEmpty())
        return QString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    return error.error == QJsonParseError::NoError ? QString::fromUtf8(document.toJson(QJsonDocument::Compact))
                                                   : QString();
}

int statusCodeOf(const QJsonObject &response)
{
    const QJsonValue value = response.value(StatusCodeKey);
    if (value.isDouble())
        return value.toInt();
    if (value.isString())
        return value.toString().toInt();
    return 0;
}

// Removes an old file and makes its folder (one level) before a download.
bool openDownloadFile(QFile &file)
{
    if (file.exists())
        file.remove();
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    return file.open(QIODevice::ReadWrite);
}

QString ipv4Text(const QHostAddress &address)
{
    bool ok = false;
    const quint32 ipv4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(ipv4).toString() : address.toString();
}

} // namespace

VYNNetworkImpl::VYNNetworkImpl()
{
    VYNHttpClientConfiguration configuration;
    configuration.stallTimeoutMs = 60000;
    configuration.connectTimeoutMs = 30000;
    configuration.proxyScheme = proxy.proxyScheme;
    httpClient = VYNHttpClient::create(configuration);
}

VYNNetworkImpl::~VYNNetworkImpl()
{
    releaseAwsLibrary();
    delete httpClient;
}

void VYNNetworkImpl::setProxy(const VYNNetworkProxy &newProxy)
{
    proxy = newProxy;
    VYNHttpClientConfiguration configuration;
    configuration.stallTimeoutMs = proxy.stallTimeoutMs;
    configuration.connectTimeoutMs = proxy.connectTimeoutMs;
    configuration.proxyScheme = proxy.proxyScheme;
    configuration.proxyHost = proxy.proxyHost;
    configuration.proxyPort = proxy.proxyPort;
    configuration.proxyUser = proxy.proxyUser;
    configuration.proxyPassword = proxy.proxyPassword;
    delete httpClient;
    httpClient = VYNHttpClient::create(configuration);
}

const VYNNetworkProxy &VYNNetworkImpl::currentProxy() const
{
    return proxy;
}

void VYNNetworkImpl::setHeaders(const QMap<QString, QString> &headers)
{
    commonHeaders = headers;
}

void VYNNetworkImpl::setCommonParams(const QMap<QString, QString> &params)
{
    commonParams = params;
}

int VYNNetworkImpl::send(VYNNetworkMethod &method, const QString &url, const QMap<QString, QString> &headers,
                         const QByteArray &body, QByteArray &response)
{
    VYNNetworkLog::logInfo(
        QStringLiteral("Send: Request=%1, URL=%2").arg(mask(QString::fromUtf8(body.constData())), url));

    VYNHttpRequest request(url, httpMethod(method));
    QBuffer requestBody;
    requestBody.setData(body);
    requestBody.open(QIODevice::ReadWrite);
    request.setRequestBody(&requestBody);
    for (auto it = commonHeaders.cbegin(); it != commonHeaders.cend(); ++it)
        request.addHeader(it.key(), it.value());
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.addHeader(it.key(), it.value());
    const QString contentType = QString::fromLatin1(VYNHttp::CONTENT_TYPE_HEADER);
    if (!request.hasHeader(contentType))
        request.addHeader(contentType, QString::fromLatin1(VYNHttp::JSON_CONTENT_TYPE));

    QBuffer responseBody;
    responseBody.open(QIODevice::ReadWrite);
    request.setResponseBody(&responseBody);
    const std::unique_ptr<VYNHttpResponse> reply(httpClient->sendRequest(&request));

    int status = 0;
    QString logged;
    if (reply) {
        status = reply->getResponseCode();
        response = responseBody.data();
        logged = jsonText(response);
    }
    VYNNetworkLog::logInfo(
        QStringLiteral("Recv: ResponseStatus=%1, Response=%2").arg(QString::number(status), elide(mask(logged))));
    return status;
}

int VYNNetworkImpl::sendString(VYNNetworkMethod &method, const QString &url, const QMap<QString, QString> &headers,
                               const QString &body, QJsonObject &response)
{
    QByteArray answer;
    const int status = send(method, url, headers, body.toUtf8(), answer);
    if (status == 200) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
        if (error.error == QJsonParseError::NoError)
            response = document.object();
    }
    return status;
}

int VYNNetworkImpl::sendJson(VYNNetworkMethod &method, const QString &url, QJsonObject &request,
                             QJsonObject &response)
{
    for (auto it = commonParams.cbegin(); it != commonParams.cend(); ++it)
        request.insert(it.key(), it.value());
    return sendString(method, url, QMap<QString, QString>(), compact(request), response);
}

bool VYNNetworkImpl::upload(const QString &url, const QString &localFileName, const QString &serverFileName,
                            QByteArray &response, void *client, VYNNetworkProgress progress)
{
    VYNNetworkLog::logInfo(QStringLiteral("Send by upload: LocalFileName=%1, ServerFileName=%2, URL=%3")
                               .arg(localFileName, serverFileName, url));
    VYNHttpRequest request(url, VYNHttp::Post);
    request.setSendEvent(client, progress);
    VYNHttpForm form;
    form.addFile(QStringLiteral("file"), serverFileName, localFileName);
    request.setHttpForm(&form);
    QBuffer responseBody;
    responseBody.open(QIODevice::ReadWrite);
    request.setResponseBody(&responseBody);

    const std::unique_ptr<VYNHttpResponse> reply(httpClient->sendRequest(&request));
    const bool ok = reply && reply->getResponseCode() == 200;
    QString logged;
    if (reply) {
        response = responseBody.data();
        logged = jsonText(response);
    }
    VYNNetworkLog::logInfo(QStringLiteral("Recv by upload: ResponseStatus=%1, Response=%2, URL=%3")
                               .arg(QString::number(ok ? 1 : 0), mask(logged), url));
    return ok;
}

bool VYNNetworkImpl::upload(const QString &url, const QString &localFileName, const QString &serverFileName,
                            void *client, VYNNetworkProgress progress)
{
    VYNNetworkLog::logInfo(QStringLiteral("Send by upload: LocalFileName=%1, ServerFileName=%2, URL=%3")
                               .arg(localFileName, serverFileName, url));
    VYNHttpRequest request(url, VYNHttp::Post);
    request.setSendEvent(client, progress);
    VYNHttpForm form;
    form.addFile(QStringLiteral("file"), serverFileName, localFileName);
    request.setHttpForm(&form);

    const std::unique_ptr<VYNHttpResponse> reply(httpClient->sendRequest(&request));
    const bool ok = reply && reply->getResponseCode() == 200;
    VYNNetworkLog::logInfo(
        QStringLiteral("Recv by upload: ResponseStatus=%1, URL=%2").arg(QString::number(ok ? 1 : 0), url));
    return ok;
}

bool VYNNetworkImpl::download(const QString &url, const QString &serverFileName, const QString &localFileName,
                              void *client, VYNNetworkProgress progress)
{
    VYNNetworkLog::logInfo(QStringLiteral("Send by download: ServerFileName=%1, LocalFileName=%2, URL=%3")
                               .arg(serverFileName, localFileName, url));
    VYNHttpRequest request(url, VYNHttp::Get);
    QFile file(localFileName);
    bool ok = false;
    if (openDownloadFile(file)) {
        request.setResponseBody(&file);
        request.setReceiveEvent(client, progress);
        const std::unique_ptr<VYNHttpResponse> reply(httpClient->sendRequest(&request));
        ok = reply && reply->getResponseCode() == 200;
        file.close();
    }
    VYNNetworkLog::logInfo(QStringLiteral("Recv by download: ResponseStatus=%1").arg(ok ? 1 : 0));
    return ok;
}

int VYNNetworkImpl::send_v1(const QString &url, QJsonObject &request, QJsonObject &response, void *client,
                            VYNNetworkProgress progress)
{
    request.insert(QStringLiteral("ServiceVersion"), ServiceVersion);
    if (request.contains(QStringLiteral("LocalFileName")))
        request.insert(QStringLiteral("localFileName"), request.value(QStringLiteral("LocalFileName")));
    if (request.contains(QStringLiteral("FileName")))
        request.insert(QStringLiteral("fileName"), request.value(QStringLiteral("FileName")));
    for (auto it = commonParams.cbegin(); it != commonParams.cend(); ++it)
        request.insert(it.key(), it.value());

    const QString service = request.value(QStringLiteral("service")).toString().toLower();
    VYNNetworkLog::logInfo(QStringLiteral("Send_v1: Service=%1, Request=%2, URL=%3")
                               .arg(service, elide(mask(compact(request))), url));

    QElapsedTimer timer;
    timer.start();
    const QString methodKey = QStringLiteral("HttpMethod");
    const QString method = request.value(methodKey).toVariant().toString();
    if (!request.contains(methodKey))
        request.insert(methodKey, QJsonValue::Null);

    const bool isDownload =
        service == QLatin1String("download") || service == QLatin1String("downloadreportfile");
    int result = 0;
    if (service == QLatin1String("upload")) {
        result = upload_v1_impl(url, request, response, client, progress);
    } else if (isDownload) {
        bool isInteger = false;
        const int code = method.toInt(&isInteger);
        if (method.isEmpty() || (isInteger && code != 0))
            result = download_v1_impl(url, request, response, client, progress);
        else
            result = download_v1_com_impl(url, request, response, client, progress);
    } else {
        result = send_v1_impl(url, request, response);
    }

    const int statusCode = statusCodeOf(response);
    if (!response.contains(StatusCodeKey))
        response.insert(StatusCodeKey, QJsonValue::Null);
    const QString responseText = isDownload ? QString() : elide(mask(compact(response)));
    VYNNetworkLog::logInfo(QStringLiteral("Recv_v1: Service=%1, UseTime=%2ms, StatusCode=%3, Response=%4")
                               .arg(service, QString::number(timer.elapsed()), QString::number(statusCode),
                                    responseText));
    return result;
}

int VYNNetworkImpl::send_v1_impl(const QString &url, QJsonObject &request, QJsonObject &response)
{
    VYNHttpRequest httpRequest(url, VYNHttp::Post);
    QBuffer requestBody;
    requestBody.setData(QJsonDocument(request).toJson(QJsonDocument::Compact));
    requestBody.open(QIODevice::ReadWrite);
    httpRequest.setRequestBody(&requestBody);
    httpRequest.addHeader(QString::fromLatin1(VYNHttp::CONTENT_TYPE_HEADER),
                          QString::fromLatin1(VYNHttp::JSON_CONTENT_TYPE));
    QBuffer responseBody;
    responseBody.open(QIODevice::ReadWrite);
    httpRequest.setResponseBody(&responseBody);

    const std::unique_ptr<VYNHttpResponse> reply(httpClient->sendRequest(&httpRequest));
    if (!reply) {
        VYNNetworkLog::logWarn(QStringLiteral("Response of send_v1_impl is null"));
    } else if (reply->getResponseCode() != 200) {
        VYNNetworkLog::logWarn(
            QStringLiteral("Real ResponseCode of send_v1_impl is: %1").arg(reply->getResponseCode()));
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(responseBody.data(), &error);
        if (error.error == QJsonParseError::NoError) {
            response = document.object();
            return 1;
        }
    }
    response.insert(StatusCodeKey, 0);
    return 0;
}

int VYNNetworkImpl::upload_v1_impl(const QString &url, QJsonObject &request, QJsonObject &response, void *client,
                                   VYNNetworkProgress progress)
{
    const QString localFileName = request.value(QStringLiteral("LocalFileName")).toString();
    if (!QFileInfo(localFileName).isFile()) {
        response.insert(StatusCodeKey, 0);
        response.insert(QStringLiteral("error"), QStringLiteral("file not exist"));
        return 0;
    }
    VYNHttpRequest httpRequest(url, VYNHttp::Post);
    VYNHttpForm form;
    form.addPart(QStringLiteral("jsonPart"), QJsonDocument(request).toJson(QJsonDocument::Compact));
    form.addFile(QStringLiteral("dataPart"), QFileInfo(localFileName).baseName(), localFileName);
    httpRequest.setHttpForm(&form);
    httpRequest.setSendEvent(client, progress);

    const std::unique_ptr<VYNHttpResponse> reply(httpClient->sendRequest(&httpRequest));
    if (!reply) {
        VYNNetworkLog::logWarn(QStringLiteral("Response of upload_v1_impl is null"));
    } else if (reply->getResponseCode() != 200) {
        VYNNetworkLog::logWarn(
            QStringLiteral("Real ResponseCode of upload_v1_impl is: %1").arg(reply->getResponseCode()));
    } else {
        response.insert(StatusCodeKey, 1);
        return 1;
    }
    response.insert(StatusCodeKey, 0);
    return 0;
}

int VYNNetworkImpl::download_v1_impl(const QString &url, QJsonObject &request, QJsonObject &response,
                                     void *client, VYNNetworkProgress progress)
{
    VYNHttpRequest httpRequest(url, VYNHttp::Post);
    return downloadInto("download_v1_impl", httpRequest, request, response, client, progress);
}

int VYNNetworkImpl::download_v1_com_impl(const QString &url, QJsonObject &request, QJsonObject &response,
                                         void *client, VYNNetworkProgress progress)
{
    VYNHttpRequest httpRequest(url, VYNHttp::Get);
    return downloadInto("download_v1_com_impl", httpRequest, request, response, client, progress);
}

int VYNNetworkImpl::downloadInto(const char *name, VYNHttpRequest &httpRequest, const QJsonObject &request,
                                 QJsonObject &response, void *client, VYNNetworkProgress progress)
{
    QBuffer requestBody;
    requestBody.setData(QJsonDocument(request).toJson(QJsonDocument::Compact));
    requestBody.open(QIODevice::ReadWrite);
    httpRequest.setRequestBody(&requestBody);
    httpRequest.addHeader(QString::fromLatin1(VYNHttp::CONTENT_TYPE_HEADER),
                          QString::fromLatin1(VYNHttp::JSON_CONTENT_TYPE));

    QFile file(request.value(QStringLiteral("LocalFileName")).toString());
    if (openDownloadFile(file)) {
        httpRequest.setResponseBody(&file);
        httpRequest.setReceiveEvent(client, progress);
        const std::unique_ptr<VYNHttpResponse> reply(httpClient->sendRequest(&httpRequest));
        file.close();
        if (!reply) {
            VYNNetworkLog::logWarn(QStringLiteral("Response of %1 is null").arg(QLatin1String(name)));
        } else if (reply->getResponseCode() != 200) {
            VYNNetworkLog::logWarn(QStringLiteral("Real ResponseCode of %1 is: %2")
                                       .arg(QLatin1String(name), QString::number(reply->getResponseCode())));
        } else {
            response.insert(StatusCodeKey, 1);
            return 1;
        }
    }
    response.insert(StatusCodeKey, 0);
    return 0;
}

namespace {

QJsonObject fileRequest(const QString &service, const QString &localFileName, const QString &fileName)
{
    QJsonObject request;
    request.insert(QStringLiteral("service"), service);
    request.insert(QStringLiteral("LocalFileName"), localFileName);
    request.insert(QStringLiteral("FileName"), fileName);
    return request;
}

} // namespace

bool VYNNetworkImpl::upload_v1(const QString &url, const QString &localFileName, const QString &fileName,
                               void *client, VYNNetworkProgress progress)
{
    QJsonObject request = fileRequest(QStringLiteral("upload"), localFileName, fileName);
    QJsonObject response;
    send_v1(url, request, response, client, progress);
    return statusCodeOf(response) == 1;
}

bool VYNNetworkImpl::download_v1(const QString &url, const QString &fileName, const QString &localFileName,
                                 void *client, VYNNetworkProgress progress)
{
    QJsonObject request = fileRequest(QStringLiteral("download"), localFileName, fileName);
    QJsonObject response;
    send_v1(url, request, response, client, progress);
    return statusCodeOf(response) == 1;
}

bool VYNNetworkImpl::downloadReportFile_v1(const QString &url, const QString &fileName,
                                           const QString &localFileName, void *client, VYNNetworkProgress progress)
{
    QJsonObject request = fileRequest(QStringLiteral("downloadreportfile"), localFileName, fileName);
    QJsonObject response;
    send_v1(url, request, response, client, progress);
    return statusCodeOf(response) == 1;
}

void VYNNetworkImpl::setSearchSettings(const VYNUdpSearchSettings &settings)
{
    searchSettings = settings;
}

bool VYNNetworkImpl::isSearchAddress(quint32 ipv4)
{
    const quint32 a = ipv4 >> 24;
    const quint32 b = (ipv4 >> 16) & 0xff;
    return a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168) || a == 224
        || ipv4 == 0xffffffffu;
}

QStringList VYNNetworkImpl::searchServer(int waitMs, void *client, VYNSearchServerCallback callback)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Made first: in a thread without an event loop it brings the dispatcher the sockets need.
    QEventLoop loop;

    quint16 localPort = searchSettings.firstLocalPort;
    for (; localPort < 65535; ++localPort) {
        QUdpSocket probe;
        if (probe.bind(QHostAddress::AnyIPv4, localPort, QAbstractSocket::DontShareAddress))
            break;
    }

    QList<QHostAddress> addresses = searchSettings.localAddresses;
    if (addresses.isEmpty()) {
        const QList<QHostAddress> all = QNetworkInterface::allAddresses();
        for (const QHostAddress &address : all) {
            if (isSearchAddress(address.toIPv4Address()))
                addresses.append(address);
        }
    }
    std::vector<std::unique_ptr<QUdpSocket>> sockets;
    for (const QHostAddress &address : addresses) {
        sockets.emplace_back(new QUdpSocket);
        sockets.back()->bind(address, localPort, QAbstractSocket::ShareAddress);
    }

    {
        QMutexLocker locker(&searchMutex);
        searchLoop = &loop;
    }
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    const QByteArray question("serverInfo");
    VYNNetworkLog::logInfo(QStringLiteral("Send UDP broadcast for searchServer: port=%1, data=%2")
                               .arg(QString::number(searchSettings.serverPort), QString::fromUtf8(question)));
    for (const auto &socket : sockets)
        socket->writeDatagram(question, searchSettings.broadcastAddress, searchSettings.serverPort);
    loop.exec();
    {
        QMutexLocker locker(&searchMutex);
        searchLoop = nullptr;
    }

    QStringList found;
    // A server that answers on several local addresses is reported once.
    QSet<QString> seen;
    for (const auto &socket : sockets) {
        while (socket->hasPendingDatagrams()) {
            QByteArray datagram(int(qMax<qint64>(socket->pendingDatagramSize(), 0)), Qt::Uninitialized);
            QHostAddress sender;
            quint16 senderPort = 0;
            const qint64 size = socket->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
            datagram.resize(int(qMax<qint64>(size, 0)));
            const QString answer = QString::fromUtf8(datagram);
            const QString senderText = ipv4Text(sender);
            VYNNetworkLog::logInfo(QStringLiteral("Recv UDP data for searchServer: ip=%1, port=%2, data=%3")
                                       .arg(senderText, QString::number(senderPort), answer.trimmed()));
            if (answer == QLatin1String("fail"))
                continue;
            const QStringList fields = answer.split(QLatin1Char(':'));
            if (fields.size() != 3)
                continue;
            QString server = QStringLiteral("%1:%2:%3:%4").arg(fields.at(0), senderText, senderText, fields.at(2));
            if (seen.contains(server))
                continue;
            seen.insert(server);
            found.append(server);
            const int progress = int((waitMs + elapsed.elapsed()) / waitMs);
            callback(client, server, progress, SearchProgressTotal);
        }
    }
    return found;
}

void VYNNetworkImpl::stopSearchServer()
{
    QMutexLocker locker(&searchMutex);
    // Queued, so the quit takes effect in the searching thread.
    if (searchLoop)
        QMetaObject::invokeMethod(searchLoop, "quit", Qt::QueuedConnection);
}

bool VYNNetworkImpl::askHost(const QString &host, const QString &question, bool acceptFail, QString &answer)
{
    QEventLoop loop;
    QUdpSocket socket;
    QObject::connect(&socket, &QUdpSocket::readyRead, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);

    const QString operation = acceptFail ? QStringLiteral("searchState") : QStringLiteral("searchPort");
    const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        VYNNetworkLog::logInfo(QStringLiteral("Send UDP data for %1: host=%2, port=%3, data=%4")
                                   .arg(operation, address.toString(),
                                        QString::number(searchSettings.serverPort), question));
        socket.writeDatagram(question.toUtf8(), address, searchSettings.serverPort);
        timer.start(searchSettings.answerWaitMs);
        if (!socket.hasPendingDatagrams())
            loop.exec();
        timer.stop();

        while (socket.hasPendingDatagrams()) {
            QByteArray datagram(int(qMax<qint64>(socket.pendingDatagramSize(), 0)), Qt::Uninitialized);
            QHostAddress sender;
            quint16 senderPort = 0;
            const qint64 size = socket.readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
            datagram.resize(int(qMax<qint64>(size, 0)));
            answer = QString::fromUtf8(datagram);
            VYNNetworkLog::logInfo(QStringLiteral("Recv UDP data for %1: ip=%2, port=%3, data=%4")
                                       .arg(operation, ipv4Text(sender), QString::number(senderPort),
                                            answer.trimmed()));
            if (acceptFail || answer != QLatin1String("fail"))
                return true;
        }
    }
    answer.clear();
    return false;
}

QString VYNNetworkImpl::searchState(const QString &host)
{
    QString answer;
    return askHost(host, QStringLiteral("serverState"), true, answer) ? answer : QStringLiteral("uninstalled");
}

QString VYNNetworkImpl::searchPort(const QString &host)
{
    QString answer;
    askHost(host, QStringLiteral("port"), false, answer);
    return answer;
}

QString VYNNetworkImpl::getServerIP(const QString &host)
{
    const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.toString().isEmpty())
            return address.toString();
    }
    return host;
}
