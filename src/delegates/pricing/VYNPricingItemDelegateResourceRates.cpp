// Rates typed into the cost-split rate columns of a bill item: they become, replace or remove the
// pricing items of that resource in the bill item's build-up.

#include "VYNPricingItemDelegate.h"

#include "IVYNTable.h"
#include "VYNSqlCondition.h"

#include "kvdcommon.h"

namespace {

const QString kItemType = QStringLiteral("ItemType");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kRate = QStringLiteral("Rate");
const QString kRefPricingItemID = QStringLiteral("RefPricingItemID");

} // namespace

int VYNPricingItemDelegate::itemTypeOfRateColumn(const QString &columnName)
{
    static const QList<QPair<const char *, int>> columns{{"VirtualColumnLaborRate", 4},
                                                         {"VirtualColumnEquipRate", 5},
                                                         {"VirtualColumnOtherRate", 6},
                                                         {"VirtualColumnMaterialRate", 2},
                                                         {"VirtualColumnAllInRate", 1}};
    for (const auto &column : columns) {
        if (columnName == QLatin1String(column.first))
            return column.second;
    }
    return 0;
}

bool VYNPricingItemDelegate::isOfRateColumnType(int itemType, int columnType)
{
    return itemType == columnType || (itemType == 3 && columnType == 2) || (itemType == 14 && columnType == 4);
}

void VYNPricingItemDelegate::removeRateColumnItems(int columnType, const IVYNRecordPtr &row, QSet<int> &visited)
{
    if (!row || visited.contains(row->id()))
        return;
    visited.insert(row->id());
    const int type = intOf(row, kItemType);
    if (isOfRateColumnType(type, columnType)) {
        deleteItem(row);
    } else if (type == 1 && pricingItemTable) {
        const int used = intOf(row, kRefPricingItemID);
        for (const IVYNRecordPtr &child : pricingItemTable->createRecordList(kItemPID, used, true))
            removeRateColumnItems(columnType, child, visited);
    }
}

bool VYNPricingItemDelegate::clearRateColumn(const VYNResourceRateRequest &request)
{
    const int columnType = itemTypeOfRateColumn(request.input.columnName);
    if (columnType == 1) {
        clearBillItemPricing(request.billItem, true, false, false);
        return true;
    }
    const IVYNRecordPtr top =
        pricingItemTable ? pricingItemTable->findByCondition(
                               VYNSqlCondition(QStringLiteral("BillItemID"), request.billItem->id()))
                         : IVYNRecordPtr();
    if (!top)
        return true;
    QSet<int> visited;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, true)) {
        const int type = intOf(child, kItemType);
        if (isOfRateColumnType(type, columnType)) {
            deleteItem(child);
            continue;
        }
        if (type != 1)
            continue;
        const IVYNRecordList used = pricingItemTable->createRecordList(kItemPID, intOf(child, kRefPricingItemID), true);
        for (const IVYNRecordPtr &row : used)
            removeRateColumnItems(columnType, row, visited);
        // A unit rate line left without a build-up goes with its last resource.
        if (!used.isEmpty() && !hasChildItems(child) && child->table())
            child->table()->removeRecord(child);
    }
    return true;
}

bool VYNPricingItemDelegate::setBillItemResourceRate(VYNResourceRateRequest &request)
{
    if (!request.billItem)
        return false;
    if (request.input.text.isEmpty())
        return clearRateColumn(request);
    if (!evaluate(request.input.text, request.input.value))
        return false;
    // A linked line names its cell in its description; until that text is built nothing is changed.
    if (request.input.itemFrom == 1) {
        notBuiltYet("setBillItemResourceRate (a rate taken from a tender cell)");
        return false;
    }
    lastRateText = floatToStr(request.input.value);
    const int type = itemTypeOfResource(request.resourceType);
    switch (request.editMode) {
    case 0:
        return addResourceRate(request, type);
    case 1:
        return editResourceRate(request, type);
    case 2:
        return replaceResourceRate(request, type);
    default:
        return false;
    }
}

bool VYNPricingItemDelegate::addResourceRate(const VYNResourceRateRequest &request, int itemType)
{
    const IVYNRecordPtr line =
        createItemForBillItem(itemType, request.billItem, IVYNRecordPtr(), -1, -1, QString(), true);
    if (!line)
        return false;
    const IVYNRecordPtr used = line->masterRecord(kRefPricingItemID);
    (used ? used : line)
        ->setAsString(QStringLiteral("Description"), request.billItem->asString(QStringLiteral("Description")));
    return setRecordFieldText(line, kRate, request.input.text);
}

bool VYNPricingItemDelegate::editResourceRate(const VYNResourceRateRequest &request, int itemType)
{
    IVYNRecordPtr target = request.targetItem;
    if (!target)
        return false;
    if (itemFromOf(target) == 1) {
        // A line read from a tender cell is replaced by a typed one in the same place.
        const IVYNRecordPtr enclosing = enclosingItemInBillItem(request.billItem, target);
        removeResourceItems(pricingItemOfBillItem(request.billItem), itemType);
        target = createItemForBillItem(itemType, request.billItem, enclosing, -1, -1, QString(), true);
        if (!target)
            return false;
    }
    return setRecordFieldText(target, kRate, request.input.text);
}

bool VYNPricingItemDelegate::replaceResourceRate(const VYNResourceRateRequest &request, int itemType)
{
    const IVYNRecordPtr top = pricingItemOfBillItem(request.billItem);
    if (itemType == 1)
        removeAllResourceItems(top);
    else
        removeResourceItems(top, itemType);
    const IVYNRecordPtr line =
        createItemForBillItem(itemType, request.billItem, IVYNRecordPtr(), -1, -1, QString(), true);
    return line && setRecordFieldText(line, kRate, request.input.text);
}
