#include "VYNLocalCWFileServiceImpl.h"

#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNLocalStore.h"
#include "VYNProjectInfo.h"
#include "kvdcommon.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString archiveName(const QString &guid)
{
    return guid + QStringLiteral(".VYN");
}

} // namespace

VYNLocalCWFileServiceImpl::VYNLocalCWFileServiceImpl() = default;

VYNLocalCWFileServiceImpl::~VYNLocalCWFileServiceImpl() = default;

bool VYNLocalCWFileServiceImpl::download(const QString &, const QString &serverFile, const QString &localFile,
                                         VYNCWFileServiceProgress *progress)
{
    return download(serverFile, localFile, progress);
}

bool VYNLocalCWFileServiceImpl::download(const QString &, const QString &localFile, const QString &guid)
{
    return download(archiveName(guid), localFile, nullptr);
}

bool VYNLocalCWFileServiceImpl::download(const QString &serverFile, const QString &localFile,
                                         VYNCWFileServiceProgress *)
{
    const QString source = VYNLocalStore::storePath(serverFile);
    if (source.isEmpty() || !QFileInfo(source).isFile() || localFile.isEmpty())
        return false;
    return copyFile(source, localFile, false);
}

bool VYNLocalCWFileServiceImpl::downloadReportFile(const QString &serverFile, const QString &localFile,
                                                   VYNCWFileServiceProgress *progress)
{
    return download(serverFile, localFile, progress);
}

bool VYNLocalCWFileServiceImpl::upload(const QString &, const QString &localFile, const QString &serverFile,
                                       QJsonObject &, const bool, VYNCWFileServiceProgress *progress)
{
    return upload(localFile, serverFile, progress);
}

bool VYNLocalCWFileServiceImpl::upload(const QString &localFile, const QString &, const QString &guid,
                                       const QMap<QString, QVariant> &projectInfo, int, const QString &)
{
    if (!upload(localFile, archiveName(guid), nullptr))
        return false;
    VYNCWProjectList *projects = VYNCollaborator::getInstance()->projectListManager();
    VYNProjectInfo *info = projects ? projects->getProjectInfoByGUID(guid) : nullptr;
    const auto amount = projectInfo.constFind(QStringLiteral("Amount"));
    if (info && amount != projectInfo.constEnd()) {
        const QString text = amount->toString();
        // Zero amounts such as "0.00" are never stored.
        static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
        if (text.contains(nonZeroDigit)) {
            const QString previous = info->amount();
            info->setAmount(text);
            if (!projects->updateProject(info)) {
                info->setAmount(previous);
                return false;
            }
        }
    }
    return true;
}

bool VYNLocalCWFileServiceImpl::upload(const QString &localFile, const QString &serverFile,
                                       VYNCWFileServiceProgress *)
{
    const QString target = VYNLocalStore::storePath(serverFile);
    if (target.isEmpty() || !QFileInfo(localFile).isFile())
        return false;
    return copyFile(localFile, target, false);
}

bool VYNLocalCWFileServiceImpl::hasUpload(const QString &, const QString &serverFile, int)
{
    const QString path = VYNLocalStore::storePath(serverFile);
    return !path.isEmpty() && QFileInfo(path).isFile();
}
