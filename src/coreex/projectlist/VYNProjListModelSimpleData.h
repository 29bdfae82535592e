#pragma once

#include "VYNProjectListModelData.h"

// The rows of a flat project list: every project whose amounts the user may view,
// each first version after its addenda, newest addendum first.
class VYNCOREEX_EXPORT VYNProjListModelSimpleData : public VYNProjectListModelData
{
public:
    void setProjectList(const QList<VYNProjectInfo *> &projects, int sortKey, int sortOrder);

    int rowCount() const override;
    VYNProjectInfo *projectAt(int row) const override;
    int rowOfProject(const QString &guid) const override;

private:
    // The viewable projects, chain after chain, asked afresh each time.
    QList<VYNProjectInfo *> viewableProjects() const;
};
