#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemDelegate.h"

// The summary items of bill element summary pages ("BillItemSummary") and
// their expand-column values ("BSExpandColumnDetail"). Delegate id 3.
class VYNBUSINESSDELEGATES_EXPORT IVYNSummaryIemDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNSummaryIemDelegate() = default;
    IVYNSummaryIemDelegate(const IVYNSummaryIemDelegate &) = default;
    IVYNSummaryIemDelegate &operator=(const IVYNSummaryIemDelegate &) = default;

    // Writes a cell; an expand-column value row made on the way is stored back into the cell.
    virtual bool setFieldData(IVYNBillItemDelegate::VYNBillItemFieldData &data, const QString &text) = 0;
    virtual bool setFieldText(IVYNFieldPtr field, const QString &text) = 0;
    virtual IVYNRecordPtr addExpandColumnDetail(const IVYNRecordPtr &expandColumn, int summaryItemId) = 0;
    virtual IVYNRecordPtr expandColumnDetail(const IVYNRecordPtr &record, int expandColumnId) = 0;
    // The surviving master, or null.
    virtual IVYNRecordPtr mergeSummaryItems(const IVYNRecordList &items) = 0;
    virtual bool splitDescriptionLines(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordList masterSummaryItems(const IVYNRecordList &items) = 0;
    virtual IVYNRecordList expandColumnDetails(const IVYNRecordPtr &item) = 0;
};
