#include "VYNCWProjectList.h"

#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"

#include <QSet>

#include <memory>

VYNCWProjectList::VYNCWProjectList() = default;

VYNCWProjectList::~VYNCWProjectList()
{
    QWriteLocker locker(&m_lock);
    for (const QList<VYNProjectInfo *> &list : qAsConst(m_projects))
        qDeleteAll(list);
    m_projects.clear();
}

VYNCWProjectList::ProjectMap VYNCWProjectList::projectGroups(TProjectsType kind, bool withRateLibraries,
                                                             bool allVersions)
{
    QReadLocker locker(&m_lock);
    ProjectMap result;
    if (m_updateDepth != 0)
        return result;
    switch (kind) {
    case ptStdlib:
    case ptRateLibrary:
    case ptBQLibrary:
    case ptResourceLibrary: {
        const QString key = getProjectType(kind);
        result.insert(key, m_projects.value(key));
        break;
    }
    case ptProject: {
        QList<VYNProjectInfo *> projects;
        const QList<VYNProjectInfo *> all = m_projects.value(getProjectType(ptProject));
        if (allVersions) {
            projects = all;
        } else {
            for (VYNProjectInfo *info : all) {
                if (info->projectVersionType() != VYNProjectInfo::InternalVersion)
                    projects.append(info);
            }
        }
        if (withRateLibraries)
            projects.append(m_projects.value(getProjectType(ptRateLibrary)));
        projects.append(m_projects.value(getProjectType(ptStdlib)));
        result.insert(getProjectType(ptProject), projects);
        break;
    }
    }
    return result;
}

QString VYNCWProjectList::getProjectType(const TProjectsType &kind)
{
    switch (kind) {
    case ptProject:
        return QStringLiteral("Project");
    case ptStdlib:
        return QStringLiteral("Stdlib");
    case ptRateLibrary:
        return QStringLiteral("RateLibrary");
    case ptBQLibrary:
        return QStringLiteral("BQLibrary");
    case ptResourceLibrary:
        return QStringLiteral("ResourceLibrary");
    }
    return QString();
}

VYNProjectInfo *VYNCWProjectList::getAddendumSrcProjectByGuid(const QString &guid)
{
    const VYNProjectInfo *info = getProjectInfoByGUID(guid);
    if (!info)
        return nullptr;
    const QString addendumGuid = info->addendumGuid();
    const QList<VYNProjectInfo *> projects =
        projectGroups(ptProject, false, false).value(getProjectType(ptProject));
    for (VYNProjectInfo *project : projects) {
        if (project->guid() == addendumGuid)
            return project;
    }
    return nullptr;
}

void VYNCWProjectList::beginUpdate()
{
    ++m_updateDepth;
}

void VYNCWProjectList::endUpdate()
{
    --m_updateDepth;
}

bool VYNCWProjectList::isUpdating() const
{
    return m_updateDepth != 0;
}

QString VYNCWProjectList::genProjectGroupName()
{
    return QString();
}

bool VYNCWProjectList::newProjectGroup(VYNProjectItemInfo *&)
{
    return false;
}

bool VYNCWProjectList::removeProjectGroup(const int &)
{
    return false;
}

bool VYNCWProjectList::renameProjectGroup(const int &, const QString &)
{
    return false;
}

bool VYNCWProjectList::dragProjectToGroup(const QString &, const int &, const int &)
{
    return false;
}

VYNCWProjectList::ItemMap VYNCWProjectList::getGroupItemInfos(TProjectsType, bool, bool)
{
    return ItemMap();
}

VYNCWProjectList::ItemMap VYNCWProjectList::getGroupItemInfos()
{
    return ItemMap();
}

VYNProjectGroupInfo *VYNCWProjectList::getProjectGroupInfoByID(const QString &, int)
{
    return nullptr;
}

VYNProjectGroupInfo *VYNCWProjectList::getProjectGroupInfoByProject(const QString &, const QString &)
{
    return nullptr;
}

