#include "VYNProject.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNProjectPrompt.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNCWProjectAdditionalInfo.h"
#include "VYNCWProjectData.h"
#include "VYNCWProjectList.h"
#include "VYNCheckInOutDelegate.h"
#include "VYNCollaborator.h"
#include "VYNCollector.h"
#include "VYNLog.h"
#include "VYNPasswordMgr.h"
#include "VYNPermissionControl.h"
#include "VYNProjectFileMgr.h"
#include "VYNProjectInfo.h"
#include "VYNSqlCondition.h"
#include "VYNTableGenIDEventHandler.h"
#include "VYNUpgradeHelper.h"
#include "VYNVirtualProject.h"
#include "vynprojectrow.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

namespace {

const char kLockHashMark[] = "sha256$";

QString saveText(const char *text)
{
    return QCoreApplication::translate("VYNSave", text);
}

// The entry of the GUID in the first list of the project list; null when none.
VYNProjectInfo *findListEntry(const VYNCWProjectList::ProjectMap &groups, const QString &guid)
{
    if (groups.isEmpty() || guid.isEmpty())
        return nullptr;
    for (VYNProjectInfo *info : groups.first()) {
        if (info && info->guid() == guid)
            return info;
    }
    return nullptr;
}

VYNCWProjectList::ProjectMap projectGroups(int type, bool internalVersions)
{
    VYNCWProjectList *list = VYNCollaborator::getInstance()->projectListManager();
    if (!list)
        return VYNCWProjectList::ProjectMap();
    return list->projectGroups(VYNCWProjectList::TProjectsType(type), false, internalVersions);
}

QString lockHash(const QByteArray &salt, const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

VYNProject::VYNProject(const QString &projectFile, IVYNProgressBarOpt *progress, const QString &workFolder,
                       bool noLoad, bool unused, bool inMemory)
    : VYNBaseProject(projectFile, progress, workFolder, noLoad, unused, inMemory)
{
    createServices(true, true);
}

VYNProject::VYNProject(const QString &databaseFile, bool inMemory)
    : VYNBaseProject(databaseFile, inMemory)
{
    createServices(true, true);
}

VYNProject::VYNProject(const QString &databaseFile, bool createDelegates, bool setUpCalculators, bool inMemory)
    : VYNBaseProject(databaseFile, inMemory)
{
    createServices(createDelegates, setUpCalculators);
}

VYNProject::~VYNProject()
{
    clearVirtualProject();
    m_delegates.reset();
    m_checkInOut.reset();
    if (m_idHandler) {
        if (IVYNSQLiteModel *model = DatabaseModel())
            model->detachBeforeInsertRecordEventHandler(m_idHandler.get());
        m_idHandler.reset();
    }
    m_pendingCheckIns.clear();
}

void VYNProject::createServices(bool createDelegates, bool setUpCalculators)
{
    m_delegates.reset(CreateProjectDelegates(DatabaseModel(), QString(), createDelegates, setUpCalculators));
    m_checkInOut = std::make_unique<VYNCheckInOutDelegate>(this);
    initIDHandler(projectGUID());
}

bool VYNProject::initIDHandler(const QString &guid)
{
    IVYNSQLiteModel *model = DatabaseModel();
    if (!model)
        return false;
    m_idHandler = std::make_unique<VYNTableGenIDEventHandler>(model, guid);
    model->attachBeforeInsertRecordEventHandler(m_idHandler.get());
    return true;
}

IVYNProjectDelegate *VYNProject::projectDelegate()
{
    return vynprojectrow::projectDelegateOf(m_delegates.get());
}

IVYNRecordPtr VYNProject::getProjectInfoRecord()
{
    return vynprojectrow::infoRecordOf(m_delegates.get());
}

IVYNRecordPtr VYNProject::getTenderDocumentInfoRecord()
{
    return vynprojectrow::tenderDocumentRecordOf(m_delegates.get());
}

IVYNRecordPtr VYNProject::getContractProjectInfoRecord()
{
    return m_delegates ? m_delegates->contractProjectDetailInfoRecord() : IVYNRecordPtr();
}

QString VYNProject::projectGUID()
{
    return vynprojectrow::guidOf(getProjectInfoRecord());
}

void VYNProject::setProjectGuid(const QString &guid)
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    if (!info)
        return;
    info->setAsString(QStringLiteral("ProjectGuid"), guid);
    VYNProjectFileMgr *archive = projectFileMgr();
    if (archive && !archive->getPassWordFile().isEmpty() && passwordMgr())
        passwordMgr()->SetProjectGuid(guid);
}

void VYNProject::setProjectGuidEx(const QString &guid)
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    if (info && info->hasField(QStringLiteral("ProjectGUIDEx")))
        info->setAsString(QStringLiteral("ProjectGUIDEx"), guid);
}

