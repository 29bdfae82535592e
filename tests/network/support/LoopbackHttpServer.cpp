#include "LoopbackHttpServer.h"

#include <QMutexLocker>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// A multiple of 26, so that repeating it keeps the body pattern.
constexpr int kBlockSize = 26 * 2520;

const QByteArray &patternBlock()
{
    static const QByteArray block = [] {
        QByteArray b(kBlockSize, '\0');
        for (int i = 0; i < kBlockSize; ++i)
            b[i] = LoopbackHttpServer::bodyByte(i);
        return b;
    }();
    return block;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 406: return "Not Acceptable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

QByteArray LoopbackHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

int LoopbackHttpServer::Request::headerCount(const QByteArray &name) const
{
    int count = 0;
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            ++count;
    return count;
}

LoopbackHttpServer::LoopbackHttpServer() = default;

LoopbackHttpServer::~LoopbackHttpServer()
{
    stop();
}

bool LoopbackHttpServer::start()
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(m_listenFd, 256) != 0
        || ::getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_stopping = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void LoopbackHttpServer::stop()
{
    if (m_listenFd < 0)
        return;
    m_stopping = true;
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    std::vector<std::thread> threads;
    {
        QMutexLocker lock(&m_mutex);
        for (int fd : m_connectionFds)
            ::shutdown(fd, SHUT_RDWR);
        threads.swap(m_connectionThreads);
    }
    for (std::thread &t : threads)
        t.join();
    ::close(m_listenFd);
    m_listenFd = -1;
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void LoopbackHttpServer::setHandler(Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

void LoopbackHttpServer::setRecording(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_recording = on;
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void LoopbackHttpServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

void LoopbackHttpServer::resetCounters()
{
    m_maxConcurrent = 0;
    m_accepted = 0;
}

void LoopbackHttpServer::acceptLoop()
{
    while (!m_stopping) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        ++m_accepted;
        QMutexLocker lock(&m_mutex);
        m_connectionFds.push_back(fd);
        m_connectionThreads.emplace_back([this, fd] { serveConnection(fd); });
    }
}

void LoopbackHttpServer::serveConnection(int fd)
{
    QByteArray buffer;
    bool keepAlive = true;
    while (keepAlive && !m_stopping) {
        Request request;
        if (!readRequest(fd, buffer, request))
            break;
        Handler handler;
        {
            QMutexLocker lock(&m_mutex);
            if (m_recording)
                m_requests.append(request);
            handler = m_handler;
        }
        keepAlive = request.header("Connection").toLower() != "close";
        Response response;
        if (handler && handler(request, response)) {
            if (response.delayMs > 0 && !waitMs(response.delayMs))
                break;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                              + reasonPhrase(response.status) + "\r\n";
            for (const auto &h : response.headers)
                head += h.first + ": " + h.second + "\r\n";
            if (response.chunked) {
                head += "Transfer-Encoding: chunked\r\n\r\n";
                if (!response.body.isEmpty())
                    head += QByteArray::number(response.body.size(), 16) + "\r\n" + response.body + "\r\n";
                head += "0\r\n\r\n";
            } else {
                head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
                if (request.method != "HEAD")
                    head += response.body;
            }
            if (!sendAll(fd, head.constData(), head.size()))
                break;
        } else {
            answer(fd, request, keepAlive);
        }
    }
    QMutexLocker lock(&m_mutex);
    for (auto it = m_connectionFds.begin(); it != m_connectionFds.end(); ++it) {
        if (*it == fd) {
            m_connectionFds.erase(it);
            break;
        }
    }
    ::close(fd);
}

bool LoopbackHttpServer::readRequest(int fd, QByteArray &buffer, Request &request)
{
    char chunk[65536];
    auto fill = [&]() {
        while (!m_stopping) {
            pollfd p{fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready < 0)
                return false;
            if (ready == 0)
                continue;
            const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
            if (n <= 0)
                return false;
            buffer.append(chunk, static_cast<int>(n));
            return true;
        }
        return false;
    };

    int end;
    while ((end = buffer.indexOf("\r\n\r\n")) < 0)
        if (!fill())
            return false;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.remove(0, end + 4);
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append(qMakePair(lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()));
    }
    if (request.header("Expect").toLower() == "100-continue") {
        static const char interim[] = "HTTP/1.1 100 Continue\r\n\r\n";
        if (!sendAll(fd, interim, sizeof(interim) - 1))
            return false;
    }

    // Chunked framing wins over a content length, as HTTP/1.1 asks.
    request.chunked = request.header("Transfer-Encoding").toLower().contains("chunked");
    if (request.chunked) {
        for (;;) {
            int lineEnd;
            while ((lineEnd = buffer.indexOf("\r\n")) < 0)
                if (!fill())
                    return false;
            bool ok = false;
            const qint64 size = buffer.left(lineEnd).split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok)
                return false;
            buffer.remove(0, lineEnd + 2);
            if (size == 0) {
                while ((lineEnd = buffer.indexOf("\r\n")) < 0)
                    if (!fill())
                        return false;
                // Trailers are not expected; the empty line ends the body.
                buffer.remove(0, lineEnd + 2);
                return true;
            }
            while (buffer.size() < size + 2)
                if (!fill())
                    return false;
            request.body.append(buffer.constData(), static_cast<int>(size));
            buffer.remove(0, static_cast<int>(size + 2));
        }
    }
    const qint64 length = request.header("Content-Length").toLongLong();
    while (buffer.size() < length)
        if (!fill())
            return false;
    request.body = buffer.left(static_cast<int>(length));
    buffer.remove(0, static_cast<int>(length));
    return true;
}

void LoopbackHttpServer::answer(int fd, const Request &request, bool &keepAlive)
{
    const QByteArray path = request.target.split('?').value(0);
    const QList<QByteArray> segments = path.split('/');
    const QByteArray route = segments.value(1);
    const QByteArray argument = segments.value(2);

    auto head = [](int status, const QByteArray &extra) -> QByteArray {
        return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n" + extra + "\r\n";
    };
    auto simple = [&](int status, const QByteArray &contentType, const QByteArray &body) {
        const QByteArray reply = head(status, "Content-Type: " + contentType + "\r\nContent-Length: "
                                                  + QByteArray::number(body.size()) + "\r\n")
                                 + (request.method == "HEAD" ? QByteArray() : body);
        if (!sendAll(fd, reply.constData(), reply.size()))
            keepAlive = false;
    };

    if (route == "status") {
        const int status = argument.toInt();
        simple(status, "text/plain", "status " + argument);
    } else if (route == "delay") {
        const int now = ++m_concurrent;
        int seen = m_maxConcurrent.load();
        while (now > seen && !m_maxConcurrent.compare_exchange_weak(seen, now)) {
        }
        const bool waited = waitMs(argument.toInt());
        --m_concurrent;
        if (!waited) {
            keepAlive = false;
            return;
        }
        simple(200, "text/plain", "delayed");
    } else if (route == "bytes" || route == "chunked") {
        const qint64 total = argument.toLongLong();
        const bool chunked = route == "chunked";
        const QByteArray reply = head(200, "Content-Type: application/octet-stream\r\n"
                                               + (chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                                                          : "Content-Length: " + QByteArray::number(total) + "\r\n"));
        if (!sendAll(fd, reply.constData(), reply.size())) {
            keepAlive = false;
            return;
        }
        const QByteArray &block = patternBlock();
        for (qint64 sent = 0; sent < total;) {
            const int n = static_cast<int>(qMin<qint64>(block.size(), total - sent));
            bool ok;
            if (chunked) {
                const QByteArray piece = QByteArray::number(n, 16) + "\r\n" + block.left(n) + "\r\n";
                ok = sendAll(fd, piece.constData(), piece.size());
            } else {
                ok = sendAll(fd, block.constData(), n);
            }
            if (!ok) {
                keepAlive = false;
                return;
            }
            sent += n;
        }
        if (chunked && !sendAll(fd, "0\r\n\r\n", 5))
            keepAlive = false;
    } else if (route == "stall") {
        const QByteArray reply = head(200, "Content-Type: text/plain\r\nContent-Length: 2\r\n") + "x";
        if (!sendAll(fd, reply.constData(), reply.size()) || !waitMs(argument.toInt())
            || !sendAll(fd, "y", 1))
            keepAlive = false;
    } else if (route == "echo") {
        const QByteArray type = request.header("Content-Type");
        simple(200, type.isEmpty() ? QByteArray("application/octet-stream") : type, request.body);
    } else if (route == "redirect") {
        const QByteArray body = "moved";
        const QByteArray reply = head(302, "Location: /status/200\r\nContent-Type: text/plain\r\nContent-Length: "
                                               + QByteArray::number(body.size()) + "\r\n")
                                 + body;
        if (!sendAll(fd, reply.constData(), reply.size()))
            keepAlive = false;
    } else {
        simple(200, "application/json", "{\"ok\":true}");
    }
}

bool LoopbackHttpServer::sendAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool LoopbackHttpServer::waitMs(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_stopping) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return true;
        std::this_thread::sleep_for(qMin(std::chrono::milliseconds(10),
                                         std::chrono::duration_cast<std::chrono::milliseconds>(until - now)));
    }
    return false;
}
