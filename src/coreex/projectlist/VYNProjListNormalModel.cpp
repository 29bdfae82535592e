#include "VYNProjListNormalModel.h"

#include "VYNAppInfo.h"
#include "VYNFont.h"
#include "VYNMessageBox.h"
#include "VYNProjListModelNormalData.h"
#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"
#include "kvdcommon.h"
#include "vynstringutils.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPair>
#include <QRegularExpression>

namespace {

const char *const s_context = "VYNProjectListFrame";
const QString s_dateFormat = QStringLiteral("MMM d,yyyy hh:mm");

QString tr(const char *text)
{
    return QCoreApplication::translate(s_context, text);
}

bool isKey(const QString &key, const char *name, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return key.compare(QLatin1String(name), cs) == 0;
}

VYNProjectInfo *asProject(VYNProjectItemInfo *item)
{
    if (!item || item->getProjectItemInfoType() != VYNProjectItemInfo::ProjectItemType)
        return nullptr;
    return dynamic_cast<VYNProjectInfo *>(item);
}

VYNProjectGroupInfo *asGroup(VYNProjectItemInfo *item)
{
    if (!item || item->getProjectItemInfoType() != VYNProjectItemInfo::GroupItemType)
        return nullptr;
    return dynamic_cast<VYNProjectGroupInfo *>(item);
}

QString valueOrNull(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("(Null)") : value;
}

QPair<QString, QImage> bidStatus(int status)
{
    static const struct
    {
        const char *text;
        const char *picture;
    } s_statuses[] = {
        {"进行中", "running.png"},   {"中标", "won.png"},           {"未中标", "lost.png"},
        {"挂起", "pending.png"},     {"未回应", "not returned.png"}, {"拒绝投标", "decline.png"},
    };
    if (status < 0 || status >= int(sizeof(s_statuses) / sizeof(s_statuses[0])))
        return {QString(), QImage()};
    const QString folder = VYNAppInfo::getInstance()->appInfoData(aitImagePath);
    return {tr(s_statuses[status].text), QImage(folder + QLatin1String(s_statuses[status].picture))};
}

} // namespace

VYNProjListNormalModel::VYNProjListNormalModel(QObject *parent, VYNCWProjectList::TProjectsType projectsType)
    : VYNProjectListModelBase(parent, projectsType)
    , m_dateLocale(QLocale::c())
{
    m_data = new VYNProjListModelNormalData;
    reloadProjects(VYNProjectListModelData::CreatedTimeKey, 1);
}

QVariant VYNProjListNormalModel::data(const QModelIndex &index, int role) const
{
    VYNProjectItemInfo *item = itemAt(index);
    if (!item)
        return QVariant();
    if (item->getProjectItemInfoType() == VYNProjectItemInfo::SpacerItemType) {
        if (role == Qt::BackgroundRole)
            return QColor(240, 240, 240);
        if (role == RowLineRole)
            return false;
        return QVariant();
    }
    return projectOrGroupData(item, index, role);
}

bool VYNProjListNormalModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    // The editor belongs to the frame's view; without the frame there is none to close.
    VYNProjectGroupInfo *group = asGroup(itemAt(index));
    if (!group || index.column() != 0)
        return true;
    const QString name = value.toString().trimmed();
    if (name == group->name() || !checkGroupName(name))
        return true;
    if (!m_projectList || !m_projectList->renameProjectGroup(group->getGroupId(), name))
        VYNMessageBox::information(tr("Rename failed, because others are operating currently."));
    return true;
}

QVariant VYNProjListNormalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        const QString key = columnKey(section);
        if (key == QLatin1String("Amount") || key == QLatin1String("..."))
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return VYNProjectListModelBase::headerData(section, orientation, role);
}

Qt::ItemFlags VYNProjListNormalModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    VYNProjectItemInfo *item = itemAt(index);
    if (m_projectsType != VYNCWProjectList::ptProject || !item)
        return result;
    if (asGroup(item) && index.column() == 0)
        result |= Qt::ItemIsEditable;
    if (asProject(item))
        result |= Qt::ItemIsDragEnabled;
    return result | Qt::ItemIsDropEnabled;
}

