#include "VYNBaseProject.h"

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNAppInfo.h"
#include "VYNCWFileService.h"
#include "VYNCollaborator.h"
#include "VYNException.h"
#include "VYNLog.h"
#include "VYNPasswordMgr.h"
#include "VYNProjectAttachMgr.h"
#include "VYNProjectFileMgr.h"
#include "VYNProjectModel.h"
#include "VYNSQLiteModel.h"
#include "VYNUndoRedoMgr.h"
#include "kvdcommon.h"
#include "vynfileutils.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

[[noreturn]] void fail(const char *message, const char *function, int line)
{
    VYNException error(message);
    error.initBaseInfo("VYNBaseProject", function, line);
    throw error;
}

// Removes a temporary folder when the scope ends, however it ends.
struct TempFolder
{
    QString path;
    ~TempFolder()
    {
        if (!path.isEmpty())
            ForceDelDirectory(path);
    }
};

} // namespace

VYNBaseProject::VYNBaseProject(const QString &projectFile, IVYNProgressBarOpt *progress, const QString &workFolder,
                               bool noLoad, bool unused, bool inMemory)
    : m_projectFile(projectFile)
    , m_workFolder(workFolder)
    , m_progress(progress)
{
    Q_UNUSED(unused)
    m_fileMgr = std::make_unique<VYNProjectFileMgr>(projectFile, workFolder);
    try {
        if (m_fileMgr->open() == VYNProjectFileMgr::pfsFileNotExist) {
            VYN_LOG_ERROR(QStringLiteral("The project archive does not exist: %1").arg(projectFile));
            fail("The project archive does not exist", "VYNBaseProject::VYNBaseProject", __LINE__);
        }
        m_passwordMgr = std::make_unique<VYNPasswordMgr>(m_fileMgr->getPassWordFile());
        const QString database = m_fileMgr->getFileFullName(QStringLiteral("project.db"), QString());
        m_connectionName = createGuidString();
        // A project without its database would be saved back empty over the archive.
        if (database.isEmpty()) {
            VYN_LOG_ERROR(QStringLiteral("The project archive holds no project database: %1").arg(projectFile));
            fail("The project archive holds no project database", "VYNBaseProject::VYNBaseProject", __LINE__);
        }
        openModel(database, inMemory);
        const QString userData = VYNAppInfo::getInstance()->appInfoData(aitUserDataPath);
        const QString attachFolder =
            userData.isEmpty() ? QString() : checkDirectory(slash(userData) + QStringLiteral("Attachments/"));
        m_attachMgr =
            std::make_unique<VYNProjectAttachMgr>(projectFile, attachFolder, m_model.get(), m_progress, noLoad);
        m_undoRedoMgr = std::make_unique<VYNUndoRedoMgr>(m_model.get());
    } catch (...) {
        // Nothing of a project that did not open stays in the working folder.
        m_undoRedoMgr.reset();
        m_attachMgr.reset();
        m_model.reset();
        m_passwordMgr.reset();
        m_fileMgr->removeExtractedFiles();
        throw;
    }
}

VYNBaseProject::VYNBaseProject(const QString &databaseFile, bool inMemory)
    : m_projectFile(databaseFile)
{
    m_connectionName = createGuidString();
    openModel(databaseFile, inMemory);
}

VYNBaseProject::~VYNBaseProject()
{
    m_attachMgr.reset();
    m_model.reset();
    m_passwordMgr.reset();
    if (m_fileMgr)
        m_fileMgr->close();
    m_fileMgr.reset();
    m_undoRedoMgr.reset();
}

void VYNBaseProject::openModel(const QString &databaseFile, bool inMemory)
{
    if (inMemory) {
        m_model.reset(CreateDBMemoryModel(m_connectionName, databaseFile + QStringLiteral(".log")));
        if (m_model && !m_model->copyFromFile(databaseFile, QString()))
            fail("The project database cannot be loaded", "VYNBaseProject::openModel", __LINE__);
    } else if (QFileInfo(databaseFile).isFile()) {
        // The model would create a missing file.
        m_model.reset(CreateDBModel(databaseFile, false, QString(), QString()));
        // SQLite opens any file, an empty one or one that is no database too; a
        // project database has tables.
        if (m_model && m_model->getTableNames().isEmpty()) {
            m_model.reset();
            VYN_LOG_ERROR(QStringLiteral("The project database is no SQLite database or holds no tables: %1")
                              .arg(databaseFile));
            fail("The project database cannot be loaded", "VYNBaseProject::openModel", __LINE__);
        }
    }
    if (!m_model)
        fail("The project database cannot be opened", "VYNBaseProject::openModel", __LINE__);
}

