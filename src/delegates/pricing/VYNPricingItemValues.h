#pragma once

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "VYNValueOption.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// The values of pricing item fields as shown, edited and compared: numbers
// taken from the items that rows refer to, their display format, and the
// texts of origins and trade codes.
class VYNPricingItemValues
{
public:
    VYNPricingItemValues(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    // Precision columns of the nine values, by float formatting type.
    static QString valueFieldOfType(int type);
    static int floatFormatingTypeOfField(const QString &field);
    QVariant resolvedNumber(const IVYNRecordPtr &record, const QString &field);
    QVariant rateEditValue(const IVYNRecordPtr &record);
    void formatNumberForDisplay(const IVYNFieldPtr &field, QVariant &value, const VYNValueOption &option);
    QString itemFromName(int itemFrom);
    QVariant tradeCodeValue(const IVYNRecordPtr &record);
    bool isResourceTotalName(const QString &name) const;
    // A resource that shows the values of its library entry.
    bool takesBaseItemValue(const IVYNRecordPtr &record, const QString &field);
    QStringList comparedFields(const IVYNRecordPtr &first, const IVYNRecordPtr &second);
    // A text without formula operators that is no number.
    bool isPlainCode(const QString &text, bool withPlus);
    bool isRateTextDifferent(const IVYNRecordPtr &item, const QString &text);

private:
    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};
