// Decimals, calculated fields and the values that cells show and copy.
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "vynbillitemfields.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNParseArithmetic.h"
#include "VYNSqlCondition.h"
#include "VYNValueOption.h"

#include "VYNLog.h"
#include "kvdcommon.h"
#include "vynmathutils.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

// The own decimal and formula-mode columns of a float-formatting type.
const char *const kOwnDecimals[][2] = {{"QtyDecimal", "QtyFormulaMode"},
                                       {"RateDecimal", "RateFormulaMode"},
                                       {"MarkupRateDecimal", "MarkupRateFormulaMode"},
                                       {"NetAmountDecimal", "NetAmountFormulaMode"},
                                       {"AmountDecimal", "AmountFormulaMode"}};

// Resource types of the cost-split columns: rate column, amount column, pricing item field.
struct CostSplitColumn {
    const char *rate;
    const char *amount;
    const char *pricingField;
    int pricingItemType;
};
const CostSplitColumn kCostSplit[] = {
    {"VirtualColumnMaterialRate", "VirtualColumnMaterialRateAmount", "Material", 2},
    {"VirtualColumnLaborRate", "VirtualColumnLaborRateAmount", "Labour", 4},
    {"VirtualColumnEquipRate", "VirtualColumnEquipRateAmount", "Equipment", 5},
    {"VirtualColumnOtherRate", "VirtualColumnOtherRateAmount", "Others", 6},
    {"VirtualColumnAllInRate", "VirtualColumnAllInRateAmount", "AllInRate", 1},
};

} // namespace

bool VYNBillItemDelegate::numberOf(const QVariant &value, double &number)
{
    return vynbillitemfields::numberOf(value, number);
}

VYNFloatFormating VYNBillItemDelegate::floatFormatingOf(floatformating::VYNItemType type, const IVYNRecordPtr &record)
{
    VYNFloatFormating formating = VYNProjectDelegate::floatFormatingOf(type, record);
    if (!record || type < 0 || type > 4)
        return formating;
    const QString decimal = QLatin1String(kOwnDecimals[type][0]);
    const QString mode = QLatin1String(kOwnDecimals[type][1]);
    if (!record->hasField(decimal) || record->isNull(decimal) || record->isNull(mode))
        return formating;
    formating.setDecimal(record->asInteger(decimal, true));
    formating.setFormulaMode(record->asInteger(mode, true));
    formating.setPrivateSetting(true);
    return formating;
}

VYNFloatFormating VYNBillItemDelegate::floatFormatingOfExpand(int type, const VYNBillItemFieldData &data)
{
    VYNFloatFormating result(type);
    if (type != 6 && type != 7)
        return result;
    const VYNFloatFormating project =
        VYNProjectDelegate::floatFormatingOf(static_cast<floatformating::VYNItemType>(type), data.expandColumnDetail);
    const QString decimal = type == 6 ? QStringLiteral("ValueDecimal") : QStringLiteral("RateDecimal");
    const QString mode = type == 6 ? QStringLiteral("ValueFormulaMode") : QStringLiteral("RateFormulaMode");
    const IVYNRecordPtr &detail = data.expandColumnDetail;
    if (detail && detail->hasField(decimal) && !detail->isNull(decimal) && !detail->isNull(mode)) {
        result.setDecimal(detail->asInteger(decimal, true));
        result.setFormulaMode(detail->asInteger(mode, true));
        result.setPrivateSetting(true);
    } else {
        result.setDecimal(project.getDecimal());
        result.setFormulaMode(project.getFormulaMode());
    }
    result.setDisplayDecimal(project.getDisplayDecimal());
    result.setCalcMode(project.getCalcMode());
    return result;
}

int VYNBillItemDelegate::floatTypeOfField(const VYNBillItemFieldData &data)
{
    const QString &name = data.fieldName;
    if (data.isExpandColumn) {
        if (isSameName(name, "Rate"))
            return 7;
        if (!isSameName(name, "Value") || !data.expandColumn)
            return -1;
        switch (expandColumnKindById(data.expandColumn->id())) {
        case 0:
            return 6;
        case 1:
            return 4;
        case 4:
        case 6:
            return 1;
        case 5:
        case 7:
            return 3;
        default:
            return -1;
        }
    }
    if (isSameName(name, "Qty") || isSameName(name, "BudgetQty"))
        return 0;
    if (isSameName(name, "Rate") || isSameName(name, "AdjRate") || isVirtualRateColumn(name))
        return 1;
    if (isSameName(name, "MarkupRate") || isSameName(name, "ContractRate"))
        return 2;
    if (isSameName(name, "NetAmount") || isSameName(name, "AdjAmount") || isVirtualAmountColumn(name))
        return 3;
    if (isSameName(name, "Amount") || isSameName(name, "ContractAmount"))
        return 4;
    if (isSameName(name, "AdjRatio") || isSameName(name, "MarkupRatio"))
        return 5;
    return -1;
}

