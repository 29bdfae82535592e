#include "VYNGroupStyle.h"

#include "VYNColumnStyle.h"
#include "VYNCustomItem.h"

#include <algorithm>

VYNGroupStyle::VYNGroupStyle(VYNCustomItem &item)
{
    const QString type = QStringLiteral("GroupType");
    const QString status = QStringLiteral("GroupStatus");
    const QString color = QStringLiteral("GroupColor");
    if (item.contains(type))
        m_groupType = static_cast<VYNGroupType>(item.asInterger(type));
    if (item.contains(status))
        m_groupStatus = static_cast<VYNGroupStatus>(item.asInterger(status));
    if (item.contains(color))
        m_groupColor = item.asString(color);
}

int VYNGroupStyle::addMember(VYNColumnStyle *column)
{
    m_members.append(column);
    return m_members.count();
}

VYNColumnStyle *VYNGroupStyle::at(int index) const
{
    return m_members.value(index, nullptr);
}

void VYNGroupStyle::move(int from, int to)
{
    m_members.move(from, to);
}

int VYNGroupStyle::count() const { return m_members.count(); }
VYNColumnStyle *VYNGroupStyle::header() const { return m_header; }
void VYNGroupStyle::setHeader(VYNColumnStyle *header) { m_header = header; }
QString VYNGroupStyle::groupColor() const { return m_groupColor; }
void VYNGroupStyle::setGroupColor(const QString &color) { m_groupColor = color; }
VYNGroupStyle::VYNGroupStatus VYNGroupStyle::groupStatus() const { return m_groupStatus; }
void VYNGroupStyle::setGroupStatus(VYNGroupStatus status) { m_groupStatus = status; }
VYNGroupStyle::VYNGroupType VYNGroupStyle::groupType() const { return m_groupType; }
void VYNGroupStyle::setGroupType(VYNGroupType type) { m_groupType = type; }

bool VYNGroupStyle::isAllMemberHide() const
{
    return std::none_of(m_members.cbegin(), m_members.cend(),
                        [](const VYNColumnStyle *column) { return column->visible(); });
}
