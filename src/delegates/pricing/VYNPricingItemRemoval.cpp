#include "VYNPricingItemRemoval.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNLog.h"
#include "VYNModelException.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "billitem.h"
#include "pricingitem.h"
#include "projectinfo.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

VYNPricingItemRemoval::VYNPricingItemRemoval(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

bool VYNPricingItemRemoval::isUsedByBillItem(const IVYNRecordPtr &item, QSet<int> &visited)
{
    if (!item || !d.pricingItemTable || visited.contains(item->id()))
        return false;
    visited.insert(item->id());
    for (const IVYNRecordPtr &line :
         d.pricingItemTable->createRecordList(QStringLiteral("RefPricingItemID"), item->id(), true)) {
        const IVYNRecordPtr parent = line->masterRecord(kItemPID);
        if (!parent)
            continue;
        if (!parent->isNull(QStringLiteral("BillItemID")) || isUsedByBillItem(parent, visited))
            return true;
    }
    return false;
}

bool VYNPricingItemRemoval::usersAllowChange(const IVYNRecordPtr &item, QSet<int> &visited)
{
    if (!item || visited.contains(item->id()))
        return true;
    visited.insert(item->id());
    for (const IVYNRecordPtr &line : d.tree.itemsReferencing(item)) {
        const IVYNRecordPtr parent = d.tree.parentItem(line);
        // A line whose parent is gone restricts nothing.
        if (!parent)
            continue;
        if (q.itemTypeOf(parent) != pricingitem::piPricingList) {
            if (!usersAllowChange(parent, visited))
                return false;
            continue;
        }
        const IVYNRecordPtr billItem =
            q.findRecordById(QStringLiteral("BillItem"), intOf(parent, QStringLiteral("BillItemID")));
        if (!billItem)
            continue;
        const int rateType = intOf(billItem, QStringLiteral("RateType"));
        if (rateType != billitem::rtFixedRate && rateType != billitem::rtFixedAmount)
            continue;
        IVYNBillItemDelegate *bills = d.billItemDelegate();
        if (!(bills && bills->isFlagged(billItem) && q.projectType() == projectinfo::ptTenderSubmission))
            return false;
    }
    return true;
}

void VYNPricingItemRemoval::removePricingItems(const IVYNRecordList &items)
{
    if (items.isEmpty() || !d.pricingItemTable)
        return;
    if (d.deleteBatch.isActive()) {
        d.deleteBatch.queue(items);
        return;
    }
    try {
        d.pricingItemTable->removeRecords(items);
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(QStringLiteral("Pricing items could not be deleted: %1").arg(error.getMessage()));
    }
}

void VYNPricingItemRemoval::removeResourceItems(const IVYNRecordPtr &item, const int &itemType)
{
    if (!item)
        return;
    if (intOf(item, QStringLiteral("ItemType")) != pricingitem::piPricingList) {
        if (const IVYNRecordPtr used = item->masterRecord(QStringLiteral("RefPricingItemID"))) {
            for (const IVYNRecordPtr &row : used->getDetailRecords(kItemPID, kPricingItem, true, true))
                removeIfOfType(row, itemType);
        }
        return;
    }
    for (const IVYNRecordPtr &line : q.buildUpLines(item)) {
        if (intOf(line, QStringLiteral("ItemType")) == pricingitem::piUnitRate && q.hasChildItems(line)) {
            removeResourceItems(line, itemType);
            if (!q.hasChildItems(line) && line->table())
                line->table()->removeRecord(line);
        } else {
            removeIfOfType(line, itemType);
        }
    }
}

void VYNPricingItemRemoval::removeIfOfType(const IVYNRecordPtr &item, const int &itemType)
{
    if (item && d.tree.isOfBaseType(item, itemType) && item->table())
        item->table()->removeRecord(item);
}
