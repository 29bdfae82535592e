// Decimals, calculated fields and the values that cells show and copy.
#include "VYNBillItemDelegate.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNValueOption.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "kvdcommon.h"
#include "vynbillitemfields.h"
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

// Whether values of the float formatting type are calculated unrounded.
bool isUnroundedCalcMode(VYNBillItemDelegate &items, int type)
{
    IVYNTable *table = items.findTable(QStringLiteral("FloatFormating"));
    const IVYNRecordPtr row = table ? table->findByID(type + 1) : IVYNRecordPtr();
    return row && row->asInteger(QStringLiteral("CalcMode"), true) != 0;
}

QString virtualRateColumnName(int resourceType)
{
    if (resourceType < 0 || resourceType > 4)
        return QString();
    return QLatin1String(kCostSplit[resourceType].rate);
}

int pricingItemTypeOfCostKind(int resourceType)
{
    if (resourceType < 0 || resourceType > 4)
        return -1;
    return kCostSplit[resourceType].pricingItemType;
}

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
    IVYNFieldSchema *decimalField = d->itemField(record, VYNBillItemDelegatePrivate::OwnDecimalFields + 2 * type);
    IVYNFieldSchema *modeField = d->itemField(record, VYNBillItemDelegatePrivate::OwnDecimalFields + 2 * type + 1);
    if (decimalField && modeField) {
        if (record->isNull(decimalField) || record->isNull(modeField))
            return formating;
        formating.setDecimal(record->asInteger(decimalField, true));
        formating.setFormulaMode(record->asInteger(modeField, true));
        formating.setPrivateSetting(true);
        return formating;
    }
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
        case beexpandcolumn::ecQuantity:
            return 6;
        case beexpandcolumn::ecTotal:
            return 4;
        case beexpandcolumn::ecSubConRate:
        case beexpandcolumn::ecNetRate:
            return 1;
        case beexpandcolumn::ecSubConTotal:
        case beexpandcolumn::ecNetAmount:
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

QVariant VYNBillItemDelegate::calculateFieldValue(IVYNFieldPtr field)
{
    if (!field)
        return QVariant();
    const QString name = field->getFieldName();
    const IVYNRecordPtr record = field->record();
    VYNBillItemFieldData data;
    data.record = d->calculated.billItemRecordOfField(field);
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
        return valueRow ? rateColumnFormulaValue(field) : d->calculated.calcRate(field);
    if (isSameName(name, "Qty"))
        return d->calculated.calcQty(field);
    if (isSameName(name, "NetAmount"))
        return d->calculated.calcNetAmount(field);
    if (isSameName(name, "AdjRatio"))
        return d->calculated.calcAdjRatio(field);
    if (isSameName(name, "AdjRate"))
        return d->calculated.calcAdjRate(field);
    if (isSameName(name, "AdjAmount"))
        return d->calculated.calcAdjAmount(field);
    if (isSameName(name, "MarkupRatio"))
        return d->calculated.calcMarkupRatio(field);
    if (isSameName(name, "MarkupRate"))
        return d->calculated.calcMarkupRate(field);
    if (isSameName(name, "Amount"))
        return d->calculated.calcAmount(field);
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
        return d->calculated.calcExpandValue(field);
    if (isSameName(name, "SORCode"))
        return d->calculated.sorCodeText(data);
    if (isSameName(name, "TradeQty"))
        return d->calculated.calcTradeQty(data);
    return QVariant();
}

bool VYNBillItemDelegate::qtyFromExpandColumns(const IVYNRecordPtr &item)
{
    return isBillItem(item) && childItemKind(item) != 1 && hasExpandColumns(item, beexpandcolumn::ecQuantity);
}

QVariant VYNBillItemDelegate::displayValue(const VYNBillItemFieldData &data)
{
    return d->cells.fieldValue(data, gfvDisplayText);
}

QVariant VYNBillItemDelegate::plainValue(const VYNBillItemFieldData &data)
{
    return d->cells.fieldValue(data, gfvValue);
}

double VYNBillItemDelegate::displayNumber(const VYNBillItemFieldData &data)
{
    QString text = d->cells.fieldValue(data, gfvDisplayText).toString();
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

void VYNBillItemDelegate::formatRateCellValue(const VYNBillItemFieldData &data, int valueType, double value,
                                              QVariant &result)
{
    d->cells.formatRateCellValue(data, valueType, value, result);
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
        return d->cells.elementCodeText(record);
    if (isSameName(name, "TradeCodeID"))
        return d->cells.tradeCodeText(record);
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
    if ((type == billitem::biBillItem || type == billitem::biBillSubItem || type == billitem::biCompositeItem)
        && childKind == 0) {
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
    if ((type != billitem::biBillItem && type != billitem::biBillSubItem) || !canEditVirtualColumns(item))
        return QVariant();
    const auto read = [this, &item](const QString &fieldName, int floatType) {
        VYNBillItemFieldData data;
        data.record = item;
        data.field = item->findField(fieldName);
        data.fieldName = fieldName;
        IVYNBillItemDelegate *self = this;
        const QVariant value = isUnroundedCalcMode(*this, floatType) ? self->plainValue(data) : self->displayValue(data);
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
