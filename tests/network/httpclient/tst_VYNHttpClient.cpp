#include "LoopbackHttpServer.h"

#include "VYNHttp.h"
#include "VYNHttpClient.h"
#include "VYNHttpForm.h"
#include "VYNHttpRequest.h"
#include "VYNHttpResponse.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using Request = LoopbackHttpServer::Request;

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    std::unique_ptr<VYNHttpClient> makeClient(VYNHttpClientConfiguration configuration = {})
    {
        return std::unique_ptr<VYNHttpClient>(VYNHttpClient::create(configuration));
    }

    std::unique_ptr<VYNHttpResponse> send(VYNHttpClient &client, VYNHttpRequest &request)
    {
        return std::unique_ptr<VYNHttpResponse>(client.sendRequest(&request));
    }

    Request lastRequest() const
    {
        const QList<Request> all = server.requests();
        return all.isEmpty() ? Request() : all.last();
    }

    LoopbackHttpServer server;
};

QByteArray pattern(qint64 size)
{
    QByteArray bytes(static_cast<int>(size), '\0');
    for (qint64 i = 0; i < size; ++i)
        bytes[static_cast<int>(i)] = LoopbackHttpServer::bodyByte(i);
    return bytes;
}

// A port on 127.0.0.1 that nothing listens on.
quint16 closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A body device whose reads fail after the first piece.
class FailingDevice : public QIODevice
{
public:
    qint64 size() const override { return 1 << 20; }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_served > 0)
            return -1;
        const qint64 n = qMin<qint64>(maxSize, 1024);
        memset(data, 'z', static_cast<size_t>(n));
        m_served += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_served = 0;
};

struct Progress
{
    std::atomic<int> calls{0};
    std::atomic<qint64> sum{0};
    std::atomic<qint64> lastCount{-1};
    std::atomic<qint64> lastTotal{-1};

    static void record(void *client, qint64 count, qint64 total)
    {
        auto *self = static_cast<Progress *>(client);
        ++self->calls;
        self->sum += count;
        self->lastCount = count;
        self->lastTotal = total;
    }
};

struct MultipartPart
{
    QByteArray headers;
    QByteArray content;
};

QList<MultipartPart> parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<MultipartPart> parts;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    const QByteArray delimiter = "--" + contentType.mid(at + 9).trimmed();
    int position = body.indexOf(delimiter);
    while (position >= 0) {
        const int start = position + delimiter.size();
        if (body.mid(start, 2) == "--")
            break;
        const int next = body.indexOf(delimiter, start);
        if (next < 0)
            break;
        const QByteArray piece = body.mid(start + 2, next - start - 4);
        const int split = piece.indexOf("\r\n\r\n");
        parts.append({piece.left(split), piece.mid(split + 4)});
        position = next;
    }
    return parts;
}

} // namespace

TEST(VYNHttpValuesTest, SchemeTextsAndContentLengthParsing)
{
    EXPECT_EQ(VYNHttp::SchemeMapper::toString(VYNHttp::Http), QStringLiteral("http"));
    EXPECT_EQ(VYNHttp::SchemeMapper::toString(VYNHttp::Socks5), QStringLiteral("socks5"));
    EXPECT_EQ(VYNHttp::SchemeMapper::toString(VYNHttp::NoProxy), QStringLiteral("http"));
    EXPECT_EQ(VYNHttp::SchemeMapper::toString(static_cast<VYNHttp::VYNProxyScheme>(7)), QStringLiteral("http"));

    const struct
    {
        const char *name;
        const char *value;
        qint64 expected;
    } cases[] = {
        {"content-length", "42", 42},
        {"content-length", "5000000000", 5000000000LL},
        {"content-length", "abc", 0},
        {"Content-Length", "42", 0},
        {"content-type", "text/plain", 0},
    };
    for (const auto &c : cases) {
        VYNHttpRequest request(QStringLiteral("http://127.0.0.1/"), VYNHttp::Get);
        request.addHeader(QString::fromLatin1(c.name), QString::fromLatin1(c.value));
        EXPECT_EQ(request.getContentLength(), c.expected) << c.name << ": " << c.value;
        // Worked out once: a later change of the header does not alter it.
        request.addHeader(QStringLiteral("content-length"), QStringLiteral("7"));
        EXPECT_EQ(request.getContentLength(), c.expected);
    }
}

