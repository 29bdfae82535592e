#pragma once

#include "IVYNField.h"
#include "IVYNRecord.h"

#include <QString>
#include <QVariant>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// How texts typed into bill item cells become field writes: expressions are
// worked out (quantity-source words replaced by the quantities they stand for,
// and released when a text no longer names them), rates go to the pricing when
// the row keeps no typed rate, and codes are looked up in their code tables.
class VYNBillItemTextEntry
{
public:
    VYNBillItemTextEntry(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemTextEntry(const VYNBillItemTextEntry &) = delete;
    VYNBillItemTextEntry &operator=(const VYNBillItemTextEntry &) = delete;

    // Whether the last number worked out was negative; forgets it.
    bool takeNegativeValueFlag();

    bool setDescriptionFromText(const IVYNFieldPtr &field, const QString &text);
    bool setRateFromText(const IVYNFieldPtr &field, const QString &text);
    bool setNetAmountFromText(const IVYNFieldPtr &field, const QString &text);
    bool setRatioFromText(const IVYNFieldPtr &field, const QString &text, bool markup);
    bool setAdjustedRateFromText(const IVYNFieldPtr &field, const QString &text);
    bool setAmountFromText(const IVYNFieldPtr &field, const QString &text);
    bool setCodeIdFromText(const IVYNFieldPtr &field, const QString &text, const QString &codeTable,
                           const QString &idField, const QString &customField);
    bool setSORCodeFromText(const IVYNFieldPtr &field, const QString &text);
    // False when the pricing could not take the rate.
    bool setAllInRateText(const IVYNRecordPtr &item, const QString &text);

    QString substituteQtySources(const IVYNRecordPtr &item, const IVYNRecordPtr &detail, const QString &text);
    void releaseDroppedQtySources(const IVYNRecordPtr &item, const IVYNRecordPtr &detail, const QString &oldExpr,
                                  const QString &newText);

    // The text of the last number worked out from a typed expression.
    QString lastValueText;

private:
    // The total of the Excel tender cells linked to the item's quantity or to a quantity detail.
    QVariant excelQty(const IVYNRecordPtr &billItem, const IVYNRecordPtr &expandDetail);

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
};
