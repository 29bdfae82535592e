// Deleting pricing items, checking their use, and removing resources from
// the build-ups of bill items.

#include "VYNPricingItemDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNLog.h"
#include "VYNModelException.h"
#include "VYNSqlCondition.h"

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

void VYNPricingItemDelegate::deleteItem(IVYNRecordPtr item)
{
    if (!item)
        return;
    if (batchDeleteActive) {
        queuedDeletions.append(item);
        return;
    }
    if (IVYNTable *table = item->table())
        table->removeRecord(item);
}

void VYNPricingItemDelegate::deleteItemById(int id)
{
    deleteItem(findItemById(id));
}

bool VYNPricingItemDelegate::isUsedByBillItem(const IVYNRecordPtr &item, QSet<int> &visited)
{
    if (!item || !pricingItemTable || visited.contains(item->id()))
        return false;
    visited.insert(item->id());
    for (const IVYNRecordPtr &line :
         pricingItemTable->createRecordList(QStringLiteral("RefPricingItemID"), item->id(), true)) {
        const IVYNRecordPtr parent = line->masterRecord(kItemPID);
        if (!parent)
            continue;
        if (!parent->isNull(QStringLiteral("BillItemID")) || isUsedByBillItem(parent, visited))
            return true;
    }
    return false;
}

int VYNPricingItemDelegate::deleteItemsNotInUse(IVYNRecordList items, IVYNRecordList &deletedItems)
{
    int flags = 0;
    for (const IVYNRecordPtr &item : qAsConst(items)) {
        if (!item)
            continue;
        QSet<int> visited;
        if (isUsedByBillItem(item, visited)) {
            flags |= 2;
            continue;
        }
        deletedItems.append(item);
        for (const IVYNRecordPtr &line : itemsReferencingInOrder(item))
            deleteItem(line);
        deleteItem(item);
        flags |= 1;
    }
    return flags;
}

IVYNRecordList VYNPricingItemDelegate::itemsReferencingInOrder(const IVYNRecordPtr &item)
{
    if (!item || !pricingItemTable)
        return IVYNRecordList();
    return pricingItemTable->createRecordList(QStringLiteral("RefPricingItemID"), item->id(), true);
}

void VYNPricingItemDelegate::deleteItems(const IVYNRecordList &items)
{
    deleteItemsEx(items, false);
}

int VYNPricingItemDelegate::clearLibraryValues(const IVYNRecordList &items)
{
    for (const IVYNRecordPtr &item : items) {
        if (!item)
            continue;
        item->setIsNull(QStringLiteral("Code"));
        item->setIsNull(QStringLiteral("Description"));
        item->setAsInteger(QStringLiteral("ItemFrom"), 0);
        item->setIsNull(QStringLiteral("MarkupAmount"));
    }
    return items.size();
}

void VYNPricingItemDelegate::deleteItemsEx(const IVYNRecordList &items, bool dissolveHeadings)
{
    IVYNRecordList headings;
    for (const IVYNRecordPtr &item : items) {
        if (!item || !findRecordById(kPricingItem, item->id()))
            continue;
        if (isDefaultCategoryDivider(item))
            continue;
        if (itemTypeOf(item) != 8) {
            deleteItemWithReferences(item);
            continue;
        }
        if (!dissolveHeadings) {
            headings.append(item);
            continue;
        }
        const int parentId = intOf(item, kItemPID);
        IVYNRecordPtr previous = item;
        for (const IVYNRecordPtr &child : item->getDetailRecords(kItemPID, QString(), true, true)) {
            if (parentId > 0)
                child->setAsInteger(kItemPID, parentId);
            else
                child->setIsNull(kItemPID);
            moveItemNextTo(child, previous, true);
            previous = child;
        }
        deleteItem(item);
    }
    for (const IVYNRecordPtr &heading : qAsConst(headings))
        deleteItem(heading);
}

