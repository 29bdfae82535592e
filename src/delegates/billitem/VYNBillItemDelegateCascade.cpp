// What follows a changed field: derived values reset so the record model works them out again,
// amounts passed up the tree at once or at the end of a batch, and the clearing operations.
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "vynbillitemfields.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSubConDelegate.h"
#include "IVYNTable.h"

#include "kvdcommon.h"
#include "vynappswitch.h"
#include "vynnames.h"
#include "vynrecordtable.h"

using vynbillitemfields::resetField;
using vynnames::isSameName;
using vynrecordtable::tableNameOf;

void VYNBillItemDelegate::onFieldUpdated(IVYNFieldPtr field)
{
    if (!field || isReplaying() || applicationFlag(vynappswitch::BatchExpandColumn))
        return;
    const QString name = field->getFieldName();
    const IVYNRecordPtr record = field->record();
    if (!record)
        return;
    bool matched = true;
    if (isSameName(name, "ItemType"))
        afterItemTypeChanged(record);
    else if (isSameName(name, "Qty"))
        afterQtyChanged(record);
    else if (isSameName(name, "Unit"))
        afterUnitChanged(record);
    else if (isSameName(name, "Rate"))
        afterRateChanged(record);
    else if (isSameName(name, "AdjRatio"))
        afterAdjRatioChanged(record, true);
    else if (isSameName(name, "AdjRate"))
        afterAdjRateChanged(record, !record->isNull(QStringLiteral("AdjRate")));
    else if (isSameName(name, "MarkupRatio"))
        afterMarkupRatioChanged(record);
    else if (isSameName(name, "MarkupRate"))
        afterMarkupRateChanged(record, !record->isNull(QStringLiteral("MarkupRate")));
    else if (isSameName(name, "Amount"))
        afterAmountChanged(record);
    else if (isSameName(name, "AdjAmount"))
        afterAdjAmountChanged(record);
    else if (isSameName(name, "NetAmount"))
        afterNetAmountChanged(record);
    else if (isSameName(name, "ReferenceStatus"))
        afterReferenceStatusChanged(record);
    else if (isSameName(name, "Value"))
        afterExpandValueChanged(record);
    else if (isSameName(name, "TradeUnit")) {
        if (field->asString().isEmpty())
            resetField(record, QStringLiteral("TradeFactor"));
    } else if (isSameName(name, "TradeFactor"))
        resetField(record, QStringLiteral("TradeQty"));
    else if (isSameName(name, "IsNotUsed"))
        afterNotUsedChanged(record);
    else
        matched = false;
    if (!matched && (isBillItemRecord(record) || isSameName(name, "ExpandColumnID")))
        return;
    recalcExpandColumnValues(field);
}

void VYNBillItemDelegate::clearVirtualRateAmounts(const IVYNRecordPtr &record)
{
    for (const char *name : {"VirtualColumnLaborRateAmount", "VirtualColumnEquipRateAmount",
                             "VirtualColumnMaterialRateAmount", "VirtualColumnOtherRateAmount"})
        resetField(record, QLatin1String(name));
}

void VYNBillItemDelegate::afterItemTypeChanged(const IVYNRecordPtr &record)
{
    clearDependentNetAmounts(record, true);
}

void VYNBillItemDelegate::afterQtyChanged(const IVYNRecordPtr &record)
{
    if (rateType(record) == billitem::rtAmountOnly)
        return;
    if (isBillItemRecord(record)) {
        resetField(record, QStringLiteral("NetAmount"));
        resetField(record, QStringLiteral("TradeQty"));
        if (rateType(record) != billitem::rtNotPriced)
            resetField(record, QStringLiteral("NetAmountExpr"));
        clearVirtualRateAmounts(record);
        resetField(record, QStringLiteral("AdjAmount"));
        setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
        for (const IVYNRecordPtr &detail :
             record->getDetailRecords(QStringLiteral("BillItemID"), QStringLiteral("BEExpandColumnDetail"), true, false)) {
            const int kind = expandColumnKindById(detail->asInteger(QStringLiteral("ExpandColumnID"), true));
            if (kind == 5 || kind == 7)
                resetField(detail, QStringLiteral("Value"));
        }
    } else if (const IVYNRecordPtr item = record->masterRecord(QStringLiteral("BillItemID"))) {
        setQtyByExpr(item->findField(QStringLiteral("Qty")), QString(), QString());
    }
    refreshETenderPageCells(record, 3);
}