QString VYNProject::projectName()
{
    return vynprojectrow::nameOf(getProjectInfoRecord());
}

void VYNProject::setProjectName(const QString &name)
{
    vynprojectrow::setName(projectDelegate(), name);
}

int VYNProject::projectID()
{
    return vynprojectrow::idOf(getProjectInfoRecord());
}

bool VYNProject::hasCheckOutItems()
{
    return true;
}

bool VYNProject::isHistoryProject()
{
    return false;
}

bool VYNProject::showRLAndSOR()
{
    return true;
}

bool VYNProject::isVirtualProject()
{
    return false;
}

IVYNProject *VYNProject::masterProject()
{
    return this;
}

IVYNProjectDelegates *VYNProject::projectDelegates()
{
    return m_delegates.get();
}

VYNCheckInOutDelegate *VYNProject::checkInOutDelegate()
{
    return m_checkInOut.get();
}

projectinfo::VYNProjectKind VYNProject::projectKind()
{
    return vynprojectrow::kindOf(projectDelegate());
}

projectinfo::VYNProjectType VYNProject::projectType()
{
    return vynprojectrow::typeOf(projectDelegate());
}

projectinfo::VYNProjectState VYNProject::projectState()
{
    return vynprojectrow::stateOf(projectDelegate());
}

void VYNProject::setProjectState(const projectinfo::VYNProjectState &state)
{
    vynprojectrow::setState(projectDelegate(), state);
}

bool VYNProject::isPublished()
{
    return projectState() == projectinfo::psPublished;
}

bool VYNProject::isTenderSubmission()
{
    return projectType() == projectinfo::ptTenderSubmission;
}

bool VYNProject::isContractProject()
{
    return projectType() == projectinfo::ptContract;
}

bool VYNProject::isLessEqualPublishedVersion(const QString &version)
{
    return vynprojectrow::isLessEqualPublishedVersion(getOrginReportVersion(), version);
}

VYNProductTerritoryType VYNProject::projectTerritoryType()
{
    return vynprojectrow::territoryOf(getProjectInfoRecord());
}

bool VYNProject::isPageCooperate()
{
    return vynprojectrow::isPageCooperate(projectTerritoryType());
}

bool VYNProject::isHKorTLDProject()
{
    return vynprojectrow::isHKorTLD(projectTerritoryType());
}

QString VYNProject::projectAmount()
{
    return vynprojectrow::amountOf(projectDelegate());
}

void VYNProject::updateProjectAmount()
{
    if (IVYNProjectDelegate *project = projectDelegate())
        project->recalcProjectAmount();
    logCommand(QStringLiteral("update Project Amount"), nullptr);
}

QString VYNProject::contractParentGuid()
{
    const IVYNRecordPtr contract = getContractProjectInfoRecord();
    return contract ? contract->asString(QStringLiteral("TenderProjGUID")) : QString();
}

QString VYNProject::getOrginReportVersion()
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    if (!info || !info->hasField(QStringLiteral("OrginReportPublishVersion")))
        return QString();
    return info->asString(QStringLiteral("OrginReportPublishVersion"));
}

void VYNProject::setReportVersion(const QString &version)
{
    const IVYNRecordPtr info = getProjectInfoRecord();
    if (info && info->hasField(QStringLiteral("OrginReportPublishVersion")))
        info->setAsString(QStringLiteral("OrginReportPublishVersion"), version);
}

bool VYNProject::contractDocumentUploaded()
{
    const IVYNRecordPtr contract = getContractProjectInfoRecord();
    return contract && contract->asBool(QStringLiteral("Locked"));
}

