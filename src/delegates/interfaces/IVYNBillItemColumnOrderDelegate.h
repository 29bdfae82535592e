#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"

#include <QStringList>

// The bill item column order of each bill, one row of "BillItemColumnOrderUser"
// per column. Made and owned by the bill element delegate, not by the
// registry. An owner is the bill element the order belongs to; an index is a
// table position, -1 meaning the end.
class VYNBUSINESSDELEGATES_EXPORT IVYNBillItemColumnOrderDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNBillItemColumnOrderDelegate() = default;
    IVYNBillItemColumnOrderDelegate(const IVYNBillItemColumnOrderDelegate &) = default;
    IVYNBillItemColumnOrderDelegate(IVYNBillItemColumnOrderDelegate &&) = default;
    IVYNBillItemColumnOrderDelegate &operator=(const IVYNBillItemColumnOrderDelegate &) = default;
    IVYNBillItemColumnOrderDelegate &operator=(IVYNBillItemColumnOrderDelegate &&) = default;

    virtual IVYNRecordPtr insertColumn(const IVYNRecordPtr &owner, const QString &name, int index) = 0;
    // Null when the column is there already (it is moved to the index instead).
    virtual IVYNRecordPtr insertColumn(int ownerId, const QString &name, int index) = 0;
    virtual bool removeColumn(const IVYNRecordPtr &row) = 0;
    virtual bool moveColumn(const IVYNRecordPtr &owner, int fromIndex, int toIndex, bool after) = 0;
    virtual bool moveColumn(const IVYNRecordPtr &row, const IVYNRecordPtr &targetRow, bool after) = 0;
    virtual bool initColumnOrder(const IVYNRecordPtr &owner) = 0;
    virtual bool appendColumns(const IVYNRecordPtr &owner, const QStringList &names) = 0;
    virtual IVYNRecordList columnRecords(const IVYNRecordPtr &owner) = 0;
    virtual IVYNRecordList columnRecords(int ownerId) = 0;
    virtual QStringList defaultColumnNames() = 0;
    virtual QStringList columnNames(const IVYNRecordPtr &owner) = 0;
    virtual QStringList columnNames(int ownerId) = 0;
    virtual IVYNRecordPtr insertColumnBefore(const IVYNRecordPtr &element, const QString &name,
                                             const QString &beforeName) = 0;
    virtual IVYNRecordPtr insertElementColumn(const IVYNRecordPtr &element, const QString &name, int index) = 0;
    virtual bool removeColumn(const IVYNRecordPtr &element, const QString &name) = 0;
    virtual bool moveColumn(const IVYNRecordPtr &element, const QString &name, const QString &targetName,
                            bool after) = 0;
    virtual bool moveElementColumn(const IVYNRecordPtr &element, int fromIndex, int toIndex, bool after) = 0;
    virtual IVYNRecordList resetColumnOrder(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordList copyColumnOrder(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement) = 0;
    virtual bool clearColumnOrder(const IVYNRecordPtr &element) = 0;
};