bool VYNBillItemDelegate::isUnroundedCalcMode(int type)
{
    IVYNTable *table = findTable(QStringLiteral("FloatFormating"));
    const IVYNRecordPtr row = table ? table->findByID(type + 1) : IVYNRecordPtr();
    return row && row->asInteger(QStringLiteral("CalcMode"), true) != 0;
}

VYNFloatFormating VYNBillItemDelegate::floatFormatingOfField(const VYNBillItemFieldData &data)
{
    const int type = floatTypeOfField(data);
    if (data.isExpandColumn && (type == 6 || type == 7))
        return floatFormatingOfExpand(type, data);
    if (type < 0)
        return VYNFloatFormating();
    return floatFormatingOf(static_cast<floatformating::VYNItemType>(type), data.record);
}

double VYNBillItemDelegate::roundValue(int floatFormatingType, const IVYNRecordPtr &record, double value)
{
    return VYNProjectDelegate::roundValue(static_cast<floatformating::VYNItemType>(floatFormatingType), record, value);
}

double VYNBillItemDelegate::roundedQty(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffQty, field);
}

double VYNBillItemDelegate::roundedQuantityValue(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffQty, field);
}

double VYNBillItemDelegate::roundedRate(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffRate, field);
}

double VYNBillItemDelegate::roundedRateValue(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffRate, field);
}

double VYNBillItemDelegate::roundedAdjRatio(IVYNFieldPtr field)
{
    return roundFieldValue(static_cast<floatformating::VYNItemType>(5), field);
}

double VYNBillItemDelegate::roundedAdjRate(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffRate, field);
}

double VYNBillItemDelegate::roundedMarkupRatio(IVYNFieldPtr field)
{
    return roundFieldValue(static_cast<floatformating::VYNItemType>(5), field);
}

double VYNBillItemDelegate::roundedMarkupRate(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffMarkupRate, field);
}

double VYNBillItemDelegate::roundedContractRate(IVYNFieldPtr field)
{
    Q_UNUSED(field)
    return 0;
}

double VYNBillItemDelegate::roundedAmount(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffAmount, field);
}

double VYNBillItemDelegate::roundedContractAmount(IVYNFieldPtr field)
{
    Q_UNUSED(field)
    return 0;
}

double VYNBillItemDelegate::roundedNetAmount(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffNetAmount, field);
}

double VYNBillItemDelegate::roundedAdjAmount(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffNetAmount, field);
}

double VYNBillItemDelegate::rounded(const IVYNRecordPtr &record, const QString &fieldName, int type)
{
    if (!record)
        return 0;
    const auto floatType = static_cast<floatformating::VYNItemType>(type);
    const VYNFloatFormating formating = floatFormatingOf(floatType, formatingRecordOf(record));
    // Free decimals take the value from its expression, which needs the field itself.
    if (formating.isValid() && formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        return roundFieldValue(floatType, record->findField(fieldName));
    const double value = record->asDouble(fieldName);
    if (!formating.isValid() || calcMode(floatType) == 1)
        return value;
    return vynmathutils::calcFloat(value, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                   formating.getDecimal());
}

IVYNRecordPtr VYNBillItemDelegate::billItemRecordOfField(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record || isBillItemRecord(record))
        return record;
    return record->masterRecord(QStringLiteral("BillItemID"));
}

QVariant VYNBillItemDelegate::calculateFieldValue(IVYNFieldPtr field)
{
    if (!field)
        return QVariant();
    const QString name = field->getFieldName();
    const IVYNRecordPtr record = field->record();
    VYNBillItemFieldData data;
    data.record = billItemRecordOfField(field);
    data.field = field;
    data.fieldName = name;
    const QString table = tableNameOf(record);
    const bool valueRow = !isBillItemRecord(record)
                          && (table == QLatin1String("BEExpandColumnDetail") || table == QLatin1String("BERateExpandColumnDetail"));
    if (valueRow) {
        data.isExpandColumn = true;
        data.expandColumnDetail = record;
        data.expandColumn = record->masterRecord(QStringLiteral("ExpandColumnID"));
    }
    IVYNBillItemDelegate *self = this;
    if (!self->isFieldApplicable(data))
        return QVariant();
    if (isSameName(name, "ItemID"))
        return field->asString();
    if (isSameName(name, "Rate"))
        return valueRow ? rateColumnFormulaValue(field) : calcRate(field);
    if (isSameName(name, "Qty"))
        return calcQty(field);
    if (isSameName(name, "NetAmount"))
        return calcNetAmount(field);
    if (isSameName(name, "AdjRatio"))
        return calcAdjRatio(field);
    if (isSameName(name, "AdjRate"))
        return calcAdjRate(field);
    if (isSameName(name, "AdjAmount"))
        return calcAdjAmount(field);
    if (isSameName(name, "MarkupRatio"))
        return calcMarkupRatio(field);
    if (isSameName(name, "MarkupRate"))
        return calcMarkupRate(field);
    if (isSameName(name, "Amount"))
        return calcAmount(field);
    static const int rateKinds[] = {1, 2, 0, 3, 4};
    static const char *const rateNames[] = {"VirtualColumnLaborRate", "VirtualColumnEquipRate",
                                            "VirtualColumnMaterialRate", "VirtualColumnOtherRate",
                                            "VirtualColumnAllInRate"};
    for (int i = 0; i < 5; ++i) {
        if (isSameName(name, rateNames[i]))
            return resourceRateDisplayValue(data.record, rateKinds[i]);
    }
    static const char *const amountNames[] = {"VirtualColumnLaborRateAmount", "VirtualColumnEquipRateAmount",
                                              "VirtualColumnMaterialRateAmount", "VirtualColumnOtherRateAmount"};
    for (int i = 0; i < 4; ++i) {
        if (isSameName(name, amountNames[i]))
            return virtualAmountValue(data.record, rateKinds[i]);
    }
    if (isSameName(name, "Value"))
        return calcExpandValue(field);
    if (isSameName(name, "SORCode"))
        return sorCodeText(data);
    if (isSameName(name, "TradeQty"))
        return calcTradeQty(data);
    return QVariant();
}

