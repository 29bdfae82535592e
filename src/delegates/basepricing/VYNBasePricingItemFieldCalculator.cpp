#include "VYNBasePricingItemFieldCalculator.h"

#include "IVYNProjectDelegates.h"
#include "VYNBasePricingItemDelegate.h"

VYNBasePricingItemFieldCalculator::VYNBasePricingItemFieldCalculator(VYNBasePricingItemDelegate *delegate,
                                                                     const QString &fieldName)
    : VYNFieldCalculator(delegate, fieldName)
    , m_projectDelegates(delegate ? delegate->projectDelegatesInterface() : nullptr)
{
}

VYNBasePricingItemFieldCalculator::~VYNBasePricingItemFieldCalculator() = default;

VYNBasePricingItemDelegate *VYNBasePricingItemFieldCalculator::basePricingItemDelegate() const
{
    // A delegate made outside a registry answers for itself.
    if (!m_projectDelegates)
        return dynamic_cast<VYNBasePricingItemDelegate *>(m_owner);
    return dynamic_cast<VYNBasePricingItemDelegate *>(m_projectDelegates->basePricingItemDelegate());
}

QVariant VYNBasePricingItemFieldCalculator::calculate(IVYNTable *table, const std::shared_ptr<IVYNRecord> &record)
{
    Q_UNUSED(table)
    if (m_fieldName != QLatin1String("MarkUpRate") || !record)
        return QVariant();
    VYNBasePricingItemDelegate *delegate = basePricingItemDelegate();
    return delegate ? QVariant(delegate->calcMarkUpRate(record)) : QVariant();
}
