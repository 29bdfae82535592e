// 1,000 small JSON POST requests and one 100 MB download over loopback, each through
// VYNHttpClient, through VYNNetwork and through a plain reused libcurl easy handle, against
// the same server. The JSON posts have two plain baselines: the body given whole
// (CURLOPT_POSTFIELDS) and the body streamed through a read function, as the client does.
// VYNNetwork downloads into a file, so the download has a plain baseline writing a file too.

#include "LoopbackHttpServer.h"

#include "VYNHttp.h"
#include "VYNHttpClient.h"
#include "VYNHttpRequest.h"
#include "VYNHttpResponse.h"
#include "VYNNetwork.h"
#include "VYNNetworkLog.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int RequestCount = 1000;
constexpr qint64 DownloadSize = 100LL * 1024 * 1024;
const QByteArray JsonBody = "{\"service\":\"getProjectList\",\"ServiceVersion\":\"7.0.0\",\"userId\":42}";

const QByteArray ServiceAnswer = "{\"statuscode\":1,\"projects\":[{\"id\":7,\"name\":\"Depot\"}]}";

LoopbackHttpServer *server()
{
    static LoopbackHttpServer *instance = [] {
        auto *s = new LoopbackHttpServer;
        if (!s->start()) {
            std::fprintf(stderr, "loopback server did not start\n");
            std::abort();
        }
        s->setRecording(false);
        s->setHandler([](const LoopbackHttpServer::Request &request, LoopbackHttpServer::Response &response) {
            if (request.target != "/svc")
                return false;
            response.body = ServiceAnswer;
            response.headers.append(qMakePair(QByteArray("content-type"), QByteArray("application/json")));
            return true;
        });
        return s;
    }();
    return instance;
}

// Holds the network log and the downloaded files; removed when the run ends.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Counts and drops what it is given, so that both sides pay the same for the sink.
class NullDevice : public QIODevice
{
public:
    qint64 written = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        written += size;
        return size;
    }
};

size_t appendTo(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, static_cast<int>(size * count));
    return size * count;
}

size_t countInto(char *, size_t size, size_t count, void *target)
{
    *static_cast<qint64 *>(target) += static_cast<qint64>(size * count);
    return size * count;
}