bool VYNCWProjectList::removeProject(const QString &guid)
{
    std::unique_ptr<VYNProjectInfo> removed;
    {
        QWriteLocker locker(&m_lock);
        for (auto it = m_projects.begin(); it != m_projects.end() && !removed; ++it) {
            QList<VYNProjectInfo *> &list = it.value();
            for (int i = 0; i < list.size(); ++i) {
                if (list.at(i)->guid() == guid) {
                    removed.reset(list.takeAt(i));
                    break;
                }
            }
        }
    }
    if (!removed)
        return false;
    // Outside the table lock: the back end's group lookup may take it itself.
    takeOutOfGroups(removed.get());
    return true;
}

void VYNCWProjectList::takeOutOfGroups(VYNProjectInfo *info)
{
    QList<VYNProjectItemInfo *> pending;
    const ItemMap groups = getGroupItemInfos();
    for (const QList<VYNProjectItemInfo *> &items : groups)
        pending.append(items);
    // Groups may list groups; a visited set ends any cycle.
    QSet<VYNProjectItemInfo *> visited;
    while (!pending.isEmpty()) {
        VYNProjectItemInfo *item = pending.takeFirst();
        if (!item || item->getProjectItemInfoType() != VYNProjectItemInfo::GroupItemType || visited.contains(item))
            continue;
        visited.insert(item);
        auto *group = dynamic_cast<VYNProjectGroupInfo *>(item);
        if (!group)
            continue;
        QList<VYNProjectItemInfo *> &members = group->getProjectInfoList();
        if (members.removeAll(info) > 0)
            group->setVisibleCount(members.size());
        pending.append(members);
    }
}

bool VYNCWProjectList::renameProject(const QString &oldName, const QString &newName, const QString &,
                                     double *statusCode)
{
    if (statusCode)
        *statusCode = 0.0;
    QWriteLocker locker(&m_lock);
    for (const QList<VYNProjectInfo *> &list : qAsConst(m_projects)) {
        for (VYNProjectInfo *info : list) {
            if (info->name() == oldName) {
                info->setName(newName);
                if (statusCode)
                    *statusCode = 1.0;
                return true;
            }
        }
    }
    return false;
}

bool VYNCWProjectList::existsProject(const QString &name)
{
    QReadLocker locker(&m_lock);
    for (const QList<VYNProjectInfo *> &list : qAsConst(m_projects)) {
        for (const VYNProjectInfo *info : list) {
            if (info->name() == name)
                return true;
        }
    }
    return false;
}

int VYNCWProjectList::existsTenderProject(const QString &, const QString &, QString &, QString &)
{
    return -1;
}

QList<VYNProjectInfo *> VYNCWProjectList::getSortedProjAddendumInfoLst(const QString &)
{
    return QList<VYNProjectInfo *>();
}

VYNProjectInfo *VYNCWProjectList::getProjInfoEx(const QString &)
{
    return nullptr;
}

QList<QString> VYNCWProjectList::onlineEditors(QString guid, bool)
{
    return onlineEditors(guid);
}

VYNProjectInfo *VYNCWProjectList::getProjectInfoByGUID(const QString &guid)
{
    QReadLocker locker(&m_lock);
    return findByGuid(guid);
}

VYNProjectInfo *VYNCWProjectList::getProjectInfo(const QString &guid, TProjectsType kind)
{
    QReadLocker locker(&m_lock);
    const auto kindList = m_projects.constFind(getProjectType(kind));
    if (kindList != m_projects.constEnd()) {
        for (VYNProjectInfo *info : kindList.value()) {
            if (info->guid() == guid)
                return info;
        }
    }
    return findByGuid(guid);
}

QList<VYNProjectInfo *> VYNCWProjectList::getInternalVersionProjects(const QString &, bool)
{
    return QList<VYNProjectInfo *>();
}

bool VYNCWProjectList::clearProject(const QString &guid)
{
    return removeProject(guid);
}

VYNProjectInfo *VYNCWProjectList::findByGuid(const QString &guid) const
{
    for (const QList<VYNProjectInfo *> &list : m_projects) {
        for (VYNProjectInfo *info : list) {
            if (info->guid() == guid)
                return info;
        }
    }
    return nullptr;
}
