#pragma once

#include "vyncoreex_global.h"

#include <QList>
#include <QString>

class VYNColumnStyle;
class VYNCustomItem;

// A foldable column group: its header column and members, which belong to the grid style.
class VYNCOREEX_EXPORT VYNGroupStyle
{
public:
    enum VYNGroupType { DefaultGroup = 0 };
    enum VYNGroupStatus { Expand = 0, Shrink = 1 };

    VYNGroupStyle() = default;
    explicit VYNGroupStyle(VYNCustomItem &item);

    // Returns the new member count.
    int addMember(VYNColumnStyle *column);
    // Null outside 0..count-1.
    VYNColumnStyle *at(int index) const;
    // Both must be valid member indices.
    void move(int from, int to);
    int count() const;

    VYNColumnStyle *header() const;
    void setHeader(VYNColumnStyle *header);
    QString groupColor() const;
    void setGroupColor(const QString &color);
    VYNGroupStatus groupStatus() const;
    void setGroupStatus(VYNGroupStatus status);
    VYNGroupType groupType() const;
    void setGroupType(VYNGroupType type);

    // Also true for a group without members.
    bool isAllMemberHide() const;

private:
    VYNGroupType m_groupType = DefaultGroup;
    VYNGroupStatus m_groupStatus = Shrink;
    QString m_groupColor;
    VYNColumnStyle *m_header = nullptr;
    QList<VYNColumnStyle *> m_members;
};
