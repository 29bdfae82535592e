#include "VYNPricingItemRelationCache.h"

#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

VYNPricingItemRelationCache::VYNPricingItemRelationCache(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : d(d)
    , relationTable(q.findTable(QStringLiteral("BillItemPricingItemRelation")))
{
}

void VYNPricingItemRelationCache::loadRelationMap()
{
    if (!relationTable)
        return;
    const IVYNRecordList rows = relationTable->createRecordList(VYNSqlCondition(), false);
    for (const IVYNRecordPtr &row : rows)
        updateRelationCache(row, true);
}

void VYNPricingItemRelationCache::updateRelationCache(const IVYNRecordPtr &record, bool add)
{
    if (!record)
        return;
    if (!add) {
        relationCache.remove(record->asInteger(QStringLiteral("BillItemID"), true));
        return;
    }
    const int pricingItemId = record->asInteger(QStringLiteral("PricingItemID"), true);
    if (pricingItemId < 1)
        return;
    const int billItemId = record->asInteger(QStringLiteral("BillItemID"), true);
    if (billItemId > 0)
        relationCache.insert(billItemId, pricingItemId);
}

IVYNRecordPtr VYNPricingItemRelationCache::cachedPricingItemOfBillItem(const IVYNRecordPtr &billItem)
{
    if (!billItem || !d.pricingItemTable)
        return IVYNRecordPtr();
    const int billItemId = billItem->id();
    int pricingItemId = relationCache.value(billItemId, 0);
    // An entry outlives a relation row that changed its bill item or lost its
    // pricing item; the relation table decides.
    if (relationTable) {
        bool confirmed = false;
        if (pricingItemId > 0) {
            const IVYNRecordList rows = relationTable->createRecordList(
                VYNSqlCondition(QStringLiteral("BillItemID"), QVariant(billItemId)), false);
            for (const IVYNRecordPtr &row : rows)
                confirmed = confirmed || intOf(row, QStringLiteral("PricingItemID")) == pricingItemId;
        }
        if (!confirmed) {
            const IVYNRecordPtr row =
                relationTable->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), QVariant(billItemId)));
            pricingItemId = intOf(row, QStringLiteral("PricingItemID"));
            if (pricingItemId > 0)
                relationCache.insert(billItemId, pricingItemId);
            else
                relationCache.remove(billItemId);
        }
    }
    return pricingItemId > 0 ? d.pricingItemTable->findByID(pricingItemId) : IVYNRecordPtr();
}
