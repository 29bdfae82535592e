#pragma once

#include "vynproject_global.h"

#include "IVYNBaseProject.h"
#include "IVYNRecord.h"
#include "VYNOperateSyncType.h"
#include "VYNProjectConsts.h"
#include "projectinfo.h"

#include <QString>

class IVYNProjectDelegate;
class IVYNProjectDelegates;
class VYNCheckInOutDelegate;

// An open project with its information, kinds and states, the bill of
// quantities lock, collaboration and the further projects of its database.
class VYNPROJECT_EXPORT IVYNProject : public virtual IVYNBaseProject
{
public:
    virtual int projectID() = 0;
    virtual bool hasCheckOutItems() = 0;
    virtual IVYNProjectDelegates *projectDelegates() = 0;
    virtual bool isHistoryProject() = 0;
    virtual bool isPublished() = 0;
    virtual bool isLessEqualPublishedVersion(const QString &version) = 0;
    virtual bool isTenderSubmission() = 0;
    virtual projectinfo::VYNProjectType projectType() = 0;
    virtual projectinfo::VYNProjectKind projectKind() = 0;
    virtual projectinfo::VYNProjectState projectState() = 0;
    virtual void setProjectState(const projectinfo::VYNProjectState &state) = 0;
    virtual bool saveAndUpload() = 0;
    virtual VYNProductTerritoryType projectTerritoryType() = 0;
    virtual VYNCheckInOutDelegate *checkInOutDelegate() = 0;
    virtual QString projectAmount() = 0;
    virtual bool showRLAndSOR() = 0;
    virtual QString contractParentGuid() = 0;
    virtual IVYNProject *getOrCreateVirtualProject(const QString &guid) = 0;
    virtual bool containsProject(const QString &guid) = 0;
    virtual bool isVirtualProject() = 0;
    virtual IVYNRecordPtr getProjectInfoRecord() = 0;
    virtual IVYNRecordPtr getTenderDocumentInfoRecord() = 0;
    virtual IVYNRecordPtr getContractProjectInfoRecord() = 0;
    virtual IVYNProject *masterProject() = 0;
    virtual void autoOperateCheckin(VYNOperateSyncType type, bool mark) = 0;
    virtual QString getOrginReportVersion() = 0;
    virtual void setReportVersion(const QString &version) = 0;
    virtual bool isInternalVersionProject() = 0;
    // password receives the stored lock value when the bill of quantities is locked.
    virtual bool locked(QString &password) = 0;
    virtual void lock(const QString &password) = 0;
    virtual bool unlock() = 0;
    virtual bool contractDocumentUploaded();
    virtual void setContractDocumentUpload(bool uploaded);
    virtual bool isContractProject();
    virtual bool isPageCooperate() = 0;
    virtual bool isHKorTLDProject() = 0;
};
