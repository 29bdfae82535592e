#include "VYNVirtualProject.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "VYNUpgradeHelper.h"

VYNVirtualProject::VYNVirtualProject(IVYNProject *master, const QString &projectGuid)
    : m_master(master)
    , m_delegates(CreateProjectDelegates(master->DatabaseModel(), projectGuid, false, false))
{
}

VYNVirtualProject::~VYNVirtualProject() = default;

IVYNProjectDelegate *VYNVirtualProject::projectDelegate()
{
    return m_delegates ? m_delegates->billElementDelegate() : nullptr;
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
    return m_delegates ? m_delegates->projectInfoRecord() : IVYNRecordPtr();
}

IVYNRecordPtr VYNVirtualProject::getTenderDocumentInfoRecord()
{
    return m_delegates ? m_delegates->tenderDocumentInfoRecord() : IVYNRecordPtr();
}

IVYNRecordPtr VYNVirtualProject::getContractProjectInfoRecord()
{
    return IVYNRecordPtr();
}

QString VYNVirtualProject::projectGUID()
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    return info ? info->asString(QStringLiteral("ProjectGuid")) : QString();
}

QString VYNVirtualProject::projectName()
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    return info ? info->asString(QStringLiteral("ProjectName")) : QString();
}

void VYNVirtualProject::setProjectName(const QString &name)
{
    if (IVYNProjectDelegate *project = projectDelegate())
        project->setProjectName(name);
}

int VYNVirtualProject::projectID()
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    return info ? info->id() : -1;
}

IVYNProjectDelegates *VYNVirtualProject::projectDelegates()
{
    return m_delegates.get();
}

projectinfo::VYNProjectType VYNVirtualProject::projectType()
{
    IVYNProjectDelegate *project = projectDelegate();
    return projectinfo::VYNProjectType(project ? project->projectType() : 0);
}

projectinfo::VYNProjectKind VYNVirtualProject::projectKind()
{
    IVYNProjectDelegate *project = projectDelegate();
    return projectinfo::VYNProjectKind(project ? project->projectKind() : 0);
}

projectinfo::VYNProjectState VYNVirtualProject::projectState()
{
    IVYNProjectDelegate *project = projectDelegate();
    return projectinfo::VYNProjectState(project ? project->projectState() : 0);
}

void VYNVirtualProject::setProjectState(const projectinfo::VYNProjectState &state)
{
    if (IVYNProjectDelegate *project = projectDelegate())
        project->setProjectState(state);
}

QString VYNVirtualProject::projectAmount()
{
    IVYNProjectDelegate *project = projectDelegate();
    return project ? project->projectAmountText() : QString();
}

VYNProductTerritoryType VYNVirtualProject::projectTerritoryType()
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    return VYNProductTerritoryType(info ? info->asInteger(QStringLiteral("ProductRuleType"), true) : 0);
}

bool VYNVirtualProject::isPageCooperate()
{
    const VYNProductTerritoryType territory = projectTerritoryType();
    return territory == pttSG || territory == pttHK || territory == pttTLD;
}

bool VYNVirtualProject::isHKorTLDProject()
{
    const VYNProductTerritoryType territory = projectTerritoryType();
    return territory == pttHK || territory == pttTLD;
}

bool VYNVirtualProject::isLessEqualPublishedVersion(const QString &version)
{
    const QString origin = getOrginReportVersion();
    return !origin.isEmpty()
           && VYNUpgradeHelper::compareTaskVersionStr(origin, version, true) != VYNUpgradeHelper::VerHigher;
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