void VYNPricingItemDelegate::deleteItemWithReferences(IVYNRecordPtr item)
{
    if (!item)
        return;
    for (const IVYNRecordPtr &line : itemsReferencingInOrder(item))
        deleteItem(line);
    deleteItem(item);
}

void VYNPricingItemDelegate::deleteItemsOfBaseItem(IVYNRecordPtr baseItem)
{
    if (!baseItem || !pricingItemTable)
        return;
    IVYNRecordList doomed;
    for (const IVYNRecordPtr &item :
         pricingItemTable->createRecordList(QStringLiteral("RefBasePricingItemID"), baseItem->id(), true)) {
        doomed.append(itemsReferencingInOrder(item));
        doomed.append(item);
    }
    if (doomed.isEmpty())
        return;
    try {
        pricingItemTable->removeRecords(doomed);
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(
            QStringLiteral("The pricing items of a library entry could not be deleted: %1").arg(error.getMessage()));
    }
}

bool VYNPricingItemDelegate::usersAllowChange(const IVYNRecordPtr &item, QSet<int> &visited)
{
    if (!item || visited.contains(item->id()))
        return true;
    visited.insert(item->id());
    for (const IVYNRecordPtr &line : itemsReferencing(item)) {
        const IVYNRecordPtr parent = parentItem(line);
        // A line whose parent is gone restricts nothing.
        if (!parent)
            continue;
        if (itemTypeOf(parent) != 0) {
            if (!usersAllowChange(parent, visited))
                return false;
            continue;
        }
        const IVYNRecordPtr billItem =
            findRecordById(QStringLiteral("BillItem"), intOf(parent, QStringLiteral("BillItemID")));
        if (!billItem)
            continue;
        const int rateType = intOf(billItem, QStringLiteral("RateType"));
        if (rateType != 3 && rateType != 4)
            continue;
        IVYNBillItemDelegate *bills = billItemDelegate();
        if (!(bills && bills->isFlagged(billItem) && projectType() == 3))
            return false;
    }
    return true;
}

bool VYNPricingItemDelegate::canModifyItem(IVYNRecordPtr item)
{
    const IVYNRecordPtr used = referencedItem(item);
    if (!used)
        return false;
    QSet<int> visited;
    if (isBaseResourceType(itemTypeOf(used)) && intOf(used, QStringLiteral("ItemFrom")) == 2) {
        const IVYNRecordPtr base =
            findRecordById(QStringLiteral("BasePricingItem"), intOf(used, QStringLiteral("RefBasePricingItemID")));
        if (!base)
            return false;
        for (const IVYNRecordPtr &resource : pricingItemsOfBaseItem(base)) {
            if (!usersAllowChange(resource, visited))
                return false;
        }
        return true;
    }
    return usersAllowChange(used, visited);
}

int VYNPricingItemDelegate::itemTypeOfResource(int resourceType)
{
    switch (resourceType) {
    case 0:
        return 2;
    case 1:
        return 4;
    case 2:
        return 5;
    case 3:
        return 6;
    case 4:
        return 1;
    default:
        return -1;
    }
}

void VYNPricingItemDelegate::removeIfOfType(const IVYNRecordPtr &item, const int &itemType)
{
    if (item && isOfBaseType(item, itemType) && item->table())
        item->table()->removeRecord(item);
}

void VYNPricingItemDelegate::removeResourceItems(const IVYNRecordPtr &item, const int &itemType)
{
    if (!item)
        return;
    if (intOf(item, QStringLiteral("ItemType")) != 0) {
        if (const IVYNRecordPtr used = item->masterRecord(QStringLiteral("RefPricingItemID"))) {
            for (const IVYNRecordPtr &row : used->getDetailRecords(kItemPID, kPricingItem, true, true))
                removeIfOfType(row, itemType);
        }
        return;
    }
    for (const IVYNRecordPtr &line : buildUpLines(item)) {
        if (intOf(line, QStringLiteral("ItemType")) == 1 && hasChildItems(line)) {
            removeResourceItems(line, itemType);
            if (!hasChildItems(line) && line->table())
                line->table()->removeRecord(line);
        } else {
            removeIfOfType(line, itemType);
        }
    }
}

