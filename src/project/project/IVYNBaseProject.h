#pragma once

#include "vynproject_global.h"

#include <QString>

class IVYNSQLiteModel;
class VYNProjectAttachMgr;
class VYNProjectFileMgr;

// An open project as every part of the program reaches it: its record model,
// saving, the password, undo and redo with the command log, its identity and
// its attachments.
class VYNPROJECT_EXPORT IVYNBaseProject
{
public:
    virtual ~IVYNBaseProject();

    // Empty when the project has none or the password file is not this project's.
    virtual QString password() = 0;
    virtual bool setPassword(const QString &oldPassword, const QString &newPassword) = 0;
    virtual bool save() = 0;
    // Saves the server's current version of the project as a processed local archive.
    virtual bool saveTo(const QString &targetFile, QString &errorText) = 0;
    // Writes an in-memory model to a database file; false when it was not written.
    virtual bool saveToFile(const QString &file) = 0;
    virtual IVYNSQLiteModel *DatabaseModel() = 0;
    virtual QString logFile() = 0;
    virtual bool isNeedSave() = 0;
    virtual bool canUnDo(bool respectPause) = 0;
    virtual bool canReDo(bool respectPause) = 0;
    virtual void setPauseUndoRedo() = 0;
    virtual void setRenewUndoRedo() = 0;
    virtual bool isReadOnly() = 0;
    virtual QString projectGUID() = 0;
    // The project this one is an addendum of.
    virtual bool prevProjectGuid(QString &name, QString &guid) = 0;
    virtual int projAddendumNo(const QString &guid) = 0;
    // 1 for a first version (no addendum), else 0.
    virtual int isOrginProject(const QString &guid) = 0;
    virtual void setProjectGuid(const QString &guid) = 0;
    virtual void setProjectGuidEx(const QString &guid) = 0;
    virtual QString projectName() = 0;
    virtual void setProjectName(const QString &name) = 0;
    virtual QString projectFileName() = 0;
    virtual QString attachmentPath() = 0;
    // Closes the pending record changes (of slaveModel too when given) as one undo step.
    virtual void logCommand(const QString &description, IVYNSQLiteModel *slaveModel) = 0;
    virtual bool hasCommand(const QString &description) = 0;
    virtual void undo(int count) = 0;
    virtual void redo(int count) = 0;
    // Takes the model back to its last clearing and empties undo and redo.
    virtual void clearCacheData() = 0;
    virtual QString getAttachFile(const QString &fileName, const QString &md5) = 0;
    virtual bool appendAttachFile(const QString &sourceFile, const QString &fileName) = 0;
    virtual VYNProjectFileMgr *projectFileMgr() = 0;
    virtual VYNProjectAttachMgr *projectAttachMgr() = 0;
};
