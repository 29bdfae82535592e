#include "VYNLocalAccountService.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <cryptopp/osrng.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

const QByteArray TokenPath = QByteArrayLiteral("/ostrelveltauth-v1/oauth/token");
const QByteArray AccountPath = QByteArrayLiteral("/ostrelveltauth-v1/api/user-admin-account");
const QString CompanyAccount = QStringLiteral("Local");
const int MaxHeaderBytes = 16 * 1024;
const int MaxBodyBytes = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Internal Server Error";
    }
}

QByteArray jsonBody(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray oauthError(const char *error)
{
    return jsonBody(QJsonObject{{QStringLiteral("error"), QLatin1String(error)}});
}

bool isToken(char c)
{
    return c > ' ' && c < 127 && !QByteArrayLiteral("()<>@,;:\\\"/[]?={}").contains(c);
}

// Form decoding: "+" is a blank, "%" takes two hexadecimal digits; false on a broken escape.
bool formDecode(const QByteArray &encoded, QString &decoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (int i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c == '+') {
            bytes.append(' ');
        } else if (c == '%') {
            if (i + 2 >= encoded.size() || !isxdigit(static_cast<unsigned char>(encoded.at(i + 1)))
                || !isxdigit(static_cast<unsigned char>(encoded.at(i + 2))))
                return false;
            bytes.append(static_cast<char>(encoded.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    decoded = QString::fromUtf8(bytes);
    return true;
}

} // namespace

VYNLocalAccountService::VYNLocalAccountService(const QString &usersFileName, QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_users(usersFileName)
{
    connect(m_server, &QTcpServer::newConnection, this, &VYNLocalAccountService::onNewConnection);
}

VYNLocalAccountService::~VYNLocalAccountService() = default;

bool VYNLocalAccountService::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 VYNLocalAccountService::port() const
{
    return m_server->serverPort();
}

void VYNLocalAccountService::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_continued.remove(socket);
            socket->deleteLater();
        });
    }
}

void VYNLocalAccountService::onReadyRead(QTcpSocket *socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end()) {
        // Answered already; whatever follows is not read.
        socket->readAll();
        return;
    }
    it->append(socket->readAll());
    Reply reply;
    if (!handle(socket, *it, reply))
        return;
    m_buffers.erase(it);
    send(socket, reply);
}

bool VYNLocalAccountService::handle(QTcpSocket *socket, QByteArray &buffer, Reply &reply)
{
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() <= MaxHeaderBytes)
            return false;
        reply = {400, oauthError("invalid_request")};
        return true;
    }
    const Reply malformed{400, oauthError("invalid_request")};
    if (headerEnd > MaxHeaderBytes) {
        reply = malformed;
        return true;
    }

    // Every line keeps its CRLF, so a bare LF shows as a line without CR.
    QList<QByteArray> lines = buffer.left(headerEnd + 2).split('\n');
    lines.removeLast();
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (!lines.first().endsWith('\r') || requestLine.size() != 3 || requestLine.at(0).isEmpty()
        || !std::all_of(requestLine.at(0).begin(), requestLine.at(0).end(), isToken)
        || !requestLine.at(1).startsWith('/')
        || (requestLine.at(2) != "HTTP/1.1" && requestLine.at(2) != "HTTP/1.0")) {
        reply = malformed;
        return true;
    }

    QHash<QByteArray, QByteArray> headers;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        if (!line.endsWith('\r') || colon <= 0 || !std::all_of(name.begin(), name.end(), isToken)) {
            reply = malformed;
            return true;
        }
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (headers.contains(name) && headers.value(name) != value && name == "content-length") {
            reply = malformed;
            return true;
        }
        headers.insert(name, value);
    }

    if (headers.contains("transfer-encoding")) {
        reply = malformed;
        return true;
    }
    int length = 0;
    if (headers.contains("content-length")) {
        const QByteArray text = headers.value("content-length");
        bool ok = !text.isEmpty() && std::all_of(text.begin(), text.end(), ::isdigit);
        length = ok ? text.toInt(&ok) : 0;
        if (!ok || length > MaxBodyBytes) {
            reply = malformed;
            return true;
        }
    }
    const int bodyStart = headerEnd + 4;
    if (buffer.size() - bodyStart < length) {
        if (headers.value("expect").toLower() == "100-continue" && !m_continued.value(socket)) {
            m_continued.insert(socket, true);
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        return false;
    }

    QByteArray path = requestLine.at(1);
    const int query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    reply = route(requestLine.at(0), path, headers, buffer.mid(bodyStart, length));
    return true;
}

