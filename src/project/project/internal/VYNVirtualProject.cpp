#include "VYNVirtualProject.h"

#include "IVYNProjectDelegates.h"
#include "vynprojectrow.h"

VYNVirtualProject::VYNVirtualProject(IVYNProject *master, const QString &projectGuid)
    : m_master(master)
    , m_delegates(CreateProjectDelegates(master->DatabaseModel(), projectGuid, false, false))
{
}

VYNVirtualProject::~VYNVirtualProject() = default;

IVYNProjectDelegate *VYNVirtualProject::projectDelegate()
{
    return vynprojectrow::projectDelegateOf(m_delegates.get());
}

// What belongs to the file is the master's.

QString VYNVirtualProject::password()
{
    return m_master->password();
}

bool VYNVirtualProject::setPassword(const QString &oldPassword, const QString &newPassword)
{
    return m_master->setPassword(oldPassword, newPassword);
}

bool VYNVirtualProject::save()
{
    return m_master->save();
}

bool VYNVirtualProject::saveTo(const QString &targetFile, QString &errorText)
{
    return m_master->saveTo(targetFile, errorText);
}

bool VYNVirtualProject::saveToFile(const QString &file)
{
    return m_master->saveToFile(file);
}

IVYNSQLiteModel *VYNVirtualProject::DatabaseModel()
{
    return m_master->DatabaseModel();
}

QString VYNVirtualProject::logFile()
{
    return m_master->logFile();
}

bool VYNVirtualProject::isNeedSave()
{
    return m_master->isNeedSave();
}

bool VYNVirtualProject::canUnDo(bool respectPause)
{
    return m_master->canUnDo(respectPause);
}

bool VYNVirtualProject::canReDo(bool respectPause)
{
    return m_master->canReDo(respectPause);
}

bool VYNVirtualProject::isReadOnly()
{
    return m_master->isReadOnly();
}

QString VYNVirtualProject::projectFileName()
{
    return m_master->projectFileName();
}

QString VYNVirtualProject::attachmentPath()
{
    return m_master->attachmentPath();
}

void VYNVirtualProject::logCommand(const QString &description, IVYNSQLiteModel *slaveModel)
{
    m_master->logCommand(description, slaveModel);
}

bool VYNVirtualProject::hasCommand(const QString &description)
{
    return m_master->hasCommand(description);
}

void VYNVirtualProject::undo(int count)
{
    m_master->undo(count);
}

void VYNVirtualProject::redo(int count)
{
    m_master->redo(count);
}

void VYNVirtualProject::clearCacheData()
{
    m_master->clearCacheData();
}

QString VYNVirtualProject::getAttachFile(const QString &fileName, const QString &md5)
{
    return m_master->getAttachFile(fileName, md5);
}

bool VYNVirtualProject::appendAttachFile(const QString &sourceFile, const QString &fileName)
{
    return m_master->appendAttachFile(sourceFile, fileName);
}

VYNProjectFileMgr *VYNVirtualProject::projectFileMgr()
{
    return m_master->projectFileMgr();
}

VYNProjectAttachMgr *VYNVirtualProject::projectAttachMgr()
{
    return m_master->projectAttachMgr();
}

bool VYNVirtualProject::hasCheckOutItems()
{
    return m_master->hasCheckOutItems();
}

bool VYNVirtualProject::isHistoryProject()
{
    return m_master->isHistoryProject();
}

bool VYNVirtualProject::isPublished()
{
    return m_master->isPublished();
}

bool VYNVirtualProject::isTenderSubmission()
{
    return m_master->isTenderSubmission();
}

bool VYNVirtualProject::saveAndUpload()
{
    return m_master->saveAndUpload();
}

VYNCheckInOutDelegate *VYNVirtualProject::checkInOutDelegate()
{
    return m_master->checkInOutDelegate();
}

bool VYNVirtualProject::showRLAndSOR()
{
    return m_master->showRLAndSOR();
}