void BM_JsonPosts_VYNHttpClient(benchmark::State &state)
{
    const QString url = server()->url(QStringLiteral("/json"));
    std::unique_ptr<VYNHttpClient> client(VYNHttpClient::create(VYNHttpClientConfiguration()));
    for (auto _ : state) {
        for (int i = 0; i < RequestCount; ++i) {
            QByteArray body = JsonBody;
            QBuffer bodyDevice(&body);
            bodyDevice.open(QIODevice::ReadOnly);
            QByteArray answer;
            QBuffer answerDevice(&answer);
            answerDevice.open(QIODevice::WriteOnly);
            VYNHttpRequest request(url, VYNHttp::Post);
            request.addHeader(QString::fromLatin1(VYNHttp::CONTENT_TYPE_HEADER),
                              QString::fromLatin1(VYNHttp::JSON_CONTENT_TYPE));
            request.setRequestBody(&bodyDevice);
            request.setResponseBody(&answerDevice);
            std::unique_ptr<VYNHttpResponse> response(client->sendRequest(&request));
            if (!response || response->getResponseCode() != 200) {
                state.SkipWithError("request failed");
                return;
            }
            benchmark::DoNotOptimize(answer.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * RequestCount);
}

void BM_JsonPosts_PlainCurl(benchmark::State &state)
{
    const QByteArray url = server()->url(QStringLiteral("/json")).toUtf8();
    CURL *handle = curl_easy_init();
    curl_slist *headers = curl_slist_append(nullptr, "content-type: application/json");
    for (auto _ : state) {
        for (int i = 0; i < RequestCount; ++i) {
            QByteArray answer;
            curl_easy_reset(handle);
            curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(handle, CURLOPT_URL, url.constData());
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, JsonBody.constData());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(JsonBody.size()));
            curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendTo);
            curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
            long code = 0;
            if (curl_easy_perform(handle) != CURLE_OK
                || curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code != 200) {
                state.SkipWithError("request failed");
                break;
            }
            benchmark::DoNotOptimize(answer.data());
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(handle);
    state.SetItemsProcessed(state.iterations() * RequestCount);
}

// The body handed to libcurl through a read function, as the client streams it, with its
// size told beforehand: libcurl then sends the body apart from the header.
struct ReadPosition
{
    const QByteArray *data;
    qint64 position;
};

size_t readFrom(char *buffer, size_t size, size_t count, void *source)
{
    auto *from = static_cast<ReadPosition *>(source);
    const qint64 n = qMin<qint64>(static_cast<qint64>(size * count), from->data->size() - from->position);
    memcpy(buffer, from->data->constData() + from->position, static_cast<size_t>(n));
    from->position += n;
    return static_cast<size_t>(n);
}

void BM_JsonPosts_PlainCurlStreamed(benchmark::State &state)
{
    const QByteArray url = server()->url(QStringLiteral("/json")).toUtf8();
    const QByteArray length = "content-length: " + QByteArray::number(JsonBody.size());
    CURL *handle = curl_easy_init();
    curl_slist *headers = curl_slist_append(nullptr, "content-type: application/json");
    headers = curl_slist_append(headers, length.constData());
    for (auto _ : state) {
        for (int i = 0; i < RequestCount; ++i) {
            QByteArray answer;
            ReadPosition from{&JsonBody, 0};
            curl_easy_reset(handle);
            curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(handle, CURLOPT_URL, url.constData());
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(JsonBody.size()));
            curl_easy_setopt(handle, CURLOPT_READFUNCTION, readFrom);
            curl_easy_setopt(handle, CURLOPT_READDATA, &from);
            curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendTo);
            curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
            long code = 0;
            if (curl_easy_perform(handle) != CURLE_OK
                || curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code != 200) {
                state.SkipWithError("request failed");
                break;
            }
            benchmark::DoNotOptimize(answer.data());
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(handle);
    state.SetItemsProcessed(state.iterations() * RequestCount);
}

void BM_JsonPosts_VYNNetworkService(benchmark::State &state)
{
    const QString url = server()->url(QStringLiteral("/svc"));
    VYNNetwork *network = VYNNetwork::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < RequestCount; ++i) {
            QJsonObject request{{QStringLiteral("service"), QStringLiteral("getProjectList")},
                                {QStringLiteral("userId"), 42}};
            QJsonObject response;
            if (network->send_v1(url, request, response, nullptr, nullptr) != 1) {
                state.SkipWithError("request failed");
                return;
            }
            benchmark::DoNotOptimize(response);
        }
    }
    state.SetItemsProcessed(state.iterations() * RequestCount);
}

void BM_JsonPosts_VYNNetworkSendJson(benchmark::State &state)
{
    const QString url = server()->url(QStringLiteral("/svc"));
    VYNNetwork *network = VYNNetwork::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < RequestCount; ++i) {
            VYNNetworkMethod method = VYNNetworkPost;
            QJsonObject request{{QStringLiteral("service"), QStringLiteral("getProjectList")},
                                {QStringLiteral("ServiceVersion"), QStringLiteral("7.0.0")},
                                {QStringLiteral("userId"), 42}};
            QJsonObject response;
            if (network->sendJson(method, url, request, response) != 200) {
                state.SkipWithError("request failed");
                return;
            }
            benchmark::DoNotOptimize(response);
        }
    }
    state.SetItemsProcessed(state.iterations() * RequestCount);
}

