#include "VYNPricingItemUpdateBatches.h"

#include "IVYNBillItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"

VYNPricingItemUpdateBatches::VYNPricingItemUpdateBatches(VYNPricingItemDelegatePrivate &d)
    : d(d)
{
}

int VYNPricingItemUpdateBatches::beginSuspendUpdates()
{
    return ++suspendUpdatesDepth;
}

int VYNPricingItemUpdateBatches::endSuspendUpdates()
{
    return --suspendUpdatesDepth;
}

bool VYNPricingItemUpdateBatches::isUpdateSuspended() const
{
    return suspendUpdatesDepth > 0;
}

void VYNPricingItemUpdateBatches::beginRateRefreshBatch()
{
    if (billItemUpdateDepth == 0) {
        pendingBillItems.clear();
        pendingBillItemIds.clear();
    }
    ++billItemUpdateDepth;
}

void VYNPricingItemUpdateBatches::endRateRefreshBatch()
{
    if (billItemUpdateDepth <= 0)
        return;
    if (--billItemUpdateDepth != 0)
        return;
    IVYNBillItemDelegate *bills = d.billItemDelegate();
    if (!bills)
        return;
    bills->beginAmountBatch();
    for (const IVYNRecordPtr &billItem : qAsConst(pendingBillItems))
        bills->clearVirtualColumnRates(billItem, false, true);
    bills->endAmountBatch();
}

bool VYNPricingItemUpdateBatches::isRateRefreshBatchOpen() const
{
    return billItemUpdateDepth >= 1;
}

void VYNPricingItemUpdateBatches::addPendingBillItem(const IVYNRecordPtr &billItem)
{
    if (pendingBillItemIds.contains(billItem->id()))
        return;
    pendingBillItemIds.insert(billItem->id());
    pendingBillItems.append(billItem);
}
