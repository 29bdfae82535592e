#pragma once

#include "IVYNRecord.h"

#include <QSet>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// A batch deletion: the deletions requested while it is open are collected and
// made, with the items that go with them, when the outermost batch ends.
class VYNPricingItemDeleteBatch
{
public:
    VYNPricingItemDeleteBatch(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    void begin();
    // Only the outermost end deletes.
    bool end();
    bool isActive() const;
    void queue(const IVYNRecordPtr &item);
    void queue(const IVYNRecordList &items);
    // Whether the running batch has already taken the item in.
    bool hasTaken(int id) const;

private:
    // The records that go with the item; marks them all as taken.
    IVYNRecordList collectItemsToDelete(const IVYNRecordPtr &item);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
    bool batchDeleteActive = false;
    int batchDeleteDepth = 0;
    IVYNRecordList queuedDeletions;
    QSet<int> batchDeletedIds;
};
