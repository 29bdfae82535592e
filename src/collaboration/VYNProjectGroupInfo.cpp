#include "VYNProjectGroupInfo.h"

#include "VYNProjectInfo.h"

namespace {

VYNProjectInfo *asProject(VYNProjectItemInfo *item)
{
    if (!item || item->getProjectItemInfoType() != VYNProjectItemInfo::ProjectItemType)
        return nullptr;
    return dynamic_cast<VYNProjectInfo *>(item);
}

} // namespace

VYNProjectGroupInfo::VYNProjectGroupInfo(int groupId, const QString &name, GroupStatus status,
                                         const QDateTime &createdTime, VYNProjectItemInfoType type)
    : VYNProjectItemInfo(name, createdTime, type)
    , m_groupId(groupId)
    , m_groupStatus(status)
{
}

VYNProjectGroupInfo::~VYNProjectGroupInfo() = default;

int VYNProjectGroupInfo::getGroupId() const
{
    return m_groupId;
}

void VYNProjectGroupInfo::setGroupID(int groupId)
{
    m_groupId = groupId;
}

VYNProjectGroupInfo::GroupStatus VYNProjectGroupInfo::getGroupStatus() const
{
    return m_groupStatus;
}

void VYNProjectGroupInfo::setGroupStatus(GroupStatus status)
{
    m_groupStatus = status;
}

int VYNProjectGroupInfo::getTotalCount() const
{
    return m_totalCount;
}

void VYNProjectGroupInfo::setTotalCount(const int &count)
{
    m_totalCount = count;
}

int VYNProjectGroupInfo::getVisibleCount() const
{
    return m_visibleCount;
}

void VYNProjectGroupInfo::setVisibleCount(const int &count)
{
    m_visibleCount = count;
}

QList<VYNProjectItemInfo *> &VYNProjectGroupInfo::getProjectInfoList()
{
    return m_members;
}

QList<VYNProjectInfo *> VYNProjectGroupInfo::getProjectListInGroup() const
{
    QList<VYNProjectInfo *> projects;
    projects.reserve(m_members.size());
    for (VYNProjectItemInfo *item : m_members)
        projects.append(asProject(item));
    return projects;
}

VYNProjectInfo *VYNProjectGroupInfo::getProjectInfo(const QString &guid) const
{
    const int index = indexOfProject(guid);
    return index >= 0 ? asProject(m_members.at(index)) : nullptr;
}

void VYNProjectGroupInfo::addProjectInfoToGroup(VYNProjectItemInfo *item)
{
    if (!item)
        return;
    m_members.append(item);
    m_visibleCount = m_members.size();
}

void VYNProjectGroupInfo::addProjectInfoListToGroup(QList<VYNProjectItemInfo *> items)
{
    m_members.append(items);
}

bool VYNProjectGroupInfo::deleteProjectInfoFromGroup(const QString &guid)
{
    const int index = indexOfProject(guid);
    if (index < 0)
        return false;
    m_members.removeAt(index);
    m_visibleCount = m_members.size();
    return true;
}

void VYNProjectGroupInfo::clearProjectInfos()
{
    m_members.clear();
}

int VYNProjectGroupInfo::indexOfProject(const QString &guid) const
{
    for (int i = 0; i < m_members.size(); ++i) {
        const VYNProjectInfo *project = asProject(m_members.at(i));
        if (project && project->guid() == guid)
            return i;
    }
    return -1;
}
