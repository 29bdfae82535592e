#include "VYNNetworkImpl.h"

#include "VYNAwsProgress.h"
#include "VYNAwsProxyConfig.h"
#include "VYNNetworkLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <cstdio>

namespace {

using TransferFunction = bool (*)(const QString &bucket, const QString &keyName, const QString &localFileName,
                                  VYNAwsProxyConfig *proxy, VYNAwsProgress *progress);
using HasUploadFunction = bool (*)(const QString &bucket, const QString &keyName, VYNAwsProxyConfig *proxy);
using ReleaseFunction = void (*)();

VYNAwsProxyConfig awsProxy(const VYNNetworkProxy &proxy)
{
    VYNAwsProxyConfig config;
    config.scheme = QStringLiteral("http");
    config.host = proxy.proxyHost;
    config.port = proxy.proxyPort;
    config.user = proxy.proxyUser;
    config.password = proxy.proxyPassword;
    return config;
}

void logStatus(const QString &message, bool status)
{
    const QString line = message + QStringLiteral(": status=") + QString::number(status ? 1 : 0);
    VYNNetworkLog::logInfo(QStringLiteral("%1").arg(line));
}

} // namespace

void VYNNetworkImpl::setAwsLibraryPath(const QString &path)
{
    QMutexLocker locker(&awsMutex);
    awsLibraryPath = path;
}

bool VYNNetworkImpl::loadAwsLibrary()
{
    QMutexLocker locker(&awsMutex);
    if (!awsLibrary) {
        // Only the program folder's copy, never one found on the search path.
        QString path = awsLibraryPath;
        if (path.isEmpty() && QCoreApplication::instance())
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNAwsClient.so");
        if (!QFileInfo(path).isAbsolute())
            return false;
        awsLibrary = new QLibrary(path);
    }
    return awsLibrary->load();
}

void VYNNetworkImpl::releaseAwsLibrary()
{
    QMutexLocker locker(&awsMutex);
    if (!awsLibrary)
        return;
    const auto release = awsLibrary->isLoaded()
                             ? reinterpret_cast<ReleaseFunction>(awsLibrary->resolve("aws_s3_release"))
                             : nullptr;
    if (release) {
        release();
        VYNNetworkLog::logInfo(QStringLiteral("aws_s3_library release success"));
    } else {
        VYNNetworkLog::logInfo(QStringLiteral("aws_s3_library release fail"));
    }
    // The library itself stays in the process.
    delete awsLibrary;
    awsLibrary = nullptr;
}

bool VYNNetworkImpl::aws_s3_download(const QString &bucket, const QString &keyName, const QString &localFileName,
                                     void *client, VYNNetworkProgress progress)
{
    VYNNetworkLog::logInfo(QStringLiteral("aws_s3_download: KeyName=%1").arg(keyName));
    bool status = false;
    QString message;
    if (loadAwsLibrary()) {
        const auto download = reinterpret_cast<TransferFunction>(awsLibrary->resolve("aws_s3_download"));
        if (download) {
            const QFileInfo target(localFileName);
            const QString folder = target.absolutePath();
            if (!QDir(folder).exists())
                QDir().mkdir(folder);
            // The object lands beside the target first, so a failed transfer leaves the old file intact.
            QTemporaryFile part(folder + QLatin1Char('/') + target.fileName() + QStringLiteral(".XXXXXX.part"));
            if (part.open()) {
                part.close();
                VYNAwsProxyConfig proxyConfig = awsProxy(proxy);
                VYNAwsProgress progressRecord{client, progress};
                status = download(bucket, keyName, part.fileName(), &proxyConfig, &progressRecord)
                         && std::rename(QFile::encodeName(part.fileName()).constData(),
                                        QFile::encodeName(target.absoluteFilePath()).constData())
                                == 0;
                if (status)
                    part.setAutoRemove(false);
            }
        } else {
            message = QStringLiteral("resove asw client library aws_s3_download_fun fail");
        }
    } else {
        message = QStringLiteral("load asw client library fail");
    }
    logStatus(message, status);
    return status;
}

bool VYNNetworkImpl::aws_s3_upload(const QString &bucket, const QString &keyName, const QString &localFileName,
                                   void *client, VYNNetworkProgress progress)
{
    VYNNetworkLog::logInfo(QStringLiteral("aws_s3_upload: KeyName=%1").arg(keyName));
    bool status = false;
    QString message;
    if (loadAwsLibrary()) {
        const auto upload = reinterpret_cast<TransferFunction>(awsLibrary->resolve("aws_s3_upload"));
        if (upload) {
            VYNAwsProxyConfig proxyConfig = awsProxy(proxy);
            VYNAwsProgress progressRecord{client, progress};
            status = upload(bucket, keyName, localFileName, &proxyConfig, &progressRecord);
        } else {
            message = QStringLiteral("resove asw client library aws_s3_upload_fun fail");
        }
    }
    logStatus(message, status);
    return status;
}

bool VYNNetworkImpl::aws_s3_hasUpload(const QString &bucket, const QString &keyName)
{
    VYNNetworkLog::logInfo(QStringLiteral("aws_s3_hasUpload: KeyName=%1").arg(keyName));
    bool status = false;
    QString message;
    if (loadAwsLibrary()) {
        const auto hasUpload = reinterpret_cast<HasUploadFunction>(awsLibrary->resolve("aws_s3_hasUpload"));
        if (hasUpload) {
            VYNAwsProxyConfig proxyConfig = awsProxy(proxy);
            status = hasUpload(bucket, keyName, &proxyConfig);
        } else {
            message = QStringLiteral("resove asw client library aws_s3_hasUpload_fun fail");
        }
    }
    logStatus(message, status);
    return status;
}
