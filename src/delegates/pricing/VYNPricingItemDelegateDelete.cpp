// Deleting pricing items, checking their use, and removing resources from
// the build-ups of bill items.

#include "VYNPricingItemDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNLog.h"
#include "VYNModelException.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "pricingitem.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

void VYNPricingItemDelegate::deleteItem(IVYNRecordPtr item)
{
    if (!item)
        return;
    if (d->deleteBatch.isActive()) {
        d->deleteBatch.queue(item);
        return;
    }
    if (IVYNTable *table = item->table())
        table->removeRecord(item);
}

void VYNPricingItemDelegate::deleteItemById(int id)
{
    deleteItem(findItemById(id));
}

int VYNPricingItemDelegate::deleteItemsNotInUse(IVYNRecordList items, IVYNRecordList &deletedItems)
{
    int flags = 0;
    for (const IVYNRecordPtr &item : qAsConst(items)) {
        if (!item)
            continue;
        QSet<int> visited;
        if (d->removal.isUsedByBillItem(item, visited)) {
            flags |= 2;
            continue;
        }
        deletedItems.append(item);
        for (const IVYNRecordPtr &line : d->tree.itemsReferencingInOrder(item))
            deleteItem(line);
        deleteItem(item);
        flags |= 1;
    }
    return flags;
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
        if (itemTypeOf(item) != pricingitem::piHeading) {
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
    for (const IVYNRecordPtr &line : d->tree.itemsReferencingInOrder(item))
        deleteItem(line);
    deleteItem(item);
}

void VYNPricingItemDelegate::deleteItemsOfBaseItem(IVYNRecordPtr baseItem)
{
    if (!baseItem || !d->pricingItemTable)
        return;
    IVYNRecordList doomed;
    for (const IVYNRecordPtr &item :
         d->pricingItemTable->createRecordList(QStringLiteral("RefBasePricingItemID"), baseItem->id(), true)) {
        doomed.append(d->tree.itemsReferencingInOrder(item));
        doomed.append(item);
    }
    if (doomed.isEmpty())
        return;
    try {
        d->pricingItemTable->removeRecords(doomed);
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(
            QStringLiteral("The pricing items of a library entry could not be deleted: %1").arg(error.getMessage()));
    }
}

bool VYNPricingItemDelegate::canModifyItem(IVYNRecordPtr item)
{
    const IVYNRecordPtr used = referencedItem(item);
    if (!used)
        return false;
    QSet<int> visited;
    if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(itemTypeOf(used)))
        && intOf(used, QStringLiteral("ItemFrom")) == 2) {
        const IVYNRecordPtr base =
            findRecordById(QStringLiteral("BasePricingItem"), intOf(used, QStringLiteral("RefBasePricingItemID")));
        if (!base)
            return false;
        for (const IVYNRecordPtr &resource : pricingItemsOfBaseItem(base)) {
            if (!d->removal.usersAllowChange(resource, visited))
                return false;
        }
        return true;
    }
    return d->removal.usersAllowChange(used, visited);
}

void VYNPricingItemDelegate::removeAllResourceItems(const IVYNRecordPtr &item)
{
    if (!item)
        return;
    const int types[] = {12,
                         pricingitem::piMaterial,
                         pricingitem::piCompositeMaterial,
                         pricingitem::piLabour,
                         pricingitem::piEquipment,
                         pricingitem::piOthers,
                         pricingitem::piUnitRate};
    for (int type : types)
        d->removal.removeResourceItems(item, type);
}

void VYNPricingItemDelegate::clearBillItemPricing(IVYNRecordPtr billItem, bool removeTop, bool resetRate,
                                                  bool suspendUpdates)
{
    IVYNRecordPtr relation;
    const IVYNRecordPtr top = d->tree.buildUpTopOf(billItem, &relation);
    if (!top)
        return;
    if (suspendUpdates)
        beginSuspendUpdates();
    if (removeTop) {
        deleteItem(top);
        if (relation->table())
            relation->table()->removeRecord(relation);
    } else {
        d->removal.removePricingItems(top->getDetailRecords(kItemPID, QString(), true, false));
    }
    if (suspendUpdates)
        endSuspendUpdates();
    d->billItemDelegate()->clearVirtualColumnRates(billItem, removeTop, resetRate);
}

void VYNPricingItemDelegate::deleteBillItemPricing(IVYNRecordPtr billItem)
{
    IVYNRecordPtr relation;
    const IVYNRecordPtr top = d->tree.buildUpTopOf(billItem, &relation);
    if (!top)
        return;
    if (top->table())
        top->table()->removeRecord(top);
    if (relation->table())
        relation->table()->removeRecord(relation);
    d->billItemDelegate()->clearVirtualColumnRates(billItem, true, true);
}

void VYNPricingItemDelegate::removeBillItemResources(IVYNRecordPtr billItem, const int &resourceType)
{
    if (const IVYNRecordPtr top = pricingItemOfBillItem(billItem))
        d->removal.removeResourceItems(top,
                                       pricingitem::resourceTypeToItemType(pricingitem::VYNResourceType(resourceType)));
}