TEST_F(HttpClientTest, MethodsGoOutWithTheirVerbBodyAndCompletedHeaders)
{
    const struct
    {
        VYNHttp::VYNHttpMethod method;
        QByteArray body;
        bool withDevice;
        QByteArray wireMethod;
        QByteArray wireContentLength; // empty: no such header
        QByteArray wireBody;
    } cases[] = {
        {VYNHttp::Get, "", false, "GET", "", ""},
        {VYNHttp::Get, "{\"HttpMethod\":\"0\"}", true, "GET", "18", "{\"HttpMethod\":\"0\"}"},
        {VYNHttp::Post, "{\"service\":1}", true, "POST", "13", "{\"service\":1}"},
        {VYNHttp::Post, "", false, "POST", "0", ""},
        {VYNHttp::Put, "put body", true, "PUT", "8", "put body"},
        {VYNHttp::Put, "", false, "PUT", "0", ""},
        {VYNHttp::Delete, "", false, "DELETE", "", ""},
        {VYNHttp::Delete, "gone", true, "DELETE", "4", "gone"},
        {VYNHttp::Head, "", false, "HEAD", "", ""},
        {VYNHttp::Patch, "patched", true, "PATCH", "7", "patched"},
        {static_cast<VYNHttp::VYNHttpMethod>(9), "", false, "GET", "", ""},
    };
    auto client = makeClient();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wireMethod.constData());
        server.clearRequests();
        QByteArray body = c.body;
        QBuffer bodyDevice(&body);
        bodyDevice.open(QIODevice::ReadOnly);
        QByteArray answer;
        QBuffer answerDevice(&answer);
        answerDevice.open(QIODevice::WriteOnly);

        VYNHttpRequest request(server.url(QStringLiteral("/echo")), c.method);
        if (c.withDevice) {
            // Read past the start: completing the content length rewinds the device.
            bodyDevice.seek(2);
            request.setRequestBody(&bodyDevice);
        }
        request.setResponseBody(&answerDevice);
        auto response = send(*client, request);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->getResponseCode(), 200);

        const Request got = lastRequest();
        EXPECT_EQ(got.method, c.wireMethod);
        EXPECT_EQ(got.header("Content-Length"), c.wireContentLength);
        EXPECT_EQ(got.body, c.wireBody);
        EXPECT_FALSE(got.chunked);
        EXPECT_EQ(got.header("content-type"), QByteArray("binary/octet-stream"));
        EXPECT_EQ(answer, c.method == VYNHttp::Head ? QByteArray() : c.wireBody);
        // The completed headers stay in the request.
        EXPECT_EQ(request.getHeaderValue(QStringLiteral("content-type")), QStringLiteral("binary/octet-stream"));
        EXPECT_EQ(request.hasHeader(QStringLiteral("content-length")), !c.wireContentLength.isEmpty());
    }
}

TEST_F(HttpClientTest, HeaderNamesAreExactAndGoOutInNameOrder)
{
    auto client = makeClient();
    VYNHttpRequest request(server.url(QStringLiteral("/status/200")), VYNHttp::Get);
    request.addHeader(QStringLiteral("x-late"), QStringLiteral("3"));
    request.addHeader(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    request.addHeader(QStringLiteral("X-Early"), QStringLiteral("1"));
    request.addHeader(QString::fromLatin1(VYNHttp::COOKIE_HEADER), QStringLiteral("session=abc"));
    request.addHeader(QStringLiteral("content-length"), QStringLiteral("99"));
    auto response = send(*client, request);
    ASSERT_TRUE(response);

    const Request got = lastRequest();
    // Capitalised Content-Type is another name: both lines go out, and a GET drops content-length.
    EXPECT_EQ(got.headerCount("content-type"), 2);
    EXPECT_EQ(got.headerCount("content-length"), 0);
    EXPECT_EQ(got.header("cookie"), QByteArray("session=abc"));
    QList<QByteArray> ours;
    for (const auto &h : got.headers)
        if (h.first != "Host" && h.first != "Accept")
            ours.append(h.first);
    EXPECT_EQ(ours, (QList<QByteArray>{"Content-Type", "X-Early", "content-type", "cookie", "x-late"}));
}

TEST_F(HttpClientTest, StatusCodesComeBackUninterpretedWithLowerCaseHeaders)
{
    auto client = makeClient();
    for (int status : {200, 201, 204, 400, 401, 404, 406, 500, 503}) {
        VYNHttpRequest request(server.url(QStringLiteral("/status/%1").arg(status)), VYNHttp::Get);
        auto response = send(*client, request);
        ASSERT_TRUE(response) << status;
        EXPECT_EQ(response->getResponseCode(), status);
        if (status != 204) {
            EXPECT_EQ(response->getHeaderValue(QStringLiteral("content-type")), QStringLiteral("text/plain"));
            EXPECT_EQ(response->getContentLength(), QByteArray("status " + QByteArray::number(status)).size());
        }
        EXPECT_FALSE(response->hasHeader(QStringLiteral("Content-Type")));
    }

    // Redirects are not followed: the 302 comes back with its location and body.
    QByteArray body;
    QBuffer device(&body);
    device.open(QIODevice::WriteOnly);
    VYNHttpRequest request(server.url(QStringLiteral("/redirect")), VYNHttp::Get);
    request.setResponseBody(&device);
    auto response = send(*client, request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->getResponseCode(), 302);
    EXPECT_EQ(response->getHeaderValue(QStringLiteral("location")), QStringLiteral("/status/200"));
    EXPECT_EQ(response->getResponseBody(), &device);
    EXPECT_EQ(body, QByteArray("moved"));
    EXPECT_EQ(server.requests().size(), 10);
}

TEST_F(HttpClientTest, TransportFailuresGiveNullAndGiveTheHandleBack)
{
    VYNHttpClientConfiguration configuration;
    // One handle: a failure that kept it would block the next request for ever.
    configuration.maxHandles = 1;
    configuration.stallTimeoutMs = 1000;
    auto client = makeClient(configuration);

    VYNHttpRequest refused(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), VYNHttp::Get);
    EXPECT_FALSE(send(*client, refused));

    VYNHttpRequest stalled(server.url(QStringLiteral("/stall/4000")), VYNHttp::Get);
    EXPECT_FALSE(send(*client, stalled));

    FailingDevice failing;
    failing.open(QIODevice::ReadOnly);
    VYNHttpRequest unreadable(server.url(QStringLiteral("/echo")), VYNHttp::Post);
    unreadable.setRequestBody(&failing);
    EXPECT_FALSE(send(*client, unreadable));

    VYNHttpRequest after(server.url(QStringLiteral("/status/200")), VYNHttp::Get);
    auto response = send(*client, after);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->getResponseCode(), 200);
}

