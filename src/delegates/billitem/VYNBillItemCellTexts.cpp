#include "VYNBillItemCellTexts.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNSQLiteModel.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNField.h"
#include "VYNParseArithmetic.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "kvdcommon.h"
#include "projectinfo.h"
#include "vynbillitemfields.h"
#include "vynmathutils.h"
#include "vynnames.h"

#include <QCoreApplication>

using vynbillitemfields::numberOf;
using vynnames::isOneOf;
using vynnames::isSameName;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VYNBillItemDelegate", text);
}

// What formatFloatValue gives without padding, for settings the caller has already looked up.
QString formattedNumber(const VYNFloatFormating &formating, double value, bool thousands)
{
    if (formating.isValid() && formating.getDecimal() != VYNFloatFormating::FreeDecimals)
        return vynmathutils::formatFloat(value, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                         formating.getDecimal(), thousands);
    return vynmathutils::formatFloat(value, VYNFloatFormating::FreeDecimals, thousands, -1);
}

} // namespace

VYNBillItemCellTexts::VYNBillItemCellTexts(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

bool VYNBillItemCellTexts::isNotUsedTextField(const QString &fieldName)
{
    return isOneOf(fieldName, {"SN", "Description", "Remark", "ItemType", "Code"});
}

QString VYNBillItemCellTexts::descriptionText(const IVYNRecordPtr &record)
{
    if (!record)
        return QString();
    if (q.isNotUsed(record)) {
        const QString text = record->asString(QStringLiteral("NotUsedDes"));
        return text.isEmpty() ? tr("(Not used)") : text;
    }
    if (q.isElementItemType(q.itemType(record, true))) {
        const IVYNRecordPtr element = record->masterRecord(QStringLiteral("BillElementID"));
        return element ? element->asString(QStringLiteral("Description")) : QString();
    }
    return record->asString(QStringLiteral("Description"));
}

QVariant VYNBillItemCellTexts::cellValue(const FieldData &data, int valueType)
{
    const QString &name = data.fieldName;
    // An item marked not used keeps only its number, description, remark, type and code.
    if (q.isNotUsed(data.record) && !isNotUsedTextField(name))
        return QString();
    if (isSameName(name, "Description"))
        return descriptionText(data.record);
    if (isSameName(name, "PrintToReport"))
        return QString();
    if (isSameName(name, "ItemType"))
        return itemTypeCellText(data.record);
    if (isSameName(name, "Qty"))
        return qtyCellValue(data, valueType);
    if (isSameName(name, "Rate"))
        return rateCellValue(data, valueType);
    if (isSameName(name, "AdjRate"))
        return adjRateCellValue(data, valueType);
    if (isSameName(name, "NetAmount"))
        return netAmountCellValue(data, valueType);
    if (isSameName(name, "AdjAmount"))
        return adjAmountCellValue(data, valueType);
    if (isSameName(name, "MarkupRate"))
        return markupRateCellValue(data, valueType);
    if (isSameName(name, "AdjRatio") || isSameName(name, "MarkupRatio"))
        return ratioCellValue(data, valueType);
    if (q.isVirtualRateColumn(name))
        return virtualRateCellValue(data, valueType);
    if (q.isVirtualAmountColumn(name))
        return virtualAmountCellValue(data, valueType);
    if (isSameName(name, "Amount") && data.field)
        return amountCellText(data.field, valueType, data.useThousandsSeparator);
    if (isSameName(name, "Remark") && data.field)
        return remarkCellText(data.field);
    if (isSameName(name, "ElementCodeID") && data.field)
        return elementCodeText(data.record);
    if (isSameName(name, "TradeCodeID"))
        return d.projectKind == projectinfo::pkBQLibrary ? data.record->asVariant(QStringLiteral("Trade"))
                                                         : QVariant(tradeCodeText(data.record));
    if (isSameName(name, "TradeFactor") && data.field)
        return tradeFactorText(data);
    if (isSameName(name, "TradeQty"))
        return tradeQtyText(data);
    return data.field ? data.field->asVariant() : QVariant();
}

QString VYNBillItemCellTexts::itemTypeCellText(const IVYNRecordPtr &record)
{
    const int type = q.itemType(record, false);
    if (type == billitem::biBillHead) {
        IVYNBillElementDelegate *elements = d.billElements();
        const IVYNRecordPtr element =
            q.findRecordById(QStringLiteral("BillElement"), record->asInteger(QStringLiteral("BillElementID"), true));
        if (elements && element && elements->isPreliminaries(element))
            return tr("开办费");
    }
    return q.itemTypeName(record, type);
}

QVariant VYNBillItemCellTexts::tradeFactorText(const FieldData &data)
{
    if (data.field->isNull())
        return data.field->asVariant();
    const double value = vynmathutils::fRoundEx(data.field->asDouble(), 6);
    return vynmathutils::formatFloat(value, -1, data.useThousandsSeparator, -1);
}

QVariant VYNBillItemCellTexts::tradeQtyText(const FieldData &data)
{
    const IVYNRecordPtr &record = data.record;
    if (!record || record->dataIsNull(QStringLiteral("Qty")) || record->isNull(QStringLiteral("TradeFactor")))
        return QString();
    if (!data.field)
        return QVariant();
    return q.formatFloatValue(floatformating::ffQty, data.field->asDouble(), record, data.useThousandsSeparator, false);
}

QString VYNBillItemCellTexts::amountCellText(const IVYNFieldPtr &field, int valueType, bool useThousandsSeparator)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return QString();
    if (q.rateType(record) == billitem::rtNotPriced)
        return record->asString(QStringLiteral("NetAmountExpr"));
    IVYNSQLiteModel *db = q.model();
    if (!db || !db->isCacheCalculatorValue())
        return QString();
    const QVariant subtotal = d.calculated.subtotalValue(record, QStringLiteral("Amount"), valueType);
    const double amount = subtotal.isValid() ? subtotal.toDouble() : field->asDouble();
    const bool thousands = valueType == gfvDisplayText && useThousandsSeparator;
    return q.formatFloatValue(floatformating::ffAmount, amount, record, thousands, true);
}