// Identity: a bare project knows none; the open project reads its information record.

QString VYNBaseProject::projectGUID()
{
    return QString();
}

QString VYNBaseProject::contractParentGuid()
{
    return QString();
}

QString VYNBaseProject::projectName()
{
    return QString();
}

QString VYNBaseProject::getOrginReportVersion()
{
    return QString();
}

void VYNBaseProject::setProjectGuid(const QString &)
{
}

void VYNBaseProject::setProjectGuidEx(const QString &)
{
}

void VYNBaseProject::setProjectName(const QString &)
{
}

void VYNBaseProject::setReportVersion(const QString &)
{
}

bool VYNBaseProject::prevProjectGuid(QString &, QString &)
{
    return false;
}

int VYNBaseProject::projAddendumNo(const QString &)
{
    return 0;
}

int VYNBaseProject::isOrginProject(const QString &)
{
    return 1;
}

bool VYNBaseProject::isReadOnly()
{
    return false;
}

bool VYNBaseProject::doDataProcessing(IVYNSQLiteModel *)
{
    return true;
}

IVYNSQLiteModel *VYNBaseProject::DatabaseModel()
{
    return m_model.get();
}

VYNProjectFileMgr *VYNBaseProject::projectFileMgr()
{
    return m_fileMgr.get();
}

VYNProjectAttachMgr *VYNBaseProject::projectAttachMgr()
{
    return m_attachMgr.get();
}

VYNPasswordMgr *VYNBaseProject::passwordMgr() const
{
    return m_passwordMgr.get();
}

VYNUndoRedoMgr *VYNBaseProject::undoRedoMgr() const
{
    return m_undoRedoMgr.get();
}

QString VYNBaseProject::projectFileName()
{
    return m_projectFile;
}

QString VYNBaseProject::attachmentPath()
{
    return m_attachMgr ? m_attachMgr->getAttachPath() : QString();
}

QString VYNBaseProject::getAttachFile(const QString &fileName, const QString &md5)
{
    return m_attachMgr ? m_attachMgr->getAttachFile(fileName, md5) : QString();
}

bool VYNBaseProject::appendAttachFile(const QString &sourceFile, const QString &fileName)
{
    return m_attachMgr && m_attachMgr->appendAttachFile(sourceFile, fileName);
}

bool VYNBaseProject::save()
{
    VYN_LOG_INFO(QStringLiteral("VYNBaseProject::save"));
    if (!m_fileMgr)
        return false;
    // The archive is packed only from a database that was written whole.
    bool ok = saveProjectDB();
    if (ok)
        ok = m_fileMgr->save();
    if (m_undoRedoMgr)
        m_undoRedoMgr->clearRedoCMD(true);
    return ok;
}

bool VYNBaseProject::saveProjectDB()
{
    if (!m_model || !m_fileMgr)
        return false;
    if (!m_model->isMemoryDB())
        return fileModelIsWhole();
    const QString target = m_fileMgr->getFileFullName(QStringLiteral("project.db"), QString());
    return !target.isEmpty() && writeModel(target, "saveProjectDB, save DB model to file: %1, result=%2");
}

bool VYNBaseProject::fileModelIsWhole()
{
    // A model on the file writes each change at once; what it could not write is lost.
    auto *model = dynamic_cast<VYNSQLiteModel *>(m_model.get());
    if (!model)
        return true;
    const QString failure = model->takeStorageFailure();
    if (!failure.isEmpty()) {
        VYN_LOG_ERROR(QStringLiteral("The project database did not take every change: %1").arg(failure));
        return false;
    }
    if (!model->isWritable()) {
        VYN_LOG_ERROR(QStringLiteral("The project database is read-only: %1").arg(model->getDBFileName()));
        return false;
    }
    return true;
}

bool VYNBaseProject::saveToFile(const QString &file)
{
    if (!m_model || !m_model->isMemoryDB())
        return false;
    return writeModel(file, "saveToFile, save DB model to file: %1, result=%2");
}

