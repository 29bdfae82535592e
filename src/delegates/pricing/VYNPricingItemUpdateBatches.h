#pragma once

#include "IVYNRecord.h"

#include <QSet>

class VYNPricingItemDelegatePrivate;

// The brackets that hold back the reactions to changes: suspended updates stop
// the change cascade; a rate refresh batch collects the bill items whose rates
// need a refresh and refreshes them once, when the outermost batch ends.
class VYNPricingItemUpdateBatches
{
public:
    explicit VYNPricingItemUpdateBatches(VYNPricingItemDelegatePrivate &d);

    int beginSuspendUpdates();
    int endSuspendUpdates();
    bool isUpdateSuspended() const;

    void beginRateRefreshBatch();
    // An end without its begin is ignored, so later batches still refresh.
    void endRateRefreshBatch();
    bool isRateRefreshBatchOpen() const;
    // Notes the bill item for the refresh at the end of the batch, once.
    void addPendingBillItem(const IVYNRecordPtr &billItem);

private:
    VYNPricingItemDelegatePrivate &d;
    int suspendUpdatesDepth = 0;
    int billItemUpdateDepth = 0;
    IVYNRecordList pendingBillItems;
    // The IDs of pendingBillItems, so that noting a bill item stays cheap in large batches.
    QSet<int> pendingBillItemIds;
};
