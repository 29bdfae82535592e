#include "LoopbackHttpServer.h"
#include "VYNNetwork.h"
#include "VYNNetworkImpl.h"
#include "VYNNetworkLog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

QString refusedUrl()
{
    QTcpServer server;
    server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1/x").arg(port);
}

// A fresh network object writing its log into a file of the test's own.
class VYNNetworkRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        VYNNetwork::delInstance();
        network = VYNNetwork::getInstance();
        logFile = dir.filePath(QStringLiteral("network.log"));
        VYNNetworkLog::initLog(logFile);
    }
    void TearDown() override { VYNNetwork::delInstance(); }

    QString log() const { return QString::fromLocal8Bit(readAll(logFile)); }

    QTemporaryDir dir;
    LoopbackHttpServer server;
    VYNNetwork *network = nullptr;
    QString logFile;
};

} // namespace

TEST_F(VYNNetworkRequests, ServiceRequestCarriesVersionFileNamesAndCommonParamsAndLogsNoSecret)
{
    server.setHandler([](const LoopbackHttpServer::Request &, LoopbackHttpServer::Response &response) {
        response.body = R"({"statuscode":1,"access_token":"tok-456","user":"bob"})";
        return true;
    });
    network->setCommonParams({{QStringLiteral("ClientID"), QStringLiteral("c-9")}});
    QJsonObject request = json(R"({"service":"Login","Password":"pw-123","ServiceVersion":"1",
                                   "LocalFileName":"a.txt","FileName":"b.txt","ClientID":"mine"})");
    QJsonObject response;

    EXPECT_EQ(network->send_v1(server.url(QStringLiteral("/svc")), request, response, nullptr, nullptr), 1);

    ASSERT_EQ(server.requests().size(), 1);
    const LoopbackHttpServer::Request sent = server.requests().first();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("content-type"), "application/json");
    const QJsonObject body = json(sent.body);
    EXPECT_EQ(body.value(QStringLiteral("ServiceVersion")).toString(), QStringLiteral("7.0.0"));
    EXPECT_EQ(body.value(QStringLiteral("localFileName")).toString(), QStringLiteral("a.txt"));
    EXPECT_EQ(body.value(QStringLiteral("fileName")).toString(), QStringLiteral("b.txt"));
    EXPECT_EQ(body.value(QStringLiteral("ClientID")).toString(), QStringLiteral("c-9"));
    EXPECT_EQ(body.value(QStringLiteral("Password")).toString(), QStringLiteral("pw-123"));
    EXPECT_TRUE(body.contains(QStringLiteral("HttpMethod")) && body.value(QStringLiteral("HttpMethod")).isNull());
    EXPECT_EQ(response.value(QStringLiteral("access_token")).toString(), QStringLiteral("tok-456"));

    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("Send_v1: Service=login, Request=")));
    EXPECT_TRUE(text.contains(QStringLiteral("StatusCode=1, Response=")));
    EXPECT_TRUE(text.contains(QStringLiteral("xxxxx")));
    EXPECT_FALSE(text.contains(QStringLiteral("pw-123")));
    EXPECT_FALSE(text.contains(QStringLiteral("tok-456")));
}

TEST_F(VYNNetworkRequests, ServiceRequestFailuresGiveStatusCodeZero)
{
    const struct {
        int status;
        QByteArray body;
        bool refused;
        int result;
        const char *response;
        const char *warning;
    } cases[] = {
        {500, R"({"statuscode":1})", false, 0, R"({"keep":true,"statuscode":0})", "Real ResponseCode of send_v1_impl is: 500"},
        {200, "<html>busy</html>", false, 0, R"({"keep":true,"statuscode":0})", nullptr},
        {200, "[1,2]", false, 1, R"({"statuscode":null})", nullptr},
        {0, "", true, 0, R"({"keep":true,"statuscode":0})", "Response of send_v1_impl is null"},
    };
    for (const auto &c : cases) {
        server.setHandler([&c](const LoopbackHttpServer::Request &, LoopbackHttpServer::Response &response) {
            response.status = c.status;
            response.body = c.body;
            return true;
        });
        QJsonObject request{{QStringLiteral("service"), QStringLiteral("projectlist")}};
        QJsonObject response{{QStringLiteral("keep"), true}};
        const QString url = c.refused ? refusedUrl() : server.url(QStringLiteral("/svc"));
        EXPECT_EQ(network->send_v1(url, request, response, nullptr, nullptr), c.result) << c.body.constData();
        EXPECT_EQ(response, json(c.response)) << c.body.constData();
        if (c.warning) {
            EXPECT_TRUE(log().contains(QStringLiteral("WARN ") + QLatin1String(c.warning)));
        }
    }
}

