#pragma once

#include "VYNProjectListModelData.h"

#include <functional>

class VYNProjectGroupInfo;

// The rows of the grouped project list: group rows, separator rows between groups
// and, per listed project, a row chain of its contract projects, addenda and itself.
// Folded flags are kept by item and survive every rebuild.
class VYNCOREEX_EXPORT VYNProjListModelNormalData : public VYNProjectListModelData
{
public:
    VYNProjListModelNormalData();
    ~VYNProjListModelNormalData() override;

    void setProjectList(const QList<VYNProjectItemInfo *> &groups, int sortKey, int sortOrder);

    void clear() override;
    int rowCount() const override;
    VYNProjectInfo *projectAt(int row) const override;
    int rowOfProject(const QString &guid) const override;
    void sortByCreatedTime(int order) override;
    void sortByModifiedTime(int order) override;
    void sortByColumnText(int order, int columnKey) override;
    QList<VYNProjectItemInfo *> projectList(bool all) const override;
    void setRows(const QList<VYNProjectItemInfo *> &rows) override;
    void updateNeighbourGuid() override;

    VYNProjectItemInfo *itemAt(int row) const;
    int rowOfItem(VYNProjectItemInfo *item) const;
    QList<int> hiddenRows() const;
    void setHiddenRows(const QList<int> &rows);
    VYNProjectGroupInfo *groupOfProject(VYNProjectItemInfo *item) const;
    bool isFolded(VYNProjectItemInfo *item) const;
    void setFolded(VYNProjectItemInfo *item, bool folded);
    bool existsGroupName(const QString &name) const;

    VYNProjectInfo *addendumRoot(VYNProjectInfo *project) const;
    VYNProjectInfo *parentRoot(VYNProjectInfo *project) const;
    QList<VYNProjectItemInfo *> addendumFamily(VYNProjectItemInfo *item) const;
    QList<VYNProjectItemInfo *> parentFamily(VYNProjectItemInfo *item) const;
    QList<VYNProjectItemInfo *> rowChain(VYNProjectItemInfo *item) const;
    QList<VYNProjectItemInfo *> relatedRowChain(VYNProjectItemInfo *item) const;
    bool isAddendumFamilyHead(VYNProjectInfo *project) const;
    bool isParentFamilyHead(VYNProjectInfo *project) const;
    bool isRowChainHead(VYNProjectInfo *project) const;
    bool hasAddenda(VYNProjectInfo *project) const;
    bool hasChildProjects(VYNProjectInfo *project) const;

private:
    enum class Link { Addendum, Parent };

    VYNProjectInfo *root(VYNProjectInfo *project, Link link) const;
    VYNProjectInfo *linked(const VYNProjectItemInfo *item, Link link) const;
    // Newest member first, the first member last; members that do not link up are dropped.
    QList<VYNProjectItemInfo *> orderedFamily(const QList<VYNProjectItemInfo *> &family, Link link) const;
    QList<VYNProjectItemInfo *> orderedRowChain(const QList<VYNProjectItemInfo *> &chain) const;
    void sortByTimeAndLayOut(bool modified, int order);
    void emptyRows();
    // The group's heads: its projects that are no addendum, in the group's order.
    QList<VYNProjectItemInfo *> headsOf(VYNProjectGroupInfo *group) const;
    void layOutRows(const std::function<void(QList<VYNProjectItemInfo *> &)> &orderHeads);
    void appendChain(VYNProjectItemInfo *head, bool hideAll);
    VYNProjectItemInfo *newSeparator();

    QList<VYNProjectItemInfo *> m_topItems;
    QList<VYNProjectItemInfo *> m_rows;
    QList<VYNProjectItemInfo *> m_separators;
    QHash<VYNProjectGroupInfo *, QList<VYNProjectItemInfo *>> m_groupProjects;
    QHash<VYNProjectItemInfo *, VYNProjectGroupInfo *> m_projectGroups;
    QHash<VYNProjectItemInfo *, QList<VYNProjectItemInfo *>> m_addendumFamilies;
    QHash<VYNProjectItemInfo *, bool> m_foldedFlags;
    QList<int> m_hiddenRows;
    QHash<VYNProjectItemInfo *, QList<VYNProjectItemInfo *>> m_parentFamilies;
    QHash<VYNProjectItemInfo *, QList<VYNProjectItemInfo *>> m_rowChains;
};
