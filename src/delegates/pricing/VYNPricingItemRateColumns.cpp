#include "VYNPricingItemRateColumns.h"

#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "pricingitem.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");
const QString kItemType = QStringLiteral("ItemType");
const QString kRate = QStringLiteral("Rate");
const QString kRefPricingItemID = QStringLiteral("RefPricingItemID");

} // namespace

VYNPricingItemRateColumns::VYNPricingItemRateColumns(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

bool VYNPricingItemRateColumns::clearRateColumn(const VYNResourceRateRequest &request)
{
    const int columnType = itemTypeOfRateColumn(request.input.columnName);
    if (columnType == pricingitem::piUnitRate) {
        q.clearBillItemPricing(request.billItem, true, false, false);
        return true;
    }
    const IVYNRecordPtr top =
        d.pricingItemTable
            ? d.pricingItemTable->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), request.billItem->id()))
            : IVYNRecordPtr();
    if (!top)
        return true;
    QSet<int> visited;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, true)) {
        const int type = intOf(child, kItemType);
        if (pricingitem::isSameBaseType(pricingitem::VYNItemType(columnType), pricingitem::VYNItemType(type))) {
            q.deleteItem(child);
            continue;
        }
        if (type != pricingitem::piUnitRate)
            continue;
        const IVYNRecordList used =
            d.pricingItemTable->createRecordList(kItemPID, intOf(child, kRefPricingItemID), true);
        for (const IVYNRecordPtr &row : used)
            removeRateColumnItems(columnType, row, visited);
        // A unit rate line left without a build-up goes with its last resource.
        if (!used.isEmpty() && !q.hasChildItems(child) && child->table())
            child->table()->removeRecord(child);
    }
    return true;
}

bool VYNPricingItemRateColumns::addResourceRate(const VYNResourceRateRequest &request, int itemType)
{
    const IVYNRecordPtr line =
        q.createItemForBillItem(itemType, request.billItem, IVYNRecordPtr(), -1, -1, QString(), true);
    if (!line)
        return false;
    const IVYNRecordPtr used = line->masterRecord(kRefPricingItemID);
    (used ? used : line)
        ->setAsString(QStringLiteral("Description"), request.billItem->asString(QStringLiteral("Description")));
    return q.setRecordFieldText(line, kRate, request.input.text);
}

bool VYNPricingItemRateColumns::editResourceRate(const VYNResourceRateRequest &request, int itemType)
{
    IVYNRecordPtr target = request.targetItem;
    if (!target)
        return false;
    if (q.itemFromOf(target) == 1) {
        // A line read from a tender cell is replaced by a typed one in the same place.
        const IVYNRecordPtr enclosing = q.enclosingItemInBillItem(request.billItem, target);
        d.removal.removeResourceItems(q.pricingItemOfBillItem(request.billItem), itemType);
        target = q.createItemForBillItem(itemType, request.billItem, enclosing, -1, -1, QString(), true);
        if (!target)
            return false;
    }
    return q.setRecordFieldText(target, kRate, request.input.text);
}

bool VYNPricingItemRateColumns::replaceResourceRate(const VYNResourceRateRequest &request, int itemType)
{
    const IVYNRecordPtr top = q.pricingItemOfBillItem(request.billItem);
    if (itemType == pricingitem::piUnitRate)
        q.removeAllResourceItems(top);
    else
        d.removal.removeResourceItems(top, itemType);
    const IVYNRecordPtr line =
        q.createItemForBillItem(itemType, request.billItem, IVYNRecordPtr(), -1, -1, QString(), true);
    return line && q.setRecordFieldText(line, kRate, request.input.text);
}

IVYNRecordPtr VYNPricingItemRateColumns::singleBaseItemOfTypes(const IVYNRecordPtr &billItem, int type,
                                                               int compositeType)
{
    const IVYNRecordPtr top = billItem ? q.pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return IVYNRecordPtr();
    IVYNRecordPtr found;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, true)) {
        const int childType = q.itemTypeOf(child);
        if (childType != type && childType != compositeType)
            continue;
        if (found)
            return IVYNRecordPtr();
        found = child;
    }
    if (!found || !d.resourceSums.isPassThroughItem(found))
        return IVYNRecordPtr();
    if (q.itemTypeOf(found) == compositeType && q.hasChildItems(found))
        return IVYNRecordPtr();
    return found;
}

bool VYNPricingItemRateColumns::hasSeveralTopItems(const IVYNRecordPtr &billItem)
{
    const IVYNRecordPtr top = billItem ? q.pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    return top && top->getDetailRecords(kItemPID, QString(), true, false).size() > 1;
}

int VYNPricingItemRateColumns::itemTypeOfRateColumn(const QString &columnName)
{
    if (columnName == QLatin1String("VirtualColumnAllInRate"))
        return pricingitem::piUnitRate;
    const pricingitem::VYNItemType type =
        pricingitem::resourceTypeToItemType(pricingitem::virtualFieldNameToResourceType(columnName));
    return type == pricingitem::piNone ? 0 : type;
}

void VYNPricingItemRateColumns::removeRateColumnItems(int columnType, const IVYNRecordPtr &row, QSet<int> &visited)
{
    if (!row || visited.contains(row->id()))
        return;
    visited.insert(row->id());
    const int type = intOf(row, kItemType);
    if (pricingitem::isSameBaseType(pricingitem::VYNItemType(columnType), pricingitem::VYNItemType(type))) {
        q.deleteItem(row);
    } else if (type == pricingitem::piUnitRate && d.pricingItemTable) {
        const int used = intOf(row, kRefPricingItemID);
        for (const IVYNRecordPtr &child : d.pricingItemTable->createRecordList(kItemPID, used, true))
            removeRateColumnItems(columnType, child, visited);
    }
}