bool VYNBillItemDelegate::elementHasExpandColumns(const IVYNRecordPtr &item, int kind)
{
    return hasExpandColumns(item, kind);
}

double VYNBillItemDelegate::rateSubItemsTotal(const IVYNRecordPtr &item)
{
    double total = 0;
    for (const IVYNRecordPtr &child : childItems(item)) {
        if (!child || child->asInteger(QStringLiteral("ItemType"), true) != billitem::biUnitRateSubItem || isNotUsed(child))
            continue;
        total += rounded(child, QStringLiteral("Rate"), 1);
    }
    return total;
}

QVariant VYNBillItemDelegate::costSplitRateTotal(const IVYNRecordPtr &item)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!item || !pricing)
        return QVariant();
    bool any = false;
    QList<double> parts;
    for (const CostSplitColumn &column : kCostSplit) {
        const QVariant value = resourceRateDisplayValue(item, int(&column - kCostSplit));
        any = any || !value.toString().isEmpty();
        double number = 0;
        numberOf(value, number);
        parts.append(number);
    }
    if (!any)
        return QVariant();
    parts.append(pricing->compositeMarkupOfBillItem(item));
    const IVYNRecordPtr rateRow = floatFormatingRecord(floatformating::ffRate);
    const bool rounds = rateRow && rateRow->asInteger(QStringLiteral("CalcMode"), true) == 0;
    // A single hand-entered line keeps its all-in rate as typed.
    const bool keepAllIn = hasSinglePlainPricingLine(item);
    double total = 0;
    for (int i = 0; i < parts.size(); ++i) {
        double number = parts.at(i);
        if (rounds && !(i == 4 && keepAllIn))
            number = strToFloat(vynmathutils::formatPriceSimple(
                formatFloatValue(floatformating::ffRate, number, item, false, false)));
        total += number;
    }
    return total;
}

QVariant VYNBillItemDelegate::calcRate(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    const int type = itemType(item, false);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem || type == 8) {
        const int childKind = childItemKind(item);
        if (childKind == 2)
            return rateSubItemsTotal(item);
        if (isSubconReferenced(item))
            return subcontractRate(item);
        if (childKind == 0 && hasOnlySplitChild(item)) {
            const IVYNRecordList children = childItems(item);
            if (!children.isEmpty()) {
                const IVYNRecordPtr total = itemBreakdownOfType2(children.first()->id());
                return total ? total->asString(QStringLiteral("Rate")) : QString();
            }
        }
        if (childKind == 0 && sharesSplitApplyUnit(item)) {
            const int rate = rateType(item);
            // A fixed price keeps its stored rate; the rate has none while it is being worked out here.
            if (projectType() == 3 && (rate == billitem::rtFixedRate || rate == billitem::rtFixedAmount))
                return QVariant();
            const IVYNRecordList splits = splitItemsIn(childItems(parentItem(item)));
            if (!splits.isEmpty()) {
                const IVYNRecordPtr total = itemBreakdownOfType2(splits.first()->id());
                return total ? total->asString(QStringLiteral("Rate")) : QString();
            }
        }
        const QVariant base = costSplitRateTotal(item);
        const QVariant extra = hasExpandColumns(item, 2) ? rateFromExpandDetails(item) : QVariant();
        if (hasRateBuildUp(item) || (extra.isValid() && !extra.isNull()))
            return base.toDouble() + extra.toDouble();
        return QVariant();
    }
    if (type == billitem::biUnitRateSubItem)
        return isSubconReferenced(item) ? QVariant(subcontractRate(item)) : costSplitRateTotal(item);
    return QVariant();
}

QVariant VYNBillItemDelegate::calcQty(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (qtyFromExpandColumns(item))
        return qtyExpandTotal(item, false);
    return referenceQtyValue(field);
}

bool VYNBillItemDelegate::qtyFromExpandColumns(const IVYNRecordPtr &item)
{
    return isBillItem(item) && childItemKind(item) != 1 && hasExpandColumns(item, 0);
}

