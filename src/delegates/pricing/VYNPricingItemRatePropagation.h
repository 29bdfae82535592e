#pragma once

#include "IVYNRecord.h"

#include <QSet>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// Passing a rate change on: from a line to its parent, from an item to the
// lines that use it, from a pricing list to its bill item.
class VYNPricingItemRatePropagation
{
public:
    VYNPricingItemRatePropagation(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    void propagateRateChange(const IVYNRecordPtr &item);
    // True while a change is passed on to the lines that use an item.
    bool isRefreshingReferences() const;
    // While bill items are deleted their rates need no refresh.
    static bool billItemsBeingDeleted();

private:
    void beginReferenceRefresh();
    void endReferenceRefresh();

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
    int markupPropagationDepth = 0;
    // Items whose rate change is being passed on; a reference cycle ends at them.
    QSet<int> propagating;
};
