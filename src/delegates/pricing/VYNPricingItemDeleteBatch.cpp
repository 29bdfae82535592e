#include "VYNPricingItemDeleteBatch.h"

#include "IVYNTable.h"
#include "VYNLog.h"
#include "VYNModelException.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"

VYNPricingItemDeleteBatch::VYNPricingItemDeleteBatch(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

void VYNPricingItemDeleteBatch::begin()
{
    if (batchDeleteDepth == 0) {
        queuedDeletions.clear();
        batchDeletedIds.clear();
    }
    ++batchDeleteDepth;
    batchDeleteActive = true;
}

bool VYNPricingItemDeleteBatch::end()
{
    if (batchDeleteDepth > 1) {
        --batchDeleteDepth;
        return true;
    }
    batchDeleteDepth = 0;
    d.updates.beginRateRefreshBatch();
    QSet<int> removedIds;
    // Deletions requested while the rows go (by the hooks) are made in further rounds.
    while (!queuedDeletions.isEmpty() && d.pricingItemTable) {
        const IVYNRecordList requests = queuedDeletions;
        queuedDeletions.clear();
        IVYNRecordList doomed;
        QSet<int> taken;
        const auto take = [&](const IVYNRecordPtr &record) {
            if (!record || removedIds.contains(record->id()) || taken.contains(record->id())
                || !d.pricingItemTable->findByID(record->id()))
                return false;
            taken.insert(record->id());
            doomed.append(record);
            return true;
        };
        IVYNRecordList requested;
        for (const IVYNRecordPtr &request : requests) {
            if (take(request))
                requested.append(request);
        }
        for (const IVYNRecordPtr &request : qAsConst(requested)) {
            for (const IVYNRecordPtr &closure : collectItemsToDelete(request))
                take(closure);
        }
        if (doomed.isEmpty())
            continue;
        for (const IVYNRecordPtr &record : qAsConst(doomed))
            removedIds.insert(record->id());
        try {
            d.pricingItemTable->removeRecords(doomed);
        } catch (const VYNModelException &error) {
            VYN_LOG_ERROR(QStringLiteral("Pricing items could not be deleted: %1").arg(error.getMessage()));
        }
        if (!VYNPricingItemRatePropagation::billItemsBeingDeleted()) {
            for (const IVYNRecordPtr &record : qAsConst(doomed))
                d.propagation.propagateRateChange(record);
        }
    }
    d.updates.endRateRefreshBatch();
    batchDeleteActive = false;
    queuedDeletions.clear();
    batchDeletedIds.clear();
    return true;
}

bool VYNPricingItemDeleteBatch::isActive() const
{
    return batchDeleteActive;
}

void VYNPricingItemDeleteBatch::queue(const IVYNRecordPtr &item)
{
    queuedDeletions.append(item);
}

void VYNPricingItemDeleteBatch::queue(const IVYNRecordList &items)
{
    queuedDeletions.append(items);
}

bool VYNPricingItemDeleteBatch::hasTaken(int id) const
{
    return batchDeleteActive && batchDeletedIds.contains(id);
}

IVYNRecordList VYNPricingItemDeleteBatch::collectItemsToDelete(const IVYNRecordPtr &item)
{
    IVYNRecordList result;
    if (!item)
        return result;
    batchDeletedIds.insert(item->id());
    const int kind = q.linkKind(item);
    if (kind == 1) {
        const IVYNRecordPtr used = q.resolvedPricingItem(item);
        if (!used || used->id() == item->id() || q.itemFromOf(used) == 2)
            return result;
        bool unused = true;
        for (const IVYNRecordPtr &user : d.tree.itemsReferencing(used))
            unused = unused && batchDeletedIds.contains(user->id());
        if (unused) {
            result.append(used);
            batchDeletedIds.insert(used->id());
        }
    } else if (kind == 0) {
        const IVYNRecordList children = item->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, false);
        result = children;
        for (const IVYNRecordPtr &child : children) {
            if (child && q.linkKind(child) != 0)
                result.append(collectItemsToDelete(child));
        }
    }
    return result;
}