QVariant VYNBillItemDelegate::calcNetAmount(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (!item)
        return QVariant();
    const int type = itemType(item, false);
    const int rate = rateType(item);
    if (isElementItemType(type))
        return childTotal(item, QStringLiteral("NetAmount"));
    if (rate == billitem::rtAmountOnly) {
        if (isSubconReferenced(item))
            return subcontractAmount(item);
        if (hasExpandColumns(item, 1))
            return amountExpandTotalBeforeAdjustment(item);
    } else if (rate == billitem::rtProvisionalPrice) {
        const IVYNRecordPtr base = precedingFixedAmountItem(item);
        // Without a base item a provisional item is priced like any other: quantity times rate.
        if (!base)
            return rounded(item, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("Rate"), 1);
        double value = rounded(base, QStringLiteral("Amount"), 3) * rounded(item, QStringLiteral("Rate"), 1);
        if (item->asString(QStringLiteral("Unit")).trimmed().compare(QLatin1String("%"), Qt::CaseInsensitive) == 0)
            value /= 100.0;
        return value;
    }
    if (type == billitem::biHeading || type == billitem::biNote || isParentBillItem(item, childItemKind(item)))
        return childTotal(item, QStringLiteral("NetAmount"));
    return rounded(item, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("Rate"), 1);
}

QVariant VYNBillItemDelegate::calcAdjRatio(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (item->isNull(QStringLiteral("AdjRate")))
        return QVariant();
    const double adjusted = rounded(item, QStringLiteral("AdjRate"), 1);
    const double rate = rounded(item, QStringLiteral("Rate"), 1);
    if (isZero(rate, 0.0))
        return 1;
    return adjusted / rate;
}

QVariant VYNBillItemDelegate::calcAdjRate(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    return rounded(item, QStringLiteral("Rate"), 1) * rounded(item, QStringLiteral("AdjRatio"), 5);
}

QVariant VYNBillItemDelegate::calcAdjAmount(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (!item)
        return QVariant();
    const int type = itemType(item, false);
    const int rate = rateType(item);
    if (isElementItemType(type))
        return childTotal(item, QStringLiteral("AdjAmount"));
    if (rate == billitem::rtAmountOnly) {
        if (hasExpandColumns(item, 1) && !isSubconReferenced(item))
            return amountExpandTotalBeforeMarkup(item);
        return rounded(item, QStringLiteral("NetAmount"), 3) * rounded(item, QStringLiteral("AdjRatio"), 5);
    }
    if (rate == billitem::rtProvisionalPrice)
        return rounded(item, QStringLiteral("NetAmount"), 3) * rounded(item, QStringLiteral("AdjRatio"), 5);
    if (type == billitem::biHeading || type == billitem::biNote || isParentBillItem(item, childItemKind(item)))
        return childTotal(item, QStringLiteral("AdjAmount"));
    return rounded(item, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("AdjRate"), 1);
}

QVariant VYNBillItemDelegate::calcMarkupRatio(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (item->isNull(QStringLiteral("MarkupRate")))
        return QVariant();
    const double adjusted = rounded(item, QStringLiteral("AdjRate"), 1);
    if (isZero(adjusted, 0.0))
        return 1;
    return rounded(item, QStringLiteral("MarkupRate"), 2) / adjusted;
}

QVariant VYNBillItemDelegate::calcMarkupRate(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    return rounded(item, QStringLiteral("AdjRate"), 1) * rounded(item, QStringLiteral("MarkupRatio"), 5);
}

QVariant VYNBillItemDelegate::calcAmount(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr row = field->record();
    const IVYNRecordPtr item = billItemRecordOfField(field);
    const int type = itemType(item, false);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem) {
        if (isParentBillItem(item, childItemKind(item)))
            return childTotal(item, QStringLiteral("Amount"));
        const int rate = rateType(item);
        if (rate == billitem::rtAmountOnly) {
            if (!hasExpandColumns(item, 1) || isSubconReferenced(item))
                return rounded(item, QStringLiteral("AdjAmount"), 3) * rounded(item, QStringLiteral("MarkupRatio"), 5);
            return amountExpandTotal(item);
        }
        if (rateType(row) == billitem::rtProvisionalPrice)
            return rounded(row, QStringLiteral("AdjAmount"), 3) * rounded(row, QStringLiteral("MarkupRatio"), 5);
        return rounded(row, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("MarkupRate"), 2);
    }
    if (type == billitem::biHeading || type == billitem::biNote || isElementItemType(type))
        return childTotal(item, QStringLiteral("Amount"));
    return QVariant();
}

QVariant VYNBillItemDelegate::subtotalValue(const IVYNRecordPtr &record, const QString &fieldName, int valueType)
{
    if (!d->amountCalculator || !record || itemType(record, false) != 10)
        return QVariant();
    return d->amountCalculator->calcSubTotalAmount(record, fieldName, VYNGetFieldValueType(valueType), IVYNRecordPtr());
}

