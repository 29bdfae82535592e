#include "VYNProjectFileMgr.h"

#include "VYNAppInfo.h"
#include "VYNException.h"
#include "VYNLog.h"
#include "VYNZipFile.h"
#include "kvdcommon.h"
#include "kvdzip.h"
#include "vynfileutils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Every folder below the folder, symbolic links not followed.
QStringList foldersBelow(const QString &folder)
{
    QStringList folders;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    return folders;
}

const char kProjectDb[] = "project.db";
const char kPasswordFile[] = "password.pwd";
const char kAttachments[] = "Attachments";
const char kHistories[] = "Histories";

[[noreturn]] void fail(const char *message, const char *function, int line)
{
    VYNException error(message);
    error.initBaseInfo("VYNProjectFileMgr", function, line);
    throw error;
}

} // namespace

VYNProjectFileMgr::VYNProjectFileMgr(const QString &projectFile, const QString &tempDirectory)
    : m_projectFile(projectFile)
{
    if (!tempDirectory.isEmpty() && QFileInfo::exists(tempDirectory)) {
        m_tempDirectory = tempDirectory;
    } else if (QDir::isAbsolutePath(tempDirectory)) {
        m_tempDirectory = tempDirectory;
    } else if (tempDirectory.isEmpty() || isPlainFileName(tempDirectory)) {
        const QString projects = VYNAppInfo::getInstance()->appInfoData(aitProjectsPath);
        const QString base = projects.isEmpty() ? QString() : checkDirectory(slash(projects) + tempDirectory);
        if (!base.isEmpty()) {
            m_tempDirectory = createIncreaseDirectory(slash(base));
            m_madeFolder = !m_tempDirectory.isEmpty();
        }
    } else {
        // A relative path with separators would land anywhere: a fresh folder of its own instead.
        VYN_LOG_ERROR(QStringLiteral("VYNProjectFileMgr: working folder refused: %1").arg(tempDirectory));
    }
}

VYNProjectFileMgr::~VYNProjectFileMgr() = default;

VYNProjectFileMgr::VYNProjectFileStatus VYNProjectFileMgr::open()
{
    VYN_LOG_INFO(QStringLiteral("Unzip project with VYNProjectFileMgr: projectFile=%1, TempDirectory=%2")
                     .arg(m_projectFile, m_tempDirectory));
    if (m_status == pfsOpened)
        return m_status;
    if (!QFileInfo(m_projectFile).isFile()) {
        m_status = pfsFileNotExist;
        return m_status;
    }
    if (!isZipFile(m_projectFile)) {
        m_status = pfsNotZipFile;
        fail("The project file is no ZIP archive", "VYNProjectFileMgr::open", __LINE__);
    }
    innertOpen();
    m_status = pfsOpened;
    return m_status;
}

void VYNProjectFileMgr::innertOpen()
{
    checkEnvironment();
    extractFiles();
}

void VYNProjectFileMgr::checkEnvironment()
{
    m_tempDirectory = getOrCreateTempDirectory();
}

QString VYNProjectFileMgr::getOrCreateTempDirectory()
{
    if (m_tempDirectory.isEmpty()) {
        const QString folder = createTempDirectory(QString());
        if (folder.isEmpty())
            fail("No working folder can be made", "VYNProjectFileMgr::getOrCreateTempDirectory", __LINE__);
        m_madeFolder = true;
        return slash(folder);
    }
    if (!QFileInfo(m_tempDirectory).isDir()) {
        if (checkDirectory(m_tempDirectory).isEmpty())
            fail("The working folder cannot be made", "VYNProjectFileMgr::getOrCreateTempDirectory", __LINE__);
        m_madeFolder = true;
    }
    m_tempDirectory = slash(m_tempDirectory);
    return m_tempDirectory;
}

