#pragma once

#include "IVYNRecord.h"

#include <QString>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// What a change of a pricing item sets off: the calculated values that depend
// on the changed field are emptied, so that they are worked out again, and a
// changed mark-up is passed on.
class VYNPricingItemChangeCascade
{
public:
    VYNPricingItemChangeCascade(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    void onPricingItemFieldChanged(const IVYNRecordPtr &record, const QString &fieldName);
    void onPricingItemInserted(const IVYNRecordPtr &record);
    // A line's own item goes with the last line that used it.
    void onPricingItemDeleted(const IVYNRecordPtr &record);
    void onAdjustAmountChanged(const IVYNRecordPtr &record);
    void onProfitChanged(const IVYNRecordPtr &record, const QString &fieldName);
    void clearField(const IVYNRecordPtr &record, const QString &fieldName);
    // A row that refers to nothing and is no heading.
    bool isUnlinkedItem(const IVYNRecordPtr &record);
    // The fixed profit counts while the percentage is null.
    bool isFixProfitMode(const IVYNRecordPtr &record);

private:
    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};