QVariant VYNBillItemDelegate::childTotal(const IVYNRecordPtr &item, const QString &fieldName)
{
    if (!d->amountCalculator || !item)
        return QVariant();
    if (fieldName == QLatin1String("Amount"))
        return d->amountCalculator->sumChildrenAmount(item, -1);
    return d->amountCalculator->sumChildrenFieldAmount(item, fieldName);
}

double VYNBillItemDelegate::amountExpandTotal(const IVYNRecordPtr &item)
{
    double total = 0;
    for (const IVYNRecordPtr &detail : expandColumnDetails(item, 1))
        total += rounded(detail, QStringLiteral("Value"), 4);
    return total;
}

QVariant VYNBillItemDelegate::calcTradeQty(const VYNBillItemFieldData &data)
{
    if (!data.record)
        return QVariant();
    return data.record->asDouble(QStringLiteral("Qty")) * data.record->asDouble(QStringLiteral("TradeFactor"));
}

QVariant VYNBillItemDelegate::sorCodeText(const VYNBillItemFieldData &data)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!data.record || !pricing)
        return QVariant();
    bool handEntered = false;
    const QStringList codes = pricing->resourceCodesOfBillItem(data.record, handEntered);
    IVYNBillItemDelegate *self = this;
    QString text = self->joinPricingCodes(codes);
    if (!text.isEmpty() && handEntered)
        text += QStringLiteral("(+MI)");
    return text;
}

QVariant VYNBillItemDelegate::fieldValue(const VYNBillItemFieldData &data, int valueType)
{
    IVYNBillItemDelegate *self = this;
    if (!self->isFieldApplicable(data))
        return QVariant();
    if (data.isExpandColumn)
        return expandCellDisplayValue(data, valueType);
    return cellValue(data, valueType);
}

QVariant VYNBillItemDelegate::displayValue(const VYNBillItemFieldData &data)
{
    return fieldValue(data, gfvDisplayText);
}

QVariant VYNBillItemDelegate::plainValue(const VYNBillItemFieldData &data)
{
    return fieldValue(data, gfvValue);
}

double VYNBillItemDelegate::displayNumber(const VYNBillItemFieldData &data)
{
    QString text = fieldValue(data, gfvDisplayText).toString();
    text.remove(QLatin1Char(','));
    return strToFloatDef(text, 0.0);
}

double VYNBillItemDelegate::effectiveQty(const IVYNRecordPtr &record)
{
    if (!record)
        return 0;
    IVYNRecordPtr row = record;
    if (row->asInteger(QStringLiteral("ItemType"), true) == billitem::biUnitRateSubItem)
        row = row->masterRecord(QStringLiteral("ItemPID"));
    if (!row)
        return 0;
    VYNBillItemFieldData data;
    data.record = row;
    data.field = row->findField(QStringLiteral("Qty"));
    data.fieldName = QStringLiteral("Qty");
    data.useThousandsSeparator = false;
    IVYNBillItemDelegate *self = this;
    return self->displayNumber(data);
}

QVariant VYNBillItemDelegate::expandCellDisplayValue(const VYNBillItemFieldData &data, int valueType)
{
    // Amount columns (kinds 1 and 9) are worked out by the amount calculator, also for items without a value row.
    if (d->amountCalculator && data.expandColumn && isSameName(data.fieldName, "Value")) {
        const int kind = expandColumnKindById(data.expandColumn->id());
        if (kind == 1 || kind == 9)
            return d->amountCalculator->amountExpandColValue(data, VYNGetFieldValueType(valueType));
    }
    const IVYNRecordPtr detail = data.expandColumnDetail;
    if (!detail)
        return QString();
    const IVYNFieldPtr field = detail->findField(data.fieldName);
    if (!field || field->dataIsNull())
        return QString();
    const QVariant value = field->asVariant();
    const int type = floatTypeOfField(data);
    double number = 0;
    if (valueType == gfvValue || type < 0 || !numberOf(value, number))
        return value;
    const VYNFloatFormating formating = floatFormatingOfField(data);
    if (!formating.isValid() || formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        return vynmathutils::formatFloat(number, VYNFloatFormating::FreeDecimals, data.useThousandsSeparator, -1);
    QVariant text = vynmathutils::formatFloat(number, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                              formating.getDecimal(), data.useThousandsSeparator);
    padToDisplayDecimal(text, formating);
    return text;
}

QVariant VYNBillItemDelegate::numericCellValue(const VYNBillItemFieldData &data, int valueType,
                                               const QVariant &nullCalcResult)
{
    Q_UNUSED(valueType)
    QVariant result = QString();
    const IVYNFieldPtr &field = data.field;
    if (!field)
        return result;
    if (!field->isNull())
        return field->asDouble();
    if (d->consultantMode && data.record && !data.record->asString(QStringLiteral("BackupAmountExpr")).isEmpty())
        return 0.0;
    if (field->isCalcOrNullCalcField()) {
        if (field->dataIsNull())
            return nullCalcResult;
        double number = 0;
        if (numberOf(field->asVariant(), number))
            return number;
    }
    return result;
}

void VYNBillItemDelegate::generalDisplayStep(const VYNBillItemFieldData &data, int valueType, QVariant &result,
                                             bool virtualRate)
{
    double number = 0;
    if (valueType == gfvValue || !numberOf(result, number))
        return;
    const int type = floatTypeOfField(data);
    if (type < 0)
        return;
    const bool thousands = valueType == gfvDisplayText && data.useThousandsSeparator;
    result = formatFloatValue(static_cast<floatformating::VYNItemType>(type), number, data.record, thousands, false);
    const VYNFloatFormating formating = floatFormatingOf(static_cast<floatformating::VYNItemType>(type), data.record);
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals) {
        if (virtualRate)
            result = limitExprDecimals(data.field, data.fieldName + QStringLiteral("Expr"), QVariant(floatToStr(number)),
                                       thousands ? 1 : 0);
        else
            result = limitExprDecimals(data.field, data.fieldName + QStringLiteral("Expr"), result, thousands ? 1 : 0);
    } else {
        padToDisplayDecimal(result, formating);
    }
}

