#include "VYNColumnInfo.h"

#include "VYNCustomItem.h"

namespace {
void takeText(VYNCustomItem &item, const QString &key, QString &field)
{
    if (item.contains(key))
        field = item.asString(key);
}

void takeInt(VYNCustomItem &item, const QString &key, int &field)
{
    if (item.contains(key))
        field = item.asInterger(key);
}
} // namespace

VYNColumnInfo::VYNColumnInfo(VYNCustomItem &item)
{
    takeInt(item, QStringLiteral("ColumnType"), m_columnType);
    takeText(item, QStringLiteral("FieldName"), m_fieldName);
    if (m_columnType != ExpandColumn)
        return;
    takeInt(item, QStringLiteral("HorzTablePrimaryKeyID"), m_horzTablePrimaryKeyID);
    takeText(item, QStringLiteral("HorzTableName"), m_horzTableName);
    takeText(item, QStringLiteral("CrossTableName"), m_crossTableName);
    takeText(item, QStringLiteral("CrossTablePointMasterTableFKName"), m_crossTablePointMasterTableFKName);
    takeText(item, QStringLiteral("CrossTablePointHorzTableFKName"), m_crossTablePointHorzTableFKName);
    takeText(item, QStringLiteral("CrossTableFieldName"), m_crossTableFieldName);
    takeText(item, QStringLiteral("GroupTableName"), m_groupTableName);
    takeText(item, QStringLiteral("GroupDetailTableName"), m_groupDetailTableName);
}

QString VYNColumnInfo::onlyName() const
{
    switch (m_columnType) {
    case NormalColumn:
    case VirtualColumn:
        return m_fieldName;
    case ExpandColumn:
        return QStringLiteral("%1_%2_%3")
            .arg(m_crossTableName)
            .arg(m_horzTablePrimaryKeyID)
            .arg(m_crossTableFieldName);
    default:
        return QString();
    }
}

bool VYNColumnInfo::isNormalColumn() const { return m_columnType == NormalColumn; }
bool VYNColumnInfo::isExpandColumn() const { return m_columnType == ExpandColumn; }
bool VYNColumnInfo::isVirtualColumn() const { return m_columnType == VirtualColumn; }
int VYNColumnInfo::columnType() const { return m_columnType; }
QString VYNColumnInfo::fieldName() const { return m_fieldName; }
int VYNColumnInfo::horzTablePrimaryKeyID() const { return m_horzTablePrimaryKeyID; }
void VYNColumnInfo::setHorzTablePrimaryKeyID(int id) { m_horzTablePrimaryKeyID = id; }
QString VYNColumnInfo::horzTableName() const { return m_horzTableName; }
QString VYNColumnInfo::crossTableName() const { return m_crossTableName; }
QString VYNColumnInfo::crossTablePointMasterTableFKName() const { return m_crossTablePointMasterTableFKName; }
QString VYNColumnInfo::crossTablePointHorzTableFKName() const { return m_crossTablePointHorzTableFKName; }
QString VYNColumnInfo::crossTableFieldName() const { return m_crossTableFieldName; }
QString VYNColumnInfo::groupTableName() const { return m_groupTableName; }
QString VYNColumnInfo::groupDetailTableName() const { return m_groupDetailTableName; }
