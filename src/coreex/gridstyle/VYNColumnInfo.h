#pragma once

#include "vyncoreex_global.h"

#include <QString>

class VYNCustomItem;

// How a grid column is bound to the data: a field, a virtual column, or an
// expand column generated from one record of a horizontal table.
class VYNCOREEX_EXPORT VYNColumnInfo
{
public:
    enum VYNColumnType { NormalColumn = 0, ExpandColumn = 1, VirtualColumn = 2 };

    VYNColumnInfo() = default;
    // Takes only the keys the item holds; the cross-table keys only for an expand column.
    explicit VYNColumnInfo(VYNCustomItem &item);

    // The name every list, map and file comparison finds the column by.
    QString onlyName() const;

    bool isNormalColumn() const;
    bool isExpandColumn() const;
    bool isVirtualColumn() const;

    int columnType() const;
    QString fieldName() const;
    int horzTablePrimaryKeyID() const;
    void setHorzTablePrimaryKeyID(int id);
    QString horzTableName() const;
    QString crossTableName() const;
    QString crossTablePointMasterTableFKName() const;
    QString crossTablePointHorzTableFKName() const;
    QString crossTableFieldName() const;
    QString groupTableName() const;
    QString groupDetailTableName() const;

private:
    int m_columnType = NormalColumn;
    QString m_fieldName;
    int m_horzTablePrimaryKeyID = -1;
    QString m_horzTableName;
    QString m_crossTableName;
    QString m_crossTablePointMasterTableFKName;
    QString m_crossTablePointHorzTableFKName;
    QString m_crossTableFieldName;
    QString m_groupTableName;
    QString m_groupDetailTableName;
};