void VYNBillItemDelegate::formatRateCellValue(const VYNBillItemFieldData &data, int valueType, double value,
                                              QVariant &result)
{
    const int type = floatTypeOfField(data);
    if (type < 0)
        return;
    const bool percent = data.record && rateType(data.record) == billitem::rtProvisionalPrice
                         && data.record->asString(QStringLiteral("Unit")).trimmed().compare(QLatin1String("%"),
                                                                                            Qt::CaseInsensitive)
                                != 0;
    const bool thousands = valueType == gfvDisplayText && data.useThousandsSeparator && !percent;
    result = formatFloatValue(static_cast<floatformating::VYNItemType>(type), value, data.record, thousands, false);
    const VYNFloatFormating formating = floatFormatingOf(static_cast<floatformating::VYNItemType>(type), data.record);
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        result = limitExprDecimals(data.field, data.fieldName + QStringLiteral("Expr"), result, thousands ? 1 : 0);
    else
        padToDisplayDecimal(result, formating);
    if (valueType == gfvDisplayText && percent) {
        const double shown = strToFloat(vynmathutils::formatPriceSimple(result.toString()));
        result = QString(vynmathutils::formatFloat(shown * 100.0, 2, false, -1) + QLatin1Char('%'));
    }
}

QVariant VYNBillItemDelegate::qtyCellValue(const VYNBillItemFieldData &data, int valueType)
{
    if (data.field && data.field->isNull() && data.field->isCalcOrNullCalcField() && !data.field->dataIsNull()
        && data.field->asVariant().toString().compare(QLatin1String("#REF!"), Qt::CaseInsensitive) == 0
        && !(d->consultantMode && !data.record->asString(QStringLiteral("BackupAmountExpr")).isEmpty()))
        return data.field->asVariant().toString();
    QVariant result = numericCellValue(data, valueType, QString());
    generalDisplayStep(data, valueType, result, false);
    return result;
}

QVariant VYNBillItemDelegate::rateCellValue(const VYNBillItemFieldData &data, int valueType)
{
    QVariant result;
    if (data.record && isSubconReferenced(data.record)) {
        result = subcontractRate(data.record);
    } else {
        result = numericCellValue(data, valueType, QString());
    }
    double number = 0;
    if (valueType != gfvValue && numberOf(result, number))
        formatRateCellValue(data, valueType, number, result);
    return result;
}

QVariant VYNBillItemDelegate::adjRateCellValue(const VYNBillItemFieldData &data, int valueType)
{
    QVariant result = numericCellValue(data, valueType, 0.0);
    double number = 0;
    if (valueType != gfvValue && numberOf(result, number))
        formatRateCellValue(data, valueType, number, result);
    return result;
}

QVariant VYNBillItemDelegate::markupRateCellValue(const VYNBillItemFieldData &data, int valueType)
{
    return adjRateCellValue(data, valueType);
}

