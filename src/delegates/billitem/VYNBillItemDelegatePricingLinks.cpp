// The link row between a bill item and the pricing item that prices it, and the Excel tender cells
// that the resources of one rate column were read from.
#include "VYNBillItemDelegate.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNSqlCondition.h"

namespace {

const QString kRelations = QStringLiteral("BillItemPricingItemRelation");
const QString kBillItemID = QStringLiteral("BillItemID");
const QString kPricingItemID = QStringLiteral("PricingItemID");

} // namespace

IVYNRecordPtr VYNBillItemDelegate::pricingItemRelation(int billItemId)
{
    IVYNTable *relations = findTable(kRelations);
    return relations ? relations->findByCondition(VYNSqlCondition(kBillItemID, billItemId)) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::obtainPricingItemRelation(int billItemId)
{
    if (const IVYNRecordPtr existing = pricingItemRelation(billItemId))
        return existing;
    IVYNTable *relations = findTable(kRelations);
    const IVYNRecordPtr relation = relations ? relations->newRecord() : IVYNRecordPtr();
    if (!relation) {
        VYN_LOG_ERROR(QStringLiteral("No pricing link row can be made for bill item %1").arg(billItemId));
        return IVYNRecordPtr();
    }
    relation->setAsInteger(kBillItemID, billItemId);
    if (!relations->appendRecord(relation)) {
        VYN_LOG_ERROR(QStringLiteral("The pricing link row of bill item %1 could not be added").arg(billItemId));
        return IVYNRecordPtr();
    }
    return relation;
}

void VYNBillItemDelegate::removePricingItemRelation(int billItemId)
{
    const IVYNRecordPtr relation = pricingItemRelation(billItemId);
    if (relation && relation->table())
        relation->table()->removeRecord(relation);
}

IVYNRecordPtr VYNBillItemDelegate::pricingItemOf(int billItemId)
{
    const IVYNRecordPtr relation = pricingItemRelation(billItemId);
    if (!relation)
        return IVYNRecordPtr();
    return findRecordById(QStringLiteral("PricingItem"), relation->asInteger(kPricingItemID, true));
}

bool VYNBillItemDelegate::xlsCellsOfRateColumn(const IVYNRecordPtr &item, const QString &columnName,
                                               IVYNRecordList &cells)
{
    const IVYNRecordPtr relation = item ? pricingItemRelation(item->id()) : IVYNRecordPtr();
    IVYNTable *pricingTable = relation ? findTable(QStringLiteral("PricingItem")) : nullptr;
    const IVYNRecordPtr pricingItem =
        pricingTable ? pricingTable->findByID(relation->asInteger(kPricingItemID, true)) : IVYNRecordPtr();
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    const int type = pricingTypeOfRateColumn(columnName);
    if (!pricingItem || !pricing || type == -1)
        return false;
    IVYNRecordList resources;
    if (!pricing->collectItemsOfType(pricingItem, type, resources))
        return false;
    bool appended = false;
    for (const IVYNRecordPtr &resource : qAsConst(resources)) {
        if (const IVYNRecordPtr cell = pricing->linkedTenderCell(resource)) {
            cells.append(cell);
            appended = true;
        }
    }
    return appended;
}
