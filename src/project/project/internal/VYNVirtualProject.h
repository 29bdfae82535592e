#pragma once

#include "vynproject_global.h"

#include "IVYNProject.h"

#include <memory>

// A further project held in the database of an open project (its master): its
// own "ProjectInfo" row and delegates, everything that belongs to the file
// borrowed from the master. Made and owned by the master.
class VYNPROJECT_EXPORT VYNVirtualProject : public virtual IVYNBaseProject, public virtual IVYNProject
{
public:
    VYNVirtualProject(IVYNProject *master, const QString &projectGuid);
    VYNVirtualProject(const VYNVirtualProject &) = delete;
    VYNVirtualProject &operator=(const VYNVirtualProject &) = delete;
    ~VYNVirtualProject() override;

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

    int projectID() override;
    bool hasCheckOutItems() override;
    IVYNProjectDelegates *projectDelegates() override;
    bool isHistoryProject() override;
    bool isPublished() override;
    bool isLessEqualPublishedVersion(const QString &version) override;
    bool isTenderSubmission() override;
    projectinfo::VYNProjectType projectType() override;
    projectinfo::VYNProjectKind projectKind() override;
    projectinfo::VYNProjectState projectState() override;
    void setProjectState(const projectinfo::VYNProjectState &state) override;
    bool saveAndUpload() override;
    VYNProductTerritoryType projectTerritoryType() override;
    VYNCheckInOutDelegate *checkInOutDelegate() override;
    QString projectAmount() override;
    bool showRLAndSOR() override;
    QString contractParentGuid() override;
    IVYNProject *getOrCreateVirtualProject(const QString &guid) override;
    bool containsProject(const QString &guid) override;
    bool isVirtualProject() override;
    IVYNRecordPtr getProjectInfoRecord() override;
    IVYNRecordPtr getTenderDocumentInfoRecord() override;
    IVYNRecordPtr getContractProjectInfoRecord() override;
    IVYNProject *masterProject() override;
    void autoOperateCheckin(VYNOperateSyncType type, bool mark) override;
    QString getOrginReportVersion() override;
    void setReportVersion(const QString &version) override;
    bool isInternalVersionProject() override;
    bool locked(QString &password) override;
    void lock(const QString &password) override;
    bool unlock() override;
    bool isPageCooperate() override;
    bool isHKorTLDProject() override;

private:
    IVYNProjectDelegate *projectDelegate();

    IVYNProject *m_master;
    std::unique_ptr<IVYNProjectDelegates> m_delegates;
};
