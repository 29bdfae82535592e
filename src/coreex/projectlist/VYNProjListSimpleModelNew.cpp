#include "VYNProjListSimpleModelNew.h"

#include "VYNProjectInfo.h"

#include <QCoreApplication>

VYNProjListSimpleModelNew::VYNProjListSimpleModelNew(QObject *parent, VYNCWProjectList::TProjectsType projectsType)
    : VYNProjListSimpleModel(parent, projectsType)
{
}

QVariant VYNProjListSimpleModelNew::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole && index.isValid() && columnKey(index.column()) == QLatin1String("Name")) {
        if (const VYNProjectInfo *project = projectAt(index.row()))
            return project->name();
    }
    return VYNProjListSimpleModel::data(index, role);
}

QVariant VYNProjListSimpleModelNew::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::TextAlignmentRole)
            return section == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
        if (role == Qt::DisplayRole && columnKey(section) == QLatin1String("Name"))
            return QCoreApplication::translate("VYNProjectListFrame", "工程名称");
    }
    return VYNProjListSimpleModel::headerData(section, orientation, role);
}
