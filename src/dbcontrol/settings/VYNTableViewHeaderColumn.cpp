#include "VYNTableViewHeaderColumn.h"

#include "VYNHeaderColumnInfo.h"

VYNTableViewHeaderColumn::VYNTableViewHeaderColumn(QString fieldName, QString displayName,
                                                   VYNTableViewColumnType type)
    : m_type(type)
    , m_info(new VYNHeaderColumnInfo(std::move(fieldName), std::move(displayName)))
{
    initialize();
}

VYNTableViewHeaderColumn::VYNTableViewHeaderColumn(QString fieldName, QString displayName, QString horzTableName,
                                                   int horzTablePrimaryKeyID, QString crossTableName,
                                                   QString crossTablePointMasterTableFKName,
                                                   QString crossTablePointHorzTableFKName,
                                                   QString crossTableFieldName, QString groupTableName, int groupID,
                                                   VYNTableViewColumnType type)
    : m_type(type)
    , m_info(new VYNHeaderColumnInfo(std::move(fieldName), std::move(displayName), std::move(horzTableName),
                                     horzTablePrimaryKeyID, std::move(crossTableName),
                                     std::move(crossTablePointMasterTableFKName),
                                     std::move(crossTablePointHorzTableFKName), std::move(crossTableFieldName),
                                     std::move(groupTableName), groupID))
{
    initialize();
}

VYNTableViewHeaderColumn::VYNTableViewHeaderColumn(const VYNTableViewHeaderColumn &other)
    : m_type(other.m_type)
    , m_info(new VYNHeaderColumnInfo(*other.m_info))
    , m_attachColumn(other.m_attachColumn)
{
}

VYNTableViewHeaderColumn &VYNTableViewHeaderColumn::operator=(const VYNTableViewHeaderColumn &other)
{
    if (this != &other) {
        m_type = other.m_type;
        *m_info = *other.m_info;
        m_attachColumn = other.m_attachColumn;
    }
    return *this;
}

VYNTableViewHeaderColumn::~VYNTableViewHeaderColumn()
{
    delete m_info;
}

void VYNTableViewHeaderColumn::initialize()
{
    m_attachColumn = false;
}

VYNTableViewColumnType VYNTableViewHeaderColumn::getColumnType() { return m_type; }
bool VYNTableViewHeaderColumn::isNormalCol() { return m_type == NormalCol; }
bool VYNTableViewHeaderColumn::isExpandCol() { return m_type == ExpandCol; }
bool VYNTableViewHeaderColumn::isVirtualCol() { return m_type == VirtualCol; }

QString VYNTableViewHeaderColumn::getFieldName() const { return m_info->fieldName; }
QString VYNTableViewHeaderColumn::getDisplayName() { return m_info->displayName; }
QString VYNTableViewHeaderColumn::getHorzTableName() { return m_info->horzTableName; }
int VYNTableViewHeaderColumn::getHorzTablePrimaryKeyID() { return m_info->horzTablePrimaryKeyID; }
QString VYNTableViewHeaderColumn::getCrossTableName() { return m_info->crossTableName; }
QString VYNTableViewHeaderColumn::getCrossTablePointMasterTableFKName()
{
    return m_info->crossTablePointMasterTableFKName;
}
QString VYNTableViewHeaderColumn::getCrossTablePointHorzTableFKName() { return m_info->crossTablePointHorzTableFKName; }
QString VYNTableViewHeaderColumn::getCrossTableFieldName() { return m_info->crossTableFieldName; }
QString VYNTableViewHeaderColumn::getGroupTableName() { return m_info->groupTableName; }
int VYNTableViewHeaderColumn::getGroupID() const { return m_info->groupID; }

void VYNTableViewHeaderColumn::setDisplayName(const QString &displayName) { m_info->displayName = displayName; }
void VYNTableViewHeaderColumn::setGroupID(int groupID) { m_info->groupID = groupID; }

QString VYNTableViewHeaderColumn::getOnlyName()
{
    switch (m_type) {
    case NormalCol:
    case VirtualCol:
        return m_info->fieldName;
    case ExpandCol:
        return QStringLiteral("%1_%2_%3")
            .arg(m_info->crossTableName, QString::number(m_info->horzTablePrimaryKeyID),
                 m_info->crossTableFieldName);
    }
    return QString();
}

bool VYNTableViewHeaderColumn::attachColumn() { return m_attachColumn; }
void VYNTableViewHeaderColumn::setAttachColumn(bool attach) { m_attachColumn = attach; }

bool VYNTableViewHeaderColumn::isExpandcolOnlyName(QString onlyName)
{
    return onlyName.contains(QLatin1String("ExpandColumnDetail"), Qt::CaseSensitive);
}
