#include "VYNDataSourceModelSettings.h"

#include "VYNTableViewHeaderColumn.h"

VYNDataSourceModelSettings::VYNDataSourceModelSettings(QObject *parent)
    : QObject(parent)
{
}

int VYNDataSourceModelSettings::getColumnCount() const { return m_columns.size(); }
int VYNDataSourceModelSettings::size() const { return m_columns.size(); }

VYNTableViewHeaderColumn *VYNDataSourceModelSettings::getColumn(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns.at(index) : nullptr;
}

VYNTableViewHeaderColumn *VYNDataSourceModelSettings::at(int index) const { return getColumn(index); }

int VYNDataSourceModelSettings::getColumnType(int index) const
{
    VYNTableViewHeaderColumn *column = getColumn(index);
    return column ? column->getColumnType() : -1;
}

bool VYNDataSourceModelSettings::isNormalCol(int index) const { return getColumnType(index) == NormalCol; }
bool VYNDataSourceModelSettings::isExpandCol(int index) const { return getColumnType(index) == ExpandCol; }
bool VYNDataSourceModelSettings::isVirtualCol(int index) const { return getColumnType(index) == VirtualCol; }

VYNTableViewHeaderColumn *VYNDataSourceModelSettings::getColumnByName(const QString &fieldName) const
{
    for (VYNTableViewHeaderColumn *column : m_columns) {
        if (column && column->getFieldName() == fieldName)
            return column;
    }
    return nullptr;
}

int VYNDataSourceModelSettings::getIndexByOnlyName(const QString &onlyName) const
{
    // Grid styles rely on the last match winning.
    int found = -1;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i)->getOnlyName().compare(onlyName, Qt::CaseInsensitive) == 0)
            found = i;
    }
    return found;
}

bool VYNDataSourceModelSettings::hasColType(VYNTableViewColumnType type)
{
    return static_cast<const VYNDataSourceModelSettings *>(this)->hasColType(type);
}

bool VYNDataSourceModelSettings::hasColType(VYNTableViewColumnType type) const
{
    for (VYNTableViewHeaderColumn *column : m_columns) {
        if (column->getColumnType() == type)
            return true;
    }
    return false;
}

void VYNDataSourceModelSettings::addColum(VYNTableViewHeaderColumn *column, bool notify)
{
    insertColum(-1, column, notify);
}

void VYNDataSourceModelSettings::insertColum(int index, VYNTableViewHeaderColumn *column, bool notify)
{
    if (index == -1) {
        m_columns.append(column);
        index = m_columns.size() - 1;
    } else {
        m_columns.insert(index, column);
    }
    if (notify)
        emit insertColumnSignal(index, column);
}

void VYNDataSourceModelSettings::deleteColumn(int index)
{
    if (index < 0 || index >= m_columns.size())
        return;
    VYNTableViewHeaderColumn *column = m_columns.takeAt(index);
    emit deleteColumnSignal(index, column);
}

void VYNDataSourceModelSettings::deleteColumn(VYNTableViewHeaderColumn *column)
{
    const int index = m_columns.indexOf(column);
    if (index >= 0)
        deleteColumn(index);
}

bool VYNDataSourceModelSettings::moveColumn(int fromIndex, int toIndex, bool isNeedlog)
{
    const int count = m_columns.size();
    if (fromIndex < 0 || fromIndex >= count || toIndex < 0 || toIndex >= count)
        return false;
    m_columns.move(fromIndex, toIndex);
    emit moveColumnSignal(fromIndex, toIndex, isNeedlog);
    return true;
}

void VYNDataSourceModelSettings::clear()
{
    qDeleteAll(m_columns);
    m_columns.clear();
}
