#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNFieldCalculator.h"

class VYNBusinessDelegate;

// The calculator of one calculated "PricingItem" field: the pricing item
// delegate works the value out; a field that does not apply gives no value.
class VYNBUSINESSDELEGATES_EXPORT VYNPricingItemFieldCalculator : public VYNFieldCalculator
{
public:
    VYNPricingItemFieldCalculator(VYNBusinessDelegate *delegate, const QString &fieldName);
    ~VYNPricingItemFieldCalculator() override;

    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override;
};
