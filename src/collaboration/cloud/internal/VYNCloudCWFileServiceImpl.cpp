#include "VYNCloudCWFileServiceImpl.h"

#include "VYNCWFileServiceProgress.h"
#include "VYNCWProjectList.h"
#include "VYNCloudCWLoginImpl.h"
#include "VYNCloudFileCache.h"
#include "VYNCloudServerInfo.h"
#include "VYNCollaborator.h"
#include "VYNNetwork.h"
#include "VYNProjectInfo.h"
#include "VYNUser.h"
#include "kvdcommon.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

const QString VYNCloudCWFileServiceImpl::Bucket = QStringLiteral("veltrane-vyn");
const QString VYNCloudCWFileServiceImpl::LibraryGuids[2] = {
    QStringLiteral("{4bc795a6-8ab1-4745-ab5b-2c3ec3fa6d85}"),
    QStringLiteral("{5e7c38ff-98c8-46ca-b40b-9397f7bc0a8f}"),
};

namespace {

VYNNetworkProgress callbackFor(VYNCWFileServiceProgress *progress)
{
    return progress ? &VYNCWFileServiceProgress::progress : nullptr;
}

VYNUser *currentUser()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    return login ? login->currentUser() : nullptr;
}

QString companyAccount()
{
    auto *login = qobject_cast<VYNCloudCWLoginImpl *>(VYNCollaborator::getInstance()->loginManager());
    return login ? login->companyAccount() : QString();
}

bool isLibraryGuid(const QString &text)
{
    return text == VYNCloudCWFileServiceImpl::LibraryGuids[0] || text == VYNCloudCWFileServiceImpl::LibraryGuids[1];
}

} // namespace