void VYNBillItemDelegate::afterUnitChanged(const IVYNRecordPtr &record)
{
    if (rateType(record) == billitem::rtProvisionalPrice)
        afterRateChanged(record);
    refreshETenderPageCells(record, 2);
}

void VYNBillItemDelegate::afterRateChanged(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    if (!isBillItemRecord(record)) {
        if (const IVYNRecordPtr item = record->masterRecord(QStringLiteral("BillItemID")))
            setRateExpr(item->findField(QStringLiteral("Rate")), QString(), QString(), false);
        return;
    }
    if (itemType(record, false) == billitem::biUnitRateSubItem) {
        if (const IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID")))
            setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        refreshETenderPageCells(record, 4);
        return;
    }
    clearVirtualRateAmounts(record);
    VYNBillItemFieldData data;
    data.record = record;
    data.fieldName = QStringLiteral("NetAmount");
    data.field = record->findField(data.fieldName);
    IVYNBillItemDelegate *self = this;
    if (self->isFieldApplicable(data) && !self->canEditField(data)) {
        resetField(record, QStringLiteral("NetAmount"));
        resetField(record, QStringLiteral("NetAmountExpr"));
    }
    data.fieldName = QStringLiteral("AdjRate");
    data.field = record->findField(data.fieldName);
    if (self->isFieldApplicable(data)) {
        const IVYNFieldPtr ratio = record->findField(QStringLiteral("AdjRatio"));
        if (ratio && ratio->isNull() && !ratio->dataIsNull()) {
            // A ratio worked out from a typed adjusted rate is kept as it stands.
            const QString text = floatToStr(roundedAdjRatio(ratio));
            setAdjRatioExpr(ratio, text, text, true);
        } else {
            resetField(record, QStringLiteral("AdjRate"));
        }
    }
    refreshETenderPageCells(record, 4);
}

void VYNBillItemDelegate::afterAdjRatioChanged(const IVYNRecordPtr &record, bool onlyWhenSet)
{
    if (!onlyWhenSet || !record || record->isNull(QStringLiteral("AdjRatio")))
        return;
    if (rateType(record) == billitem::rtAmountOnly) {
        if (hasExpandColumns(record, 1) && !isSubconReferenced(record)) {
            resetField(record, QStringLiteral("NetAmount"));
        } else {
            resetField(record, QStringLiteral("AdjAmount"));
            setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
        }
        return;
    }
    resetField(record, QStringLiteral("AdjRate"));
}

void VYNBillItemDelegate::afterAdjRateChanged(const IVYNRecordPtr &record, bool hasValue)
{
    if (!record)
        return;
    if (hasValue && !record->isNull(QStringLiteral("AdjRate")) && !isZero(record->asDouble(QStringLiteral("Rate")), 0.0)) {
        resetField(record, QStringLiteral("AdjRatio"));
        resetField(record, QStringLiteral("AdjRatioExpr"));
        record->asVariant(QStringLiteral("AdjRatio"));
    }
    resetField(record, QStringLiteral("AdjAmount"));
    if (rateType(record) == billitem::rtAmountOnly)
        return;
    const IVYNFieldPtr ratio = record->findField(QStringLiteral("MarkupRatio"));
    if (ratio && ratio->isNull() && !ratio->dataIsNull()) {
        const QString text = floatToStr(roundedMarkupRatio(ratio));
        setMarkupRatioExpr(ratio, text, text, true);
        return;
    }
    resetField(record, QStringLiteral("MarkupRate"));
}

void VYNBillItemDelegate::afterMarkupRatioChanged(const IVYNRecordPtr &record)
{
    if (!record || record->isNull(QStringLiteral("MarkupRatio")))
        return;
    if (rateType(record) == billitem::rtAmountOnly) {
        if (hasExpandColumns(record, 1) && !isSubconReferenced(record)) {
            resetField(record, QStringLiteral("AdjAmount"));
            resetField(record, QStringLiteral("NetAmount"));
        } else {
            setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
        }
        return;
    }
    resetField(record, QStringLiteral("MarkupRate"));
}

void VYNBillItemDelegate::afterMarkupRateChanged(const IVYNRecordPtr &record, bool hasValue)
{
    if (!record)
        return;
    if (hasValue && !record->isNull(QStringLiteral("MarkupRate")) && !isZero(record->asDouble(QStringLiteral("AdjRate")), 0.0)) {
        resetField(record, QStringLiteral("MarkupRatio"));
        resetField(record, QStringLiteral("MarkupRatioExpr"));
        record->asVariant(QStringLiteral("MarkupRatio"));
    }
    setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
}

void VYNBillItemDelegate::afterAmountChanged(const IVYNRecordPtr &record)
{
    if (!isBillItemRecord(record) || applicationFlag(vynappswitch::blockUpLevelCalculate))
        return;
    if (rateType(record) == billitem::rtFixedAmount)
        clearDependentNetAmounts(record, true);
    if (d->rollUp.isEnabled())
        d->rollUp.rollUp(record, QStringLiteral("Amount"));
}

void VYNBillItemDelegate::afterAdjAmountChanged(const IVYNRecordPtr &record)
{
    if (!isBillItemRecord(record))
        return;
    const int rate = rateType(record);
    if ((rate == billitem::rtAmountOnly && !(hasExpandColumns(record, 1) && !isSubconReferenced(record)))
        || rate == billitem::rtProvisionalPrice)
        resetField(record, QStringLiteral("Amount"));
    if (d->rollUp.isEnabled() && !applicationFlag(vynappswitch::blockUpLevelCalculate))
        d->rollUp.rollUp(record, QStringLiteral("AdjAmount"));
}

void VYNBillItemDelegate::afterNetAmountChanged(const IVYNRecordPtr &record)
{
    if (!isBillItemRecord(record))
        return;
    const int rate = rateType(record);
    if (rate == billitem::rtAmountOnly) {
        resetField(record, QStringLiteral("AdjAmount"));
        resetSpecialAmountValue(record);
    } else if (rate == billitem::rtProvisionalPrice) {
        resetField(record, QStringLiteral("AdjAmount"));
    }
    if (d->rollUp.isEnabled() && !applicationFlag(vynappswitch::blockUpLevelCalculate)) {
        const IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID"));
        // A typed lump sum of the parent is not overwritten by its children.
        if (parent && !(rateType(parent) == billitem::rtAmountOnly && !parent->isNull(QStringLiteral("NetAmount"))))
            d->rollUp.rollUp(record, QStringLiteral("NetAmount"));
    }
    refreshETenderPageCells(record, 5);
}

void VYNBillItemDelegate::afterReferenceStatusChanged(const IVYNRecordPtr &record)
{
    if (!isBillItemRecord(record))
        return;
    const bool lumpSum = rateType(record) == billitem::rtAmountOnly;
    const int status = record->asInteger(QStringLiteral("ReferenceStatus"), true);
    if (record->isNull(QStringLiteral("ReferenceStatus")))
        return;
    if (status == 1) {
        if (lumpSum) {
            if (!record->dataIsNull(QStringLiteral("NetAmountExpr")))
                record->setAsString(QStringLiteral("BackupAmountExpr"), record->asString(QStringLiteral("NetAmountExpr")));
            resetField(record, QStringLiteral("NetAmount"));
        } else {
            resetField(record, QStringLiteral("Rate"));
        }
        return;
    }
    if (status != 0)
        return;
    bool restored = false;
    const QString backup = record->asString(QStringLiteral("BackupAmountExpr"));
    if (lumpSum && !backup.isEmpty()) {
        IVYNBillItemDelegate *self = this;
        self->setFieldValue(record->findField(QStringLiteral("NetAmount")), backup);
        restored = true;
    }
    resetField(record, QStringLiteral("BackupAmountExpr"));
    resetField(record, QStringLiteral("SORCode"));
    if (restored)
        return;
    if (lumpSum) {
        if (hasExpandColumns(record, 1)) {
            resetField(record, QStringLiteral("Amount"));
            resetField(record, QStringLiteral("AdjAmount"));
        }
        resetField(record, QStringLiteral("NetAmount"));
        return;
    }
    clearVirtualColumnRates(record, false, true);
}

void VYNBillItemDelegate::clearDetailValuesOfKind(const IVYNRecordPtr &item, int kind)
{
    const IVYNRecordList details = billExpandColumnDetails(item, kind, false);
    if (details.isEmpty() || tableNameOf(details.first()) != QLatin1String("BEExpandColumnDetail"))
        return;
    for (const IVYNRecordPtr &detail : details)
        resetField(detail, QStringLiteral("Value"));
}

void VYNBillItemDelegate::afterExpandValueChanged(const IVYNRecordPtr &detail)
{
    if (!detail || isBillItemRecord(detail))
        return;
    const IVYNRecordPtr item = findBillItemById(detail->asInteger(QStringLiteral("BillItemID"), true));
    const int kind = expandColumnKindById(detail->asInteger(QStringLiteral("ExpandColumnID"), true));
    if (!item)
        return;
    switch (kind) {
    case 1:
        if (hasExpandColumns(item, 1) && rateType(item) == billitem::rtAmountOnly) {
            resetField(item, QStringLiteral("Amount"));
            resetField(item, QStringLiteral("AdjAmount"));
            resetField(item, QStringLiteral("NetAmount"));
        }
        break;
    case 0:
        resetField(item, QStringLiteral("Qty"));
        break;
    case 4:
        clearDetailValuesOfKind(item, 5);
        clearDetailValuesOfKind(item, 6);
        break;
    case 5:
        if (rateType(item) == billitem::rtAmountOnly)
            clearDetailValuesOfKind(item, 7);
        break;
    case 6:
        if (const IVYNRecordPtr special = rootKind7ValueRow(item))
            resetField(special, QStringLiteral("Value"));
        break;
    case 7:
        if (!applicationFlag(vynappswitch::blockUpLevelCalculate)) {
            if (const IVYNRecordPtr special = rootKind7ValueRow(item->masterRecord(QStringLiteral("ItemPID"))))
                resetField(special, QStringLiteral("Value"));
        }
        break;
    default:
        break;
    }
}

void VYNBillItemDelegate::afterNotUsedChanged(const IVYNRecordPtr &record)
{
    if (!isBillItemRecord(record))
        return;
    if (itemType(record, false) == billitem::biUnitRateSubItem) {
        afterRateChanged(record);
        return;
    }
    if (rateType(record) == billitem::rtAmountOnly) {
        afterNetAmountChanged(record);
        afterAmountChanged(record);
        return;
    }
    resetField(record, QStringLiteral("Amount"));
    resetField(record, QStringLiteral("AdjAmount"));
    resetField(record, QStringLiteral("NetAmount"));
}

int VYNBillItemDelegate::beginAmountBatch()
{
    return d->rollUp.beginBatch();
}

void VYNBillItemDelegate::endAmountBatch()
{
    d->rollUp.endBatch();
}

void VYNBillItemDelegate::addAmountItem(const IVYNRecordPtr &record)
{
    d->rollUp.addItem(record);
}

void VYNBillItemDelegate::addAmountDependency(const IVYNRecordPtr &from, const IVYNRecordPtr &to)
{
    d->rollUp.addDependency(from, to);
}

void VYNBillItemDelegate::clearQuantity(const IVYNRecordPtr &record, int expandColumnId)
{
    if (!record)
        return;
    const IVYNFieldPtr qty = record->findField(QStringLiteral("Qty"));
    if (!isBillItemRecord(record)) {
        if (qty)
            setQtyByExpr(qty, QString(), QString());
        return;
    }
    if (expandColumnId == -1) {
        if (hasExpandColumns(record, 0)) {
            const IVYNRecordList details = expandColumnDetails(record, 0);
            for (const IVYNRecordPtr &detail : details) {
                detail->setIsNull(QStringLiteral("Value"));
                detail->setIsNull(QStringLiteral("ValueExpr"));
                detail->setAsInteger(QStringLiteral("RateType"), 0);
            }
            if (!details.isEmpty())
                return;
        }
        setQtyByExpr(qty, QString(), QString());
        return;
    }
    if (expandColumnDetail(record, expandColumnId))
        setQtyByExpr(qty, QString(), QString());
}

void VYNBillItemDelegate::clearRate(const IVYNRecordPtr &record, int expandColumnId)
{
    if (!record)
        return;
    const IVYNFieldPtr rate = record->findField(QStringLiteral("Rate"));
    if (!isBillItemRecord(record)) {
        setRateExpr(rate, QString(), QString(), true);
        return;
    }
    if (expandColumnId == -1) {
        if (hasExpandColumns(record, 2)) {
            const IVYNRecordList details = expandColumnDetails(record, 2);
            for (int i = 0; i < details.size(); ++i)
                setRateExpr(details.at(i)->findField(QStringLiteral("Rate")), QString(), QString(), i == details.size() - 1);
            return;
        }
        setRateExpr(rate, QString(), QString(), true);
        return;
    }
    if (expandColumnDetail(record, expandColumnId))
        setRateExpr(rate, QString(), QString(), true);
}

void VYNBillItemDelegate::clearRateAndReferences(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    clearRate(record, -1);
    if (hasRateBuildUp(record)) {
        if (IVYNPricingItemDelegate *pricing = d->pricingItems())
            pricing->clearBillItemPricing(record, true, false, true);
    }
    IVYNSubConDelegate *subcons = d->subcontracts();
    if (subcons && subcons->hasSubconRateDetails(record))
        subcons->removeSubconRateDetails(record);
    record->setIsNull(QStringLiteral("ReferenceStatus"));
}

void VYNBillItemDelegate::clearRateValue(const IVYNRecordPtr &record)
{
    if (record)
        setRateExpr(record->findField(QStringLiteral("Rate")), QString(), QString(), true);
}

void VYNBillItemDelegate::clearRatesOfBill(const IVYNRecordPtr &record)
{
    if (IVYNTable *rates = findTable(QStringLiteral("BERateExpandColumnDetail")))
        rates->resetCalculatorFieldData(QStringLiteral("Rate"));
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = record ? record->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    const IVYNRecordPtr billRow = elements && element ? elements->getBillHeadBillItem(element) : IVYNRecordPtr();
    for (const IVYNRecordPtr &row : allDescendants(billRow))
        clearRateValue(row);
}

void VYNBillItemDelegate::clearVirtualColumnRates(const IVYNRecordPtr &record, bool recalculate, bool alsoRate)
{
    if (!record)
        return;
    for (const char *name : {"VirtualColumnLaborRate", "VirtualColumnEquipRate", "VirtualColumnMaterialRate",
                             "VirtualColumnOtherRate", "VirtualColumnAllInRate"})
        resetField(record, QLatin1String(name));
    const int rate = rateType(record);
    const bool keep = projectState() == 1 && record->asBool(QStringLiteral("PrintToReport")) && projectType() != 3
                      && (rate == billitem::rtFixedRate || rate == billitem::rtFixedAmount);
    if (!alsoRate || keep)
        return;
    resetField(record, QStringLiteral("SORCode"));
    setRateExpr(record->findField(QStringLiteral("Rate")), QString(), QString(), recalculate);
}

void VYNBillItemDelegate::clearAdjustmentRatios(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    setAdjRatioExpr(record->findField(QStringLiteral("AdjRatio")), QString(), QString(), true);
    setMarkupRatioExpr(record->findField(QStringLiteral("MarkupRatio")), QString(), QString(), true);
}

void VYNBillItemDelegate::refreshAmountOnlyNetAmount(const IVYNRecordPtr &)
{
    d->notBuiltYet("refreshAmountOnlyNetAmount");
}
