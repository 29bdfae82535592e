#include "VYNProjectAttachMgr.h"

#include "IVYNProgressBarOpt.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCWFileService.h"
#include "VYNCollaborator.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNDownloadTask.h"
#include "VYNLog.h"
#include "VYNReportAttachMgr.h"
#include "VYNSqlCondition.h"
#include "VYNUploadTask.h"
#include "kvdcommon.h"
#include "vynfileutils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThreadPool>

using namespace projectattachmgr;

namespace {

const QString ETenderTable = QStringLiteral("ETender");
const QString ReportTable = QStringLiteral("Report");
const QString FileNameField = QStringLiteral("FileName");
const QString MD5Field = QStringLiteral("MD5");

} // namespace

VYNProjectAttachMgr::VYNProjectAttachMgr(const QString &projectFile, const QString &attachFolder,
                                         IVYNSQLiteModel *model, IVYNProgressBarOpt *progress, bool noLoad)
    : m_projectFile(projectFile)
    , m_attachPath(slash(attachFolder))
    , m_model(model)
    , m_pool(std::make_unique<QThreadPool>())
    , m_progress(progress)
{
    for (const QString &name : {ETenderTable, ReportTable}) {
        if (IVYNTable *table = m_model ? m_model->findTable(name) : nullptr)
            m_tables.insert(name, table);
    }
    // Downloads need the folder; it is made here should the project not have made it.
    checkDirectory(m_attachPath);
    registerEventHandler();
    m_pool->setMaxThreadCount(1);
    if (!noLoad)
        loadAttachFiles();
}

VYNProjectAttachMgr::~VYNProjectAttachMgr()
{
    unRegisterEventHandler();
    m_reportAttachMgr.reset();
    if (m_progress)
        m_progress->close();
    // Queued transfers finish first: an attachment the user added is not lost, and
    // no pool thread outlives the manager.
    m_pool->waitForDone();
}

void VYNProjectAttachMgr::registerEventHandler()
{
    if (!m_handler && m_model)
        m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(
            m_model, this, VYNDBEventHandlerFactory::Project, VYNDBEventHandlerFactory::ProjectAttachments));
}

void VYNProjectAttachMgr::unRegisterEventHandler()
{
    m_handler.reset();
}

QString VYNProjectAttachMgr::getAttachPath() const
{
    return m_attachPath;
}

QString VYNProjectAttachMgr::getAttachFile(const QString &fileName, const QString &md5) const
{
    if (!isPlainFileName(fileName))
        return QString();
    const QString file = m_attachPath + fileName;
    if (!fileExists(file) || getFileMD5(file).compare(md5, Qt::CaseInsensitive) != 0)
        return QString();
    return file;
}

bool VYNProjectAttachMgr::appendAttachFile(const QString &sourcePath, const QString &fileName)
{
    const QString name = fileName.isEmpty() ? extractFileName(sourcePath) : fileName;
    if (!isPlainFileName(name)) {
        VYN_LOG_WARN(QStringLiteral("Attachment name refused: %1").arg(name));
        return false;
    }
    const QString destination = m_attachPath + name;
    if (!fileExists(sourcePath) || !forceDirectories(m_attachPath) || !copyFile(sourcePath, destination, false)) {
        VYN_LOG_ERROR(QStringLiteral("Cannot copy the attachment %1 to %2").arg(sourcePath, destination));
        return false;
    }
    const QString md5 = getFileMD5(destination);
    m_attachList.append({destination, md5});
    VYNCWFileService *service = VYNCollaborator::getInstance()->fileService();
    if (service && !service->hasUpload(destination, name, 0))
        addAttachTask(TaskUpload, destination, name, md5, PlainAttachment);
    return true;
}

QStringList VYNProjectAttachMgr::attachList() const
{
    QStringList files;
    for (const VYNAttachFileItem &item : m_attachList)
        files.append(item.filePath);
    return files;
}

void VYNProjectAttachMgr::waitFor()
{
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (gui)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    while (!m_pool->waitForDone(100))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The last results are on their way as queued signals.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (gui)
        QGuiApplication::restoreOverrideCursor();
}

VYNReportAttachMgr *VYNProjectAttachMgr::reportAttachMgr()
{
    if (!m_reportAttachMgr)
        m_reportAttachMgr = std::make_unique<VYNReportAttachMgr>(m_attachPath, m_model);
    return m_reportAttachMgr.get();
}

