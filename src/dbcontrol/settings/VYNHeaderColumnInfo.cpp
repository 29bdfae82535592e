#include "VYNHeaderColumnInfo.h"

#include <utility>

VYNHeaderColumnInfo::VYNHeaderColumnInfo(QString fieldName, QString displayName)
    : fieldName(std::move(fieldName))
    , displayName(std::move(displayName))
{
}

VYNHeaderColumnInfo::VYNHeaderColumnInfo(QString fieldName, QString displayName, QString horzTableName,
                                         int horzTablePrimaryKeyID, QString crossTableName,
                                         QString crossTablePointMasterTableFKName,
                                         QString crossTablePointHorzTableFKName, QString crossTableFieldName,
                                         QString groupTableName, int groupID)
    : fieldName(std::move(fieldName))
    , displayName(std::move(displayName))
    , horzTableName(std::move(horzTableName))
    , horzTablePrimaryKeyID(horzTablePrimaryKeyID)
    , crossTableName(std::move(crossTableName))
    , crossTablePointMasterTableFKName(std::move(crossTablePointMasterTableFKName))
    , crossTablePointHorzTableFKName(std::move(crossTablePointHorzTableFKName))
    , crossTableFieldName(std::move(crossTableFieldName))
    , groupTableName(std::move(groupTableName))
    , groupID(groupID)
{
}
