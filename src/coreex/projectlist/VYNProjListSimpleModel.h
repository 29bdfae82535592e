#pragma once

#include "VYNProjectListModelBase.h"

// The model of a flat list from which a project is picked: read-only project rows
// with the name and its state icons, the modification time and the last editor.
class VYNCOREEX_EXPORT VYNProjListSimpleModel : public VYNProjectListModelBase
{
    Q_OBJECT

public:
    VYNProjListSimpleModel(QObject *parent, VYNCWProjectList::TProjectsType projectsType);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    VYNProjectInfo *projectByGuid(const QString &guid) const override;
    VYNProjectInfo *projectAt(int row) const override;

private:
    // The open icon first, then the type icon.
    QString stateIcons(const VYNProjectInfo *project) const;
};