QVariant VYNBillItemDelegate::netAmountCellValue(const VYNBillItemFieldData &data, int valueType)
{
    QVariant result = QString();
    const IVYNFieldPtr &field = data.field;
    if (!field)
        return result;
    if (!field->isNull()) {
        result = field->asDouble();
    } else if (d->consultantMode && data.record && !data.record->asString(QStringLiteral("BackupAmountExpr")).isEmpty()) {
        double value = 0;
        VYNParseArithmetic::calc(data.record->asString(QStringLiteral("BackupAmountExpr")), value,
                                 QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"), true);
        result = value;
    } else if (field->isCalcOrNullCalcField()) {
        double number = 0;
        if (!field->dataIsNull() && numberOf(field->asVariant(), number))
            result = number;
        const QVariant subtotal = subtotalValue(data.record, QStringLiteral("NetAmount"), valueType);
        if (subtotal.isValid())
            result = subtotal;
    }
    generalDisplayStep(data, valueType, result, false);
    return result;
}

QVariant VYNBillItemDelegate::adjAmountCellValue(const VYNBillItemFieldData &data, int valueType)
{
    QVariant result = numericCellValue(data, valueType, QString());
    generalDisplayStep(data, valueType, result, false);
    return result;
}

QVariant VYNBillItemDelegate::ratioCellValue(const VYNBillItemFieldData &data, int valueType)
{
    VYNBillItemFieldData plain = data;
    plain.useThousandsSeparator = false;
    QVariant result = numericCellValue(plain, valueType, QString());
    generalDisplayStep(plain, valueType, result, false);
    return result;
}

QVariant VYNBillItemDelegate::virtualRateCellValue(const VYNBillItemFieldData &data, int valueType)
{
    QVariant result = numericCellValue(data, valueType, QString());
    generalDisplayStep(data, valueType, result, true);
    return result;
}

QVariant VYNBillItemDelegate::virtualAmountCellValue(const VYNBillItemFieldData &data, int valueType)
{
    return adjAmountCellValue(data, valueType);
}

QString VYNBillItemDelegate::elementCodeText(const IVYNRecordPtr &item)
{
    if (!item)
        return QString();
    if (const IVYNRecordPtr code = item->masterRecord(QStringLiteral("ElementCodeID")))
        return code->asString(QStringLiteral("Code"));
    return item->asString(QStringLiteral("ElementCodeCustom"));
}

QString VYNBillItemDelegate::tradeCodeText(const IVYNRecordPtr &item)
{
    if (!item)
        return QString();
    if (d->projectKind == 5)
        return item->asString(QStringLiteral("Trade"));
    if (const IVYNRecordPtr code = item->masterRecord(QStringLiteral("TradeCodeID")))
        return code->asString(QStringLiteral("Code"));
    return item->asString(QStringLiteral("TradeCodeCustom"));
}

QVariant VYNBillItemDelegate::copyValueOfField(IVYNFieldPtr field)
{
    if (!field)
        return QVariant();
    const QString name = field->getFieldName();
    const IVYNRecordPtr record = field->record();
    if (isSameName(name, "Description")) {
        if (isNotUsed(record)) {
            const QString text = record->asString(QStringLiteral("NotUsedDes"));
            return text.isEmpty() ? QCoreApplication::translate("VYNBillItemDelegate", "(Not used)") : text;
        }
        if (isElementRow(record)) {
            const IVYNRecordPtr element = record->masterRecord(QStringLiteral("BillElementID"));
            return element ? element->asString(QStringLiteral("Description")) : QString();
        }
        if (isSplitItem(record))
            return breakdownPlainText(record->id());
        return field->asVariant();
    }
    if (isSameName(name, "Rate") && isBillItemRecord(record) && rateType(record) != billitem::rtProvisionalPrice) {
        if (hasRateBuildUp(record))
            return compositeRateValue(record);
        return field->isNull() ? QVariant() : QVariant(field->asDouble());
    }
    if (isSameName(name, "ElementCodeID"))
        return elementCodeText(record);
    if (isSameName(name, "TradeCodeID"))
        return tradeCodeText(record);
    if (field->dataIsNull())
        return field->asVariant();
    static const char *const exprFields[][2] = {{"Qty", "QtyExpr"},         {"Rate", "RateExpr"},
                                                 {"AdjRatio", "AdjRatioExpr"}, {"MarkupRatio", "MarkupRatioExpr"},
                                                 {"NetAmount", "NetAmountExpr"}, {"Value", "ValueExpr"}};
    for (const auto &pair : exprFields) {
        if (isSameName(name, pair[0])) {
            const QString expr = QLatin1String(pair[1]);
            if (record->hasField(expr) && !record->isNull(expr))
                return record->asString(expr);
            return field->asVariant();
        }
    }
    if (isSameName(name, "Amount"))
        return record->asString(QStringLiteral("Amount"));
    for (int kind = 0; kind < 4; ++kind) {
        if (isSameName(name, kCostSplit[kind].rate))
            return resourceRateValue(record, kind);
    }
    if (isSameName(name, "SORCode"))
        return record->asString(QStringLiteral("SORCode")).remove(QStringLiteral("(+MI)"));
    return field->asVariant();
}

bool VYNBillItemDelegate::isVirtualRateColumn(const QString &name)
{
    for (const CostSplitColumn &column : kCostSplit) {
        if (isSameName(name, column.rate))
            return true;
    }
    return false;
}

bool VYNBillItemDelegate::isVirtualAmountColumn(const QString &name)
{
    for (int kind = 0; kind < 4; ++kind) {
        if (isSameName(name, kCostSplit[kind].amount))
            return true;
    }
    return false;
}

bool VYNBillItemDelegate::isVirtualColumn(const QString &name)
{
    return isVirtualRateColumn(name) || isVirtualAmountColumn(name);
}

QString VYNBillItemDelegate::virtualRateColumnName(const int &resourceType)
{
    if (resourceType < 0 || resourceType > 4)
        return QString();
    return QLatin1String(kCostSplit[resourceType].rate);
}

int VYNBillItemDelegate::pricingItemTypeOfCostKind(const int &resourceType)
{
    if (resourceType < 0 || resourceType > 4)
        return -1;
    return kCostSplit[resourceType].pricingItemType;
}

int VYNBillItemDelegate::pricingTypeOfRateColumn(const QString &fieldName)
{
    for (int kind = 0; kind < 5; ++kind) {
        if (isSameName(fieldName, kCostSplit[kind].rate))
            return pricingItemTypeOfCostKind(kind);
    }
    if (isSameName(fieldName, "Rate"))
        return pricingItemTypeOfCostKind(4);
    return -1;
}

bool VYNBillItemDelegate::canEditVirtualColumns(const IVYNRecordPtr &item)
{
    if (!item)
        return false;
    const int type = itemType(item, false);
    const int childKind = childItemKind(item);
    if (childKind == 0 && (hasOnlySplitChild(item) || sharesSplitApplyUnit(item)))
        return false;
    if ((type == 1 || type == 4 || type == 8) && childKind == 0) {
        const int rate = rateType(item);
        return rate != billitem::rtAmountOnly && rate != billitem::rtNotPriced && rate != billitem::rtProvisionalPrice;
    }
    return type == billitem::biUnitRateSubItem;
}

bool VYNBillItemDelegate::hasResourceOfType(const IVYNRecordPtr &item, const int &resourceType)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    return item && pricing && pricing->billItemHasResourceItems(item, resourceType);
}

