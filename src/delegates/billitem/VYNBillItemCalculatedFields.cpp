#include "VYNBillItemCalculatedFields.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNSubConDelegate.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "kvdcommon.h"
#include "projectinfo.h"
#include "vynbillitemfields.h"
#include "vynmathutils.h"

using vynbillitemfields::numberOf;

VYNBillItemCalculatedFields::VYNBillItemCalculatedFields(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

int VYNBillItemCalculatedFields::typeForAmounts(const IVYNRecordPtr &item)
{
    // The calculations treat a bill item below a bill item as a bill item, so the parent need not be read.
    const int type = q.storedItemType(item);
    return type == billitem::biBillSubItem ? billitem::biBillItem : type;
}

double VYNBillItemCalculatedFields::rounded(const IVYNRecordPtr &record, const QString &fieldName, int type)
{
    if (!record)
        return 0;
    const auto floatType = static_cast<floatformating::VYNItemType>(type);
    const VYNFloatFormating formating = q.floatFormatingOf(floatType, q.formatingRecordOf(record));
    // Free decimals take the value from its expression, which needs the field itself.
    if (formating.isValid() && formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        return q.roundFieldValue(floatType, record->findField(fieldName));
    const double value = record->asDouble(fieldName);
    if (!formating.isValid() || q.calcMode(floatType) == 1)
        return value;
    return vynmathutils::calcFloat(value, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                   formating.getDecimal());
}

IVYNRecordPtr VYNBillItemCalculatedFields::billItemRecordOfField(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record || q.isBillItemRecord(record))
        return record;
    return record->masterRecord(QStringLiteral("BillItemID"));
}

double VYNBillItemCalculatedFields::rateSubItemsTotal(const IVYNRecordPtr &item)
{
    double total = 0;
    const IVYNRecordList children = q.childItems(item);
    for (const IVYNRecordPtr &child : children) {
        if (!child || child->asInteger(QStringLiteral("ItemType"), true) != billitem::biUnitRateSubItem || q.isNotUsed(child))
            continue;
        total += rounded(child, QStringLiteral("Rate"), 1);
    }
    return total;
}

QVariant VYNBillItemCalculatedFields::costSplitRateTotal(const IVYNRecordPtr &item)
{
    IVYNPricingItemDelegate *pricing = d.pricingItems();
    if (!item || !pricing)
        return QVariant();
    bool any = false;
    QList<double> parts;
    // The material, labour, equipment, other and all-in rates of the pricing.
    for (int resourceType = 0; resourceType < 5; ++resourceType) {
        const QVariant value = q.resourceRateDisplayValue(item, resourceType);
        any = any || !value.toString().isEmpty();
        double number = 0;
        numberOf(value, number);
        parts.append(number);
    }
    if (!any)
        return QVariant();
    parts.append(pricing->compositeMarkupOfBillItem(item));
    const IVYNRecordPtr rateRow = q.floatFormatingRecord(floatformating::ffRate);
    const bool rounds = rateRow && rateRow->asInteger(QStringLiteral("CalcMode"), true) == 0;
    // A single hand-entered line keeps its all-in rate as typed.
    const bool keepAllIn = q.hasSinglePlainPricingLine(item);
    double total = 0;
    for (int i = 0; i < parts.size(); ++i) {
        double number = parts.at(i);
        if (rounds && !(i == 4 && keepAllIn))
            number = strToFloat(vynmathutils::formatPriceSimple(
                q.formatFloatValue(floatformating::ffRate, number, item, false, false)));
        total += number;
    }
    return total;
}

QVariant VYNBillItemCalculatedFields::calcRate(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    const int type = typeForAmounts(item);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem || type == billitem::biCompositeItem) {
        const int childKind = q.childItemKind(item);
        if (childKind == 2)
            return rateSubItemsTotal(item);
        if (q.isSubconReferenced(item))
            return subcontractRate(item);
        if (childKind == 0 && q.hasOnlySplitChild(item)) {
            const IVYNRecordList children = q.childItems(item);
            if (!children.isEmpty()) {
                const IVYNRecordPtr total = q.itemBreakdownOfType2(children.first()->id());
                return total ? total->asString(QStringLiteral("Rate")) : QString();
            }
        }
        if (childKind == 0 && q.sharesSplitApplyUnit(item)) {
            const int rate = q.rateType(item);
            // A fixed price keeps its stored rate; the rate has none while it is being worked out here.
            if (q.projectType() == projectinfo::ptTenderSubmission && (rate == billitem::rtFixedRate || rate == billitem::rtFixedAmount))
                return QVariant();
            const IVYNRecordList splits = q.splitItemsIn(q.childItems(q.parentItem(item)));
            if (!splits.isEmpty()) {
                const IVYNRecordPtr total = q.itemBreakdownOfType2(splits.first()->id());
                return total ? total->asString(QStringLiteral("Rate")) : QString();
            }
        }
        const QVariant base = costSplitRateTotal(item);
        const QVariant extra =
            q.hasExpandColumns(item, beexpandcolumn::ecRate) ? q.rateFromExpandDetails(item) : QVariant();
        if (q.hasRateBuildUp(item) || (extra.isValid() && !extra.isNull()))
            return base.toDouble() + extra.toDouble();
        return QVariant();
    }
    if (type == billitem::biUnitRateSubItem)
        return q.isSubconReferenced(item) ? QVariant(subcontractRate(item)) : costSplitRateTotal(item);
    return QVariant();
}

