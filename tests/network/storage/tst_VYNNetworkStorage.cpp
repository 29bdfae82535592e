#include "VYNAwsProxyConfig.h"
#include "VYNNetworkImpl.h"
#include "VYNNetworkLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString libraryPath(const char *target)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lib%1.so").arg(QLatin1String(target));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct ProgressLog
{
    QList<QPair<qint64, qint64>> calls;
    static void record(void *client, qint64 done, qint64 total)
    {
        static_cast<ProgressLog *>(client)->calls.append({done, total});
    }
};

// The network log goes to a file of the test as well; lines() gives what came since the last call.
class NetworkStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        logFile = dir.filePath(QStringLiteral("network.log"));
        VYNNetworkLog::initLog(logFile);
        lines();
        storeRoot = dir.filePath(QStringLiteral("store"));
        ASSERT_TRUE(QDir().mkpath(storeRoot));
    }

    QStringList lines()
    {
        const QString text = QString::fromUtf8(readFile(logFile));
        const QStringList all = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList fresh;
        for (const QString &line : all.mid(seen))
            fresh.append(line.trimmed());
        seen = all.size();
        return fresh;
    }

    // A library of the test, pointed at the store folder, and the same for the network object.
    std::unique_ptr<VYNNetworkImpl> networkWith(const char *target, QLibrary &library)
    {
        library.setFileName(libraryPath(target));
        EXPECT_TRUE(library.load()) << qPrintable(library.errorString());
        const auto setRoot = reinterpret_cast<void (*)(const QString &)>(library.resolve("test_storage_set_root"));
        EXPECT_NE(setRoot, nullptr);
        if (setRoot)
            setRoot(storeRoot);
        auto network = std::make_unique<VYNNetworkImpl>();
        network->setAwsLibraryPath(libraryPath(target));
        return network;
    }

    QTemporaryDir dir;
    QString logFile;
    QString storeRoot;
    int seen = 0;
};

bool containsLine(const QStringList &lines, const QString &ending)
{
    for (const QString &line : lines)
        if (line.endsWith(ending))
            return true;
    return false;
}

} // namespace

TEST_F(NetworkStorage, WithoutTheLibraryEveryOperationFailsAndAKeptFileStays)
{
    auto network = std::make_unique<VYNNetworkImpl>();
    network->setAwsLibraryPath(dir.filePath(QStringLiteral("libVYNAwsClient.so")));
    const QString local = dir.filePath(QStringLiteral("kept.zip"));
    ASSERT_TRUE(writeFile(local, "old"));

    EXPECT_FALSE(
        network->aws_s3_download(QStringLiteral("bucket"), QStringLiteral("a/b.zip"), local, nullptr, nullptr));
    QStringList log = lines();
    EXPECT_TRUE(containsLine(log, QStringLiteral("aws_s3_download: KeyName=a/b.zip")));
    EXPECT_TRUE(containsLine(log, QStringLiteral("load asw client library fail: status=0")));
    EXPECT_EQ(readFile(local), QByteArray("old"));

    EXPECT_FALSE(network->aws_s3_upload(QStringLiteral("bucket"), QStringLiteral("a/b.zip"), local, nullptr, nullptr));
    EXPECT_FALSE(network->aws_s3_hasUpload(QStringLiteral("bucket"), QStringLiteral("a/b.zip")));
    log = lines();
    EXPECT_TRUE(containsLine(log, QStringLiteral("aws_s3_upload: KeyName=a/b.zip")));
    EXPECT_TRUE(containsLine(log, QStringLiteral("aws_s3_hasUpload: KeyName=a/b.zip")));
    EXPECT_EQ(log.filter(QStringLiteral("INFO : status=0")).size(), 2) << qPrintable(log.join(QLatin1Char('\n')));
}

TEST_F(NetworkStorage, DefaultLibraryIsTheProgramFoldersAndIsAbsentHere)
{
    // Nothing named like the real library is built beside the test programs.
    ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNAwsClient.so")));
    VYNNetworkImpl network;
    EXPECT_FALSE(network.aws_s3_hasUpload(QStringLiteral("bucket"), QStringLiteral("key")));
}