QString VYNBillItemCellTexts::remarkCellText(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return QString();
    static const char *const labels[] = {"", "仅报单价", "仅报总价", "固定单价", "固定总价", "不报价", "暂估价"};
    const int rate = q.rateType(record);
    const QString other = q.isFlagged(record) ? QStringLiteral("(%1)").arg(tr("其他")) : QString();
    const QString remark = field->asVariant().toString();
    if (rate == billitem::rtNormal)
        return other.isEmpty() ? remark : QStringLiteral("%1%2").arg(remark, other);
    if (rate >= billitem::rtRateOnly && rate <= billitem::rtProvisionalPrice)
        return QStringLiteral("%1%2(%3)").arg(remark, other, tr(labels[rate]));
    return QString();
}

QString VYNBillItemCellTexts::breakdownDescriptionText(const IVYNRecordPtr &record)
{
    if (!record)
        return QString();
    const QString description = record->asString(QStringLiteral("Description"));
    const QString applyUnit = record->asString(QStringLiteral("ApplyUnit"));
    if (description.trimmed().compare(QLatin1String("Total Cost"), Qt::CaseInsensitive) == 0 && !applyUnit.isEmpty()
        && applyUnit.compare(QLatin1String("[Null]"), Qt::CaseInsensitive) != 0)
        return description + QStringLiteral(" per ") + applyUnit;
    return description;
}

QVariant VYNBillItemCellTexts::limitFreeDecimals(const IVYNFieldPtr &field, const QVariant &value, int valueType,
                                                 int decimals)
{
    if (!field || !field->record())
        return value;
    if (!q.copyValueOfField(field).toString().contains(QLatin1Char('/')))
        return value;
    const QStringList parts = field->asString().split(QLatin1Char('.'));
    if (parts.size() != 2 || parts.at(1).size() <= decimals)
        return value;
    return vynmathutils::formatFloat(field->asDouble(), decimals, valueType == gfvDisplayText, decimals);
}

QVariant VYNBillItemCellTexts::fieldValue(const FieldData &data, int valueType)
{
    if (!q.isFieldApplicable(data))
        return QVariant();
    if (data.isExpandColumn)
        return expandCellDisplayValue(data, valueType);
    return q.cellValue(data, valueType);
}