QVariant VYNBillItemCalculatedFields::calcQty(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (q.qtyFromExpandColumns(item))
        return q.qtyExpandTotal(item, false);
    return q.referenceQtyValue(field);
}

QVariant VYNBillItemCalculatedFields::calcNetAmount(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (!item)
        return QVariant();
    const int type = typeForAmounts(item);
    const int rate = q.rateType(item);
    if (q.isElementItemType(type))
        return childTotal(item, QStringLiteral("NetAmount"));
    if (rate == billitem::rtAmountOnly) {
        if (q.isSubconReferenced(item))
            return subcontractAmount(item);
        if (q.hasExpandColumns(item, beexpandcolumn::ecTotal))
            return q.amountExpandTotalBeforeAdjustment(item);
    } else if (rate == billitem::rtProvisionalPrice) {
        const IVYNRecordPtr base = q.precedingFixedAmountItem(item);
        // Without a base item a provisional item is priced like any other: quantity times rate.
        if (!base)
            return rounded(item, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("Rate"), 1);
        double value = rounded(base, QStringLiteral("Amount"), 3) * rounded(item, QStringLiteral("Rate"), 1);
        if (item->asString(QStringLiteral("Unit")).trimmed().compare(QLatin1String("%"), Qt::CaseInsensitive) == 0)
            value /= 100.0;
        return value;
    }
    if (type == billitem::biHeading || type == billitem::biNote || d.isParentBillItem(item))
        return childTotal(item, QStringLiteral("NetAmount"));
    return rounded(item, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("Rate"), 1);
}

QVariant VYNBillItemCalculatedFields::calcAdjRatio(const IVYNFieldPtr &field)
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

QVariant VYNBillItemCalculatedFields::calcAdjRate(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    return rounded(item, QStringLiteral("Rate"), 1) * rounded(item, QStringLiteral("AdjRatio"), 5);
}

QVariant VYNBillItemCalculatedFields::calcAdjAmount(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (!item)
        return QVariant();
    const int type = typeForAmounts(item);
    const int rate = q.rateType(item);
    if (q.isElementItemType(type))
        return childTotal(item, QStringLiteral("AdjAmount"));
    if (rate == billitem::rtAmountOnly) {
        if (q.hasExpandColumns(item, beexpandcolumn::ecTotal) && !q.isSubconReferenced(item))
            return q.amountExpandTotalBeforeMarkup(item);
        return rounded(item, QStringLiteral("NetAmount"), 3) * rounded(item, QStringLiteral("AdjRatio"), 5);
    }
    if (rate == billitem::rtProvisionalPrice)
        return rounded(item, QStringLiteral("NetAmount"), 3) * rounded(item, QStringLiteral("AdjRatio"), 5);
    if (type == billitem::biHeading || type == billitem::biNote || d.isParentBillItem(item))
        return childTotal(item, QStringLiteral("AdjAmount"));
    return rounded(item, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("AdjRate"), 1);
}

QVariant VYNBillItemCalculatedFields::calcMarkupRatio(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    if (item->isNull(QStringLiteral("MarkupRate")))
        return QVariant();
    const double adjusted = rounded(item, QStringLiteral("AdjRate"), 1);
    if (isZero(adjusted, 0.0))
        return 1;
    return rounded(item, QStringLiteral("MarkupRate"), 2) / adjusted;
}

QVariant VYNBillItemCalculatedFields::calcMarkupRate(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record();
    return rounded(item, QStringLiteral("AdjRate"), 1) * rounded(item, QStringLiteral("MarkupRatio"), 5);
}