void VYNProjectFileMgr::extractFiles()
{
    m_files.clear();
    m_foldersBefore = m_madeFolder ? QStringList() : foldersBelow(m_tempDirectory);
    // A project opened from a partly unpacked archive would later be saved over the whole one.
    if (!VYNZipFile::extractFiles(m_projectFile, m_tempDirectory, m_files, QString())) {
        removeExtractedFiles();
        fail("The project archive cannot be unpacked", "VYNProjectFileMgr::extractFiles", __LINE__);
    }
}

void VYNProjectFileMgr::removeExtractedFiles()
{
    if (!m_tempDirectory.isEmpty() && m_madeFolder) {
        ForceDelDirectory(m_tempDirectory);
    } else if (!m_tempDirectory.isEmpty()) {
        for (const QString &file : qAsConst(m_files)) {
            if (isInsideTempDirectory(file))
                QFile::remove(file);
        }
        // The folders the unpacking made, deepest first; those that were there before stay.
        QStringList made;
        for (const QString &folder : foldersBelow(m_tempDirectory)) {
            if (!m_foldersBefore.contains(folder))
                made.append(folder);
        }
        std::sort(made.begin(), made.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        for (const QString &folder : qAsConst(made))
            QDir().rmdir(folder);
    }
    m_files.clear();
    if (m_status == pfsOpened)
        m_status = pfsClosed;
}

void VYNProjectFileMgr::close()
{
    if (m_status != pfsOpened)
        return;
    m_files.clear();
    m_status = pfsClosed;
}

bool VYNProjectFileMgr::save()
{
    return saveAs(m_projectFile, false);
}

bool VYNProjectFileMgr::saveAs(const QString &file, bool saveAttachFile)
{
    VYN_LOG_INFO(QStringLiteral("VYNProjectFileMgr::saveAs, file=%1, saveAttachFile=%2")
                     .arg(file)
                     .arg(saveAttachFile ? 1 : 0));
    checkProjectFileOpened();
    if (!compressFiles(saveAttachFile)) {
        VYN_LOG_ERROR(QStringLiteral("Compress files failed !"));
        return false;
    }
    if (file.compare(m_projectFile, Qt::CaseInsensitive) == 0)
        return true;
    if (!QFileInfo(m_projectFile).isFile()) {
        VYN_LOG_ERROR(QStringLiteral("Original project file does not exist !"));
        return false;
    }
    if (!copyFile(m_projectFile, file, false))
        fail("The project archive cannot be copied", "VYNProjectFileMgr::saveAs", __LINE__);
    return true;
}

bool VYNProjectFileMgr::compressFiles(bool saveAttachFile)
{
    const QMap<QString, QString> files = saveAttachFile ? m_files : getProjectFileMap();
    // Written beside the archive and renamed over it: a failure leaves the old archive.
    return VYNZipFile::compressFiles(m_projectFile, files, QString());
}

void VYNProjectFileMgr::checkProjectFileOpened() const
{
    if (m_status != pfsOpened)
        fail("The project archive is not open", "VYNProjectFileMgr::checkProjectFileOpened", __LINE__);
}

VYNProjectFileMgr::VYNProjectFileStatus VYNProjectFileMgr::projectFileStatus() const
{
    return m_status;
}

QString VYNProjectFileMgr::projectFile() const
{
    return m_projectFile;
}

QString VYNProjectFileMgr::tempDirectory() const
{
    return m_tempDirectory;
}

QString VYNProjectFileMgr::entryName(const QString &fileName, const QString &subFolder)
{
    return subFolder.isEmpty() ? fileName : QStringLiteral("%1/%2").arg(subFolder, fileName);
}

bool VYNProjectFileMgr::isInsideTempDirectory(const QString &path) const
{
    if (m_tempDirectory.isEmpty() || path.isEmpty())
        return false;
    const QString folder = slash(QDir::cleanPath(QFileInfo(m_tempDirectory).absoluteFilePath()));
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(folder);
}

void VYNProjectFileMgr::addFile(const QString &sourceFile, const QString &fileName, const QString &subFolder)
{
    checkProjectFileOpened();
    if (!QFileInfo(sourceFile).isFile())
        return;
    const QString name = fileName.isEmpty() ? QFileInfo(sourceFile).fileName() : fileName;
    if (!isPlainFileName(name) || (!subFolder.isEmpty() && !isPlainFileName(subFolder))) {
        VYN_LOG_ERROR(QStringLiteral("VYNProjectFileMgr::addFile: name refused: %1/%2").arg(subFolder, name));
        return;
    }
    const QString entry = entryName(name, subFolder);
    if (!subFolder.isEmpty())
        checkDirectory(m_tempDirectory + subFolder);
    if (m_files.contains(entry))
        return;
    const QString target = m_tempDirectory + entry;
    if (!copyFile(sourceFile, target, false))
        fail("The file cannot be copied into the project", "VYNProjectFileMgr::addFile", __LINE__);
    m_files.insert(entry, target);
}

void VYNProjectFileMgr::addAttachFiles(const QStringList &files)
{
    for (const QString &file : files)
        addFile(file, QString(), QLatin1String(kAttachments));
}

void VYNProjectFileMgr::addHistoryFiles(const QStringList &files)
{
    for (const QString &file : files)
        addFile(file, QString(), QLatin1String(kHistories));
}

void VYNProjectFileMgr::deleteFile(const QString &fileName, const QString &subFolder)
{
    const QString entry = entryName(fileName, subFolder);
    const auto it = m_files.find(entry);
    if (it == m_files.end())
        return;
    if (!isInsideTempDirectory(it.value())) {
        VYN_LOG_ERROR(QStringLiteral("VYNProjectFileMgr::deleteFile: %1 lies outside the working folder").arg(it.value()));
        m_files.erase(it);
        return;
    }
    if (QFileInfo::exists(it.value()) && !::deleteFile(it.value()))
        fail("The working copy cannot be deleted", "VYNProjectFileMgr::deleteFile", __LINE__);
    m_files.erase(it);
}

QString VYNProjectFileMgr::getFileFullName(const QString &fileName, const QString &subFolder) const
{
    return m_files.value(entryName(fileName, subFolder));
}

QString VYNProjectFileMgr::getPassWordFile()
{
    return getFileFullName(getPassWordFileName(), QString());
}

QString VYNProjectFileMgr::projectInfoFile() const
{
    return getFileFullName(QStringLiteral("ProjectInfo.json"), QString());
}

QString VYNProjectFileMgr::projectDbFile()
{
    const QString path = m_tempDirectory + QLatin1String(kProjectDb);
    return !m_tempDirectory.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QStringList VYNProjectFileMgr::attachFileList()
{
    QStringList files;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (isAttachFile(it.key()))
            files.append(it.value());
    }
    return files;
}

QStringList VYNProjectFileMgr::historyFileList()
{
    QStringList files;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (isHistoryFile(it.key()))
            files.append(it.value());
    }
    return files;
}

QMap<QString, QString> VYNProjectFileMgr::getAllFilesMap()
{
    return m_files;
}

QMap<QString, QString> VYNProjectFileMgr::getProjectFileMap()
{
    QMap<QString, QString> files;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (isProjectFile(it.key()))
            files.insert(it.key(), it.value());
    }
    return files;
}

QString VYNProjectFileMgr::attachmentDirName() const
{
    return QLatin1String(kAttachments);
}

QString VYNProjectFileMgr::historyDirName() const
{
    return QLatin1String(kHistories);
}

QString VYNProjectFileMgr::getPassWordFileName()
{
    return QLatin1String(kPasswordFile);
}

bool VYNProjectFileMgr::isAttachFile(const QString &entry) const
{
    return entry.startsWith(QLatin1String(kAttachments));
}

bool VYNProjectFileMgr::isHistoryFile(const QString &entry) const
{
    return entry.startsWith(QLatin1String(kHistories));
}

bool VYNProjectFileMgr::isProjectFile(const QString &entry) const
{
    return entry.compare(QLatin1String(kProjectDb), Qt::CaseInsensitive) == 0
           || entry.compare(QLatin1String(kPasswordFile), Qt::CaseInsensitive) == 0;
}
