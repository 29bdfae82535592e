#pragma once

#include "IVYNBillItemDelegate.h"
#include "IVYNField.h"
#include "IVYNRecord.h"

#include <QString>
#include <QVariant>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// What the cells of a bill item row show: the value of each field as stored,
// shown or copied (valueType, VYNGetFieldValueType) with the decimals of its
// float formatting, the texts of descriptions, item types, remarks, amounts and
// codes, and the values of expand-column cells.
class VYNBillItemCellTexts
{
public:
    using FieldData = IVYNBillItemDelegate::VYNBillItemFieldData;

    VYNBillItemCellTexts(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemCellTexts(const VYNBillItemCellTexts &) = delete;
    VYNBillItemCellTexts &operator=(const VYNBillItemCellTexts &) = delete;

    // Nothing for a field that does not apply; else the expand cell's or the row cell's value.
    QVariant fieldValue(const FieldData &data, int valueType);
    // The value of a row cell by its field's name.
    QVariant cellValue(const FieldData &data, int valueType);
    // The display step of Rate, AdjRate and MarkupRate cells.
    void formatRateCellValue(const FieldData &data, int valueType, double value, QVariant &result);

    static bool isNotUsedTextField(const QString &fieldName);
    // "(Not used)" or the item's NotUsedDes for an item marked not used, the element's for element rows.
    QString descriptionText(const IVYNRecordPtr &record);
    // "Total Cost per <unit>" for the total line of a split item.
    QString breakdownDescriptionText(const IVYNRecordPtr &record);
    // A free-decimal value that comes from a division keeps the given decimals.
    QVariant limitFreeDecimals(const IVYNFieldPtr &field, const QVariant &value, int valueType, int decimals);
    // The code of the item's code row, else its custom code.
    QString elementCodeText(const IVYNRecordPtr &item);
    QString tradeCodeText(const IVYNRecordPtr &item);

private:
    QVariant expandCellDisplayValue(const FieldData &data, int valueType);
    QVariant numericCellValue(const FieldData &data, int valueType, const QVariant &nullCalcResult);
    // Writes a number in its display form; the stored value (type 0) and non-numbers stay as they are.
    void generalDisplayStep(const FieldData &data, int valueType, QVariant &result, bool virtualRate);
    QVariant qtyCellValue(const FieldData &data, int valueType);
    QVariant rateCellValue(const FieldData &data, int valueType);
    QVariant adjRateCellValue(const FieldData &data, int valueType);
    QVariant netAmountCellValue(const FieldData &data, int valueType);
    QVariant adjAmountCellValue(const FieldData &data, int valueType);
    QVariant markupRateCellValue(const FieldData &data, int valueType);
    QVariant ratioCellValue(const FieldData &data, int valueType);
    QVariant virtualRateCellValue(const FieldData &data, int valueType);
    QVariant virtualAmountCellValue(const FieldData &data, int valueType);
    QString itemTypeCellText(const IVYNRecordPtr &record);
    QVariant tradeFactorText(const FieldData &data);
    QVariant tradeQtyText(const FieldData &data);
    QString amountCellText(const IVYNFieldPtr &field, int valueType, bool useThousandsSeparator);
    QString remarkCellText(const IVYNFieldPtr &field);

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
};
