#include "VYNPricingItemCalculations.h"

#include "IVYNETenderDelegate.h"
#include "IVYNProjectDelegates.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");

} // namespace

VYNPricingItemCalculations::VYNPricingItemCalculations(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

QVariant VYNPricingItemCalculations::calculateFieldValue(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record || !q.isFieldApplicable(record, fieldName))
        return QVariant();
    const QPair<int, QString> key(record->id(), fieldName);
    // A reference cycle would ask for the value being worked out: it counts as 0 there.
    if (calculating.contains(key))
        return QVariant(0.0);
    calculating.insert(key);
    struct Done
    {
        QSet<QPair<int, QString>> &running;
        QPair<int, QString> key;
        ~Done() { running.remove(key); }
    } done{calculating, key};
    if (fieldName == QLatin1String("AdjustQty"))
        return QVariant(calcAdjustQty(record));
    if (fieldName == QLatin1String("Rate"))
        return QVariant(calcRate(record));
    if (fieldName == QLatin1String("AdjustAmount"))
        return QVariant(calcAdjustAmount(record));
    if (fieldName == QLatin1String("PctProfit"))
        return QVariant(calcPctProfit(record));
    if (fieldName == QLatin1String("FixProfit"))
        return QVariant(calcFixProfit(record));
    if (fieldName == QLatin1String("MarkupAmount"))
        return QVariant(calcMarkupAmount(record));
    return QVariant();
}

double VYNPricingItemCalculations::calcAdjustQty(const IVYNRecordPtr &record)
{
    return roundedQty(record) * (1 + roundedWastage(record) / 100);
}

double VYNPricingItemCalculations::calcRate(const IVYNRecordPtr &record)
{
    const int type = q.itemTypeOf(record);
    const bool composite = pricingitem::isComposite(pricingitem::VYNItemType(type));
    if (q.linkKind(record) == 1) {
        const IVYNRecordPtr used = record->masterRecord(QStringLiteral("RefPricingItemID"));
        if (!used)
            return 0;
        if (type == pricingitem::piUnitRate)
            return unroundedValue(used, QStringLiteral("MarkupAmount"));
        if (composite)
            return unroundedValue(used, QStringLiteral("AdjustAmount"));
        return used->asDouble(QStringLiteral("Rate"));
    }
    if (type == pricingitem::piPricingList)
        return 0;
    if (type == pricingitem::piUnitRate) {
        const int state = q.unitRateBuildUpState(record);
        if (state != 0) {
            double sum = 0;
            const IVYNRecordList children =
                record->getDetailRecords(QStringLiteral("ItemPID"), kPricingItem, true, true);
            for (const IVYNRecordPtr &child : children)
                sum += state == 1 ? roundedAdjustAmount(child) : roundedMarkupAmount(child);
            return sum;
        }
    }
    if (composite && q.resolvedPricingItem(record) && q.compositeBuildUpState(record) == 2) {
        double sum = 0;
        const IVYNRecordList children = record->getDetailRecords(QStringLiteral("ItemPID"), kPricingItem, true, true);
        for (const IVYNRecordPtr &child : children)
            sum += roundedAdjustAmount(child);
        return sum;
    }
    if (const IVYNRecordPtr base = q.basePricingItemOf(record))
        return base->asDouble(QStringLiteral("MarkUpRate"));
    if (!record->isNull(QStringLiteral("LinkID"))) {
        IVYNProjectDelegates *registry = q.projectDelegatesInterface();
        IVYNETenderDelegate *tenders = registry ? registry->eTenderDelegate() : nullptr;
        const IVYNRecordPtr cell =
            tenders ? tenders->getXlsTenderCellDetail(intOf(record, QStringLiteral("LinkID"))) : IVYNRecordPtr();
        // Read in double precision: a rate keeps every digit of its cell.
        if (cell)
            return strToFloatDef(cell->asString(QStringLiteral("Value")).trimmed(), 0);
    }
    return record->isNull(QStringLiteral("Rate")) ? 0 : record->asDouble(QStringLiteral("Rate"));
}

