#pragma once

#include "IVYNRecord.h"

#include <memory>

class IVYNSQLiteModel;
class VYNBillData;
class VYNBillExpandColumnData;

// The expand columns of the project's bills by type, read through the column
// cache that follows "BEExpandColumn", and the copy of a bill's columns to
// another bill.
class VYNBillExpandColumns
{
public:
    VYNBillExpandColumns(IVYNSQLiteModel *model, VYNBillData *billData);
    VYNBillExpandColumns(const VYNBillExpandColumns &) = delete;
    VYNBillExpandColumns &operator=(const VYNBillExpandColumns &) = delete;
    ~VYNBillExpandColumns();

    // The columns of the bill element and type, in row order.
    IVYNRecordList columnsOf(int billId, int type) const;
    // Gives the target bill the source bill's columns, with their grid groups when
    // asked; false when that could not be done.
    bool copyExpandColumns(const IVYNRecordPtr &source, const IVYNRecordList &columns, const IVYNRecordPtr &target,
                           bool withGroups);

private:
    std::unique_ptr<VYNBillExpandColumnData> m_columnData;
};
