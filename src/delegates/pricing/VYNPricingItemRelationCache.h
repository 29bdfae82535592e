#pragma once

#include "IVYNRecord.h"

#include <QHash>

class IVYNTable;
class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// Bill item -> the top pricing item of its build-up, after the
// "BillItemPricingItemRelation" rows; the relation table has the last word.
class VYNPricingItemRelationCache
{
public:
    VYNPricingItemRelationCache(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    // Takes in every relation row.
    void loadRelationMap();
    void updateRelationCache(const IVYNRecordPtr &record, bool add);
    IVYNRecordPtr cachedPricingItemOfBillItem(const IVYNRecordPtr &billItem);

private:
    VYNPricingItemDelegatePrivate &d;
    // Not owned; null when the database has no relation table.
    IVYNTable *const relationTable;
    QHash<int, int> relationCache;
};