double VYNPricingItemCalculations::calcAdjustAmount(const IVYNRecordPtr &record)
{
    const int type = q.itemTypeOf(record);
    double rate = 0;
    double factor = 0;
    if (d.cascade.isUnlinkedItem(record)
        && (type == pricingitem::piUnitRate
            || (pricingitem::isComposite(pricingitem::VYNItemType(type)) && q.compositeBuildUpState(record) == 2))) {
        rate = unroundedValue(record, QStringLiteral("Rate"));
        factor = unroundedValue(record, QStringLiteral("Factor"));
    } else {
        rate = roundedRate(record);
        factor = roundedFactor(record);
    }
    double amount = rate * factor;
    if (type != pricingitem::piUnitRate && !sameValue(0, amount, 1e-12))
        amount *= roundedAdjustQty(record);
    return amount;
}

double VYNPricingItemCalculations::calcPctProfit(const IVYNRecordPtr &record)
{
    // With neither profit stored each takes the other as 0.
    const bool bothNull = record->isNull(QStringLiteral("FixProfit")) && record->isNull(QStringLiteral("PctProfit"));
    const double fixed = bothNull ? 0 : roundedFixProfit(record);
    const double amount = roundedAdjustAmount(record);
    return sameValue(0, amount, 1e-12) ? 0 : fixed / amount * 100;
}

double VYNPricingItemCalculations::calcFixProfit(const IVYNRecordPtr &record)
{
    const bool bothNull = record->isNull(QStringLiteral("FixProfit")) && record->isNull(QStringLiteral("PctProfit"));
    if (bothNull)
        return 0;
    return roundedAdjustAmount(record) * roundedPctProfit(record) / 100;
}

double VYNPricingItemCalculations::calcMarkupAmount(const IVYNRecordPtr &record)
{
    const int type = q.itemTypeOf(record);
    if (type == pricingitem::piPricingList) {
        double sum = 0;
        const IVYNRecordList children = record->getDetailRecords(QStringLiteral("ItemPID"), kPricingItem, true, true);
        for (const IVYNRecordPtr &child : children)
            sum += roundedMarkupAmount(child);
        return sum;
    }
    double amount = roundedAdjustAmount(record);
    if (type == pricingitem::piUnitRate) {
        if (record->isNull(QStringLiteral("RefPricingItemID"))) {
            if (q.unitRateBuildUpState(record) == 2)
                amount = unroundedValue(record, QStringLiteral("AdjustAmount"));
        } else {
            const IVYNRecordPtr used = q.resolvedPricingItem(record);
            const int state = q.unitRateBuildUpState(used);
            if (used && (state == 0 || state == 1))
                return amount;
        }
    }
    if (d.cascade.isFixProfitMode(record))
        amount += roundedFixProfit(record);
    else
        amount *= 1 + roundedPctProfit(record) / 100;
    return amount;
}

double VYNPricingItemCalculations::unroundedValue(const IVYNRecordPtr &record, const QString &field)
{
    return strToFloatDef(variantToString(q.rawValue(record, field, QString())), 0);
}

double VYNPricingItemCalculations::roundedOperand(const IVYNRecordPtr &record, const QString &field, int type)
{
    return q.roundValue(floatformating::VYNItemType(type), record, unroundedValue(record, field));
}

double VYNPricingItemCalculations::roundedQty(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Qty"), 8);
}

double VYNPricingItemCalculations::roundedWastage(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Wastage"), 9);
}

double VYNPricingItemCalculations::roundedAdjustQty(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("AdjustQty"), 10);
}

double VYNPricingItemCalculations::roundedFactor(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Factor"), 11);
}

double VYNPricingItemCalculations::roundedAdjustAmount(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("AdjustAmount"), 12);
}

double VYNPricingItemCalculations::roundedRate(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("Rate"), 19);
}

double VYNPricingItemCalculations::roundedPctProfit(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("PctProfit"), 14);
}

double VYNPricingItemCalculations::roundedFixProfit(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("FixProfit"), 15);
}

double VYNPricingItemCalculations::roundedMarkupAmount(const IVYNRecordPtr &record)
{
    return roundedOperand(record, QStringLiteral("MarkupAmount"), 16);
}