QVariant VYNBillItemCalculatedFields::calcAmount(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr row = field->record();
    const IVYNRecordPtr item = billItemRecordOfField(field);
    const int type = typeForAmounts(item);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem) {
        if (d.isParentBillItem(item))
            return childTotal(item, QStringLiteral("Amount"));
        const int rate = q.rateType(item);
        if (rate == billitem::rtAmountOnly) {
            if (!q.hasExpandColumns(item, beexpandcolumn::ecTotal) || q.isSubconReferenced(item))
                return rounded(item, QStringLiteral("AdjAmount"), 3) * rounded(item, QStringLiteral("MarkupRatio"), 5);
            return amountExpandTotal(item);
        }
        if (q.rateType(row) == billitem::rtProvisionalPrice)
            return rounded(row, QStringLiteral("AdjAmount"), 3) * rounded(row, QStringLiteral("MarkupRatio"), 5);
        return rounded(row, QStringLiteral("Qty"), 0) * rounded(item, QStringLiteral("MarkupRate"), 2);
    }
    if (type == billitem::biHeading || type == billitem::biNote || q.isElementItemType(type))
        return childTotal(item, QStringLiteral("Amount"));
    return QVariant();
}

QVariant VYNBillItemCalculatedFields::subtotalValue(const IVYNRecordPtr &record, const QString &fieldName, int valueType)
{
    // Only the stored type can say subtotal: the tree look-up of itemType changes bill items alone.
    if (!d.amountCalculator || !record || q.storedItemType(record) != billitem::biSubtotal)
        return QVariant();
    return d.amountCalculator->calcSubTotalAmount(record, fieldName, VYNGetFieldValueType(valueType), IVYNRecordPtr());
}

QVariant VYNBillItemCalculatedFields::childTotal(const IVYNRecordPtr &item, const QString &fieldName)
{
    if (!d.amountCalculator || !item)
        return QVariant();
    if (fieldName == QLatin1String("Amount"))
        return d.amountCalculator->sumChildrenAmount(item, -1);
    return d.amountCalculator->sumChildrenFieldAmount(item, fieldName);
}

double VYNBillItemCalculatedFields::amountExpandTotal(const IVYNRecordPtr &item)
{
    double total = 0;
    for (const IVYNRecordPtr &detail : q.expandColumnDetails(item, beexpandcolumn::ecTotal))
        total += rounded(detail, QStringLiteral("Value"), 4);
    return total;
}

QVariant VYNBillItemCalculatedFields::calcTradeQty(const FieldData &data)
{
    if (!data.record)
        return QVariant();
    return data.record->asDouble(QStringLiteral("Qty")) * data.record->asDouble(QStringLiteral("TradeFactor"));
}

QVariant VYNBillItemCalculatedFields::sorCodeText(const FieldData &data)
{
    IVYNPricingItemDelegate *pricing = d.pricingItems();
    if (!data.record || !pricing)
        return QVariant();
    bool handEntered = false;
    const QStringList codes = pricing->resourceCodesOfBillItem(data.record, handEntered);
    QString text = q.joinPricingCodes(codes);
    if (!text.isEmpty() && handEntered)
        text += QStringLiteral("(+MI)");
    return text;
}

double VYNBillItemCalculatedFields::subcontractRate(const IVYNRecordPtr &item)
{
    IVYNSubConDelegate *subcons = d.subcontracts();
    return subcons && item ? subcons->getTotalNetRate(item) : 0.0;
}

double VYNBillItemCalculatedFields::subcontractAmount(const IVYNRecordPtr &item)
{
    IVYNSubConDelegate *subcons = d.subcontracts();
    return subcons && item ? subcons->getTotalNetAmount(item) : 0.0;
}

QVariant VYNBillItemCalculatedFields::calcExpandValue(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr detail = field ? field->record() : IVYNRecordPtr();
    const IVYNRecordPtr column = detail ? detail->masterRecord(QStringLiteral("ExpandColumnID")) : IVYNRecordPtr();
    if (!column)
        return QVariant();
    switch (q.expandColumnKindById(column->id())) {
    case beexpandcolumn::ecQuantity:
        return q.referenceQtyValue(field);
    case beexpandcolumn::ecTotal:
        return q.expandColumnFormulaValue(field);
    default:
        // Subcontract and special-column values are worked out with the subcontract data.
        return QVariant();
    }
}