TEST_F(HttpClientTest, StallTimeoutBelowOneSecondNeverAborts)
{
    VYNHttpClientConfiguration configuration;
    configuration.stallTimeoutMs = 999;
    auto client = makeClient(configuration);
    QByteArray body;
    QBuffer device(&body);
    device.open(QIODevice::WriteOnly);
    VYNHttpRequest request(server.url(QStringLiteral("/stall/2500")), VYNHttp::Get);
    request.setResponseBody(&device);
    auto response = send(*client, request);
    ASSERT_TRUE(response);
    EXPECT_EQ(body, QByteArray("xy"));
}

TEST_F(HttpClientTest, PoolLetsNoMoreTransfersRunThanHandles)
{
    VYNHttpClientConfiguration configuration;
    configuration.maxHandles = 3;
    auto client = makeClient(configuration);

    constexpr int callers = 12;
    std::atomic<int> succeeded{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < callers; ++i) {
        threads.emplace_back([&] {
            VYNHttpRequest request(server.url(QStringLiteral("/delay/150")), VYNHttp::Get);
            std::unique_ptr<VYNHttpResponse> response(client->sendRequest(&request));
            if (response && response->getResponseCode() == 200)
                ++succeeded;
        });
    }
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(succeeded.load(), callers);
    EXPECT_EQ(server.maxConcurrent(), 3);
    // Handles given back keep their connections for the callers that waited.
    EXPECT_LE(server.connectionsAccepted(), 3);
}

TEST_F(HttpClientTest, DeletingTheClientWaitsForRunningTransfers)
{
    auto client = makeClient();
    VYNHttpClient *raw = client.get();
    Progress received;
    std::unique_ptr<VYNHttpResponse> response;
    std::thread caller([&, raw] {
        VYNHttpRequest request(server.url(QStringLiteral("/delay/300")), VYNHttp::Get);
        request.setReceiveEvent(&received, &Progress::record);
        response.reset(raw->sendRequest(&request));
    });
    while (server.requests().isEmpty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    client.reset();
    // The body arrived before the delete returned.
    EXPECT_GT(received.calls.load(), 0);
    caller.join();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->getResponseCode(), 200);
}

