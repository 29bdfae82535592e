#include "VYNProjListModelNormalData.h"

#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"

#include <QSet>

namespace {

const int s_contractProjectType = 5;

VYNProjectInfo *asProject(VYNProjectItemInfo *item)
{
    if (!item || item->getProjectItemInfoType() != VYNProjectItemInfo::ProjectItemType)
        return nullptr;
    return dynamic_cast<VYNProjectInfo *>(item);
}

const VYNProjectInfo *asProject(const VYNProjectItemInfo *item)
{
    return asProject(const_cast<VYNProjectItemInfo *>(item));
}

VYNProjectGroupInfo *asGroup(VYNProjectItemInfo *item)
{
    if (!item || item->getProjectItemInfoType() != VYNProjectItemInfo::GroupItemType)
        return nullptr;
    return dynamic_cast<VYNProjectGroupInfo *>(item);
}

bool isHeadOfFamily(VYNProjectInfo *project, const QList<VYNProjectItemInfo *> &family)
{
    return family.size() < 2 || family.first() == project;
}

} // namespace

VYNProjListModelNormalData::VYNProjListModelNormalData() = default;

VYNProjListModelNormalData::~VYNProjListModelNormalData()
{
    qDeleteAll(m_separators);
}

void VYNProjListModelNormalData::setProjectList(const QList<VYNProjectItemInfo *> &groups, int sortKey,
                                                int sortOrder)
{
    clear();
    for (VYNProjectItemInfo *item : groups) {
        VYNProjectGroupInfo *group = asGroup(item);
        if (!group)
            continue;
        QList<VYNProjectItemInfo *> projects;
        for (VYNProjectInfo *project : group->getProjectListInGroup()) {
            if (project && project->projectVersionType() != VYNProjectInfo::InternalVersion)
                projects.append(project);
        }
        m_groupProjects.insert(group, projects);
        const bool isDefault = group->getGroupId() == 0;
        if (!isDefault)
            m_topItems.append(group);

        for (VYNProjectItemInfo *item : qAsConst(projects)) {
            m_projectGroups.insert(item, group);
            m_guidIndex.insert(asProject(item)->guid(), asProject(item));
        }
        for (VYNProjectItemInfo *item : qAsConst(projects)) {
            VYNProjectInfo *project = asProject(item);
            const bool contract = project->projectType() == s_contractProjectType;
            if (project->addendumGuid().isEmpty() && !contract)
                m_addendumFamilies.insert(project, {project});
            if (project->parentProjectGuid().isEmpty() && !contract)
                m_parentFamilies.insert(project, {project});
            if (project->addendumGuid().isEmpty()
                && (!contract || project->parentProjectGuid().isEmpty() || !parentRoot(project))) {
                m_rowChains.insert(project, {project});
                if (isDefault)
                    m_topItems.append(project);
            }
        }
        for (VYNProjectItemInfo *item : qAsConst(projects)) {
            VYNProjectInfo *project = asProject(item);
            if (!project->addendumGuid().isEmpty()) {
                if (VYNProjectInfo *r = addendumRoot(project)) {
                    m_addendumFamilies[r].append(project);
                    m_rowChains[r].append(project);
                }
            }
            if (!project->parentProjectGuid().isEmpty()) {
                if (VYNProjectInfo *q = parentRoot(project)) {
                    m_parentFamilies[q].append(project);
                    VYNProjectInfo *r = addendumRoot(q);
                    m_rowChains[r ? r : q].append(project);
                }
            }
        }
    }

    for (auto it = m_addendumFamilies.begin(); it != m_addendumFamilies.end(); ++it)
        it.value() = orderedFamily(it.value(), Link::Addendum);
    for (auto it = m_parentFamilies.begin(); it != m_parentFamilies.end(); ++it)
        it.value() = orderedFamily(it.value(), Link::Parent);
    for (auto it = m_rowChains.begin(); it != m_rowChains.end(); ++it)
        it.value() = orderedRowChain(it.value());
    for (const auto *lists : {&m_addendumFamilies, &m_parentFamilies, &m_rowChains}) {
        for (const QList<VYNProjectItemInfo *> &list : *lists) {
            if (list.size() > 1 && !m_foldedFlags.contains(list.first()))
                m_foldedFlags.insert(list.first(), false);
        }
    }

    sortByKey(sortKey, sortOrder);
}

