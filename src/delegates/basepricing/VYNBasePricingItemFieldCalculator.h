#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNFieldCalculator.h"

class IVYNProjectDelegates;
class VYNBasePricingItemDelegate;

// "BasePricingItem"."MarkUpRate": the rate raised by the factor as a percentage.
class VYNBUSINESSDELEGATES_EXPORT VYNBasePricingItemFieldCalculator : public VYNFieldCalculator
{
public:
    VYNBasePricingItemFieldCalculator(VYNBasePricingItemDelegate *delegate, const QString &fieldName);
    ~VYNBasePricingItemFieldCalculator() override;

    // Invalid for another field, a null row or no base pricing item delegate.
    QVariant calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record) override;

    // The project's base pricing item delegate, looked up at every call.
    VYNBasePricingItemDelegate *basePricingItemDelegate() const;

private:
    IVYNProjectDelegates *m_projectDelegates;
};
