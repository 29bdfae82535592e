#include "VYNPricingItemFieldCalculator.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "VYNBusinessDelegate.h"

#include <QSet>
#include <QString>

#include <tuple>

namespace {

using Key = std::tuple<const IVYNTable *, int, QString>;

// The values being worked out in this thread: a calculation that comes back to
// one of them (both profits unset, a reference cycle) reads it as 0 instead of
// recursing without end.
thread_local QList<Key> t_running;

} // namespace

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
    auto *delegate = dynamic_cast<IVYNPricingItemDelegate *>(owner());
    if (!delegate || !delegate->isFieldApplicable(record, fieldName()))
        return QVariant();

    const QString &name = m_fieldName;
    double (IVYNPricingItemDelegate::*calculation)(const IVYNRecordPtr &) = nullptr;
    if (name == QLatin1String("AdjustQty"))
        calculation = &IVYNPricingItemDelegate::calcAdjustQty;
    else if (name == QLatin1String("Rate"))
        calculation = &IVYNPricingItemDelegate::calcRate;
    else if (name == QLatin1String("AdjustAmount"))
        calculation = &IVYNPricingItemDelegate::calcAdjustAmount;
    else if (name == QLatin1String("PctProfit"))
        calculation = &IVYNPricingItemDelegate::calcPctProfit;
    else if (name == QLatin1String("FixProfit"))
        calculation = &IVYNPricingItemDelegate::calcFixProfit;
    else if (name == QLatin1String("MarkupAmount"))
        calculation = &IVYNPricingItemDelegate::calcMarkupAmount;
    if (!calculation)
        return QVariant();

    const Key key(record->table(), record->id(), name);
    if (t_running.contains(key))
        return QVariant(0.0);
    t_running.append(key);
    struct Done
    {
        ~Done() { t_running.removeLast(); }
    } done;
    return QVariant((delegate->*calculation)(record));
}
