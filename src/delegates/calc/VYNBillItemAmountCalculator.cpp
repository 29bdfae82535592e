#include "VYNBillItemAmountCalculator.h"

#include "IVYNProjectDelegates.h"
#include "VYNBillItemSubTotalCalculator.h"
#include "billitem.h"
#include "floatformating.h"
#include "projectinfo.h"

#include "kvdcommon.h"

namespace {

const QString kAmount = QStringLiteral("Amount");
const QString kNetAmount = QStringLiteral("NetAmount");
const QString kAdjAmount = QStringLiteral("AdjAmount");
const QString kValue = QStringLiteral("Value");

// A displayed number read back: group separators removed, 0 when it is no number.
double displayedNumber(const QVariant &value)
{
    QString text = value.toString();
    text.remove(QLatin1Char(','));
    return strToFloatDef(text.trimmed(), 0.0);
}

} // namespace

VYNBillItemAmountCalculator::VYNBillItemAmountCalculator(IVYNBillItemDelegate *billItemDelegate,
                                                         IVYNProjectDelegates *projectDelegates)
    : billItemDelegate(billItemDelegate)
    , projectDelegates(projectDelegates)
    , subTotalCalculator(std::make_unique<VYNBillItemSubTotalCalculator>(billItemDelegate, projectDelegates))
{
    subTotalCalculator->setExpandColValueGetter([this](const FieldData &cell, VYNGetFieldValueType valueType) {
        return displayedNumber(amountExpandColValue(cell, valueType));
    });
}

VYNBillItemAmountCalculator::~VYNBillItemAmountCalculator() = default;

void VYNBillItemAmountCalculator::setExpandColCache(ExpandColCache cache)
{
    m_expandColCache = std::move(cache);
}

double VYNBillItemAmountCalculator::cachedValue(VYNGetFieldValueType valueType, const IVYNRecordPtr &expandColumn,
                                                const IVYNRecordPtr &item, const std::function<double()> &compute)
{
    if (m_expandColCache && expandColumn && item)
        return m_expandColCache(valueType, expandColumn->id(), item->id(), compute);
    return compute();
}

QVariant VYNBillItemAmountCalculator::amountText(double value, const IVYNRecordPtr &item, bool pad)
{
    return billItemDelegate->formatFloatValue(floatformating::ffAmount, value, item, true, pad);
}

double VYNBillItemAmountCalculator::percentFactor(const IVYNRecordPtr &item, double rate)
{
    return item->asString(QStringLiteral("Unit")).trimmed() == QLatin1String("%") ? rate * 0.01 : rate;
}

double VYNBillItemAmountCalculator::sumChildrenAmount(const IVYNRecordPtr &row, int expandColumnId)
{
    if (!row || !billItemDelegate)
        return 0;
    double sum = 0;
    const IVYNRecordList children = subTotalCalculator->childRows(row);
    for (const IVYNRecordPtr &child : children) {
        if (!subTotalCalculator->isCountedItem(child, billItemDelegate->itemType(child, false)))
            continue;
        if (expandColumnId == -1) {
            sum += billItemDelegate->roundedAmount(child->findField(kAmount));
        } else if (const IVYNRecordPtr detail = billItemDelegate->expandColumnDetail(child, expandColumnId)) {
            sum += billItemDelegate->roundedAmount(detail->findField(kValue));
        }
    }
    return sum;
}

double VYNBillItemAmountCalculator::sumChildrenFieldAmount(const IVYNRecordPtr &row, const QString &fieldName)
{
    if (!row || !billItemDelegate)
        return 0;
    return nestedFieldSum(row, fieldName);
}

double VYNBillItemAmountCalculator::nestedFieldSum(const IVYNRecordPtr &row, const QString &fieldName)
{
    double sum = 0;
    const IVYNRecordList children = subTotalCalculator->childRows(row);
    for (const IVYNRecordPtr &child : children) {
        const int type = billItemDelegate->itemType(child, false);
        if (!subTotalCalculator->isCountedItem(child, type))
            continue;
        if (type == billitem::biHeading || type == billitem::biNote || billItemDelegate->childItemKind(child) == 1)
            sum += nestedFieldSum(child, fieldName);
        else if (fieldName == kAdjAmount)
            sum += billItemDelegate->roundedAdjAmount(child->findField(kAdjAmount));
        else if (fieldName == kNetAmount)
            sum += billItemDelegate->roundedNetAmount(child->findField(kNetAmount));
    }
    return sum;
}

double VYNBillItemAmountCalculator::calcSubTotalAmount(const IVYNRecordPtr &row, const QString &fieldName,
                                                       VYNGetFieldValueType valueType,
                                                       const IVYNRecordPtr &expandColumn)
{
    if (!expandColumn)
        return subTotalCalculator->calcSubTotal(row, fieldName, valueType);
    return subTotalCalculator->calcExpandColSubTotal(row, fieldName, valueType, expandColumn);
}