VYNProjectInfo *VYNProjListNormalModel::projectByGuid(const QString &guid) const
{
    return store()->projectByGuid(guid);
}

VYNProjectInfo *VYNProjListNormalModel::projectAt(int row) const
{
    return store()->projectAt(row);
}

void VYNProjListNormalModel::reloadProjects(int sortKey, int sortOrder)
{
    m_groupItems = m_projectList ? m_projectList->getGroupItemInfos() : VYNCWProjectList::ItemMap();
    const QString type = VYNCWProjectList::getProjectType(m_projectsType);
    store()->setProjectList(type.isEmpty() ? QList<VYNProjectItemInfo *>() : m_groupItems.value(type), sortKey,
                            sortOrder);
    // Column filters come from the list frame, which is not part of this library yet.
    emit listChanged();
}

VYNProjectItemInfo *VYNProjListNormalModel::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? store()->itemAt(index.row()) : nullptr;
}

QModelIndex VYNProjListNormalModel::indexOfItem(VYNProjectItemInfo *item) const
{
    const int row = store()->rowOfItem(item);
    return row < 0 ? QModelIndex() : index(row, 0);
}

VYNProjectGroupInfo *VYNProjListNormalModel::groupAt(const QModelIndex &index) const
{
    VYNProjectItemInfo *item = itemAt(index);
    if (VYNProjectGroupInfo *group = asGroup(item))
        return group;
    return asProject(item) ? store()->groupOfProject(item) : nullptr;
}

QList<int> VYNProjListNormalModel::groupRows(const QModelIndex &index) const
{
    VYNProjectItemInfo *item = itemAt(index);
    if (!item)
        return {};
    VYNProjectGroupInfo *group = asGroup(item);
    if (!group && asProject(item))
        group = store()->groupOfProject(item);
    const int groupRow = store()->rowOfItem(group);
    if (!group || groupRow < 0)
        return {index.row()};
    QList<int> rows;
    for (int i = 0; i <= group->getProjectInfoList().size(); ++i)
        rows.append(groupRow + i);
    return rows;
}

QList<int> VYNProjListNormalModel::relatedRowChainRows(VYNProjectItemInfo *item) const
{
    QList<int> rows;
    for (VYNProjectItemInfo *member : store()->relatedRowChain(item))
        rows.append(store()->rowOfItem(member));
    return rows;
}

QList<VYNProjectItemInfo *> VYNProjListNormalModel::rowChain(VYNProjectItemInfo *item) const
{
    return store()->rowChain(item);
}

QList<int> VYNProjListNormalModel::hiddenRows() const
{
    return store()->hiddenRows();
}

void VYNProjListNormalModel::setHiddenRows(const QList<int> &rows)
{
    store()->setHiddenRows(rows);
}

bool VYNProjListNormalModel::isFolded(VYNProjectItemInfo *item) const
{
    return store()->isFolded(item);
}

void VYNProjListNormalModel::setFolded(VYNProjectItemInfo *item, bool folded)
{
    store()->setFolded(item, folded);
}

bool VYNProjListNormalModel::existsGroupName(const QString &name) const
{
    return store()->existsGroupName(name);
}

bool VYNProjListNormalModel::isAddendumFamilyHead(VYNProjectInfo *project) const
{
    return project && store()->isAddendumFamilyHead(project);
}

bool VYNProjListNormalModel::isParentFamilyHead(VYNProjectInfo *project) const
{
    return project && store()->isParentFamilyHead(project);
}

bool VYNProjListNormalModel::isRowChainHead(VYNProjectInfo *project) const
{
    return project && store()->isRowChainHead(project);
}

bool VYNProjListNormalModel::hasAddenda(VYNProjectInfo *project) const
{
    return project && store()->hasAddenda(project);
}

bool VYNProjListNormalModel::hasChildProjects(VYNProjectInfo *project) const
{
    return project && store()->hasChildProjects(project);
}