VYNLocalAccountService::Reply VYNLocalAccountService::route(const QByteArray &method, const QByteArray &path,
                                                            const QHash<QByteArray, QByteArray> &headers,
                                                            const QByteArray &body)
{
    if (method == "POST" && path == TokenPath)
        return tokenRequest(headers, body);
    if (method == "GET" && path == AccountPath)
        return accountRequest(headers);
    return {404, oauthError("not_found")};
}

VYNLocalAccountService::Reply VYNLocalAccountService::tokenRequest(const QHash<QByteArray, QByteArray> &headers,
                                                                   const QByteArray &body)
{
    const QByteArray contentType = headers.value("content-type").split(';').first().trimmed().toLower();
    if (contentType != "application/x-www-form-urlencoded")
        return {400, oauthError("invalid_request")};
    const QByteArray authorization = headers.value("authorization");
    if (!authorization.startsWith("Basic ") || authorization.mid(6).trimmed().isEmpty())
        return {401, oauthError("invalid_client")};

    QHash<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        QString name;
        QString value;
        if (equals <= 0 || !formDecode(pair.left(equals), name) || !formDecode(pair.mid(equals + 1), value)
            || fields.contains(name))
            return {400, oauthError("invalid_request")};
        fields.insert(name, value);
    }
    if (fields.value(QStringLiteral("grant_type")) != QLatin1String("password"))
        return {400, oauthError("unsupported_grant_type")};
    // The client sends the user name as "name||password" beside the password itself.
    const QString password = fields.value(QStringLiteral("password"));
    const QString userField = fields.value(QStringLiteral("username"));
    const QString suffix = QStringLiteral("||") + password;
    if (password.isEmpty() || userField.size() <= suffix.size() || !userField.endsWith(suffix))
        return {400, oauthError("invalid_request")};
    const QString name = userField.left(userField.size() - suffix.size());

    QString storedName;
    switch (m_users.check(name, password, &storedName)) {
    case VYNLocalAccountUsers::Unreadable:
        std::fprintf(stderr, "The users file %s cannot be read.\n", qPrintable(m_users.fileName()));
        return {500, oauthError("server_error")};
    case VYNLocalAccountUsers::Refused:
        return {401, oauthError("invalid_grant")};
    case VYNLocalAccountUsers::Accepted:
        break;
    }

    QByteArray random(32, Qt::Uninitialized);
    CryptoPP::AutoSeededRandomPool pool;
    pool.GenerateBlock(reinterpret_cast<CryptoPP::byte *>(random.data()), random.size());
    const QString token = QString::fromLatin1(random.toHex());
    m_tokens.insert(token, storedName);
    return {200, jsonBody(QJsonObject{{QStringLiteral("access_token"), token},
                                      {QStringLiteral("token_type"), QStringLiteral("bearer")}})};
}

VYNLocalAccountService::Reply
VYNLocalAccountService::accountRequest(const QHash<QByteArray, QByteArray> &headers) const
{
    const QByteArray authorization = headers.value("authorization");
    const QString token = QString::fromLatin1(authorization.mid(7).trimmed());
    if (!authorization.startsWith("Bearer ") || !m_tokens.contains(token))
        return {401, oauthError("invalid_token")};
    return {200, jsonBody(QJsonObject{{QStringLiteral("Name"), m_tokens.value(token)},
                                      {QStringLiteral("companyAccount"), CompanyAccount}})};
}

void VYNLocalAccountService::send(QTcpSocket *socket, const Reply &reply)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bytes += "Content-Type: application/json;charset=UTF-8\r\n";
    bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    bytes += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    bytes += reply.body;
    socket->write(bytes);
    socket->disconnectFromHost();
}
