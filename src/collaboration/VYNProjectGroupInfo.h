#pragma once

#include "vyncollaboration_global.h"

#include "VYNProjectItemInfo.h"

#include <QList>

class VYNProjectInfo;

// A group row of the project list. It lists items that its owner keeps alive;
// destroying or clearing a group never destroys a member.
class VYNCOLLABORATION_EXPORT VYNProjectGroupInfo : public VYNProjectItemInfo
{
public:
    enum GroupStatus : int { Expanded = 0, Collapsed = 1 };

    VYNProjectGroupInfo(int groupId, const QString &name, GroupStatus status, const QDateTime &createdTime,
                        VYNProjectItemInfoType type);
    VYNProjectGroupInfo(const VYNProjectGroupInfo &other) = default;
    VYNProjectGroupInfo &operator=(const VYNProjectGroupInfo &other) = default;
    ~VYNProjectGroupInfo() override;

    int getGroupId() const;
    void setGroupID(int groupId);
    GroupStatus getGroupStatus() const;
    void setGroupStatus(GroupStatus status);
    int getTotalCount() const;
    void setTotalCount(const int &count);
    int getVisibleCount() const;
    void setVisibleCount(const int &count);

    QList<VYNProjectItemInfo *> &getProjectInfoList();
    // One entry per member; null where the member is no project description.
    QList<VYNProjectInfo *> getProjectListInGroup() const;
    // The first project description with exactly that GUID.
    VYNProjectInfo *getProjectInfo(const QString &guid) const;
    void addProjectInfoToGroup(VYNProjectItemInfo *item);
    void addProjectInfoListToGroup(QList<VYNProjectItemInfo *> items);
    bool deleteProjectInfoFromGroup(const QString &guid);
    void clearProjectInfos();

private:
    int indexOfProject(const QString &guid) const;

    int m_groupId;
    GroupStatus m_groupStatus;
    int m_totalCount = 0;
    int m_visibleCount = 0;
    QList<VYNProjectItemInfo *> m_members;
};
