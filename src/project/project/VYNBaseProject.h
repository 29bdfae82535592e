#pragma once

#include "vynproject_global.h"

#include "IVYNBaseProject.h"

#include <QObject>
#include <QString>

#include <memory>

class IVYNProgressBarOpt;
class VYNPasswordMgr;
class VYNUndoRedoMgr;

// A project archive opened into a working folder, with the record model of its
// "project.db", its password file, attachments and undo/redo. The plain form
// opens a bare database file and has only the model.
class VYNPROJECT_EXPORT VYNBaseProject : public QObject, public virtual IVYNBaseProject
{
    Q_OBJECT

public:
    // Throws a VYNException when the file is missing, is no project archive or its
    // database cannot be loaded; what was unpacked is removed again then. noLoad
    // false downloads the attachments at once; inMemory loads the database into
    // memory with a command log beside it.
    VYNBaseProject(const QString &projectFile, IVYNProgressBarOpt *progress, const QString &workFolder, bool noLoad,
                   bool unused, bool inMemory);
    // The plain form over a bare database file; throws when it is missing or no
    // SQLite database with tables.
    VYNBaseProject(const QString &databaseFile, bool inMemory);
    ~VYNBaseProject() override;

    QString password() override;
    bool setPassword(const QString &oldPassword, const QString &newPassword) override;
    bool save() override;
    bool saveTo(const QString &targetFile, QString &errorText) override;
    bool saveToFile(const QString &file) override;
    IVYNSQLiteModel *DatabaseModel() override;
    QString logFile() override;
    bool isNeedSave() override;
    bool canUnDo(bool respectPause) override;
    bool canReDo(bool respectPause) override;
    void setPauseUndoRedo() override;
    void setRenewUndoRedo() override;
    bool isReadOnly() override;
    QString projectGUID() override;
    bool prevProjectGuid(QString &name, QString &guid) override;
    int projAddendumNo(const QString &guid) override;
    int isOrginProject(const QString &guid) override;
    void setProjectGuid(const QString &guid) override;
    void setProjectGuidEx(const QString &guid) override;
    QString projectName() override;
    void setProjectName(const QString &name) override;
    QString projectFileName() override;
    QString attachmentPath() override;
    void logCommand(const QString &description, IVYNSQLiteModel *slaveModel) override;
    bool hasCommand(const QString &description) override;
    void undo(int count) override;
    void redo(int count) override;
    void clearCacheData() override;
    QString getAttachFile(const QString &fileName, const QString &md5) override;
    bool appendAttachFile(const QString &sourceFile, const QString &fileName) override;
    VYNProjectFileMgr *projectFileMgr() override;
    VYNProjectAttachMgr *projectAttachMgr() override;

    virtual QString contractParentGuid();
    virtual QString getOrginReportVersion();
    virtual void setReportVersion(const QString &version);

    VYNUndoRedoMgr *undoRedoMgr() const;

protected:
    // Packs the downloaded archive after processing into the target archive.
    virtual bool doSaveTo(const QString &sourceFile, const QString &targetFile);
    // Prepares a temporary copy's model before it is handed out; false stops the copy.
    virtual bool doDataProcessing(IVYNSQLiteModel *model);
    // Writes an in-memory model back into the working folder's "project.db"; for
    // a model on that file, false when the file refused a change since the last save.
    bool saveProjectDB();
    VYNPasswordMgr *passwordMgr() const;

private:
    void openModel(const QString &databaseFile, bool inMemory);
    bool writeModel(const QString &file, const char *logText);
    bool fileModelIsWhole();

    QString m_projectFile;
    QString m_workFolder;
    QString m_connectionName;
    std::unique_ptr<VYNPasswordMgr> m_passwordMgr;
    std::unique_ptr<VYNProjectFileMgr> m_fileMgr;
    std::unique_ptr<IVYNSQLiteModel> m_model;
    std::unique_ptr<VYNProjectAttachMgr> m_attachMgr;
    IVYNProgressBarOpt *m_progress = nullptr;
    std::unique_ptr<VYNUndoRedoMgr> m_undoRedoMgr;
    bool m_undoRedoEnabled = true;
};