bool VYNProjListNormalModel::isHeadRow(const QModelIndex &index) const
{
    VYNProjectItemInfo *item = itemAt(index);
    if (asGroup(item))
        return true;
    VYNProjectInfo *project = asProject(item);
    return project && store()->isAddendumFamilyHead(project);
}

bool VYNProjListNormalModel::addendumSourceIndex(const QModelIndex &index, QModelIndex &source) const
{
    const VYNProjectInfo *project = asProject(itemAt(index));
    if (!project || project->addendumGuid().isEmpty())
        return false;
    source = indexOfGuid(project->addendumGuid());
    return source.isValid() && source != index;
}

bool VYNProjListNormalModel::parentProjectIndex(const QModelIndex &index, QModelIndex &parent) const
{
    VYNProjectInfo *project = asProject(itemAt(index));
    if (!project || project->parentProjectGuid().isEmpty() || !store()->parentRoot(project))
        return false;
    parent = indexOfGuid(project->parentProjectGuid());
    return parent != index;
}

VYNProjectInfo *VYNProjListNormalModel::childProjectOf(VYNProjectItemInfo *item) const
{
    const VYNProjectInfo *project = asProject(item);
    if (!project)
        return nullptr;
    VYNProjectInfo *child = nullptr;
    for (VYNProjectItemInfo *member : store()->parentFamily(item)) {
        VYNProjectInfo *candidate = asProject(member);
        if (candidate && candidate->parentProjectGuid() == project->guid())
            child = candidate;
    }
    return child;
}

bool VYNProjListNormalModel::checkGroupName(const QString &name) const
{
    QString refusal;
    if (name.isEmpty())
        refusal = tr("Project group name cannot be empty.");
    else if (name.length() >= 256)
        refusal = tr("The input length cannot exceed 255 characters.");
    else if (name.contains(QRegularExpression(QStringLiteral("[\\\\/:*?<>|\"\r\n\t]"))))
        refusal = tr("The following special characters cannot be included: \\ / : * ? \" < > | Enter Return and "
                     "Tab keys.");
    else if (existsGroupName(name))
        refusal = tr("This project group name already exists.");
    if (refusal.isEmpty())
        return true;
    VYNMessageBox::information(refusal, VYNMessageBox::InfoIcon);
    return false;
}

void VYNProjListNormalModel::setEditorWidget(QWidget *editor)
{
    m_editor = editor;
}

QList<VYNProjectItemInfo *> VYNProjListNormalModel::filterItems(const QList<VYNProjectItemInfo *> &items,
                                                                const ColumnFilters &filters)
{
    QList<VYNProjectItemInfo *> kept = items;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        const QString &key = it.key();
        for (int i = kept.size() - 1; i >= 0; --i) {
            const VYNProjectItemInfo *item = kept.at(i);
            QString value;
            if (isKey(key, "Status/Name", Qt::CaseInsensitive))
                value = item->name();
            else if (isKey(key, "projectCode", Qt::CaseInsensitive))
                value = valueOrNull(item->getProjInfo().code);
            else if (isKey(key, "superivior", Qt::CaseInsensitive))
                value = valueOrNull(item->getProjInfo().supervisor);
            else
                continue;
            if (!it.value().contains(value))
                kept.removeAt(i);
        }
    }
    return kept;
}

bool VYNProjListNormalModel::reloadResetsModel() const
{
    return false;
}

VYNProjListModelNormalData *VYNProjListNormalModel::store() const
{
    return static_cast<VYNProjListModelNormalData *>(m_data);
}