void VYNProjListModelNormalData::clear()
{
    VYNProjectListModelData::clear();
    emptyRows();
    m_topItems.clear();
    m_groupProjects.clear();
    m_projectGroups.clear();
    m_addendumFamilies.clear();
    m_parentFamilies.clear();
    m_rowChains.clear();
}

int VYNProjListModelNormalData::rowCount() const
{
    return m_rows.size();
}

VYNProjectInfo *VYNProjListModelNormalData::projectAt(int row) const
{
    return asProject(m_rows.value(row));
}

int VYNProjListModelNormalData::rowOfProject(const QString &guid) const
{
    VYNProjectInfo *project = m_guidIndex.value(guid);
    return project ? m_rows.indexOf(project) : -1;
}

void VYNProjListModelNormalData::sortByCreatedTime(int order)
{
    sortByTimeAndLayOut(false, order);
}

void VYNProjListModelNormalData::sortByModifiedTime(int order)
{
    sortByTimeAndLayOut(true, order);
}

void VYNProjListModelNormalData::sortByColumnText(int order, int columnKey)
{
    m_sortKey = columnKey;
    m_sortOrder = order;
    if (m_topItems.isEmpty())
        return;
    sortByText(m_topItems, columnKey, order, true);
    layOutRows([this, columnKey, order](QList<VYNProjectItemInfo *> &heads) {
        sortByText(heads, columnKey, order, false);
    });
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::projectList(bool all) const
{
    QList<VYNProjectItemInfo *> projects;
    if (!all) {
        for (VYNProjectItemInfo *item : m_rows) {
            if (asProject(item))
                projects.append(item);
        }
        return projects;
    }
    for (VYNProjectItemInfo *top : m_topItems) {
        if (VYNProjectGroupInfo *group = asGroup(top)) {
            QList<VYNProjectItemInfo *> heads = headsOf(group);
            sortByTime(heads, false, m_sortOrder);
            for (VYNProjectItemInfo *head : qAsConst(heads))
                projects.append(m_rowChains.value(head));
        } else {
            projects.append(m_rowChains.value(top));
        }
    }
    return projects;
}

void VYNProjListModelNormalData::setRows(const QList<VYNProjectItemInfo *> &rows)
{
    emptyRows();
    m_rows = rows;
}

void VYNProjListModelNormalData::updateNeighbourGuid()
{
    m_neighbourGuid.clear();
}

VYNProjectItemInfo *VYNProjListModelNormalData::itemAt(int row) const
{
    return m_rows.value(row);
}

int VYNProjListModelNormalData::rowOfItem(VYNProjectItemInfo *item) const
{
    return item ? m_rows.indexOf(item) : -1;
}

QList<int> VYNProjListModelNormalData::hiddenRows() const
{
    return m_hiddenRows;
}

void VYNProjListModelNormalData::setHiddenRows(const QList<int> &rows)
{
    m_hiddenRows = rows;
}

VYNProjectGroupInfo *VYNProjListModelNormalData::groupOfProject(VYNProjectItemInfo *item) const
{
    return m_projectGroups.value(item);
}

bool VYNProjListModelNormalData::isFolded(VYNProjectItemInfo *item) const
{
    return m_foldedFlags.value(item, false);
}

void VYNProjListModelNormalData::setFolded(VYNProjectItemInfo *item, bool folded)
{
    m_foldedFlags.insert(item, folded);
}

bool VYNProjListModelNormalData::existsGroupName(const QString &name) const
{
    for (auto it = m_groupProjects.cbegin(); it != m_groupProjects.cend(); ++it) {
        if (it.key()->name() == name)
            return true;
    }
    return false;
}

VYNProjectInfo *VYNProjListModelNormalData::addendumRoot(VYNProjectInfo *project) const
{
    return root(project, Link::Addendum);
}

VYNProjectInfo *VYNProjListModelNormalData::parentRoot(VYNProjectInfo *project) const
{
    return root(project, Link::Parent);
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::addendumFamily(VYNProjectItemInfo *item) const
{
    VYNProjectInfo *project = asProject(item);
    return project ? m_addendumFamilies.value(addendumRoot(project)) : QList<VYNProjectItemInfo *>();
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::parentFamily(VYNProjectItemInfo *item) const
{
    VYNProjectInfo *project = asProject(item);
    return project ? m_parentFamilies.value(parentRoot(project)) : QList<VYNProjectItemInfo *>();
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::rowChain(VYNProjectItemInfo *item) const
{
    VYNProjectInfo *project = asProject(item);
    if (!project)
        return {};
    if (project->parentProjectGuid().isEmpty())
        return m_rowChains.value(addendumRoot(project));
    VYNProjectInfo *parent = parentRoot(project);
    if (!parent)
        return m_rowChains.value(project);
    VYNProjectInfo *first = addendumRoot(parent);
    return m_rowChains.value(first ? first : parent);
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::relatedRowChain(VYNProjectItemInfo *item) const
{
    VYNProjectInfo *project = asProject(item);
    if (!project)
        return {};
    if (!project->parentProjectGuid().isEmpty()) {
        VYNProjectInfo *parent = parentRoot(project);
        if (!parent)
            return {};
        VYNProjectInfo *first = addendumRoot(parent);
        return m_rowChains.value(first ? first : parent);
    }
    if (!project->addendumGuid().isEmpty())
        return m_rowChains.value(addendumRoot(project));
    return {};
}

bool VYNProjListModelNormalData::isAddendumFamilyHead(VYNProjectInfo *project) const
{
    return project && isHeadOfFamily(project, m_addendumFamilies.value(addendumRoot(project)));
}

bool VYNProjListModelNormalData::isParentFamilyHead(VYNProjectInfo *project) const
{
    return project && isHeadOfFamily(project, m_parentFamilies.value(parentRoot(project)));
}

bool VYNProjListModelNormalData::isRowChainHead(VYNProjectInfo *project) const
{
    if (!project)
        return false;
    if (!project->parentProjectGuid().isEmpty())
        return isHeadOfFamily(project, rowChain(project));
    if (!project->addendumGuid().isEmpty())
        return isHeadOfFamily(project, m_rowChains.value(addendumRoot(project)));
    return true;
}

bool VYNProjListModelNormalData::hasAddenda(VYNProjectInfo *project) const
{
    return project && m_addendumFamilies.value(addendumRoot(project)).size() >= 2;
}

bool VYNProjListModelNormalData::hasChildProjects(VYNProjectInfo *project) const
{
    return project && m_parentFamilies.value(parentRoot(project)).size() >= 2;
}

VYNProjectInfo *VYNProjListModelNormalData::root(VYNProjectInfo *project, Link link) const
{
    // Links that run in a circle have no root; the visited set ends the walk.
    QSet<VYNProjectInfo *> visited;
    while (project) {
        const QString next = link == Link::Addendum ? project->addendumGuid() : project->parentProjectGuid();
        if (next.isEmpty())
            return project;
        if (visited.contains(project))
            return nullptr;
        visited.insert(project);
        project = m_guidIndex.value(next);
    }
    return nullptr;
}

VYNProjectInfo *VYNProjListModelNormalData::linked(const VYNProjectItemInfo *item, Link link) const
{
    const VYNProjectInfo *project = asProject(item);
    if (!project)
        return nullptr;
    return m_guidIndex.value(link == Link::Addendum ? project->addendumGuid() : project->parentProjectGuid());
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::orderedFamily(const QList<VYNProjectItemInfo *> &family,
                                                                     Link link) const
{
    if (family.size() < 2)
        return family;
    QList<VYNProjectItemInfo *> ordered{family.first()};
    QList<VYNProjectItemInfo *> rest = family.mid(1);
    bool moved = true;
    while (moved && !rest.isEmpty()) {
        moved = false;
        for (int i = 0; i < rest.size();) {
            if (linked(rest.at(i), link) == ordered.first()) {
                ordered.prepend(rest.takeAt(i));
                moved = true;
            } else {
                ++i;
            }
        }
    }
    return ordered;
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::orderedRowChain(const QList<VYNProjectItemInfo *> &chain) const
{
    if (chain.size() < 2)
        return chain;
    QList<VYNProjectItemInfo *> addenda{chain.first()};
    QList<VYNProjectItemInfo *> children;
    QList<VYNProjectItemInfo *> rest = chain.mid(1);
    bool moved = true;
    while (moved && !rest.isEmpty()) {
        moved = false;
        for (int i = 0; i < rest.size();) {
            if (linked(rest.at(i), Link::Addendum) == addenda.first()) {
                addenda.prepend(rest.takeAt(i));
                moved = true;
            } else if (!asProject(rest.at(i))->parentProjectGuid().isEmpty()) {
                children.prepend(rest.takeAt(i));
                moved = true;
            } else {
                ++i;
            }
        }
    }
    return children + addenda;
}

void VYNProjListModelNormalData::sortByTimeAndLayOut(bool modified, int order)
{
    m_sortKey = modified ? ModifiedTimeKey : CreatedTimeKey;
    m_sortOrder = order;
    if (m_topItems.isEmpty())
        return;
    sortByTime(m_topItems, modified, order);
    layOutRows([this, modified, order](QList<VYNProjectItemInfo *> &heads) { sortByTime(heads, modified, order); });
}

void VYNProjListModelNormalData::emptyRows()
{
    qDeleteAll(m_separators);
    m_separators.clear();
    m_rows.clear();
    m_hiddenRows.clear();
}

QList<VYNProjectItemInfo *> VYNProjListModelNormalData::headsOf(VYNProjectGroupInfo *group) const
{
    QList<VYNProjectItemInfo *> heads;
    for (VYNProjectItemInfo *item : group->getProjectInfoList()) {
        const VYNProjectInfo *project = asProject(item);
        if (project && project->addendumGuid().isEmpty())
            heads.append(item);
    }
    return heads;
}

void VYNProjListModelNormalData::layOutRows(const std::function<void(QList<VYNProjectItemInfo *> &)> &orderHeads)
{
    emptyRows();
    for (int i = 0; i < m_topItems.size(); ++i) {
        VYNProjectItemInfo *top = m_topItems.at(i);
        if (VYNProjectGroupInfo *group = asGroup(top)) {
            if (i > 0)
                m_rows.append(newSeparator());
            m_rows.append(group);
            QList<VYNProjectItemInfo *> heads = headsOf(group);
            orderHeads(heads);
            const bool closed = group->getGroupStatus() == VYNProjectGroupInfo::Collapsed;
            for (VYNProjectItemInfo *head : qAsConst(heads))
                appendChain(head, closed);
        } else {
            if (i > 0 && asGroup(m_topItems.at(i - 1)))
                m_rows.append(newSeparator());
            appendChain(top, false);
        }
    }
}

void VYNProjListModelNormalData::appendChain(VYNProjectItemInfo *head, bool hideAll)
{
    const QList<VYNProjectItemInfo *> chain = m_rowChains.value(head);
    const bool folded = chain.size() > 1 && m_foldedFlags.value(chain.first(), false);
    for (int i = 0; i < chain.size(); ++i) {
        if (hideAll || (folded && i > 0))
            m_hiddenRows.append(m_rows.size());
        m_rows.append(chain.at(i));
    }
}

VYNProjectItemInfo *VYNProjListModelNormalData::newSeparator()
{
    auto *separator = new VYNProjectItemInfo(QString(), QDateTime(), VYNProjectItemInfo::SpacerItemType);
    m_separators.append(separator);
    return separator;
}
