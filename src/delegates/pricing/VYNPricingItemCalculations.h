#pragma once

#include "IVYNRecord.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// The calculated fields of pricing items, each worked out from operands
// rounded as they are stored.
class VYNPricingItemCalculations
{
public:
    VYNPricingItemCalculations(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    // An invalid value when the field does not apply, and 0 when the value is
    // already being calculated further up (a reference cycle).
    QVariant calculateFieldValue(const IVYNRecordPtr &record, const QString &fieldName);
    double calcAdjustQty(const IVYNRecordPtr &record);
    double calcRate(const IVYNRecordPtr &record);
    double calcAdjustAmount(const IVYNRecordPtr &record);
    double calcPctProfit(const IVYNRecordPtr &record);
    double calcFixProfit(const IVYNRecordPtr &record);
    double calcMarkupAmount(const IVYNRecordPtr &record);

private:
    double unroundedValue(const IVYNRecordPtr &record, const QString &field);
    double roundedOperand(const IVYNRecordPtr &record, const QString &field, int type);
    double roundedQty(const IVYNRecordPtr &record);
    double roundedWastage(const IVYNRecordPtr &record);
    double roundedAdjustQty(const IVYNRecordPtr &record);
    double roundedFactor(const IVYNRecordPtr &record);
    double roundedAdjustAmount(const IVYNRecordPtr &record);
    double roundedRate(const IVYNRecordPtr &record);
    double roundedPctProfit(const IVYNRecordPtr &record);
    double roundedFixProfit(const IVYNRecordPtr &record);
    double roundedMarkupAmount(const IVYNRecordPtr &record);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
    // (record id, field) pairs whose calculation is running.
    QSet<QPair<int, QString>> calculating;
};
