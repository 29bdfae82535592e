#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemColumnOrderDelegate.h"
#include "VYNProjectDelegate.h"

class IVYNBillElementDelegate;
class IVYNTable;

// The column order of each bill's bill item grid, one "BillItemColumnOrderUser"
// row per column, with the shipped default order in "BillItemColumnOrderDefault".
// Made and owned by the bill element delegate.
class VYNBUSINESSDELEGATES_EXPORT VYNBillItemColumnOrderDelegate : public virtual VYNProjectDelegate,
                                                                   public IVYNBillItemColumnOrderDelegate
{
public:
    VYNBillItemColumnOrderDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNBillItemColumnOrderDelegate() override;

    IVYNRecordPtr insertColumn(const IVYNRecordPtr &owner, const QString &name, int index) override;
    IVYNRecordPtr insertColumn(int ownerId, const QString &name, int index) override;
    bool removeColumn(const IVYNRecordPtr &row) override;
    bool moveColumn(const IVYNRecordPtr &owner, int fromIndex, int toIndex, bool after) override;
    bool moveColumn(const IVYNRecordPtr &row, const IVYNRecordPtr &targetRow, bool after) override;
    bool initColumnOrder(const IVYNRecordPtr &owner) override;
    bool appendColumns(const IVYNRecordPtr &owner, const QStringList &names) override;
    IVYNRecordList columnRecords(const IVYNRecordPtr &owner) override;
    IVYNRecordList columnRecords(int ownerId) override;
    QStringList defaultColumnNames() override;
    QStringList columnNames(const IVYNRecordPtr &owner) override;
    QStringList columnNames(int ownerId) override;
    IVYNRecordPtr insertColumnBefore(const IVYNRecordPtr &element, const QString &name,
                                     const QString &beforeName) override;
    IVYNRecordPtr insertElementColumn(const IVYNRecordPtr &element, const QString &name, int index) override;
    bool removeColumn(const IVYNRecordPtr &element, const QString &name) override;
    bool moveColumn(const IVYNRecordPtr &element, const QString &name, const QString &targetName,
                    bool after) override;
    bool moveElementColumn(const IVYNRecordPtr &element, int fromIndex, int toIndex, bool after) override;
    IVYNRecordList resetColumnOrder(const IVYNRecordPtr &element) override;
    IVYNRecordList copyColumnOrder(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement) override;
    bool clearColumnOrder(const IVYNRecordPtr &element) override;

private:
    IVYNBillElementDelegate *elements() const;
    // The element itself for the root, else the bill above it.
    IVYNRecordPtr orderOwner(const IVYNRecordPtr &element) const;
    IVYNRecordPtr billOf(const IVYNRecordPtr &element) const;
    IVYNRecordPtr findColumnRecord(const IVYNRecordPtr &element, const QString &name) const;
    IVYNRecordPtr findColumnRecord(int ownerId, const QString &name) const;
    IVYNRecordPtr findOwnerColumn(int ownerId, const QString &name) const;

    IVYNTable *m_userTable;
    IVYNTable *m_defaultTable;
};