QVariant VYNProjListNormalModel::projectOrGroupData(VYNProjectItemInfo *item, const QModelIndex &index,
                                                    int role) const
{
    const QString key = columnKey(index.column());
    const bool nameColumn = isKey(key, "Status/Name", Qt::CaseInsensitive);
    const bool buttonColumn = isKey(key, "...");
    VYNProjectInfo *project = asProject(item);
    VYNProjectGroupInfo *group = asGroup(item);
    switch (role) {
    case Qt::DisplayRole:
        return displayData(item, key);
    case Qt::TextAlignmentRole:
        if (buttonColumn || isKey(key, "Amount"))
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Hover comes from the list frame, which is not part of this library yet.
        return QColor(255, 255, 255);
    case Qt::FontRole: {
        QFont font = VYNFont::defaultFont();
        if (buttonColumn) {
            font.setPixelSize(20);
            font.setBold(true);
        } else if (group && nameColumn) {
            font.setBold(true);
        }
        return font;
    }
    case Qt::ForegroundRole:
        if (nameColumn)
            return QColor(51, 51, 51);
        if (buttonColumn)
            return QColor(39, 169, 248, isHeadRow(index) ? 255 : 76);
        return QColor(136, 136, 136);
    case Qt::EditRole:
    case Qt::ToolTipRole:
    case NameRole:
    case PlainNameRole:
        return nameColumn ? QVariant(item->name()) : QVariant();
    case RowLineRole:
        return true;
    case GuidRole:
        if (!project)
            return QVariant();
        if (isKey(key, "BidStatus", Qt::CaseInsensitive))
            return QVariant::fromValue(bidStatus(project->bidStatus()));
        return project->guid();
    case ProjectStateRole:
        return project ? QVariant(project->projectState()) : QVariant();
    case StateIconsRole:
        if (!project)
            return QVariant();
        return nameColumn ? stateIcons(project) : QString();
    case ProjectGuidRole:
        return project ? QVariant(project->guid()) : QVariant();
    case GroupCountRole:
        if (!group)
            return QVariant();
        return tr(group->getTotalCount() > 1 ? "%1 projects    %2 visible" : "%1 project    %2 visible")
            .arg(group->getTotalCount())
            .arg(group->getVisibleCount());
    default:
        return QVariant();
    }
}

QVariant VYNProjListNormalModel::displayData(VYNProjectItemInfo *item, const QString &key) const
{
    const VYNProjectItemInfo::projectInformation info = item->getProjInfo();
    if (key == QLatin1String("DateCreated"))
        return formatDateTime(item->createdTime(), s_dateFormat);
    if (key == QLatin1String("PersonCreated"))
        return item->createUser().name();
    if (key == QLatin1String("DateModified"))
        return formatDateTime(item->modifiedTime(), s_dateFormat);
    if (key == QLatin1String("LaseEditedBy"))
        return item->lastEditor().name();
    if (key == QLatin1String("Amount")) {
        const VYNProjectInfo *project = asProject(item);
        if (project && m_data->isViewable(project->guid()))
            return project->amount();
        return QVariant();
    }
    if (key == QLatin1String("..."))
        return QStringLiteral("...");
    if (key == QLatin1String("CFA"))
        return sameValue(info.CFA, 0.0, 1e-12) ? QVariant() : QVariant(item->getProjItemInfoCFA());
    if (key == QLatin1String("GFA"))
        return sameValue(info.GFA, 0.0, 1e-12) ? QVariant() : QVariant(item->getProjItemInfoGFA());
    if (key == QLatin1String("projectCode"))
        return info.code;
    if (key == QLatin1String("typeDescription"))
        return info.typeDec;
    if (key == QLatin1String("superivior"))
        return info.supervisor;
    if (key == QLatin1String("owner"))
        return info.owner;
    if (key == QLatin1String("sector"))
        return info.sector;
    if (key == QLatin1String("revTime"))
        return info.revDate.date();
    if (key == QLatin1String("tenderTime"))
        return info.tenderDate.date();
    if (key == QLatin1String("projectArea"))
        return info.location;
    return QVariant();
}

QString VYNProjListNormalModel::stateIcons(const VYNProjectInfo *project) const
{
    const QString type = typeIcon(project);
    if (!isOpenProject(project->guid()))
        return type;
    if (type.isEmpty())
        return statusIcon(OpenIcon);
    return QStringLiteral("%1|%2").arg(type, statusIcon(OpenIcon));
}