QVariant VYNBillItemDelegate::resourceRateDisplayValue(const IVYNRecordPtr &item, const int &resourceType)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!item || !pricing || resourceType < 0 || resourceType > 4)
        return QVariant();
    const IVYNRecordPtr pricingItem = pricingItemOf(item->id());
    if (!pricingItem)
        return QVariant();
    VYNValueOption option(1);
    option.thousandsSeparator = false;
    option.fixedDecimals = false;
    QString text;
    return pricing->fieldValue(pricingItem, QLatin1String(kCostSplit[resourceType].pricingField), option, text);
}

QVariant VYNBillItemDelegate::resourceRateValue(const IVYNRecordPtr &item, const int &resourceType)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!item || !pricing || resourceType < 0 || resourceType > 4)
        return QVariant();
    const IVYNRecordPtr pricingItem = pricingItemOf(item->id());
    if (!pricingItem)
        return QVariant();
    return pricing->rawValue(pricingItem, QLatin1String(kCostSplit[resourceType].pricingField), QString());
}

QVariant VYNBillItemDelegate::virtualAmountValue(const IVYNRecordPtr &item, const int &resourceType)
{
    const int type = itemType(item, false);
    if ((type != 1 && type != 4) || !canEditVirtualColumns(item))
        return QVariant();
    const auto read = [this, &item](const QString &fieldName, int floatType) {
        VYNBillItemFieldData data;
        data.record = item;
        data.field = item->findField(fieldName);
        data.fieldName = fieldName;
        IVYNBillItemDelegate *self = this;
        const QVariant value = isUnroundedCalcMode(floatType) ? self->plainValue(data) : self->displayValue(data);
        // Amounts stay in double precision: the texts are read back as doubles.
        return strToFloatDef(vynmathutils::formatPrice(value.toString(), false), 0.0);
    };
    const double qty = read(QStringLiteral("Qty"), 0);
    const double rate = read(virtualRateColumnName(resourceType), 1);
    return qty * rate;
}

bool VYNBillItemDelegate::setVirtualRateValue(const IVYNRecordPtr &item, const int &resourceType, const QVariant &value)
{
    if (value.isNull() || !item)
        return false;
    double number = 0;
    if (!vynbillitemfields::evaluate(value.toString(), number))
        return false;
    VYN_LOG_ERROR(QStringLiteral("Writing a cost-split rate into the pricing of a bill item is not built yet (type %1)")
                      .arg(resourceType));
    return false;
}

bool VYNBillItemDelegate::recalcForFloatFormatingType(floatformating::VYNItemType)
{
    d->notBuiltYet("recalcForFloatFormatingType");
    return false;
}

bool VYNBillItemDelegate::recalcItemForFloatFormating(floatformating::VYNItemType, const IVYNRecordPtr &)
{
    d->notBuiltYet("recalcItemForFloatFormating");
    return false;
}

bool VYNBillItemDelegate::recalcForFloatFormatingTypes(const QList<floatformating::VYNItemType> &)
{
    d->notBuiltYet("recalcForFloatFormatingTypes");
    return false;
}

void VYNBillItemDelegate::setFloatFormatingOfField(const VYNBillItemFieldData &, const VYNFloatFormating &)
{
    d->notBuiltYet("setFloatFormatingOfField");
}

QVariant VYNBillItemDelegate::expandCellValue(const VYNBillItemFieldData &, int)
{
    d->notBuiltYet("expandCellValue");
    return QVariant();
}

QVariant VYNBillItemDelegate::copyValueOfExpandCell(const VYNBillItemFieldData &)
{
    d->notBuiltYet("copyValueOfExpandCell");
    return QVariant();
}
