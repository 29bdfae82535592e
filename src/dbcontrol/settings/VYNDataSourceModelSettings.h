#pragma once

#include "vyndbcontrol_global.h"

#include "VYNTableViewColumnType.h"

#include <QList>
#include <QObject>

class VYNTableViewHeaderColumn;

// The ordered header columns of a record-bound grid; it owns the columns it holds.
class VYNDBCONTROL_EXPORT VYNDataSourceModelSettings : public QObject
{
    Q_OBJECT
public:
    explicit VYNDataSourceModelSettings(QObject *parent = nullptr);

    int getColumnCount() const;
    int size() const;
    VYNTableViewHeaderColumn *getColumn(int index) const;
    VYNTableViewHeaderColumn *at(int index) const;
    int getColumnType(int index) const;
    bool isNormalCol(int index) const;
    bool isExpandCol(int index) const;
    bool isVirtualCol(int index) const;
    VYNTableViewHeaderColumn *getColumnByName(const QString &fieldName) const;
    int getIndexByOnlyName(const QString &onlyName) const;
    bool hasColType(VYNTableViewColumnType type);
    bool hasColType(VYNTableViewColumnType type) const;

    virtual void addColum(VYNTableViewHeaderColumn *column, bool notify);
    virtual void insertColum(int index, VYNTableViewHeaderColumn *column, bool notify);

    void deleteColumn(int index);
    void deleteColumn(VYNTableViewHeaderColumn *column);
    bool moveColumn(int fromIndex, int toIndex, bool isNeedlog);
    void clear();

signals:
    void insertColumnSignal(int index, VYNTableViewHeaderColumn *column);
    void deleteColumnSignal(int index, VYNTableViewHeaderColumn *column);
    void updateColumnSignal(int index, VYNTableViewHeaderColumn *column);
    void moveColumnSignal(int fromIndex, int toIndex, bool isNeedlog = true);

protected:
    QList<VYNTableViewHeaderColumn *> m_columns;
};
