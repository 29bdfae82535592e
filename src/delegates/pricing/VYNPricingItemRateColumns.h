#pragma once

#include "IVYNPricingItemDelegate.h"
#include "IVYNRecord.h"

#include <QSet>
#include <QString>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// Rates typed into the cost-split rate columns of a bill item: they become,
// replace or remove the pricing items of that resource in its build-up.
class VYNPricingItemRateColumns
{
public:
    using VYNResourceRateRequest = IVYNPricingItemDelegate::VYNResourceRateRequest;

    VYNPricingItemRateColumns(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    bool clearRateColumn(const VYNResourceRateRequest &request);
    bool addResourceRate(const VYNResourceRateRequest &request, int itemType);
    bool editResourceRate(const VYNResourceRateRequest &request, int itemType);
    bool replaceResourceRate(const VYNResourceRateRequest &request, int itemType);
    // The only direct line of the bill item of the type or its composite form, when it passes its rate on.
    IVYNRecordPtr singleBaseItemOfTypes(const IVYNRecordPtr &billItem, int type, int compositeType);
    bool hasSeveralTopItems(const IVYNRecordPtr &billItem);

private:
    // The item type of the resource a rate column stands for; 0 for another name.
    static int itemTypeOfRateColumn(const QString &columnName);
    void removeRateColumnItems(int columnType, const IVYNRecordPtr &row, QSet<int> &visited);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};
