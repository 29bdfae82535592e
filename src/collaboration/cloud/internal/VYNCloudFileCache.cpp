#include "VYNCloudFileCache.h"

#include "kvdcommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <memory>

namespace {

QMutex cacheMutex;
std::unique_ptr<VYNCloudFileCache> cacheInstance;

} // namespace

VYNCloudFileCache *VYNCloudFileCache::instance()
{
    QMutexLocker locker(&cacheMutex);
    if (!cacheInstance)
        cacheInstance.reset(new VYNCloudFileCache());
    return cacheInstance.get();
}

VYNCloudFileCache::VYNCloudFileCache()
{
    const QString common = getCommonDocumentsPath();
    if (!common.isEmpty())
        m_folder = common + QStringLiteral("Veltrane/ZUR ED/Client/cache/");
}

QString VYNCloudFileCache::folder() const
{
    return m_folder;
}

QString VYNCloudFileCache::plainFileName(const QString &name)
{
    const int slash = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString last = name.mid(slash + 1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") || last.contains(QChar(0)))
        return QString();
    return last;
}

QString VYNCloudFileCache::localPath(const QString &name) const
{
    const QString plain = plainFileName(name);
    if (m_folder.isEmpty() || plain.isEmpty())
        return QString();
    return m_folder + plain;
}

bool VYNCloudFileCache::exists(const QString &name) const
{
    const QString path = localPath(name);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isSymLink() && info.isFile();
}

bool VYNCloudFileCache::removeIfExists(const QString &name)
{
    const QString path = localPath(name);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

bool VYNCloudFileCache::ensureFolder() const
{
    if (m_folder.isEmpty())
        return false;
    const QFileInfo info(m_folder);
    if (info.isSymLink())
        return false;
    if (info.isDir())
        return true;
    // Cached files are the user's project data: the folder is private.
    if (!QDir().mkpath(m_folder))
        return false;
    return QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool VYNCloudFileCache::copyIn(const QString &source, const QString &destination)
{
    const QString path = localPath(destination);
    if (path.isEmpty() || !ensureFolder() || QFileInfo(path).isSymLink())
        return false;
    return copyFile(source, path, false);
}

bool VYNCloudFileCache::copyOut(const QString &name, const QString &target) const
{
    if (!exists(name))
        return false;
    return copyFile(localPath(name), target, false);
}
