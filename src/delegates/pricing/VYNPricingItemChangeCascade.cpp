#include "VYNPricingItemChangeCascade.h"

#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "pricingitem.h"

VYNPricingItemChangeCascade::VYNPricingItemChangeCascade(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

void VYNPricingItemChangeCascade::onPricingItemFieldChanged(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record || q.isUpdateSuspended())
        return;
    if (fieldName == QLatin1String("Qty") || fieldName == QLatin1String("Wastage")) {
        clearField(record, QStringLiteral("AdjustQty"));
    } else if (fieldName == QLatin1String("Factor") || fieldName == QLatin1String("AdjustQty")
               || fieldName == QLatin1String("Rate")) {
        if (isUnlinkedItem(record) && pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(q.itemTypeOf(record)))
            && !q.isPriceItemLine(record)) {
            // The amount of an own resource line is rate x factor x quantity too:
            // its cached value must go before the mark-up is worked out again.
            if (IVYNTable *table = record->table())
                table->resetCalculatorFieldData(QStringList{QStringLiteral("AdjustAmount")}, IVYNRecordList{record});
            clearField(record, QStringLiteral("MarkupAmount"));
        } else {
            clearField(record, QStringLiteral("AdjustAmount"));
        }
    } else if (fieldName == QLatin1String("AdjustAmount")) {
        onAdjustAmountChanged(record);
    } else if (fieldName == QLatin1String("FixProfit") || fieldName == QLatin1String("PctProfit")) {
        onProfitChanged(record, fieldName);
    } else if (fieldName == QLatin1String("MarkupAmount")) {
        d.propagation.propagateRateChange(record);
    }
}

void VYNPricingItemChangeCascade::onPricingItemInserted(const IVYNRecordPtr &record)
{
    if (record)
        d.propagation.propagateRateChange(record);
}

void VYNPricingItemChangeCascade::onPricingItemDeleted(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    if (q.linkKind(record) == 1) {
        const IVYNRecordPtr used = q.resolvedPricingItem(record);
        // A line without reference resolves to itself, which is gone already.
        if (used && used->id() != record->id() && q.itemFromOf(used) != 2
            && d.tree.referrersOfItemId(used->id()).isEmpty()) {
            if (d.deleteBatch.hasTaken(used->id()))
                return;
            q.deleteItem(used);
        }
    }
    if (!VYNPricingItemRatePropagation::billItemsBeingDeleted())
        d.propagation.propagateRateChange(record);
}

void VYNPricingItemChangeCascade::onAdjustAmountChanged(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    if (isFixProfitMode(record)) {
        clearField(record, QStringLiteral("PctProfit"));
        clearField(record, QStringLiteral("PctProfitExpr"));
    } else {
        clearField(record, QStringLiteral("FixProfit"));
        clearField(record, QStringLiteral("FixProfitExpr"));
    }
    clearField(record, QStringLiteral("MarkupAmount"));
}

void VYNPricingItemChangeCascade::onProfitChanged(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record)
        return;
    // A profit set to null leaves the other one alone, but the mark-up still changes.
    if (fieldName == QLatin1String("FixProfit")) {
        if (!record->isNull(QStringLiteral("FixProfit"))) {
            clearField(record, QStringLiteral("PctProfit"));
            clearField(record, QStringLiteral("PctProfitExpr"));
        }
    } else if (fieldName == QLatin1String("PctProfit")) {
        if (!record->isNull(QStringLiteral("PctProfit"))) {
            clearField(record, QStringLiteral("FixProfit"));
            clearField(record, QStringLiteral("FixProfitExpr"));
        }
    }
    clearField(record, QStringLiteral("MarkupAmount"));
}

void VYNPricingItemChangeCascade::clearField(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (record)
        record->setIsNull(fieldName);
}

bool VYNPricingItemChangeCascade::isUnlinkedItem(const IVYNRecordPtr &record)
{
    return record && record->isNull(QStringLiteral("RefPricingItemID"))
           && q.itemTypeOf(record) != pricingitem::piHeading;
}

bool VYNPricingItemChangeCascade::isFixProfitMode(const IVYNRecordPtr &record)
{
    return record && record->isNull(QStringLiteral("PctProfit"));
}
