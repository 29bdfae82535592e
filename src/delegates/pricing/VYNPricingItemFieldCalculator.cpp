#include "VYNPricingItemFieldCalculator.h"

#include "VYNPricingItemDelegate.h"

VYNPricingItemFieldCalculator::VYNPricingItemFieldCalculator(VYNBusinessDelegate *delegate, const QString &fieldName)
    : VYNFieldCalculator(delegate, fieldName)
{
}

VYNPricingItemFieldCalculator::~VYNPricingItemFieldCalculator() = default;

QVariant VYNPricingItemFieldCalculator::calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(table)
    if (!record)
        return QVariant();
    auto *delegate = dynamic_cast<VYNPricingItemDelegate *>(owner());
    return delegate ? delegate->calculateFieldValue(record, fieldName()) : QVariant();
}
