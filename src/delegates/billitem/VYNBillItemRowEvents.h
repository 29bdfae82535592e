#pragma once

#include "IVYNRecord.h"

#include <QString>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// What follows a row that was inserted, deleted or changed in the tables the
// bill item delegate observes: the parent of a bill item resets its totals or
// its rate, a changed quantity detail or breakdown line reprices its item, and
// the items under a heading follow the unit that its split item applies.
class VYNBillItemRowEvents
{
public:
    VYNBillItemRowEvents(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemRowEvents(const VYNBillItemRowEvents &) = delete;
    VYNBillItemRowEvents &operator=(const VYNBillItemRowEvents &) = delete;

    void afterBillItemInserted(const IVYNRecordPtr &item);
    void afterBillItemDeleted(const IVYNRecordPtr &item);
    // A quantity that names a take-off source is worked out again.
    void onQtyDetailChanged(const IVYNRecordPtr &detail);
    void onItemBreakdownChanged(const IVYNRecordPtr &line);
    void onItemBreakdownInserted(const IVYNRecordPtr &line);
    // The siblings a split item priced are re-priced while it still sits under its old parent.
    void applySplitItemUnit(const IVYNRecordPtr &item);

private:
    void recalcChildrenWithApplyUnit(const IVYNRecordPtr &parent);

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
    // The unit that the last breakdown total line seen applies.
    QString applyUnit;
};
