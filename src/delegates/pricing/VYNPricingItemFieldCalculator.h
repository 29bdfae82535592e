#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNFieldCalculator.h"

// The calculator of one calculated "PricingItem" field ("AdjustQty",
// "AdjustAmount", "MarkupAmount", "Rate", "PctProfit", "FixProfit"): the
// pricing item delegate that made it works the value out. A field that does
// not apply to the item, an empty record or another field name give no value.
class VYNBUSINESSDELEGATES_EXPORT VYNPricingItemFieldCalculator : public VYNFieldCalculator
{
public:
    VYNPricingItemFieldCalculator(VYNBusinessDelegate *delegate, const QString &fieldName);
    ~VYNPricingItemFieldCalculator() override;

    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override;
};