QVariant VYNBillItemAmountCalculator::amountExpandColValue(const FieldData &cell, VYNGetFieldValueType valueType)
{
    const IVYNRecordPtr item = cell.record;
    if (!item || !billItemDelegate)
        return QVariant();
    const bool pad = cell.useThousandsSeparator;
    const auto asResult = [&](double value) -> QVariant {
        return valueType == gfvDisplayText ? amountText(value, item, pad) : QVariant(value);
    };

    if (cell.expandColumnDetail && billItemDelegate->isRateTypeExprDetail(cell.expandColumnDetail))
        return cell.expandColumnDetail->asString(QStringLiteral("ValueExpr"));
    const int rateType = billItemDelegate->rateType(item);
    if (rateType == billitem::rtNotPriced)
        return item->asString(QStringLiteral("NetAmountExpr"));
    // The stored value only: asking for a computed one would come back here.
    if (cell.field && !cell.field->isNull()) {
        const double value = cell.field->asDouble();
        if (valueType == gfvValue)
            return value;
        return amountText(value, item, valueType == gfvDisplayText && pad);
    }
    if (billItemDelegate->childItemKind(item) == 1 || billItemDelegate->hasBillItemBelow(item, false))
        return asResult(sumChildrenExpandColValue(item, cell.expandColumn));
    const int itemType = billItemDelegate->itemType(item, false);
    if (itemType == billitem::biHeading || itemType == billitem::biNote)
        return amountText(0, item, pad);
    if (billItemDelegate->projectType() == projectinfo::ptTenderSubmission
        && (rateType == billitem::rtFixedRate || rateType == billitem::rtFixedAmount))
        return QVariant();
    if (rateType == billitem::rtProvisionalPrice)
        return asResult(calcBaseItemAmountExpandCol(cell, valueType));
    if (itemType == billitem::biSubtotal)
        return asResult(calcSubTotalAmount(item, kAmount, valueType, cell.expandColumn));
    const QString formula = cell.expandColumn ? cell.expandColumn->asString(QStringLiteral("Formula")) : QString();
    if (formula.isEmpty() || rateType == billitem::rtAmountOnly)
        return QVariant();
    return asResult(calcAmountExpandColFormula(cell, valueType, formula));
}

double VYNBillItemAmountCalculator::calcAmountExpandColFormula(const FieldData &cell, VYNGetFieldValueType valueType,
                                                               const QString &formula)
{
    if (!billItemDelegate || !cell.record || !cell.expandColumn)
        return 0;
    if (cell.expandColumnDetail && billItemDelegate->isRateTypeExprDetail(cell.expandColumnDetail))
        return 0;
    IVYNBillItemDelegate *delegate = billItemDelegate;
    const IVYNRecordPtr item = cell.record;
    return cachedValue(valueType, cell.expandColumn, item,
                       [delegate, formula, item]() { return delegate->calcFormula(formula, item); });
}

double VYNBillItemAmountCalculator::sumChildrenExpandColValue(const IVYNRecordPtr &row,
                                                              const IVYNRecordPtr &expandColumn)
{
    if (!row || !billItemDelegate)
        return 0;
    const bool itemBelow = billItemDelegate->hasBillItemBelow(row, false);
    double sum = 0;
    const IVYNRecordList children = subTotalCalculator->childRows(row);
    for (const IVYNRecordPtr &child : children) {
        const int type = billItemDelegate->itemType(child, false);
        if (type == billitem::biSubtotal)
            continue;
        if (type != billitem::biBillSubItem && !itemBelow)
            continue;
        if (billItemDelegate->rateType(child) == billitem::rtNotPriced)
            continue;
        sum += billItemDelegate->displayNumber(
            VYNBillItemSubTotalCalculator::expandCell(billItemDelegate, child, expandColumn));
    }
    return sum;
}

double VYNBillItemAmountCalculator::calcBaseItemAmountExpandCol(const FieldData &cell,
                                                                VYNGetFieldValueType valueType)
{
    Q_UNUSED(valueType)
    const IVYNRecordPtr item = cell.record;
    if (!item || !billItemDelegate)
        return 0;
    const IVYNRecordPtr base = billItemDelegate->precedingFixedAmountItem(item);
    if (!base)
        return 0;
    const double quantity = baseItemQuantity(base, cell, [&]() { return baseItemDetailValue(base, cell); });
    const double rate = billItemDelegate->roundedMarkupRate(item->findField(QStringLiteral("MarkupRate")));
    return quantity * percentFactor(item, rate);
}

double VYNBillItemAmountCalculator::baseItemQuantity(const IVYNRecordPtr &base, const FieldData &cell,
                                                     const std::function<double()> &ownValue)
{
    if (billItemDelegate->childItemKind(base) == 1)
        return sumChildrenExpandColValue(base, cell.expandColumn);
    return ownValue();
}

double VYNBillItemAmountCalculator::baseItemDetailValue(const IVYNRecordPtr &base, const FieldData &cell)
{
    const IVYNRecordPtr detail = billItemDelegate->expandColumnDetailOf(base, cell.expandColumn);
    return detail ? billItemDelegate->roundedAmount(detail->findField(cell.fieldName)) : 0;
}

double VYNBillItemAmountCalculator::calcChildrenContractAmount(const IVYNRecordPtr &billItem)
{
    Q_UNUSED(billItem)
    return 0;
}
