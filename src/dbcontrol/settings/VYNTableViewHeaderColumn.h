#pragma once

#include "vyndbcontrol_global.h"

#include "VYNTableViewColumnType.h"

#include <QString>

class VYNHeaderColumnInfo;

// One grid column: a field, an expand column over a horizontal record, or a
// virtual column.
class VYNDBCONTROL_EXPORT VYNTableViewHeaderColumn
{
public:
    VYNTableViewHeaderColumn(QString fieldName, QString displayName, VYNTableViewColumnType type);
    VYNTableViewHeaderColumn(QString fieldName, QString displayName, QString horzTableName,
                             int horzTablePrimaryKeyID, QString crossTableName,
                             QString crossTablePointMasterTableFKName, QString crossTablePointHorzTableFKName,
                             QString crossTableFieldName, QString groupTableName, int groupID,
                             VYNTableViewColumnType type);
    VYNTableViewHeaderColumn(const VYNTableViewHeaderColumn &other);
    VYNTableViewHeaderColumn &operator=(const VYNTableViewHeaderColumn &other);
    ~VYNTableViewHeaderColumn();

    VYNTableViewColumnType getColumnType();
    bool isNormalCol();
    bool isExpandCol();
    bool isVirtualCol();

    QString getFieldName() const;
    QString getDisplayName();
    QString getHorzTableName();
    int getHorzTablePrimaryKeyID();
    QString getCrossTableName();
    QString getCrossTablePointMasterTableFKName();
    QString getCrossTablePointHorzTableFKName();
    QString getCrossTableFieldName();
    QString getGroupTableName();
    int getGroupID() const;

    void setDisplayName(const QString &displayName);
    void setGroupID(int groupID);

    QString getOnlyName();

    bool attachColumn();
    void setAttachColumn(bool attach);

    static bool isExpandcolOnlyName(QString onlyName);

protected:
    void initialize();

private:
    VYNTableViewColumnType m_type;
    VYNHeaderColumnInfo *m_info;
    bool m_attachColumn;
};
