#pragma once

#include "IVYNField.h"
#include "IVYNRecord.h"

#include <QString>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// Text typed into pricing item fields: numbers with their expressions, rates
// passed on to the lines that use them, trade codes, and codes typed on
// build-up lines.
class VYNPricingItemTextEntry
{
public:
    VYNPricingItemTextEntry(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    bool setQuantityText(const IVYNFieldPtr &field, const QString &text);
    bool setQuantityFactorText(const IVYNFieldPtr &field, const QString &text);
    bool setProfitText(const IVYNFieldPtr &field, const QString &text);
    bool setRateText(const IVYNFieldPtr &field, const QString &text);
    bool setAdjustAmountText(const IVYNFieldPtr &field, const QString &text);
    bool setTradeCodeText(const IVYNFieldPtr &field, const QString &text);
    // A line takes the resource with the code in its place; else the code renames the item's source.
    bool setCode(const IVYNRecordPtr &line, const QString &code, IVYNRecordPtr &replacingLine,
                 const IVYNRecordPtr &resource);

private:
    // The number into the field and the typed text into its expression column; both null without a number.
    void writeNumberText(const IVYNFieldPtr &field, const QString &exprField, const QString &text,
                         const QString &numberText);
    void writeRateNumber(const IVYNFieldPtr &field, const QString &text, const QString &numberText);
    QString rateNumberText(const IVYNFieldPtr &field, const QString &text, double value);
    int findTradeCodeId(const QString &text);
    void copyEnteredValues(const IVYNRecordPtr &from, const IVYNRecordPtr &to);
    void copyFieldThroughText(const IVYNRecordPtr &source, const IVYNRecordPtr &target, const QString &field);

    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};