TEST_F(VYNNetworkRequests, SendMapsMethodCodesAndContentTypes)
{
    const struct {
        int code;
        const char *method;
    } methods[] = {{0, "GET"}, {1, "POST"}, {2, "PUT"}, {3, "DELETE"}, {7, "GET"}};
    network->setHeaders({{QStringLiteral("authorization"), QStringLiteral("Bearer t")}});
    for (const auto &m : methods) {
        server.clearRequests();
        VYNNetworkMethod method = static_cast<VYNNetworkMethod>(m.code);
        QByteArray response = "old";
        // No body: the transport announces one on GET and DELETE but does not send it.
        EXPECT_EQ(network->send(method, server.url(QStringLiteral("/status/404")), {}, QByteArray(), response), 404);
        EXPECT_FALSE(response.isEmpty());
        EXPECT_NE(response, "old");
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(server.requests().first().method, m.method);
        EXPECT_EQ(server.requests().first().header("content-type"), "application/json");
        EXPECT_EQ(server.requests().first().header("authorization"), "Bearer t");
    }

    server.clearRequests();
    VYNNetworkMethod post = VYNNetworkPost;
    QByteArray response;
    network->send(post, server.url(QStringLiteral("/echo")), {{QStringLiteral("content-type"), QStringLiteral("text/plain")}},
                  "plain", response);
    EXPECT_EQ(server.requests().first().headerCount("content-type"), 1);
    EXPECT_EQ(server.requests().first().header("content-type"), "text/plain");

    QByteArray unchanged = "kept";
    EXPECT_EQ(network->send(post, refusedUrl(), {}, "{}", unchanged), 0);
    EXPECT_EQ(unchanged, "kept");
}

TEST_F(VYNNetworkRequests, SendJsonAddsCommonParamsAndReplacesTheAnswerOnlyOn200)
{
    server.setHandler([](const LoopbackHttpServer::Request &request, LoopbackHttpServer::Response &response) {
        response.status = request.target == "/ok" ? 200 : 403;
        response.body = R"({"answer":42})";
        return true;
    });
    network->setCommonParams({{QStringLiteral("tenant"), QStringLiteral("7")}});
    VYNNetworkMethod post = VYNNetworkPost;
    QJsonObject request{{QStringLiteral("q"), 1}};
    QJsonObject response{{QStringLiteral("before"), true}};

    EXPECT_EQ(network->sendJson(post, server.url(QStringLiteral("/denied")), request, response), 403);
    EXPECT_EQ(response, QJsonObject({{QStringLiteral("before"), true}}));
    EXPECT_EQ(network->sendJson(post, server.url(QStringLiteral("/ok")), request, response), 200);
    EXPECT_EQ(response, QJsonObject({{QStringLiteral("answer"), 42}}));
    EXPECT_EQ(json(server.requests().last().body).value(QStringLiteral("tenant")), QJsonValue(QStringLiteral("7")));
}

TEST_F(VYNNetworkRequests, FileTransfersOfTheServiceProtocol)
{
    server.setHandler([](const LoopbackHttpServer::Request &request, LoopbackHttpServer::Response &response) {
        response.body = request.method == "GET" ? "got by GET" : "got by POST";
        return true;
    });
    const QString local = dir.filePath(QStringLiteral("report.v1.dat"));
    writeFile(local, "file content");

    EXPECT_TRUE(network->upload_v1(server.url(QStringLiteral("/up")), local, QStringLiteral("srv.dat"), nullptr, nullptr));
    const QByteArray multipart = server.requests().last().body;
    EXPECT_TRUE(multipart.contains("name=\"jsonPart\""));
    EXPECT_TRUE(multipart.contains("\"fileName\":\"srv.dat\""));
    EXPECT_TRUE(multipart.contains("name=\"dataPart\"; filename=\"report\""));
    EXPECT_TRUE(multipart.contains("file content"));

    // A missing file is refused before anything is sent.
    const int before = server.requests().size();
    EXPECT_FALSE(network->upload_v1(server.url(QStringLiteral("/up")), dir.filePath(QStringLiteral("none")),
                                    QStringLiteral("x"), nullptr, nullptr));
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_TRUE(log().contains(QStringLiteral("Service=upload, UseTime=")));

    const QString target = dir.filePath(QStringLiteral("sub/down.dat"));
    EXPECT_TRUE(network->download_v1(server.url(QStringLiteral("/down")), QStringLiteral("srv.dat"), target, nullptr, nullptr));
    EXPECT_EQ(readAll(target), "got by POST");

    // Only the POST forms: a GET download announces its JSON body, which the transport
    // does not send, so a server waiting for it answers only after the stall time.
    const struct {
        QJsonValue method;
        const char *body;
    } methods[] = {{QStringLiteral("1"), "got by POST"}, {QStringLiteral(""), "got by POST"}};
    for (const auto &m : methods) {
        QJsonObject request{{QStringLiteral("service"), QStringLiteral("DownloadReportFile")},
                            {QStringLiteral("LocalFileName"), target},
                            {QStringLiteral("HttpMethod"), m.method}};
        QJsonObject response;
        EXPECT_EQ(network->send_v1(server.url(QStringLiteral("/down")), request, response, nullptr, nullptr), 1);
        EXPECT_EQ(readAll(target), m.body) << m.method.toString().toStdString();
    }
}

