#include "VYNZipFile.h"

#include "IKVDZipEntry.h"
#include "IKVDZipFile.h"
#include "KVDException.h"
#include "VYNLog.h"
#include "VYNZipUtils.h"
#include "kvdcommon.h"
#include "kvdzip.h"
#include "vynfileutils.h"

#include <QDir>
#include <QFileInfo>

VYNZipFile::VYNZipFile(const QString &password)
    : m_zip(createZipFile(password))
    , m_password(password)
{
}

VYNZipFile::~VYNZipFile() = default;

bool VYNZipFile::extractFiles(const QString &archive, const QString &folder, QMap<QString, QString> &files,
                              const QString &password)
{
    try {
        VYNZipFile zip(password);
        return zip.doExtractFiles(archive, folder, files);
    } catch (const KVDException &e) {
        VYN_LOG_ERROR(QStringLiteral("extractFilesError:%1").arg(e.message()));
        return false;
    }
}

bool VYNZipFile::compressFiles(const QString &archive, const QMap<QString, QString> &files, const QString &password)
{
    try {
        VYNZipFile zip(password);
        return zip.doCompressFiles(archive, files);
    } catch (const KVDException &e) {
        VYN_LOG_ERROR(QStringLiteral("compressFilesError:%1").arg(e.message()));
        return false;
    }
}

bool VYNZipFile::makeDir(const QString &path)
{
    return directoryExists(path) || forceDirectories(path);
}

bool VYNZipFile::doExtractFiles(const QString &archive, const QString &folder, QMap<QString, QString> &files)
{
    if (!fileExists(archive) || !isZipFile(archive))
        return false;
    if (QDir::isRelativePath(folder) || !makeDir(folder))
        return false;
    m_zip->reset();
    m_zip->load(archive);
    for (int i = 0; i < m_zip->count(); ++i) {
        IKVDZipEntry *entry = m_zip->entry(i);
        const QString name = entry->name();
        const QString target = VYNZipUtils::entryTargetPath(folder, name);
        if (target.isEmpty()) {
            VYN_LOG_WARN(QStringLiteral("Archive entry %1 would land outside %2; left out").arg(name, folder));
            continue;
        }
        if (entry->isSymLink()) {
            VYN_LOG_WARN(QStringLiteral("Archive entry %1 is a symbolic link; left out").arg(name));
            continue;
        }
        const QString parent = entry->isDirectory() ? target : QFileInfo(target).absolutePath();
        makeDir(parent);
        // A link already in the folder must not carry an entry elsewhere.
        if (!VYNZipUtils::liesInside(folder, parent) || QFileInfo(target).isSymLink()) {
            VYN_LOG_WARN(QStringLiteral("Archive entry %1 would land outside %2; left out").arg(name, folder));
            continue;
        }
        if (entry->isDirectory() || QFileInfo(target).isDir())
            continue;
        entry->extract(target);
        files[name] = target;
    }
    return true;
}

bool VYNZipFile::doCompressFiles(const QString &archive, const QMap<QString, QString> &files)
{
    VYN_LOG_INFO(QStringLiteral("Compress files, include %1 files, output file is: %2").arg(files.size()).arg(archive));
    int number = 0;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        ++number;
        const QFileInfo info(it.value());
        if (info.isFile())
            VYN_LOG_INFO(QStringLiteral("File%1(size=%2Bytes): %3").arg(number).arg(info.size()).arg(it.value()));
        else
            VYN_LOG_INFO(QStringLiteral("File%1 is not exist: %2").arg(number).arg(it.value()));
    }
    if (archive.isEmpty())
        return false;
    m_zip->reset();
    const QString folder = extractFilePath(archive);
    if (!directoryExists(folder)) {
        VYN_LOG_INFO(QStringLiteral("Zip file output dir is not exist, will make dir: %1").arg(folder));
        if (QDir::isRelativePath(folder) || !forceDirectories(folder)) {
            VYN_LOG_INFO(QStringLiteral("Make dir failed: %1").arg(folder));
            return false;
        }
        if (!directoryExists(folder)) {
            VYN_LOG_INFO(QStringLiteral("Make dir failed, zip file output dir is not exist: %1").arg(folder));
            return false;
        }
    }
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!m_zip->addFile(it.key(), it.value())) {
            VYN_LOG_INFO(QStringLiteral("Compress file failed, file is not exist: %1, %2").arg(it.key(), it.value()));
            m_zip->reset();
            return false;
        }
    }
    m_zip->save(archive);
    if (!fileExists(archive)) {
        VYN_LOG_INFO(QStringLiteral("Target zip file is not exist, doCompressFiles failed: %1").arg(archive));
        return false;
    }
    VYN_LOG_INFO(QStringLiteral("CompressFiles successed, file size is: %2Bytes").arg(QFileInfo(archive).size()));
    return true;
}