QVariant VYNBillItemCellTexts::expandCellDisplayValue(const FieldData &data, int valueType)
{
    // Amount columns (kinds 1 and 9) are worked out by the amount calculator, also for items without a value row.
    if (d.amountCalculator && data.expandColumn && isSameName(data.fieldName, "Value")) {
        const int kind = q.expandColumnKindById(data.expandColumn->id());
        if (kind == beexpandcolumn::ecTotal || kind == beexpandcolumn::ecContractorTotal)
            return d.amountCalculator->amountExpandColValue(data, VYNGetFieldValueType(valueType));
    }
    const IVYNRecordPtr detail = data.expandColumnDetail;
    if (!detail)
        return QString();
    const IVYNFieldPtr field = detail->findField(data.fieldName);
    if (!field || field->dataIsNull())
        return QString();
    const QVariant value = field->asVariant();
    const int type = q.floatTypeOfField(data);
    double number = 0;
    if (valueType == gfvValue || type < 0 || !numberOf(value, number))
        return value;
    const VYNFloatFormating formating = q.floatFormatingOfField(data);
    if (!formating.isValid() || formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        return vynmathutils::formatFloat(number, VYNFloatFormating::FreeDecimals, data.useThousandsSeparator, -1);
    QVariant text = vynmathutils::formatFloat(number, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                              formating.getDecimal(), data.useThousandsSeparator);
    q.padToDisplayDecimal(text, formating);
    return text;
}

QVariant VYNBillItemCellTexts::numericCellValue(const FieldData &data, int valueType,
                                                const QVariant &nullCalcResult)
{
    Q_UNUSED(valueType)
    QVariant result = QString();
    const IVYNFieldPtr &field = data.field;
    if (!field)
        return result;
    if (!field->isNull())
        return field->asDouble();
    if (d.consultantMode && data.record && !data.record->asString(QStringLiteral("BackupAmountExpr")).isEmpty())
        return 0.0;
    if (field->isCalcOrNullCalcField()) {
        // One read: for these fields an empty value is what dataIsNull reports. A double is taken
        // as it is, not as the text asVariant makes of it.
        auto *plain = dynamic_cast<VYNField *>(field.get());
        const QVariant value = plain ? plain->typedValue() : field->asVariant();
        if (value.isNull())
            return nullCalcResult;
        double number = 0;
        if (numberOf(value, number))
            return number;
    }
    return result;
}

void VYNBillItemCellTexts::generalDisplayStep(const FieldData &data, int valueType, QVariant &result,
                                              bool virtualRate)
{
    double number = 0;
    if (valueType == gfvValue || !numberOf(result, number))
        return;
    const int type = q.floatTypeOfField(data);
    if (type < 0)
        return;
    const bool thousands = valueType == gfvDisplayText && data.useThousandsSeparator;
    const VYNFloatFormating formating = q.floatFormatingOf(static_cast<floatformating::VYNItemType>(type), data.record);
    result = formattedNumber(formating, number, thousands);
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals) {
        if (virtualRate)
            result = q.limitExprDecimals(data.field, data.fieldName + QStringLiteral("Expr"), QVariant(floatToStr(number)),
                                       thousands ? 1 : 0);
        else
            result = q.limitExprDecimals(data.field, data.fieldName + QStringLiteral("Expr"), result, thousands ? 1 : 0);
    } else {
        q.padToDisplayDecimal(result, formating);
    }
}

void VYNBillItemCellTexts::formatRateCellValue(const FieldData &data, int valueType, double value,
                                               QVariant &result)
{
    const int type = q.floatTypeOfField(data);
    if (type < 0)
        return;
    const bool percent = data.record && q.rateType(data.record) == billitem::rtProvisionalPrice
                         && data.record->asString(QStringLiteral("Unit")).trimmed().compare(QLatin1String("%"),
                                                                                            Qt::CaseInsensitive)
                                != 0;
    const bool thousands = valueType == gfvDisplayText && data.useThousandsSeparator && !percent;
    const VYNFloatFormating formating = q.floatFormatingOf(static_cast<floatformating::VYNItemType>(type), data.record);
    result = formattedNumber(formating, value, thousands);
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        result = q.limitExprDecimals(data.field, data.fieldName + QStringLiteral("Expr"), result, thousands ? 1 : 0);
    else
        q.padToDisplayDecimal(result, formating);
    if (valueType == gfvDisplayText && percent) {
        const double shown = strToFloat(vynmathutils::formatPriceSimple(result.toString()));
        result = QString(vynmathutils::formatFloat(shown * 100.0, 2, false, -1) + QLatin1Char('%'));
    }
}