IVYNProject *VYNVirtualProject::getOrCreateVirtualProject(const QString &guid)
{
    return m_master->getOrCreateVirtualProject(guid);
}

bool VYNVirtualProject::containsProject(const QString &guid)
{
    return m_master->containsProject(guid);
}

// What belongs to the project row is its own.

IVYNRecordPtr VYNVirtualProject::getProjectInfoRecord()
{
    return vynprojectrow::infoRecordOf(m_delegates.get());
}

IVYNRecordPtr VYNVirtualProject::getTenderDocumentInfoRecord()
{
    return vynprojectrow::tenderDocumentRecordOf(m_delegates.get());
}

IVYNRecordPtr VYNVirtualProject::getContractProjectInfoRecord()
{
    return IVYNRecordPtr();
}

QString VYNVirtualProject::projectGUID()
{
    return vynprojectrow::guidOf(getProjectInfoRecord());
}

QString VYNVirtualProject::projectName()
{
    return vynprojectrow::nameOf(getProjectInfoRecord());
}

void VYNVirtualProject::setProjectName(const QString &name)
{
    vynprojectrow::setName(projectDelegate(), name);
}

int VYNVirtualProject::projectID()
{
    return vynprojectrow::idOf(getProjectInfoRecord());
}

IVYNProjectDelegates *VYNVirtualProject::projectDelegates()
{
    return m_delegates.get();
}

projectinfo::VYNProjectType VYNVirtualProject::projectType()
{
    return vynprojectrow::typeOf(projectDelegate());
}

projectinfo::VYNProjectKind VYNVirtualProject::projectKind()
{
    return vynprojectrow::kindOf(projectDelegate());
}

projectinfo::VYNProjectState VYNVirtualProject::projectState()
{
    return vynprojectrow::stateOf(projectDelegate());
}

void VYNVirtualProject::setProjectState(const projectinfo::VYNProjectState &state)
{
    vynprojectrow::setState(projectDelegate(), state);
}

QString VYNVirtualProject::projectAmount()
{
    return vynprojectrow::amountOf(projectDelegate());
}

VYNProductTerritoryType VYNVirtualProject::projectTerritoryType()
{
    return vynprojectrow::territoryOf(getProjectInfoRecord());
}

bool VYNVirtualProject::isPageCooperate()
{
    return vynprojectrow::isPageCooperate(projectTerritoryType());
}

bool VYNVirtualProject::isHKorTLDProject()
{
    return vynprojectrow::isHKorTLD(projectTerritoryType());
}

bool VYNVirtualProject::isLessEqualPublishedVersion(const QString &version)
{
    return vynprojectrow::isLessEqualPublishedVersion(getOrginReportVersion(), version);
}

IVYNProject *VYNVirtualProject::masterProject()
{
    return m_master;
}

bool VYNVirtualProject::isVirtualProject()
{
    return true;
}

QString VYNVirtualProject::contractParentGuid()
{
    return QString();
}

QString VYNVirtualProject::getOrginReportVersion()
{
    return QString();
}

bool VYNVirtualProject::prevProjectGuid(QString &, QString &)
{
    return false;
}

int VYNVirtualProject::projAddendumNo(const QString &)
{
    return 0;
}

int VYNVirtualProject::isOrginProject(const QString &)
{
    return 0;
}

bool VYNVirtualProject::isInternalVersionProject()
{
    return false;
}

bool VYNVirtualProject::locked(QString &)
{
    return false;
}

bool VYNVirtualProject::unlock()
{
    return false;
}

// Asked of the master kind only; a virtual project ignores them.

void VYNVirtualProject::setPauseUndoRedo()
{
}

void VYNVirtualProject::setRenewUndoRedo()
{
}

void VYNVirtualProject::setProjectGuid(const QString &)
{
}

void VYNVirtualProject::setProjectGuidEx(const QString &)
{
}

void VYNVirtualProject::lock(const QString &)
{
}

void VYNVirtualProject::setReportVersion(const QString &)
{
}

void VYNVirtualProject::autoOperateCheckin(VYNOperateSyncType, bool)
{
}
