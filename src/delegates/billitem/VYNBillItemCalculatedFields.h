#pragma once

#include "IVYNBillItemDelegate.h"
#include "IVYNField.h"
#include "IVYNRecord.h"

#include <QString>
#include <QVariant>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// The values of the calculated fields of bill items and their value rows, which
// the record model's field calculators ask for: rates from sub-items, pricing,
// split items or expand columns, net, adjusted and marked-up amounts, totals of
// children and subtotals, trade quantities and pricing code texts.
class VYNBillItemCalculatedFields
{
public:
    using FieldData = IVYNBillItemDelegate::VYNBillItemFieldData;

    VYNBillItemCalculatedFields(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemCalculatedFields(const VYNBillItemCalculatedFields &) = delete;
    VYNBillItemCalculatedFields &operator=(const VYNBillItemCalculatedFields &) = delete;

    // The bill item a field belongs to: its own record, or the item of a value row.
    IVYNRecordPtr billItemRecordOfField(const IVYNFieldPtr &field);
    QVariant calcRate(const IVYNFieldPtr &field);
    QVariant calcQty(const IVYNFieldPtr &field);
    QVariant calcNetAmount(const IVYNFieldPtr &field);
    QVariant calcAdjRatio(const IVYNFieldPtr &field);
    QVariant calcAdjRate(const IVYNFieldPtr &field);
    QVariant calcAdjAmount(const IVYNFieldPtr &field);
    QVariant calcMarkupRatio(const IVYNFieldPtr &field);
    QVariant calcMarkupRate(const IVYNFieldPtr &field);
    QVariant calcAmount(const IVYNFieldPtr &field);
    QVariant calcExpandValue(const IVYNFieldPtr &field);
    QVariant calcTradeQty(const FieldData &data);
    QVariant sorCodeText(const FieldData &data);
    // The item's type as itemType gives it, a bill item below a bill item taken as a bill item.
    int typeForAmounts(const IVYNRecordPtr &item);
    // The field's value rounded by the float formatting type, as the calculations use it.
    double rounded(const IVYNRecordPtr &record, const QString &fieldName, int type);
    // A subtotal row's (item type 10) total of the field over its siblings; no value for other rows.
    QVariant subtotalValue(const IVYNRecordPtr &record, const QString &fieldName, int valueType);
    double amountExpandTotal(const IVYNRecordPtr &item);
    double subcontractRate(const IVYNRecordPtr &item);
    double subcontractAmount(const IVYNRecordPtr &item);

private:
    double rateSubItemsTotal(const IVYNRecordPtr &item);
    QVariant costSplitRateTotal(const IVYNRecordPtr &item);
    // The roll-up of the children's "Amount", "NetAmount" or "AdjAmount"; no value without a calculator.
    QVariant childTotal(const IVYNRecordPtr &item, const QString &fieldName);

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
};
