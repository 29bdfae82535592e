#pragma once

#include "vyndbcontrol_global.h"

#include <QString>

// What a header column stands for: a field, or a cross-table value for one
// horizontal record.
class VYNDBCONTROL_EXPORT VYNHeaderColumnInfo
{
public:
    VYNHeaderColumnInfo(QString fieldName, QString displayName);
    VYNHeaderColumnInfo(QString fieldName, QString displayName, QString horzTableName, int horzTablePrimaryKeyID,
                        QString crossTableName, QString crossTablePointMasterTableFKName,
                        QString crossTablePointHorzTableFKName, QString crossTableFieldName, QString groupTableName,
                        int groupID);

    QString fieldName;
    QString displayName;
    QString horzTableName;
    int horzTablePrimaryKeyID = -1;
    QString crossTableName;
    QString crossTablePointMasterTableFKName;
    QString crossTablePointHorzTableFKName;
    QString crossTableFieldName;
    QString groupTableName;
    int groupID = 0;
};
