#include "VYNProjListModelSimpleData.h"

#include "VYNProjectInfo.h"

#include <QMap>
#include <QSet>

#include <algorithm>

void VYNProjListModelSimpleData::setProjectList(const QList<VYNProjectInfo *> &projects, int sortKey, int sortOrder)
{
    clear();
    QSet<QString> frontier;
    QHash<QString, VYNProjectInfo *> pending;
    for (VYNProjectInfo *project : projects) {
        if (!project || project->projectVersionType() == VYNProjectInfo::InternalVersion)
            continue;
        if (project->addendumGuid().isEmpty()) {
            m_versionChains.append({project});
            frontier.insert(project->guid());
        } else {
            pending.insert(project->addendumGuid(), project);
        }
        m_guidIndex.insert(project->guid(), project);
    }

    while (!frontier.isEmpty() && !pending.isEmpty()) {
        QStringList sources = frontier.values();
        std::sort(sources.begin(), sources.end());
        frontier.clear();
        for (const QString &source : qAsConst(sources)) {
            VYNProjectInfo *addendum = pending.take(source);
            if (!addendum)
                continue;
            for (QList<VYNProjectInfo *> &chain : m_versionChains) {
                const int at = std::find_if(chain.cbegin(), chain.cend(),
                                            [&source](const VYNProjectInfo *p) { return p->guid() == source; })
                               - chain.cbegin();
                if (at < chain.size()) {
                    chain.insert(at, addendum);
                    break;
                }
            }
            frontier.insert(addendum->guid());
        }
    }

    sortByKey(sortKey, sortOrder);
}

int VYNProjListModelSimpleData::rowCount() const
{
    return viewableProjects().size();
}

VYNProjectInfo *VYNProjListModelSimpleData::projectAt(int row) const
{
    return viewableProjects().value(row);
}

int VYNProjListModelSimpleData::rowOfProject(const QString &guid) const
{
    const QList<VYNProjectInfo *> rows = viewableProjects();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->guid() == guid)
            return i;
    }
    return -1;
}

QList<VYNProjectInfo *> VYNProjListModelSimpleData::viewableProjects() const
{
    QList<VYNProjectInfo *> rows;
    for (const QList<VYNProjectInfo *> &chain : m_versionChains) {
        for (VYNProjectInfo *project : chain) {
            if (isViewable(project->guid()))
                rows.append(project);
        }
    }
    return rows;
}