bool VYNProjectAttachMgr::entryOfRecord(const std::shared_ptr<IVYNRecord> &record, VYNAttachFileItem &item,
                                        VYNTaskFileType &fileType) const
{
    const QString fileName = record->asString(FileNameField);
    if (!isPlainFileName(fileName)) {
        VYN_LOG_WARN(QStringLiteral("Attachment row %1 names no plain file: %2").arg(record->id()).arg(fileName));
        return false;
    }
    item.filePath = m_attachPath + fileName;
    item.md5 = record->asString(MD5Field);
    fileType = record->table()->getTableName() == ReportTable ? ReportAttachment : PlainAttachment;
    return true;
}

int VYNProjectAttachMgr::indexOf(const VYNAttachFileItem &item) const
{
    for (int i = 0; i < m_attachList.size(); ++i) {
        const VYNAttachFileItem &other = m_attachList.at(i);
        if (other.filePath.compare(item.filePath, Qt::CaseInsensitive) == 0
            && other.md5.compare(item.md5, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void VYNProjectAttachMgr::loadAttachFiles()
{
    VYN_LOG_INFO(QStringLiteral("VYNProjectAttachMgr::loadAttachFiles"));
    for (auto it = m_tables.constBegin(); it != m_tables.constEnd(); ++it) {
        const IVYNTable::RecordList rows = it.value()->createRecordList(VYNSqlCondition(), false);
        VYN_LOG_INFO(QStringLiteral("table name: %1 download file count: %2").arg(it.key()).arg(rows.size()));
        for (const IVYNTable::RecordPtr &row : rows) {
            if (!row || row->isNull(FileNameField))
                continue;
            VYNAttachFileItem item;
            VYNTaskFileType fileType = PlainAttachment;
            if (!entryOfRecord(row, item, fileType))
                continue;
            m_attachList.append(item);
            addAttachTask(TaskDownload, item.filePath, row->asString(FileNameField), item.md5, fileType);
        }
    }
}

void VYNProjectAttachMgr::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    VYNAttachFileItem item;
    VYNTaskFileType fileType = PlainAttachment;
    if (!record || !entryOfRecord(record, item, fileType) || indexOf(item) >= 0)
        return;
    m_attachList.append(item);
    addAttachTask(TaskDownload, item.filePath, record->asString(FileNameField), item.md5, fileType);
}

void VYNProjectAttachMgr::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    VYNAttachFileItem item;
    VYNTaskFileType fileType = PlainAttachment;
    if (!record || !entryOfRecord(record, item, fileType))
        return;
    const int index = indexOf(item);
    if (index >= 0)
        m_attachList.removeAt(index);
}

void VYNProjectAttachMgr::addAttachTask(VYNTaskType taskType, const QString &localFile, const QString &serverFile,
                                        const QString &md5, VYNTaskFileType fileType)
{
    VYN_LOG_DEBUG(QStringLiteral("addAttachTask: local file: %1; server file: %2").arg(localFile, serverFile));
    // Made here, in the GUI thread, so that the pool thread only reads it.
    VYNCollaborator::getInstance()->fileService();
    VYNAttachTask *task = nullptr;
    if (taskType == TaskUpload) {
        task = new VYNUploadTask(localFile, serverFile, md5, fileType);
        connect(task, &VYNCWFileServiceProgress::uploadProgress, this, &VYNProjectAttachMgr::onUploadProgress);
    } else {
        task = new VYNDownloadTask(localFile, serverFile, md5, fileType);
        connect(task, &VYNCWFileServiceProgress::downloadProgress, this, &VYNProjectAttachMgr::onDownloadProgress);
    }
    connect(task, &VYNAttachTask::attachTaskResult, this, &VYNProjectAttachMgr::onAttachTaskResult);
    VYN_LOG_DEBUG(QStringLiteral("Start Task"));
    m_pool->start(task, 0);
    VYN_LOG_DEBUG(QStringLiteral("Start Task2"));
}

void VYNProjectAttachMgr::showProgress(qint64 done, qint64 total, const QString &prompt)
{
    if (!m_progress)
        return;
    m_progress->open();
    m_progress->updateProgress(total > 0 ? int(double(done) / double(total) * 100.0) : 0);
    m_progress->updatePrompt(prompt);
}

void VYNProjectAttachMgr::onUploadProgress(qint64 sent, qint64 total)
{
    showProgress(sent, total, tr("正在上传PDF文件"));
}

void VYNProjectAttachMgr::onDownloadProgress(qint64 received, qint64 total)
{
    showProgress(received, total, tr("正在下载PDF文件"));
}

void VYNProjectAttachMgr::onAttachTaskResult(int taskType, QString file, bool ok)
{
    if (m_progress)
        m_progress->close();
    if (taskType == TaskDownload)
        emit attachDownloadFinished(file, ok);
    else if (!ok)
        VYN_LOG_ERROR(QStringLiteral("Upload of the attachment %1 failed").arg(file));
}
