#include "VYNProjectListModelBase.h"

#include "IVYNProject.h"
#include "VYNAppController.h"
#include "VYNCollaborator.h"
#include "VYNProjListModelSimpleData.h"
#include "VYNProjectInfo.h"
#include "VYNProjectListModelData.h"
#include "VYNUIResource.h"

#include <QCoreApplication>

namespace {

const char *const s_context = "VYNProjectListFrame";

struct HeaderText
{
    const char *key;
    const char *text;
};

const HeaderText s_headerTexts[] = {
    {"Status/Name", "状态/工程名称"},
    {"BidStatus", "工程状态"},
    {"DateCreated", "创建日期"},
    {"PersonCreated", "创始人"},
    {"DateModified", "修改日期"},
    {"LaseEditedBy", "最后一次编辑者"},
    {"Amount", "工程金额"},
    {"...", "设置"},
    {"CFA", "CFA"},
    {"GFA", "GFA"},
    {"projectCode", "Project No."},
    {"typeDescription", "Type"},
    {"superivior", "Supervisor"},
    {"owner", "Owner"},
    {"sector", "Sector"},
    {"revTime", "Date Received"},
    {"tenderTime", "Tender Date"},
    {"projectArea", "Location"},
};

} // namespace

VYNProjectListModelBase::VYNProjectListModelBase(QObject *parent, VYNCWProjectList::TProjectsType projectsType)
    : QAbstractTableModel(parent)
    , m_projectsType(projectsType)
    , m_projectList(VYNCollaborator::getInstance()->projectListManager())
{
    if (m_projectList) {
        connect(m_projectList, &VYNCWProjectList::changed, this, &VYNProjectListModelBase::onVYNProjectListChanged);
        connect(m_projectList, &VYNCWProjectList::beginChanged, this, &VYNProjectListModelBase::onBeginChanged);
        connect(m_projectList, &VYNCWProjectList::projectPermissionRemoved, this,
                &VYNProjectListModelBase::onProjectPermRemoved);
        connect(m_projectList, &VYNCWProjectList::projectRemoved, this, &VYNProjectListModelBase::onProjectRemoved);
        connect(m_projectList, &VYNCWProjectList::projectClosed, this, &VYNProjectListModelBase::onProjectClosed);
        connect(m_projectList, &VYNCWProjectList::projectOrPermNew, this,
                [this](const QString &guid, bool createByUser) { onProjectOrPermissionNew(guid, createByUser); });
    }
    const QString folder = VYNUIResource::getAppAbsPath();
    m_statusIcons.insert(OpenIcon, folder + QStringLiteral("/images/state_open.png"));
    m_statusIcons.insert(PublishIcon, folder + QStringLiteral("/images/projectFrame/publish.png"));
    m_statusIcons.insert(BQLibraryIcon, folder + QStringLiteral("/images/projectFrame/vynd.png"));
    m_statusIcons.insert(PostContractIcon, folder + QStringLiteral("/images/projectFrame/post_contract.png"));
}

VYNProjectListModelBase::~VYNProjectListModelBase()
{
    delete m_data;
}

// A table: rows and columns hang only under the root, or views would take every cell for a parent.
int VYNProjectListModelBase::rowCount(const QModelIndex &parent) const
{
    return m_data && !parent.isValid() ? m_data->rowCount() : 0;
}

int VYNProjectListModelBase::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant VYNProjectListModelBase::data(const QModelIndex &, int) const
{
    return QVariant();
}

QVariant VYNProjectListModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    const QString key = columnKey(section);
    switch (role) {
    case Qt::EditRole:
        return section >= 0 && section < columnCount() ? QVariant(key) : QVariant();
    case Qt::TextAlignmentRole:
        return key == QLatin1String("Status/Name") ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) : QVariant();
    case Qt::DisplayRole:
        for (const HeaderText &header : s_headerTexts) {
            if (key == QLatin1String(header.key))
                return QCoreApplication::translate(s_context, header.text);
        }
        return QVariant();
    default:
        return QVariant();
    }
}

bool VYNProjectListModelBase::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                            int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || m_columns.contains(section))
        return false;
    beginResetModel();
    m_columns.insert(section, QVariant(value.toString()));
    endResetModel();
    return true;
}

void VYNProjectListModelBase::sort(int column, Qt::SortOrder order)
{
    const QString key = columnKey(column);
    if (!m_data
        || (key != QLatin1String("DateCreated") && key != QLatin1String("DateModified")
            && key != QLatin1String("Status/Name") && key != QLatin1String("projectCode")))
        return;
    beginResetModel();
    if (key == QLatin1String("DateCreated"))
        m_data->sortByCreatedTime(order);
    else if (key == QLatin1String("DateModified"))
        m_data->sortByModifiedTime(order);
    else if (key == QLatin1String("Status/Name"))
        m_data->sortByColumnText(order, VYNProjectListModelData::NameKey);
    else
        m_data->sortByColumnText(order, VYNProjectListModelData::CodeKey);
    emit sortBy(key, order);
    endResetModel();
}

int VYNProjectListModelBase::rowOfProject(const QString &guid) const
{
    return m_data ? m_data->rowOfProject(guid) : -1;
}