void VYNPricingItemDelegate::removeAllResourceItems(const IVYNRecordPtr &item)
{
    if (!item)
        return;
    for (int type : {12, 2, 3, 4, 5, 6, 1})
        removeResourceItems(item, type);
}

void VYNPricingItemDelegate::removePricingItems(const IVYNRecordList &items)
{
    if (items.isEmpty() || !pricingItemTable)
        return;
    if (batchDeleteActive) {
        queuedDeletions.append(items);
        return;
    }
    try {
        pricingItemTable->removeRecords(items);
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(QStringLiteral("Pricing items could not be deleted: %1").arg(error.getMessage()));
    }
}

void VYNPricingItemDelegate::clearBillItemPricing(IVYNRecordPtr billItem, bool removeTop, bool resetRate,
                                                  bool suspendUpdates)
{
    IVYNRecordPtr relation;
    const IVYNRecordPtr top = buildUpTopOf(billItem, &relation);
    if (!top)
        return;
    if (suspendUpdates)
        beginSuspendUpdates();
    if (removeTop) {
        deleteItem(top);
        if (relation->table())
            relation->table()->removeRecord(relation);
    } else {
        removePricingItems(top->getDetailRecords(kItemPID, QString(), true, false));
    }
    if (suspendUpdates)
        endSuspendUpdates();
    billItemDelegate()->clearVirtualColumnRates(billItem, removeTop, resetRate);
}

void VYNPricingItemDelegate::deleteBillItemPricing(IVYNRecordPtr billItem)
{
    IVYNRecordPtr relation;
    const IVYNRecordPtr top = buildUpTopOf(billItem, &relation);
    if (!top)
        return;
    if (top->table())
        top->table()->removeRecord(top);
    if (relation->table())
        relation->table()->removeRecord(relation);
    billItemDelegate()->clearVirtualColumnRates(billItem, true, true);
}

void VYNPricingItemDelegate::removeBillItemResources(IVYNRecordPtr billItem, const int &resourceType)
{
    if (const IVYNRecordPtr top = pricingItemOfBillItem(billItem))
        removeResourceItems(top, itemTypeOfResource(resourceType));
}

IVYNRecordPtr VYNPricingItemDelegate::singleBaseItemOfTypes(const IVYNRecordPtr &billItem, int type, int compositeType)
{
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return IVYNRecordPtr();
    IVYNRecordPtr found;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, true)) {
        const int childType = itemTypeOf(child);
        if (childType != type && childType != compositeType)
            continue;
        if (found)
            return IVYNRecordPtr();
        found = child;
    }
    if (!found || !isPassThroughItem(found))
        return IVYNRecordPtr();
    if (itemTypeOf(found) == compositeType && hasChildItems(found))
        return IVYNRecordPtr();
    return found;
}

bool VYNPricingItemDelegate::hasSeveralTopItems(const IVYNRecordPtr &billItem)
{
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    return top && top->getDetailRecords(kItemPID, QString(), true, false).size() > 1;
}

int VYNPricingItemDelegate::resourceRateEditMode(IVYNRecordPtr billItem, int resourceType, IVYNRecordPtr &target)
{
    const int type = itemTypeOfResource(resourceType);
    if (!billItemHasResourceItems(billItem, resourceType))
        return 0;
    IVYNRecordPtr candidate = passThroughResource(billItem, type);
    if (resourceType == 4 && hasSeveralTopItems(billItem))
        candidate.reset();
    else if (resourceType == 0)
        candidate = singleBaseItemOfTypes(billItem, 2, 3);
    else if (resourceType == 1)
        candidate = singleBaseItemOfTypes(billItem, 4, 14);
    if (resourceType == 4 && candidate) {
        if (isAllInRateEditable(billItem)) {
            target = candidate;
            return 1;
        }
        return 2;
    }
    if (candidate) {
        target = candidate;
        return 1;
    }
    return 2;
}