QString VYNCloudCWFileServiceImpl::md5Text(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool VYNCloudCWFileServiceImpl::isProjectArchive(const QString &serverFile)
{
    return QFileInfo(serverFile).suffix().compare(QLatin1String("vyn"), Qt::CaseInsensitive) == 0;
}

QString VYNCloudCWFileServiceImpl::storageKey(const QString &serverFile)
{
    // Both are read for every transfer: the user may have changed in between.
    QString key = md5Text(companyAccount()) + QLatin1Char('/');
    if (isProjectArchive(serverFile)) {
        VYNUser *user = currentUser();
        key += md5Text(user ? user->email() : QString()) + QLatin1Char('/');
    }
    return key + serverFile;
}

bool VYNCloudCWFileServiceImpl::storageDownload(const QString &key, const QString &localFile,
                                                VYNCWFileServiceProgress *progress)
{
    // Into a temporary file beside the target, so a failed transfer leaves the target as it was.
    const QFileInfo target(localFile);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    temporary.close();
    return VYNNetwork::getInstance()->aws_s3_download(Bucket, key, temporary.fileName(), progress,
                                                      callbackFor(progress))
           && copyFile(temporary.fileName(), localFile, false);
}

bool VYNCloudCWFileServiceImpl::download(const QString &url, const QString &serverFile, const QString &localFile,
                                         VYNCWFileServiceProgress *progress)
{
    return VYNNetwork::getInstance()->download(url, serverFile, localFile, progress, callbackFor(progress));
}

bool VYNCloudCWFileServiceImpl::download(const QString &, const QString &localFile, const QString &guid)
{
    const QString name = guid + QStringLiteral(".VYN");
    if (isLibraryGuid(guid)) {
        // The built-in libraries come with the program's cache and are seeded on first use.
        VYNCloudFileCache *cache = VYNCloudFileCache::instance();
        const QString seed = cache->localPath(name);
        if (seed.isEmpty() || !cache->exists(name))
            return false;
        if (!hasUpload(QString(), name, 0) && !upload(seed, QString(), guid, QMap<QString, QVariant>(), -1, QString()))
            return false;
    }
    return download(name, localFile, static_cast<VYNCWFileServiceProgress *>(nullptr));
}

bool VYNCloudCWFileServiceImpl::download(const QString &serverFile, const QString &localFile,
                                         VYNCWFileServiceProgress *progress)
{
    const bool shared = !isProjectArchive(serverFile);
    VYNCloudFileCache *cache = VYNCloudFileCache::instance();
    if (shared && cache->exists(serverFile))
        return cache->copyOut(serverFile, localFile);
    if (!storageDownload(storageKey(serverFile), localFile, progress))
        return false;
    if (shared)
        cache->copyIn(localFile, serverFile);
    return true;
}

bool VYNCloudCWFileServiceImpl::downloadReportFile(const QString &serverFile, const QString &localFile,
                                                   VYNCWFileServiceProgress *progress)
{
    return download(serverFile, localFile, progress);
}

bool VYNCloudCWFileServiceImpl::upload(const QString &url, const QString &localFile, const QString &serverFile,
                                       QJsonObject &request, const bool withMd5, VYNCWFileServiceProgress *progress)
{
    VYNUser *user = currentUser();
    request.insert(QStringLiteral("service"), QStringLiteral("upload"));
    request.insert(QStringLiteral("LocalFileName"), localFile);
    request.insert(QStringLiteral("FileName"), serverFile);
    request.insert(QStringLiteral("email"), user ? user->email() : QString());
    if (withMd5)
        request.insert(QStringLiteral("md5"), md5(localFile));
    QJsonObject answer;
    return VYNNetwork::getInstance()->send_v1(url, request, answer, progress, callbackFor(progress)) != 0;
}

bool VYNCloudCWFileServiceImpl::upload(const QString &localFile, const QString &, const QString &guid,
                                       const QMap<QString, QVariant> &info, int, const QString &)
{
    if (!upload(localFile, guid + QStringLiteral(".VYN"), static_cast<VYNCWFileServiceProgress *>(nullptr)))
        return false;
    updateAmount(guid, info);
    return true;
}

void VYNCloudCWFileServiceImpl::updateAmount(const QString &guid, const QMap<QString, QVariant> &info)
{
    VYNCWProjectList *list = VYNCollaborator::getInstance()->projectListManager();
    VYNProjectInfo *project = list ? list->getProjectInfoByGUID(guid) : nullptr;
    if (!project || !info.contains(QStringLiteral("Amount")))
        return;
    const QString amount = info.value(QStringLiteral("Amount")).toString();
    // "0", "0.00" and the like leave the server's amount alone.
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    if (!amount.contains(nonZero))
        return;
    QJsonObject request = project->toJson();
    request.insert(QStringLiteral("Amount"), amount);
    QJsonObject answer;
    VYNNetworkMethod method = VYNNetworkPut;
    const QString url = VYNCloudServerInfo::getInstance()->apiUrl() + QStringLiteral("/projects/") + guid;
    if (VYNNetwork::getInstance()->sendJson(method, url, request, answer) != 200)
        return;
    project->setAmount(amount);
    list->updateProject(project);
}

bool VYNCloudCWFileServiceImpl::upload(const QString &localFile, const QString &serverFile,
                                       VYNCWFileServiceProgress *progress)
{
    const bool shared = !isProjectArchive(serverFile);
    VYNCloudFileCache *cache = VYNCloudFileCache::instance();
    // A shared file already in the cache counts as stored.
    if (shared && cache->exists(serverFile))
        return cache->copyIn(localFile, serverFile);
    if (!VYNNetwork::getInstance()->aws_s3_upload(Bucket, storageKey(serverFile), localFile, progress,
                                                  callbackFor(progress)))
        return false;
    if (shared)
        cache->copyIn(localFile, serverFile);
    return true;
}

bool VYNCloudCWFileServiceImpl::hasUpload(const QString &, const QString &serverFile, int)
{
    if (!isProjectArchive(serverFile)) {
        if (VYNCloudFileCache::instance()->exists(serverFile))
            return true;
        return VYNNetwork::getInstance()->aws_s3_hasUpload(Bucket, storageKey(serverFile));
    }
    const QString name = QFileInfo(serverFile).fileName();
    if (name.contains(LibraryGuids[0]) || name.contains(LibraryGuids[1]))
        return VYNNetwork::getInstance()->aws_s3_hasUpload(Bucket, storageKey(serverFile));
    return true;
}
