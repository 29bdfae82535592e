#include "VYNColumnStyle.h"

#include "VYNCustomItem.h"

VYNColumnStyle::VYNColumnStyle(VYNCustomItem &item)
    : m_columnInfo(new VYNColumnInfo(item))
{
    const QString visible = QStringLiteral("Visible");
    const QString width = QStringLiteral("Width");
    const QString groupID = QStringLiteral("GroupID");
    const QString groupHeader = QStringLiteral("GroupHeader");
    const QString color = QStringLiteral("Color");
    const QString font = QStringLiteral("Font");
    const QString sortOrder = QStringLiteral("SortOrder");
    if (item.contains(visible))
        m_visible = item.asBool(visible);
    if (item.contains(width))
        m_width = item.asInterger(width);
    if (item.contains(groupID))
        m_groupID = item.asInterger(groupID);
    if (item.contains(groupHeader))
        m_groupHeader = item.asBool(groupHeader);
    if (item.contains(color))
        m_color = item.asString(color);
    if (item.contains(font))
        m_font = item.asString(font);
    if (item.contains(sortOrder))
        m_sortOrder = item.asInterger(sortOrder);
}

VYNColumnStyle::~VYNColumnStyle()
{
    delete m_columnInfo;
}

bool VYNColumnStyle::visible() const { return m_visible; }
void VYNColumnStyle::setVisible(bool visible) { m_visible = visible; }
int VYNColumnStyle::width() const { return m_width; }
void VYNColumnStyle::setWidth(int width) { m_width = width; }
int VYNColumnStyle::groupID() const { return m_groupID; }
void VYNColumnStyle::setGroupID(int groupID) { m_groupID = groupID; }
bool VYNColumnStyle::groupHeader() const { return m_groupHeader; }
void VYNColumnStyle::setGroupHeader(bool groupHeader) { m_groupHeader = groupHeader; }
QString VYNColumnStyle::color() const { return m_color; }
int VYNColumnStyle::sortOrder() const { return m_sortOrder; }
void VYNColumnStyle::setSortOrder(int sortOrder) { m_sortOrder = sortOrder; }
QString VYNColumnStyle::mark() const { return m_mark; }
void VYNColumnStyle::setMark(const QString &mark) { m_mark = mark; }
bool VYNColumnStyle::needSave() const { return m_needSave; }
void VYNColumnStyle::setNeedSave(bool needSave) { m_needSave = needSave; }
bool VYNColumnStyle::isRealCol() const { return m_realCol; }
void VYNColumnStyle::setRealCol(bool realCol) { m_realCol = realCol; }
bool VYNColumnStyle::attachColumn() const { return m_attachColumn; }
void VYNColumnStyle::setAttachColumn(bool attachColumn) { m_attachColumn = attachColumn; }
VYNColumnInfo *VYNColumnStyle::columnInfo() const { return m_columnInfo; }

int VYNColumnStyle::columnType() const { return m_columnInfo->columnType(); }
QString VYNColumnStyle::fieldName() const { return m_columnInfo->fieldName(); }
QString VYNColumnStyle::horzTableName() const { return m_columnInfo->horzTableName(); }
int VYNColumnStyle::horzTablePrimaryKeyID() const { return m_columnInfo->horzTablePrimaryKeyID(); }
void VYNColumnStyle::setHorzTablePrimaryKeyID(int id) const { m_columnInfo->setHorzTablePrimaryKeyID(id); }
QString VYNColumnStyle::crossTableName() const { return m_columnInfo->crossTableName(); }
QString VYNColumnStyle::crossTablePointMasterTableFKName() const { return m_columnInfo->crossTablePointMasterTableFKName(); }
QString VYNColumnStyle::crossTablePointHorzTableFKName() const { return m_columnInfo->crossTablePointHorzTableFKName(); }
QString VYNColumnStyle::crossTableFieldName() const { return m_columnInfo->crossTableFieldName(); }
QString VYNColumnStyle::groupTableName() const { return m_columnInfo->groupTableName(); }
QString VYNColumnStyle::groupDetailTableName() const { return m_columnInfo->groupDetailTableName(); }
bool VYNColumnStyle::isNormalColumn() const { return m_columnInfo->isNormalColumn(); }
bool VYNColumnStyle::isExpandColumn() const { return m_columnInfo->isExpandColumn(); }
bool VYNColumnStyle::isVirtualColumn() const { return m_columnInfo->isVirtualColumn(); }
QString VYNColumnStyle::onlyName() const { return m_columnInfo->onlyName(); }

bool VYNColumnStyle::isInSameGroup(const VYNColumnStyle *other) const
{
    return other && other->groupID() != 0 && other->groupID() == m_groupID;
}