TEST_F(VYNNetworkRequests, PlainUploadAndDownload)
{
    const QString local = dir.filePath(QStringLiteral("local.bin"));
    writeFile(local, "upload me");
    QByteArray answer;
    EXPECT_TRUE(network->upload(server.url(QStringLiteral("/up")), local, QStringLiteral("server.bin"), answer,
                                nullptr, nullptr));
    EXPECT_EQ(answer, R"({"ok":true})");
    EXPECT_TRUE(server.requests().last().body.contains("name=\"file\"; filename=\"server.bin\""));
    EXPECT_FALSE(network->upload(server.url(QStringLiteral("/status/500")), local, QStringLiteral("s"), nullptr, nullptr));

    struct Progress {
        qint64 done = 0;
        qint64 total = 0;
    } progress;
    auto onProgress = [](void *client, qint64 done, qint64 total) {
        static_cast<Progress *>(client)->done = done;
        static_cast<Progress *>(client)->total = total;
    };
    const QString target = dir.filePath(QStringLiteral("down.bin"));
    writeFile(target, QByteArray(5000, 'z'));
    EXPECT_TRUE(network->download(server.url(QStringLiteral("/bytes/1000")), QStringLiteral("s"), target, &progress,
                                  onProgress));
    EXPECT_EQ(readAll(target).size(), 1000);
    EXPECT_EQ(progress.done, 1000);
    EXPECT_EQ(progress.total, 1000);

    // The server's error page stays in the file.
    EXPECT_FALSE(network->download(server.url(QStringLiteral("/status/404")), QStringLiteral("s"), target, nullptr, nullptr));
    EXPECT_FALSE(readAll(target).isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Recv by download: ResponseStatus=0")));
}

TEST_F(VYNNetworkRequests, ProxyAndTimeoutsApplyUntilReset)
{
    VYNNetworkMethod get = VYNNetworkGet;
    QByteArray response;

    VYNNetworkProxy slow;
    slow.stallTimeoutMs = 1000;
    network->setProxy(slow);
    EXPECT_EQ(network->send(get, server.url(QStringLiteral("/stall/4000")), {}, QByteArray(), response), 0);

    // The loopback server stands in as the HTTP proxy: the request reaches it in absolute form.
    VYNNetworkProxy viaProxy;
    viaProxy.proxyScheme = VYNHttp::Http;
    viaProxy.proxyHost = QStringLiteral("127.0.0.1");
    viaProxy.proxyPort = server.port();
    network->setProxy(viaProxy);
    EXPECT_EQ(network->send(get, QStringLiteral("http://server.example/ping"), {}, QByteArray(), response), 200);
    EXPECT_EQ(server.requests().last().target, "http://server.example/ping");

    VYNNetworkProxy noHost;
    noHost.proxyScheme = VYNHttp::Http;
    network->setProxy(noHost);
    EXPECT_EQ(network->send(get, server.url(QStringLiteral("/direct")), {}, QByteArray(), response), 200);
    EXPECT_EQ(server.requests().last().target, "/direct");

    network->setProxy(VYNNetworkProxy());
    const VYNNetworkProxy &current = static_cast<VYNNetworkImpl *>(network)->currentProxy();
    EXPECT_EQ(current.stallTimeoutMs, 60000);
    EXPECT_EQ(current.connectTimeoutMs, 30000);
    EXPECT_EQ(network->send(get, server.url(QStringLiteral("/stall/1500")), {}, QByteArray(), response), 200);
}

TEST_F(VYNNetworkRequests, ANewInstanceForgetsHeadersAndParams)
{
    network->setHeaders({{QStringLiteral("authorization"), QStringLiteral("Bearer t")}});
    VYNNetwork::delInstance();
    VYNNetwork::delInstance();
    network = VYNNetwork::getInstance();
    VYNNetworkMethod get = VYNNetworkGet;
    QByteArray response;
    network->send(get, server.url(QStringLiteral("/x")), {}, QByteArray(), response);
    EXPECT_EQ(server.requests().last().headerCount("authorization"), 0);
}

TEST(VYNNetworkProxy, ProxyTextHasSchemeAndHostOnly)
{
    const struct {
        int scheme;
        const char *text;
    } cases[] = {{0, "proxy.lan"}, {1, "http://proxy.lan"}, {2, "socks5://proxy.lan"}, {3, "http://proxy.lan"}};
    for (const auto &c : cases) {
        VYNNetworkProxy proxy;
        proxy.proxyScheme = static_cast<VYNHttp::VYNProxyScheme>(c.scheme);
        proxy.proxyHost = QStringLiteral("proxy.lan");
        proxy.proxyPort = 3128;
        EXPECT_EQ(proxy.getProxy().toStdString(), c.text);
    }
}
