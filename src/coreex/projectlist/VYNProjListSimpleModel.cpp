#include "VYNProjListSimpleModel.h"

#include "VYNFont.h"
#include "VYNProjListModelSimpleData.h"
#include "VYNProjectInfo.h"
#include "vynstringutils.h"

#include <QColor>

VYNProjListSimpleModel::VYNProjListSimpleModel(QObject *parent, VYNCWProjectList::TProjectsType projectsType)
    : VYNProjectListModelBase(parent, projectsType)
{
    m_data = new VYNProjListModelSimpleData;
    reloadProjects(VYNProjectListModelData::CreatedTimeKey, 1);
}

QVariant VYNProjListSimpleModel::data(const QModelIndex &index, int role) const
{
    const VYNProjectInfo *project = index.isValid() ? projectAt(index.row()) : nullptr;
    if (!project)
        return QVariant();
    const QString key = columnKey(index.column());
    const bool nameColumn = key.compare(QLatin1String("Status/Name"), Qt::CaseInsensitive) == 0;
    switch (role) {
    case Qt::DisplayRole:
        if (key.compare(QLatin1String("DateModified"), Qt::CaseInsensitive) == 0)
            return formatDateTime(project->modifiedTime(), QStringLiteral("MMM d,yyyy hh:mm"));
        if (key.compare(QLatin1String("LaseEditedBy"), Qt::CaseInsensitive) == 0)
            return project->lastEditor().name();
        return QVariant();
    case Qt::FontRole:
        return QFont(VYNFont::defaultFont());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QColor(255, 255, 255);
    case Qt::ForegroundRole:
        return QColor(91, 91, 91);
    case GuidRole:
        return project->guid();
    case NameRole:
    case PlainNameRole:
        return nameColumn ? QVariant(project->name()) : QVariant();
    case RowLineRole:
        return true;
    case StateIconsRole:
        return nameColumn ? stateIcons(project) : QString();
    default:
        return QVariant();
    }
}

QVariant VYNProjListSimpleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return VYNProjectListModelBase::headerData(section, orientation, role);
}

VYNProjectInfo *VYNProjListSimpleModel::projectByGuid(const QString &guid) const
{
    return m_data->projectByGuid(guid);
}

VYNProjectInfo *VYNProjListSimpleModel::projectAt(int row) const
{
    return m_data->projectAt(row);
}

QString VYNProjListSimpleModel::stateIcons(const VYNProjectInfo *project) const
{
    QString icons = isOpenProject(project->guid()) ? statusIcon(OpenIcon) : QString();
    const QString type = typeIcon(project);
    if (type.isEmpty())
        return icons;
    return icons.isEmpty() ? type : QStringLiteral("%1|%2").arg(icons, type);
}