bool VYNBaseProject::writeModel(const QString &file, const char *logText)
{
    bool ok = m_model->saveToFile(file);
    VYN_LOG_INFO(QString::fromLatin1(logText).arg(file).arg(ok ? 1 : 0));
    if (ok)
        return true;
    // Second way: a file model beside the target, renamed over it only when complete.
    const QString temporary = file + QStringLiteral(".") + createGuidString().mid(1, 8) + QStringLiteral(".tmp");
    {
        std::unique_ptr<IVYNSQLiteModel> copy(CreateSQLiteModel(temporary, false, QString(), QString()));
        ok = copy && copy->copyFromModel(m_model.get());
    }
    ok = ok && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) == 0;
    if (!ok) {
        QFile::remove(temporary);
        VYN_LOG_ERROR(QStringLiteral("The project database could not be written to %1").arg(file));
    }
    return ok;
}

bool VYNBaseProject::saveTo(const QString &targetFile, QString &errorText)
{
    errorText = tr("未知错误。");
    bool result = false;
    TempFolder folder;
    try {
        folder.path = createTempDirectory(QString());
        if (folder.path.isEmpty())
            return false;
        const QString temporaryFile = slash(folder.path) + extractFileName(targetFile);
        VYNCWFileService *files = VYNCollaborator::getInstance()->fileService();
        if (files && files->download(projectName(), temporaryFile, projectGUID()) && fileExists(temporaryFile)) {
            result = doSaveTo(temporaryFile, targetFile);
            if (!result)
                errorText = tr("文件操作出错。");
        } else {
            errorText = tr("更新工程出错。");
        }
    } catch (const std::exception &error) {
        VYN_LOG_ERROR(QStringLiteral("VYNBaseProject::saveTo: %1").arg(QString::fromLocal8Bit(error.what())));
        result = false;
    }
    return result;
}

bool VYNBaseProject::doSaveTo(const QString &sourceFile, const QString &targetFile)
{
    TempFolder folder{createTempDirectory(QString())};
    if (folder.path.isEmpty())
        return false;
    auto copy = std::make_unique<VYNBaseProject>(sourceFile, m_progress, slash(folder.path), false, true, true);
    if (VYNProjectAttachMgr *attachments = copy->projectAttachMgr())
        attachments->waitFor();
    if (!doDataProcessing(copy->DatabaseModel()))
        return false;
    if (!copy->save())
        return false;
    VYNProjectFileMgr *archive = copy->projectFileMgr();
    if (VYNProjectAttachMgr *attachments = copy->projectAttachMgr())
        archive->addAttachFiles(attachments->attachList());
    const bool ok = archive->saveAs(targetFile, true);
    copy.reset();
    return ok && fileExists(targetFile);
}

QString VYNBaseProject::password()
{
    if (m_passwordMgr && m_passwordMgr->isValid(projectGUID()))
        return m_passwordMgr->password();
    return QString();
}

bool VYNBaseProject::setPassword(const QString &oldPassword, const QString &newPassword)
{
    if (!m_passwordMgr || !m_passwordMgr->isValid(projectGUID()) || oldPassword != password())
        return false;
    return m_passwordMgr->setPassword(newPassword);
}

void VYNBaseProject::logCommand(const QString &description, IVYNSQLiteModel *slaveModel)
{
    VYN_LOG_INFO(QStringLiteral("VYNBaseProject.logCommand: Description=%1.").arg(description));
    if (m_undoRedoMgr) {
        m_undoRedoMgr->logCommand(description, slaveModel);
    } else if (IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr) {
        center->logCommand(description);
    }
}

bool VYNBaseProject::hasCommand(const QString &description)
{
    if (m_undoRedoMgr)
        return m_undoRedoMgr->hasCommand(description);
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center && center->hasCommand(description);
}

void VYNBaseProject::undo(int count)
{
    if (m_undoRedoMgr)
        m_undoRedoMgr->undo(count);
}

void VYNBaseProject::redo(int count)
{
    if (m_undoRedoMgr)
        m_undoRedoMgr->redo(count);
}

bool VYNBaseProject::canUnDo(bool respectPause)
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center && center->undoCount() > 0 && (!respectPause || m_undoRedoEnabled);
}

bool VYNBaseProject::canReDo(bool respectPause)
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center && center->redoCount() > 0 && (!respectPause || m_undoRedoEnabled);
}

bool VYNBaseProject::isNeedSave()
{
    return canUnDo(false);
}

void VYNBaseProject::setPauseUndoRedo()
{
    m_undoRedoEnabled = false;
}

void VYNBaseProject::setRenewUndoRedo()
{
    m_undoRedoEnabled = true;
}

void VYNBaseProject::clearCacheData()
{
    if (IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr)
        center->undoAllAndClear();
}

QString VYNBaseProject::logFile()
{
    IVYNSQLiteModelCommandCenter *center = m_model ? m_model->commandCenter() : nullptr;
    return center ? center->logFileName() : QString();
}
