// Keeps bucket/key as files below a folder the test names, and remembers what
// the network object handed over.
#include "VYNAwsProgress.h"
#include "VYNAwsProxyConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString root;
VYNAwsProxyConfig lastProxy;
int releases = 0;

QString objectPath(const QString &bucket, const QString &key)
{
    if (root.isEmpty() || bucket.isEmpty() || key.isEmpty() || bucket.contains(QLatin1Char('/'))
        || key.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    return root + QLatin1Char('/') + bucket + QLatin1Char('/') + key;
}

// Copies in two steps so that the caller sees progress.
bool copyWithProgress(const QString &from, const QString &to, VYNAwsProgress *progress)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = in.readAll();
    const qint64 half = bytes.size() / 2;
    if (out.write(bytes.left(half)) != half)
        return false;
    if (progress && progress->progress)
        progress->progress(progress->client, half, bytes.size());
    if (out.write(bytes.mid(half)) != bytes.size() - half)
        return false;
    if (progress && progress->progress)
        progress->progress(progress->client, bytes.size(), bytes.size());
    return true;
}

} // namespace

extern "C" {

Q_DECL_EXPORT void test_storage_set_root(const QString &folder)
{
    root = folder;
}

Q_DECL_EXPORT void test_storage_last_proxy(VYNAwsProxyConfig *proxy)
{
    *proxy = lastProxy;
}

Q_DECL_EXPORT int test_storage_releases()
{
    return releases;
}

Q_DECL_EXPORT bool aws_s3_download(const QString &bucket, const QString &key, const QString &local,
                                   VYNAwsProxyConfig *proxy, VYNAwsProgress *progress)
{
    lastProxy = *proxy;
    const QString path = objectPath(bucket, key);
    return !path.isEmpty() && QFileInfo(path).isFile() && copyWithProgress(path, local, progress);
}

Q_DECL_EXPORT bool aws_s3_upload(const QString &bucket, const QString &key, const QString &local,
                                 VYNAwsProxyConfig *proxy, VYNAwsProgress *progress)
{
    lastProxy = *proxy;
    const QString path = objectPath(bucket, key);
    return !path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())
           && copyWithProgress(local, path, progress);
}

#ifndef VYN_TEST_STORAGE_NO_HAS_UPLOAD
Q_DECL_EXPORT bool aws_s3_hasUpload(const QString &bucket, const QString &key, VYNAwsProxyConfig *proxy)
{
    lastProxy = *proxy;
    const QString path = objectPath(bucket, key);
    return !path.isEmpty() && QFileInfo(path).isFile();
}
#endif

Q_DECL_EXPORT void aws_s3_release()
{
    ++releases;
}
}