TEST_F(NetworkStorage, UploadHasUploadAndDownloadGoThroughTheLibrary)
{
    QLibrary library;
    auto network = networkWith("VYNTestStorage", library);
    const QString source = dir.filePath(QStringLiteral("source.zip"));
    const QByteArray bytes = QByteArray(1000, 'x') + "end";
    ASSERT_TRUE(writeFile(source, bytes));
    const QString bucket = QStringLiteral("veltrane-vyn");
    const QString key = QStringLiteral("projects/{GUID}/archive.zip");

    EXPECT_FALSE(network->aws_s3_hasUpload(bucket, key));
    ProgressLog upload;
    EXPECT_TRUE(network->aws_s3_upload(bucket, key, source, &upload, &ProgressLog::record));
    EXPECT_EQ(readFile(storeRoot + QStringLiteral("/veltrane-vyn/projects/{GUID}/archive.zip")), bytes);
    ASSERT_FALSE(upload.calls.isEmpty());
    EXPECT_EQ(upload.calls.last(), qMakePair(qint64(bytes.size()), qint64(bytes.size())));
    EXPECT_TRUE(network->aws_s3_hasUpload(bucket, key));
    EXPECT_FALSE(network->aws_s3_hasUpload(bucket, key + QStringLiteral(".other")));
    EXPECT_TRUE(containsLine(lines(), QStringLiteral("INFO : status=1")));

    // The folder of the copy is made; an existing copy is replaced.
    const QString copy = dir.filePath(QStringLiteral("cache/archive.zip"));
    ProgressLog download;
    EXPECT_TRUE(network->aws_s3_download(bucket, key, copy, &download, &ProgressLog::record));
    EXPECT_EQ(readFile(copy), bytes);
    EXPECT_FALSE(download.calls.isEmpty());
    ASSERT_TRUE(writeFile(copy, "stale"));
    EXPECT_TRUE(network->aws_s3_download(bucket, key, copy, nullptr, nullptr));
    EXPECT_EQ(readFile(copy), bytes);
}

TEST_F(NetworkStorage, FailedDownloadKeepsTheOldCopyAndLeavesNoPartFile)
{
    QLibrary library;
    auto network = networkWith("VYNTestStorage", library);
    const QString copy = dir.filePath(QStringLiteral("cache/archive.zip"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("cache"))));
    ASSERT_TRUE(writeFile(copy, "old"));

    EXPECT_FALSE(network->aws_s3_download(QStringLiteral("veltrane-vyn"), QStringLiteral("missing.zip"), copy,
                                          nullptr, nullptr));
    EXPECT_EQ(readFile(copy), QByteArray("old"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("cache"))).entryList(QDir::Files),
              QStringList{QStringLiteral("archive.zip")});
    EXPECT_TRUE(containsLine(lines(), QStringLiteral("INFO : status=0")));
}

TEST_F(NetworkStorage, ProxyReachesTheLibraryAsHttpWithItsCredentials)
{
    QLibrary library;
    auto network = networkWith("VYNTestStorage", library);
    VYNNetworkProxy proxy;
    proxy.proxyScheme = VYNHttp::Socks5;
    proxy.proxyHost = QStringLiteral("proxy.example");
    proxy.proxyPort = 1080;
    proxy.proxyUser = QStringLiteral("user");
    proxy.proxyPassword = QStringLiteral("p@ss");
    network->setProxy(proxy);
    network->aws_s3_hasUpload(QStringLiteral("bucket"), QStringLiteral("key"));

    const auto lastProxy = reinterpret_cast<void (*)(VYNAwsProxyConfig *)>(library.resolve("test_storage_last_proxy"));
    ASSERT_NE(lastProxy, nullptr);
    VYNAwsProxyConfig seen;
    lastProxy(&seen);
    EXPECT_EQ(seen.scheme, QStringLiteral("http"));
    EXPECT_EQ(seen.host, QStringLiteral("proxy.example"));
    EXPECT_EQ(seen.port, 1080);
    EXPECT_EQ(seen.user, QStringLiteral("user"));
    EXPECT_EQ(seen.password, QStringLiteral("p@ss"));
}

TEST_F(NetworkStorage, MissingFunctionFailsOnlyThatOperation)
{
    QLibrary library;
    auto network = networkWith("VYNTestStorageNoHasUpload", library);
    const QString source = dir.filePath(QStringLiteral("source.zip"));
    ASSERT_TRUE(writeFile(source, "data"));

    EXPECT_FALSE(network->aws_s3_hasUpload(QStringLiteral("bucket"), QStringLiteral("key")));
    EXPECT_TRUE(containsLine(lines(), QStringLiteral("resove asw client library aws_s3_hasUpload_fun fail: status=0")));
    EXPECT_TRUE(network->aws_s3_upload(QStringLiteral("bucket"), QStringLiteral("key"), source, nullptr, nullptr));
}

TEST_F(NetworkStorage, ReleaseIsCalledOnceAndOnlyAfterTheLibraryWasUsed)
{
    QLibrary library;
    auto network = networkWith("VYNTestStorage", library);
    const auto releases = reinterpret_cast<int (*)()>(library.resolve("test_storage_releases"));
    ASSERT_NE(releases, nullptr);
    const int before = releases();

    network.reset();
    EXPECT_EQ(releases(), before);
    EXPECT_TRUE(lines().filter(QStringLiteral("aws_s3_library release")).isEmpty());

    network = std::make_unique<VYNNetworkImpl>();
    network->setAwsLibraryPath(libraryPath("VYNTestStorage"));
    network->aws_s3_hasUpload(QStringLiteral("bucket"), QStringLiteral("key"));
    network.reset();
    EXPECT_EQ(releases(), before + 1);
    EXPECT_TRUE(containsLine(lines(), QStringLiteral("aws_s3_library release success")));
}
