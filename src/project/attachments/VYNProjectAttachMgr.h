#pragma once

#include "vynproject_global.h"

#include "IVYNTableObserver.h"
#include "VYNAttachFileItem.h"
#include "projectattachmgr.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IVYNProgressBarOpt;
class IVYNSQLiteModel;
class IVYNTable;
class QThreadPool;
class VYNDBEventHandler;
class VYNReportAttachMgr;

// Keeps a project's attachment folder and the server in step with the files that
// the "ETender" and "Report" rows name: downloads them when the project opens
// and when rows are added, uploads files the user adds. Transfers run one at a
// time on a pool thread; results come back to the GUI thread as signals.
class VYNPROJECT_EXPORT VYNProjectAttachMgr : public QObject, public IVYNTableObserver
{
    Q_OBJECT

public:
    VYNProjectAttachMgr(const QString &projectFile, const QString &attachFolder, IVYNSQLiteModel *model,
                        IVYNProgressBarOpt *progress, bool noLoad);
    ~VYNProjectAttachMgr() override;

    QString getAttachPath() const;
    // The local file when it exists with that checksum; empty otherwise.
    QString getAttachFile(const QString &fileName, const QString &md5) const;
    // Copies the file into the attachment folder (under fileName, or its own name
    // when empty), lists the copy and queues its upload when the server lacks it.
    // False, with nothing listed or queued, when the name is no plain file name or
    // the copy failed.
    bool appendAttachFile(const QString &sourcePath, const QString &fileName);
    QStringList attachList() const;
    // Blocks, keeping the GUI painted, until every queued transfer has finished
    // and its result was delivered.
    void waitFor();
    VYNReportAttachMgr *reportAttachMgr();

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void registerEventHandler() override;
    void unRegisterEventHandler() override;

signals:
    // Every download ends with this signal, ok false when it failed.
    void attachDownloadFinished(const QString &serverFile, bool ok);

protected:
    void loadAttachFiles();
    void addAttachTask(projectattachmgr::VYNTaskType taskType, const QString &localFile, const QString &serverFile,
                       const QString &md5, projectattachmgr::VYNTaskFileType fileType);

private slots:
    void onAttachTaskResult(int taskType, QString file, bool ok);
    void onUploadProgress(qint64 sent, qint64 total);
    void onDownloadProgress(qint64 received, qint64 total);

private:
    // The list entry of a row and its task file type; false when the row names no plain file.
    bool entryOfRecord(const std::shared_ptr<IVYNRecord> &record, VYNAttachFileItem &item,
                       projectattachmgr::VYNTaskFileType &fileType) const;
    int indexOf(const VYNAttachFileItem &item) const;
    void showProgress(qint64 done, qint64 total, const QString &prompt);

    QString m_projectFile;
    QString m_attachPath;
    IVYNSQLiteModel *m_model;
    QMap<QString, IVYNTable *> m_tables;
    QList<VYNAttachFileItem> m_attachList;
    std::unique_ptr<QThreadPool> m_pool;
    IVYNProgressBarOpt *m_progress;
    std::unique_ptr<VYNReportAttachMgr> m_reportAttachMgr;
    std::unique_ptr<VYNDBEventHandler> m_handler;
};