QVariant VYNBillItemCellTexts::qtyCellValue(const FieldData &data, int valueType)
{
    if (data.field && data.field->isNull() && data.field->isCalcOrNullCalcField() && !data.field->dataIsNull()
        && data.field->asVariant().toString().compare(QLatin1String("#REF!"), Qt::CaseInsensitive) == 0
        && !(d.consultantMode && !data.record->asString(QStringLiteral("BackupAmountExpr")).isEmpty()))
        return data.field->asVariant().toString();
    QVariant result = numericCellValue(data, valueType, QString());
    generalDisplayStep(data, valueType, result, false);
    return result;
}

QVariant VYNBillItemCellTexts::rateCellValue(const FieldData &data, int valueType)
{
    QVariant result;
    if (data.record && q.isSubconReferenced(data.record)) {
        result = d.calculated.subcontractRate(data.record);
    } else {
        result = numericCellValue(data, valueType, QString());
    }
    double number = 0;
    if (valueType != gfvValue && numberOf(result, number))
        formatRateCellValue(data, valueType, number, result);
    return result;
}

QVariant VYNBillItemCellTexts::adjRateCellValue(const FieldData &data, int valueType)
{
    QVariant result = numericCellValue(data, valueType, 0.0);
    double number = 0;
    if (valueType != gfvValue && numberOf(result, number))
        formatRateCellValue(data, valueType, number, result);
    return result;
}

QVariant VYNBillItemCellTexts::markupRateCellValue(const FieldData &data, int valueType)
{
    return adjRateCellValue(data, valueType);
}

QVariant VYNBillItemCellTexts::netAmountCellValue(const FieldData &data, int valueType)
{
    QVariant result = QString();
    const IVYNFieldPtr &field = data.field;
    if (!field)
        return result;
    if (!field->isNull()) {
        result = field->asDouble();
    } else if (d.consultantMode && data.record && !data.record->asString(QStringLiteral("BackupAmountExpr")).isEmpty()) {
        double value = 0;
        VYNParseArithmetic::calc(data.record->asString(QStringLiteral("BackupAmountExpr")), value,
                                 QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"), true);
        result = value;
    } else if (field->isCalcOrNullCalcField()) {
        // One read, as in numericCellValue: an empty value is what dataIsNull reports, a double comes as itself.
        double number = 0;
        if (auto *plain = dynamic_cast<VYNField *>(field.get())) {
            const QVariant value = plain->typedValue();
            if (!value.isNull() && numberOf(value, number))
                result = number;
        } else if (!field->dataIsNull() && numberOf(field->asVariant(), number)) {
            result = number;
        }
        const QVariant subtotal = d.calculated.subtotalValue(data.record, QStringLiteral("NetAmount"), valueType);
        if (subtotal.isValid())
            result = subtotal;
    }
    generalDisplayStep(data, valueType, result, false);
    return result;
}

QVariant VYNBillItemCellTexts::adjAmountCellValue(const FieldData &data, int valueType)
{
    QVariant result = numericCellValue(data, valueType, QString());
    generalDisplayStep(data, valueType, result, false);
    return result;
}

QVariant VYNBillItemCellTexts::ratioCellValue(const FieldData &data, int valueType)
{
    FieldData plain = data;
    plain.useThousandsSeparator = false;
    QVariant result = numericCellValue(plain, valueType, QString());
    generalDisplayStep(plain, valueType, result, false);
    return result;
}

QVariant VYNBillItemCellTexts::virtualRateCellValue(const FieldData &data, int valueType)
{
    QVariant result = numericCellValue(data, valueType, QString());
    generalDisplayStep(data, valueType, result, true);
    return result;
}

QVariant VYNBillItemCellTexts::virtualAmountCellValue(const FieldData &data, int valueType)
{
    return adjAmountCellValue(data, valueType);
}

QString VYNBillItemCellTexts::elementCodeText(const IVYNRecordPtr &item)
{
    if (!item)
        return QString();
    if (const IVYNRecordPtr code = item->masterRecord(QStringLiteral("ElementCodeID")))
        return code->asString(QStringLiteral("Code"));
    return item->asString(QStringLiteral("ElementCodeCustom"));
}

QString VYNBillItemCellTexts::tradeCodeText(const IVYNRecordPtr &item)
{
    if (!item)
        return QString();
    if (d.projectKind == projectinfo::pkBQLibrary)
        return item->asString(QStringLiteral("Trade"));
    if (const IVYNRecordPtr code = item->masterRecord(QStringLiteral("TradeCodeID")))
        return code->asString(QStringLiteral("Code"));
    return item->asString(QStringLiteral("TradeCodeCustom"));
}