TEST_F(HttpClientTest, MultipartFormSendsTextPartsThenFilesByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("local.bin"));
    const QByteArray fileContent = pattern(200000);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    }
    VYNHttpForm form;
    form.addPart(QStringLiteral("jsonPart"), "{\"service\":\"upload\"}");
    form.addPart(QStringLiteral("cut"), QByteArray("ab\0cd", 5));
    form.addPart(QStringLiteral("jsonPart"), "{\"service\":\"replaced\"}");
    form.addFile(QStringLiteral("dataPart"), QStringLiteral("report.zip"), path);

    auto client = makeClient();
    Progress progress;
    VYNHttpRequest request(server.url(QStringLiteral("/echo")), VYNHttp::Put);
    request.addHeader(QStringLiteral("content-length"), QStringLiteral("999"));
    request.setHttpForm(&form);
    request.setSendEvent(&progress, &Progress::record);
    auto response = send(*client, request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->getResponseCode(), 200);

    const Request got = lastRequest();
    EXPECT_EQ(got.method, QByteArray("POST"));
    EXPECT_NE(got.header("Content-Length"), QByteArray("999"));
    EXPECT_TRUE(got.header("Content-Type").startsWith("multipart/form-data; boundary="));
    EXPECT_EQ(got.headerCount("content-type"), 1);
    const QList<MultipartPart> parts = parseMultipart(got.header("Content-Type"), got.body);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].headers.contains("name=\"cut\""));
    EXPECT_EQ(parts[0].content, QByteArray("ab"));
    EXPECT_TRUE(parts[1].headers.contains("name=\"jsonPart\""));
    EXPECT_EQ(parts[1].content, QByteArray("{\"service\":\"replaced\"}"));
    EXPECT_TRUE(parts[2].headers.contains("name=\"dataPart\"; filename=\"report.zip\""));
    EXPECT_EQ(parts[2].content, fileContent);

    // A form reports the bytes sent so far against the whole upload.
    EXPECT_GT(progress.calls.load(), 0);
    EXPECT_EQ(progress.lastCount.load(), got.body.size());
    EXPECT_EQ(progress.lastTotal.load(), got.body.size());
}

TEST_F(HttpClientTest, BodyUploadReportsEachPieceAgainstTheContentLength)
{
    QByteArray body = pattern(300000);
    QBuffer device(&body);
    device.open(QIODevice::ReadOnly);
    Progress progress;
    auto client = makeClient();
    VYNHttpRequest request(server.url(QStringLiteral("/echo")), VYNHttp::Post);
    request.addHeader(QString::fromLatin1(VYNHttp::CONTENT_TYPE_HEADER), QString::fromLatin1(VYNHttp::JSON_CONTENT_TYPE));
    request.setRequestBody(&device);
    request.setSendEvent(&progress, &Progress::record);
    auto response = send(*client, request);
    ASSERT_TRUE(response);

    EXPECT_EQ(lastRequest().body, body);
    EXPECT_EQ(lastRequest().header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(progress.sum.load(), body.size());
    EXPECT_EQ(progress.lastTotal.load(), body.size());
}

TEST_F(HttpClientTest, DownloadsStreamIntoAFileWithReceiveProgress)
{
    QTemporaryDir dir;
    const struct
    {
        const char *path;
        qint64 size;
        qint64 total; // what receive progress is told
    } cases[] = {
        {"/bytes/", 5 * 1024 * 1024 + 3, 5 * 1024 * 1024 + 3},
        {"/chunked/", 3 * 1024 * 1024 + 1, 0},
    };
    auto client = makeClient();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        QFile file(dir.filePath(QStringLiteral("download.bin")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Progress progress;
        VYNHttpRequest request(server.url(QString::fromLatin1(c.path) + QString::number(c.size)), VYNHttp::Get);
        request.setResponseBody(&file);
        request.setReceiveEvent(&progress, &Progress::record);
        auto response = send(*client, request);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->getResponseCode(), 200);
        file.close();

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == pattern(c.size));
        EXPECT_EQ(progress.lastCount.load(), c.size);
        EXPECT_EQ(progress.lastTotal.load(), c.total);
        file.close();
    }
}

TEST_F(HttpClientTest, ProxySettingsRouteThroughTheProxyOrIgnoreTheEnvironment)
{
    // No proxy configured: a proxy in the environment is not used either.
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()).toLatin1());
    {
        auto client = makeClient();
        VYNHttpRequest request(server.url(QStringLiteral("/status/200")), VYNHttp::Get);
        EXPECT_TRUE(send(*client, request));
    }
    qunsetenv("http_proxy");

    VYNHttpClientConfiguration configuration;
    configuration.proxyHost = QStringLiteral("127.0.0.1");
    configuration.proxyPort = server.port();
    configuration.proxyUser = QStringLiteral("carol");
    configuration.proxyPassword = QStringLiteral("s3cret");
    auto client = makeClient(configuration);
    VYNHttpRequest request(QStringLiteral("http://server.invalid/status/200"), VYNHttp::Get);
    ASSERT_TRUE(send(*client, request));
    const Request got = lastRequest();
    EXPECT_EQ(got.target, QByteArray("http://server.invalid/status/200"));
    EXPECT_EQ(got.header("Proxy-Authorization"), "Basic " + QByteArray("carol:s3cret").toBase64());
}
