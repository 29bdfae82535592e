#pragma once

#include "VYNProjListSimpleModel.h"

// The newer flat project list, which also shows the plain project name.
class VYNCOREEX_EXPORT VYNProjListSimpleModelNew : public VYNProjListSimpleModel
{
    Q_OBJECT

public:
    VYNProjListSimpleModelNew(QObject *parent, VYNCWProjectList::TProjectsType projectsType);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