void VYNProject::setContractDocumentUpload(bool uploaded)
{
    if (const IVYNRecordPtr contract = getContractProjectInfoRecord())
        contract->setAsBool(QStringLiteral("Locked"), uploaded);
}

void VYNProject::lock(const QString &password)
{
    const IVYNRecordPtr contract = getContractProjectInfoRecord();
    if (!contract)
        return;
    // Only a salted one-way hash is kept: the password itself never reaches the file.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    const QString stored =
        QLatin1String(kLockHashMark) + QString::fromLatin1(salt.toHex()) + QLatin1Char('$') + lockHash(salt, password);
    contract->setAsString(QStringLiteral("LockedPassWord"), stored);
    contract->setAsBool(QStringLiteral("Locked"), true);
}

bool VYNProject::locked(QString &password)
{
    const IVYNRecordPtr contract = getContractProjectInfoRecord();
    if (!contract)
        return false;
    const bool isLocked = contract->asBool(QStringLiteral("Locked"));
    if (isLocked)
        password = contract->asString(QStringLiteral("LockedPassWord"));
    return isLocked;
}

bool VYNProject::unlock()
{
    const IVYNRecordPtr contract = getContractProjectInfoRecord();
    if (!contract)
        return false;
    contract->setIsNull(QStringLiteral("LockedPassWord"));
    contract->setAsBool(QStringLiteral("Locked"), false);
    return true;
}

bool VYNProject::lockPasswordMatches(const QString &storedValue, const QString &typedPassword)
{
    if (!storedValue.startsWith(QLatin1String(kLockHashMark)))
        return storedValue == typedPassword;
    const QStringList parts = storedValue.mid(int(qstrlen(kLockHashMark))).split(QLatin1Char('$'));
    if (parts.size() != 2)
        return false;
    return lockHash(QByteArray::fromHex(parts.at(0).toLatin1()), typedPassword) == parts.at(1);
}

int VYNProject::conversionProjectKind(const projectinfo::VYNProjectKind &kind)
{
    switch (kind) {
    case projectinfo::pkProject:
        return VYNCWProjectList::ptProject;
    case projectinfo::pkRateLibrary:
        return VYNCWProjectList::ptStdlib;
    case projectinfo::pkResourceLibrary:
        return VYNCWProjectList::ptResourceLibrary;
    case projectinfo::pkBQLibrary:
        return VYNCWProjectList::ptBQLibrary;
    default:
        return VYNCWProjectList::ptProject;
    }
}

int VYNProject::addendumNo(const QString &guid, projectinfo::VYNProjectKind kind)
{
    const VYNCWProjectList::ProjectMap groups = projectGroups(conversionProjectKind(kind), false);
    if (groups.isEmpty())
        return 0;
    QSet<QString> seen;
    QString current = guid;
    int count = 0;
    while (!seen.contains(current)) {
        seen.insert(current);
        const VYNProjectInfo *entry = findListEntry(groups, current);
        if (!entry || entry->addendumGuid().isEmpty())
            break;
        current = entry->addendumGuid();
        ++count;
    }
    return count;
}

int VYNProject::projAddendumNo(const QString &guid)
{
    return addendumNo(guid, projectKind());
}

int VYNProject::isOrginProject(const QString &guid)
{
    return projAddendumNo(guid) == 0 ? 1 : 0;
}

bool VYNProject::prevProjectGuid(QString &name, QString &guid)
{
    const VYNCWProjectList::ProjectMap groups = projectGroups(conversionProjectKind(projectKind()), false);
    const VYNProjectInfo *self = findListEntry(groups, projectGUID());
    const VYNProjectInfo *previous = self ? findListEntry(groups, self->addendumGuid()) : nullptr;
    if (!previous)
        return false;
    name = previous->name();
    guid = previous->guid();
    return true;
}

bool VYNProject::isInternalVersionProject()
{
    const VYNCWProjectList::ProjectMap groups = projectGroups(conversionProjectKind(projectKind()), true);
    const VYNProjectInfo *self = findListEntry(groups, projectGUID());
    return self && self->projectVersionType() == VYNProjectInfo::InternalVersion;
}