void BM_Download100MB_VYNHttpClient(benchmark::State &state)
{
    const QString url = server()->url(QStringLiteral("/bytes/%1").arg(DownloadSize));
    std::unique_ptr<VYNHttpClient> client(VYNHttpClient::create(VYNHttpClientConfiguration()));
    for (auto _ : state) {
        NullDevice sink;
        sink.open(QIODevice::WriteOnly);
        VYNHttpRequest request(url, VYNHttp::Get);
        request.setResponseBody(&sink);
        std::unique_ptr<VYNHttpResponse> response(client->sendRequest(&request));
        if (!response || sink.written != DownloadSize) {
            state.SkipWithError("download failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * DownloadSize);
}

void BM_Download100MB_PlainCurl(benchmark::State &state)
{
    const QByteArray url = server()->url(QStringLiteral("/bytes/%1").arg(DownloadSize)).toUtf8();
    CURL *handle = curl_easy_init();
    for (auto _ : state) {
        qint64 received = 0;
        curl_easy_reset(handle);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_URL, url.constData());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, countInto);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
        if (curl_easy_perform(handle) != CURLE_OK || received != DownloadSize) {
            state.SkipWithError("download failed");
            break;
        }
    }
    curl_easy_cleanup(handle);
    state.SetBytesProcessed(state.iterations() * DownloadSize);
}

void BM_Download100MB_VYNNetwork(benchmark::State &state)
{
    const QString url = server()->url(QStringLiteral("/bytes/%1").arg(DownloadSize));
    const QString target = scratch().filePath(QStringLiteral("network.bin"));
    VYNNetwork *network = VYNNetwork::getInstance();
    for (auto _ : state) {
        if (!network->download(url, QStringLiteral("bench.bin"), target, nullptr, nullptr)
            || QFile(target).size() != DownloadSize) {
            state.SkipWithError("download failed");
            return;
        }
    }
    QFile::remove(target);
    state.SetBytesProcessed(state.iterations() * DownloadSize);
}

size_t writeTo(char *data, size_t size, size_t count, void *target)
{
    return std::fwrite(data, size, count, static_cast<std::FILE *>(target));
}

// Replaces the file each time, as VYNNetwork does.
void BM_Download100MB_PlainCurlToFile(benchmark::State &state)
{
    const QByteArray url = server()->url(QStringLiteral("/bytes/%1").arg(DownloadSize)).toUtf8();
    const QByteArray target = QFile::encodeName(scratch().filePath(QStringLiteral("plain.bin")));
    CURL *handle = curl_easy_init();
    for (auto _ : state) {
        std::remove(target.constData());
        std::FILE *file = std::fopen(target.constData(), "w+b");
        curl_easy_reset(handle);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_URL, url.constData());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeTo);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, file);
        const bool ok = file && curl_easy_perform(handle) == CURLE_OK;
        const bool whole = file && std::fclose(file) == 0 && QFile(QFile::decodeName(target)).size() == DownloadSize;
        if (!ok || !whole) {
            state.SkipWithError("download failed");
            break;
        }
    }
    curl_easy_cleanup(handle);
    std::remove(target.constData());
    state.SetBytesProcessed(state.iterations() * DownloadSize);
}

BENCHMARK(BM_JsonPosts_PlainCurl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JsonPosts_PlainCurlStreamed)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JsonPosts_VYNHttpClient)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JsonPosts_VYNNetworkService)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JsonPosts_VYNNetworkSendJson)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Download100MB_PlainCurl)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Download100MB_VYNHttpClient)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Download100MB_PlainCurlToFile)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Download100MB_VYNNetwork)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    if (!scratch().isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // The network log writes a line per request; it goes to the scratch folder, and so would
    // anything the default log folder gets.
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch().path()));
    VYNNetworkLog::initLog(scratch().filePath(QStringLiteral("network.log")));
    curl_global_init(CURL_GLOBAL_ALL);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VYNNetwork::delInstance();
    server()->stop();
    curl_global_cleanup();
    return 0;
}
