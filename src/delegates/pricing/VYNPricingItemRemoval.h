#pragma once

#include "IVYNRecord.h"

#include <QSet>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// Whether pricing items are in use and may change, and removing them from
// build-ups.
class VYNPricingItemRemoval
{
public:
    VYNPricingItemRemoval(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    // Whether a line of a bill item's build-up uses the item, directly or through other items.
    bool isUsedByBillItem(const IVYNRecordPtr &item, QSet<int> &visited);
    // False when a bill item whose rate type fixes its rate uses the item.
    bool usersAllowChange(const IVYNRecordPtr &item, QSet<int> &visited);
    // Removes at once, or collects while a batch deletion is open.
    void removePricingItems(const IVYNRecordList &items);
    // Removes the lines of the type under the item, and unit rates left without lines.
    void removeResourceItems(const IVYNRecordPtr &item, const int &itemType);

private:
    void removeIfOfType(const IVYNRecordPtr &item, const int &itemType);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};