IVYNProject *VYNProject::getOrCreateVirtualProject(const QString &guid)
{
    if (guid.isEmpty())
        return this;
    if (IVYNProject *kept = m_virtualProjects.value(guid))
        return kept;
    IVYNProjectDelegate *project = projectDelegate();
    if (!project || !project->findProjectInfoByGuid(guid))
        return nullptr;
    auto *created = new VYNVirtualProject(this, guid);
    m_virtualProjects.insert(guid, created);
    return created;
}

bool VYNProject::containsProject(const QString &guid)
{
    IVYNProjectDelegate *project = projectDelegate();
    return project && project->findProjectInfoByGuid(guid);
}

void VYNProject::clearVirtualProject()
{
    const QMap<QString, IVYNProject *> projects = m_virtualProjects;
    m_virtualProjects.clear();
    qDeleteAll(projects);
}

void VYNProject::autoOperateCheckin(VYNOperateSyncType type, bool mark)
{
    if (mark) {
        m_pendingCheckIns.insert(type, true);
        return;
    }
    if (!m_checkInOut)
        return;
    if (type != ostAll) {
        if (m_pendingCheckIns.value(type)) {
            m_checkInOut->checkIn(ProjectInfoModule, int(type));
            m_pendingCheckIns.remove(type);
        }
        return;
    }
    QList<int> parts;
    for (int part = ostProjectName; part <= ostClaimCutOffDate; ++part)
        parts.append(part);
    m_checkInOut->checkIn(ProjectInfoModule, parts);
    m_pendingCheckIns.clear();
}

bool VYNProject::doDataProcessing(IVYNSQLiteModel *model)
{
    if (!model)
        return false;
    if (VYNPermissionControl::getInstance()->canViewAmount(projectGUID()))
        return true;
    std::unique_ptr<IVYNProjectDelegates> delegates(CreateProjectDelegates(model, QString(), true, true));
    IVYNBillItemDelegate *items = delegates ? delegates->billItemDelegate() : nullptr;
    // A copy whose prices cannot be taken out is not handed out at all.
    return items && items->clearAllPricing();
}

bool VYNProject::saveAndUpload()
{
    VYN_LOG_INFO(QStringLiteral("VYNProject.saveAndUpload"));
    VYNCWProjectData *synchronizer = VYNCollaborator::getInstance()->projectDataSynchronizer(projectGUID());
    if (!synchronizer) {
        VYN_LOG_ERROR(QStringLiteral("VYNProject.saveAndUpload: the back end has no project data service"));
        showError(1);
        return false;
    }
    VYNCWProjectAdditionalInfo info;
    info.setProject(this);
    const QMetaObject::Connection connection = QObject::connect(
        synchronizer, &VYNCWProjectData::aboutToSaveProject, this,
        [this](bool &proceed) {
            // The question runs here, inside the back end's save: nothing may escape it.
            try {
                onAboutToSaveProject(proceed);
            } catch (const std::exception &error) {
                VYN_LOG_ERROR(QStringLiteral("VYNProject.onAboutToSaveProject: %1")
                                  .arg(QString::fromLocal8Bit(error.what())));
                proceed = false;
            }
        },
        Qt::DirectConnection);
    const int result = synchronizer->saveProject(&info);
    QObject::disconnect(connection);
    VYN_LOG_INFO(QStringLiteral("VYNProject.saveAndUpload.saveProject, Result=%1").arg(result));
    if (result == 1) {
        if (IVYNSQLiteModelCommandCenter *center = DatabaseModel() ? DatabaseModel()->commandCenter() : nullptr) {
            center->clearCommands();
            center->flushLogFile();
        }
    } else if (result != 12) {
        showError(result);
    }
    return result == 1;
}

void VYNProject::showError(int code)
{
    static const char *const texts[] = {
        "保存成功",
        "保存失败",
        "保存失败：获取服务器日志版本号失败，请重试。",
        "保存失败：从服务器下载日志文件失败，请重试。",
        "保存失败：客户端合并日志失败，请重试。",
        "保存失败：同步签出数据失败，请重试。",
        "保存失败：上传日志文件失败，请重试。",
        "保存失败：服务端合并日志失败，请重试或检查服务器。",
        "保存失败：同步签入数据失败，请重试。",
        "保存失败：获取提交日志锁超时，请重试。",
        "保存失败：保存工程数据失败，请重试。",
        "保存失败：工程保存路径过长，请修改后重试。",
    };
    const QString text = code >= 0 && code < int(sizeof(texts) / sizeof(texts[0])) ? saveText(texts[code]) : QString();
    if (code == 4)
        VYNCollector::getInstance()->sendEvent(QStringLiteral("ExceptionMsg"), QStringLiteral("Merge log failed"),
                                               QString(), -1);
    IVYNProjectPrompt::current()->information(text);
}