void VYNProjectListModelBase::reloadProjects(int sortKey, int sortOrder)
{
    beginResetModel();
    QList<VYNProjectInfo *> projects;
    if (m_projectList) {
        const VYNCWProjectList::ProjectMap groups = m_projectList->projectGroups(m_projectsType, false, false);
        if (!groups.isEmpty())
            projects = groups.first();
    }
    if (auto *store = dynamic_cast<VYNProjListModelSimpleData *>(m_data))
        store->setProjectList(projects, sortKey, sortOrder);
    emit listChanged();
    endResetModel();
}

VYNCWProjectList::TProjectsType VYNProjectListModelBase::projectsType() const
{
    return m_projectsType;
}

void VYNProjectListModelBase::setProjectsType(const VYNCWProjectList::TProjectsType &projectsType)
{
    m_projectsType = projectsType;
}

void VYNProjectListModelBase::setCurrentGuid(const QString &guid, bool reset)
{
    if (reset)
        beginResetModel();
    if (m_data)
        m_data->setCurrentGuid(guid);
    if (reset)
        endResetModel();
}

QString VYNProjectListModelBase::currentGuid() const
{
    return m_data ? m_data->currentGuid() : QString();
}

QString VYNProjectListModelBase::currentProjectName() const
{
    return m_data ? m_data->currentProjectName() : QString();
}

int VYNProjectListModelBase::versionCount(VYNProjectInfo *project) const
{
    return m_data ? m_data->versionCount(project) : 0;
}

QString VYNProjectListModelBase::projectName(const QString &guid) const
{
    const VYNProjectInfo *project = projectByGuid(guid);
    return project ? project->name() : QString();
}

void VYNProjectListModelBase::setListShown(bool shown)
{
    beginResetModel();
    m_listShown = shown;
    endResetModel();
}

QModelIndex VYNProjectListModelBase::indexOfGuid(const QString &guid) const
{
    const int row = rowOfProject(guid);
    return row < 0 ? QModelIndex() : index(row, 0);
}

QString VYNProjectListModelBase::columnKey(int section) const
{
    return m_columns.value(section).toString();
}

int VYNProjectListModelBase::columnOfKey(const QString &key) const
{
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        if (it.value().toString().compare(key, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return -1;
}

QList<VYNProjectItemInfo *> VYNProjectListModelBase::projectList(bool all) const
{
    return m_data ? m_data->projectList(all) : QList<VYNProjectItemInfo *>();
}

void VYNProjectListModelBase::setRows(const QList<VYNProjectItemInfo *> &items)
{
    beginResetModel();
    if (m_data)
        m_data->setRows(items);
    emit listChanged();
    endResetModel();
}

void VYNProjectListModelBase::beginResetList()
{
    beginResetModel();
}

void VYNProjectListModelBase::endResetList()
{
    endResetModel();
}

void VYNProjectListModelBase::onBeginChanged()
{
    if (!m_data)
        return;
    // Views must see the rebuilt rows, so a reload that does not reset is wrapped in one.
    const bool wrap = !reloadResetsModel();
    if (wrap)
        beginResetModel();
    reloadProjects(m_data->sortKey(), m_data->sortOrder());
    if (wrap)
        endResetModel();
}

void VYNProjectListModelBase::onVYNProjectListChanged()
{
    const QString guid = currentGuid();
    setCurrentGuid(guid, true);
    emit upadateGuidSignal(guid);
    emit listChanged();
}

void VYNProjectListModelBase::onProjectRemoved(const QString &projectGUID)
{
    emit removeProjectSignal(projectGUID);
    moveSelectionFrom(projectGUID);
}

void VYNProjectListModelBase::onProjectPermRemoved(const QString &projectGUID)
{
    emit removeProjectPermSignal(projectGUID);
    moveSelectionFrom(projectGUID);
}

void VYNProjectListModelBase::onProjectClosed()
{
}

void VYNProjectListModelBase::onProjectOrPermissionNew(const QString &projectGUID, const bool &createByUser)
{
    if (!createByUser)
        return;
    setCurrentGuid(projectGUID, true);
    emit upadateGuidSignal(projectGUID);
}

bool VYNProjectListModelBase::reloadResetsModel() const
{
    return true;
}

QString VYNProjectListModelBase::statusIcon(int key) const
{
    return m_statusIcons.value(key);
}

bool VYNProjectListModelBase::isOpenProject(const QString &guid)
{
    IVYNProject *current = VYNAppController::getInstance()->getCurrProject();
    if (!current)
        return false;
    if (current->projectGUID() == guid)
        return true;
    return current->isInternalVersionProject()
           && qApp->property("LastParentProjectGuid").toString() == guid;
}

QString VYNProjectListModelBase::typeIcon(const VYNProjectInfo *project) const
{
    if (project->projectType() == 3)
        return statusIcon(BQLibraryIcon);
    if (project->projectType() == 5)
        return statusIcon(PostContractIcon);
    if (project->projectState() == 1)
        return statusIcon(PublishIcon);
    return QString();
}

void VYNProjectListModelBase::moveSelectionFrom(const QString &guid)
{
    if (!m_data || m_data->currentGuid().compare(guid, Qt::CaseInsensitive) != 0)
        return;
    setCurrentGuid(m_data->neighbourGuid(), false);
    emit selectGuidSignal(m_data->currentGuid());
}
