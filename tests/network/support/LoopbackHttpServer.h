#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1 at an ephemeral port, one thread per connection, with
// keep-alive. It records every request it read and serves these paths by default:
//   /status/<code>          that status with a short text body
//   /delay/<ms>             200 after the delay (counted in the concurrency figures)
//   /bytes/<n>              n bytes with a content length (see bodyByte)
//   /chunked/<n>            n bytes in chunked framing, no content length
//   /stall/<ms>             a header and 1 byte, then silence for ms, then the other byte
//   /echo                   the request body back, with the request's content type
//   /redirect               302 to /status/200 with a short body
//   anything else           200 with {"ok":true}
// A HEAD request gets the headers of the answer without its body.
// A handler set with setHandler is asked first and may answer any request itself.
class LoopbackHttpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        // In the order received, names as sent.
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool chunked = false;

        // The first header of this name, compared without case; empty when absent.
        QByteArray header(const QByteArray &name) const;
        int headerCount(const QByteArray &name) const;
    };

    struct Response
    {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Sent in chunks without a content length.
        bool chunked = false;
        // Waited before the answer goes out.
        int delayMs = 0;
    };

    // Answers the request and returns true, or returns false to leave it to the default paths.
    using Handler = std::function<bool(const Request &, Response &)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    // Listens on 127.0.0.1 at a port the system picks; false when that fails.
    bool start();
    // Closes every connection and waits for the server threads.
    void stop();

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path.
    QString url(const QString &path) const;

    void setHandler(Handler handler);
    // Off: requests are answered but not kept (long benchmark runs).
    void setRecording(bool on);
    QList<Request> requests() const;
    void clearRequests();

    // The most requests of /delay/ being served at the same time since the last reset.
    int maxConcurrent() const { return m_maxConcurrent.load(); }
    int connectionsAccepted() const { return m_accepted.load(); }
    void resetCounters();

    // Byte i of the bodies of /bytes/ and /chunked/.
    static char bodyByte(qint64 i) { return static_cast<char>('a' + i % 26); }

private:
    void acceptLoop();
    void serveConnection(int fd);
    bool readRequest(int fd, QByteArray &buffer, Request &request);
    void answer(int fd, const Request &request, bool &keepAlive);
    bool sendAll(int fd, const char *data, qint64 size);
    bool waitMs(int ms);

    int m_listenFd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;

    mutable QMutex m_mutex;
    std::vector<std::thread> m_connectionThreads;
    std::vector<int> m_connectionFds;
    QList<Request> m_requests;
    Handler m_handler;
    bool m_recording = true;

    std::atomic<int> m_concurrent{0};
    std::atomic<int> m_maxConcurrent{0};
    std::atomic<int> m_accepted{0};
};