void VYNProject::onAboutToSaveProject(bool &proceed)
{
    if (!hasSameCodePricingItem())
        return;
    if (IVYNProjectPrompt::current()->askYesNo(saveText("检测到含有代码重复条目，是否自动添加后缀以示区分？")))
        renameSameCodeRecord();
    else
        proceed = false;
}

bool VYNProject::hasSameCodePricingItem()
{
    QStringList codes;
    QMap<QString, QList<std::shared_ptr<IVYNRecord>>> repeats;
    return getRepeatPricingItemRecord(codes, repeats);
}

bool VYNProject::getRepeatPricingItemRecord(QStringList &codes,
                                            QMap<QString, QList<std::shared_ptr<IVYNRecord>>> &repeats)
{
    IVYNSQLiteModel *model = DatabaseModel();
    if (!model)
        return false;
    IVYNRecordList rows;
    if (IVYNTable *base = model->findTable(QStringLiteral("BasePricingItem")))
        rows += base->createRecordList(VYNSqlCondition(), false);
    if (IVYNTable *pricing = model->findTable(QStringLiteral("PricingItem")))
        rows += pricing->createRecordList(VYNSqlCondition(QStringLiteral("ItemFrom"), 2)
                                              & VYNSqlCondition(QStringLiteral("RefBasePricingItemID"), 0)
                                              & VYNSqlCondition(QStringLiteral("RefPricingItemID"), 0),
                                          false);
    QStringList duplicated;
    IVYNRecordList coded;
    for (const IVYNRecordPtr &row : qAsConst(rows)) {
        const QString code = row->asString(QStringLiteral("Code"));
        if (code.isEmpty())
            continue;
        if (codes.contains(code) && !duplicated.contains(code))
            duplicated.append(code);
        codes.append(code);
        coded.append(row);
    }
    if (duplicated.isEmpty())
        return false;
    for (const QString &code : qAsConst(duplicated)) {
        QList<std::shared_ptr<IVYNRecord>> sharing;
        for (int i = codes.indexOf(code); i >= 0; i = codes.indexOf(code, i + 1))
            sharing.append(coded.at(i));
        repeats.insert(code, sharing);
    }
    return true;
}

bool VYNProject::renameSameCodeRecord()
{
    QStringList codes;
    QMap<QString, QList<std::shared_ptr<IVYNRecord>>> repeats;
    if (!getRepeatPricingItemRecord(codes, repeats))
        return false;
    for (auto it = repeats.cbegin(); it != repeats.cend(); ++it) {
        int counter = 1;
        for (const IVYNRecordPtr &row : it.value()) {
            QString holder;
            if (!m_checkInOut || m_checkInOut->queryCheckOutState(SORModule, row->id(), holder) != CheckedOutBySelf)
                continue;
            QString code;
            do {
                code = it.key() + QStringLiteral("_%1").arg(counter++);
            } while (codes.contains(code));
            row->setAsString(QStringLiteral("Code"), code);
            codes.append(code);
        }
    }
    logCommand(QStringLiteral("rename repeat code"), nullptr);
    return true;
}

QString VYNProject::compositeFilePath(const QString &name, const QString &suffix, projectinfo::VYNProjectKind kind)
{
    const QString extension = kind == projectinfo::pkRateLibrary ? QStringLiteral(".PQV3") : QStringLiteral(".VYN3");
    QString base = name;
    base.replace(QRegularExpression(QStringLiteral("\\r\\n|\\n\\r|\\n|\\r")), QStringLiteral(" "));
    // The name becomes one file-name component.
    for (QChar bad : {QChar(u'/'), QChar(u'\\'), QChar(0)})
        base.replace(bad, QLatin1Char('_'));
    if (base.size() + extension.size() + suffix.size() > 150)
        base = base.left(qMax(0, 150 - extension.size() - suffix.size()));
    return base + suffix + extension;
}
