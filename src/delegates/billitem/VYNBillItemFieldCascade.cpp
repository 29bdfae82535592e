#include "VYNBillItemFieldCascade.h"

#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "etenderpageentifyschema.h"
#include "kvdcommon.h"
#include "vynappswitch.h"
#include "vynbillitemfields.h"
#include "vynnames.h"

using vynbillitemfields::resetField;
using vynnames::isSameName;
using VYNBillItemFieldData = IVYNBillItemDelegate::VYNBillItemFieldData;

VYNBillItemFieldCascade::VYNBillItemFieldCascade(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
    const auto on = [this](void (VYNBillItemFieldCascade::*reaction)(const IVYNRecordPtr &)) -> Handler {
        return [this, reaction](const IVYNFieldPtr &, const IVYNRecordPtr &record) { (this->*reaction)(record); };
    };
    handlers = {
        {QStringLiteral("itemtype"), on(&VYNBillItemFieldCascade::afterItemTypeChanged)},
        // Quantity and unit reactions are the delegate's virtual ones.
        {QStringLiteral("qty"),
         [this](const IVYNFieldPtr &, const IVYNRecordPtr &record) { this->q.afterQtyChanged(record); }},
        {QStringLiteral("unit"),
         [this](const IVYNFieldPtr &, const IVYNRecordPtr &record) { this->q.afterUnitChanged(record); }},
        {QStringLiteral("rate"), on(&VYNBillItemFieldCascade::afterRateChanged)},
        {QStringLiteral("adjratio"),
         [this](const IVYNFieldPtr &, const IVYNRecordPtr &record) { afterAdjRatioChanged(record, true); }},
        {QStringLiteral("adjrate"),
         [this](const IVYNFieldPtr &, const IVYNRecordPtr &record) {
             afterAdjRateChanged(record, !record->isNull(QStringLiteral("AdjRate")));
         }},
        {QStringLiteral("markupratio"), on(&VYNBillItemFieldCascade::afterMarkupRatioChanged)},
        {QStringLiteral("markuprate"),
         [this](const IVYNFieldPtr &, const IVYNRecordPtr &record) {
             afterMarkupRateChanged(record, !record->isNull(QStringLiteral("MarkupRate")));
         }},
        {QStringLiteral("amount"), on(&VYNBillItemFieldCascade::afterAmountChanged)},
        {QStringLiteral("adjamount"), on(&VYNBillItemFieldCascade::afterAdjAmountChanged)},
        {QStringLiteral("netamount"), on(&VYNBillItemFieldCascade::afterNetAmountChanged)},
        {QStringLiteral("referencestatus"), on(&VYNBillItemFieldCascade::afterReferenceStatusChanged)},
        {QStringLiteral("value"), on(&VYNBillItemFieldCascade::afterExpandValueChanged)},
        {QStringLiteral("tradeunit"),
         [](const IVYNFieldPtr &field, const IVYNRecordPtr &record) {
             if (field->asString().isEmpty())
                 resetField(record, QStringLiteral("TradeFactor"));
         }},
        {QStringLiteral("tradefactor"),
         [](const IVYNFieldPtr &, const IVYNRecordPtr &record) { resetField(record, QStringLiteral("TradeQty")); }},
        {QStringLiteral("isnotused"), on(&VYNBillItemFieldCascade::afterNotUsedChanged)},
    };
}

void VYNBillItemFieldCascade::onFieldUpdated(const IVYNFieldPtr &field)
{
    if (!field || q.isReplaying() || q.applicationFlag(vynappswitch::BatchExpandColumn))
        return;
    const QString name = field->getFieldName();
    const IVYNRecordPtr record = field->record();
    if (!record)
        return;
    // Field names arrive in any letter case.
    const auto handler = handlers.constFind(name.toLower());
    const bool matched = handler != handlers.constEnd();
    if (matched)
        handler.value()(field, record);
    if (!matched && (q.isBillItemRecord(record) || isSameName(name, "ExpandColumnID")))
        return;
    d.expandRecalc.recalcExpandColumnValues(field);
}

void VYNBillItemFieldCascade::clearVirtualRateAmounts(const IVYNRecordPtr &record)
{
    for (const char *name : {"VirtualColumnLaborRateAmount", "VirtualColumnEquipRateAmount",
                             "VirtualColumnMaterialRateAmount", "VirtualColumnOtherRateAmount"})
        resetField(record, QLatin1String(name));
}

void VYNBillItemFieldCascade::afterItemTypeChanged(const IVYNRecordPtr &record)
{
    q.clearDependentNetAmounts(record, true);
}

void VYNBillItemFieldCascade::afterRateChanged(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    if (!q.isBillItemRecord(record)) {
        if (const IVYNRecordPtr item = record->masterRecord(QStringLiteral("BillItemID")))
            q.setRateExpr(item->findField(QStringLiteral("Rate")), QString(), QString(), false);
        return;
    }
    if (q.itemType(record, false) == billitem::biUnitRateSubItem) {
        if (const IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID")))
            q.setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        q.refreshETenderPageCells(record, etenderpageentifyschema::etRate);
        return;
    }
    clearVirtualRateAmounts(record);
    VYNBillItemFieldData data;
    data.record = record;
    data.fieldName = QStringLiteral("NetAmount");
    data.field = record->findField(data.fieldName);
    if (q.isFieldApplicable(data) && !q.canEditField(data)) {
        resetField(record, QStringLiteral("NetAmount"));
        resetField(record, QStringLiteral("NetAmountExpr"));
    }
    data.fieldName = QStringLiteral("AdjRate");
    data.field = record->findField(data.fieldName);
    if (q.isFieldApplicable(data)) {
        const IVYNFieldPtr ratio = record->findField(QStringLiteral("AdjRatio"));
        if (ratio && ratio->isNull() && !ratio->dataIsNull()) {
            // A ratio worked out from a typed adjusted rate is kept as it stands.
            const QString text = floatToStr(q.roundedAdjRatio(ratio));
            q.setAdjRatioExpr(ratio, text, text, true);
        } else {
            resetField(record, QStringLiteral("AdjRate"));
        }
    }
    q.refreshETenderPageCells(record, etenderpageentifyschema::etRate);
}

void VYNBillItemFieldCascade::afterAdjRatioChanged(const IVYNRecordPtr &record, bool onlyWhenSet)
{
    if (!onlyWhenSet || !record || record->isNull(QStringLiteral("AdjRatio")))
        return;
    if (q.rateType(record) == billitem::rtAmountOnly) {
        if (q.hasExpandColumns(record, beexpandcolumn::ecTotal) && !q.isSubconReferenced(record)) {
            resetField(record, QStringLiteral("NetAmount"));
        } else {
            resetField(record, QStringLiteral("AdjAmount"));
            d.textEntry.setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
        }
        return;
    }
    resetField(record, QStringLiteral("AdjRate"));
}

void VYNBillItemFieldCascade::afterAdjRateChanged(const IVYNRecordPtr &record, bool hasValue)
{
    if (!record)
        return;
    if (hasValue && !record->isNull(QStringLiteral("AdjRate")) && !isZero(record->asDouble(QStringLiteral("Rate")), 0.0)) {
        resetField(record, QStringLiteral("AdjRatio"));
        resetField(record, QStringLiteral("AdjRatioExpr"));
        record->asVariant(QStringLiteral("AdjRatio"));
    }
    resetField(record, QStringLiteral("AdjAmount"));
    if (q.rateType(record) == billitem::rtAmountOnly)
        return;
    const IVYNFieldPtr ratio = record->findField(QStringLiteral("MarkupRatio"));
    if (ratio && ratio->isNull() && !ratio->dataIsNull()) {
        const QString text = floatToStr(q.roundedMarkupRatio(ratio));
        q.setMarkupRatioExpr(ratio, text, text, true);
        return;
    }
    resetField(record, QStringLiteral("MarkupRate"));
}

void VYNBillItemFieldCascade::afterMarkupRatioChanged(const IVYNRecordPtr &record)
{
    if (!record || record->isNull(QStringLiteral("MarkupRatio")))
        return;
    if (q.rateType(record) == billitem::rtAmountOnly) {
        if (q.hasExpandColumns(record, beexpandcolumn::ecTotal) && !q.isSubconReferenced(record)) {
            resetField(record, QStringLiteral("AdjAmount"));
            resetField(record, QStringLiteral("NetAmount"));
        } else {
            d.textEntry.setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
        }
        return;
    }
    resetField(record, QStringLiteral("MarkupRate"));
}

void VYNBillItemFieldCascade::afterMarkupRateChanged(const IVYNRecordPtr &record, bool hasValue)
{
    if (!record)
        return;
    if (hasValue && !record->isNull(QStringLiteral("MarkupRate")) && !isZero(record->asDouble(QStringLiteral("AdjRate")), 0.0)) {
        resetField(record, QStringLiteral("MarkupRatio"));
        resetField(record, QStringLiteral("MarkupRatioExpr"));
        record->asVariant(QStringLiteral("MarkupRatio"));
    }
    d.textEntry.setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
}

void VYNBillItemFieldCascade::afterAmountChanged(const IVYNRecordPtr &record)
{
    if (!q.isBillItemRecord(record) || q.applicationFlag(vynappswitch::blockUpLevelCalculate))
        return;
    if (q.rateType(record) == billitem::rtFixedAmount)
        q.clearDependentNetAmounts(record, true);
    if (d.rollUp.isEnabled())
        d.rollUp.rollUp(record, QStringLiteral("Amount"));
}

void VYNBillItemFieldCascade::afterAdjAmountChanged(const IVYNRecordPtr &record)
{
    if (!q.isBillItemRecord(record))
        return;
    const int rate = q.rateType(record);
    if ((rate == billitem::rtAmountOnly
         && !(q.hasExpandColumns(record, beexpandcolumn::ecTotal) && !q.isSubconReferenced(record)))
        || rate == billitem::rtProvisionalPrice)
        resetField(record, QStringLiteral("Amount"));
    if (d.rollUp.isEnabled() && !q.applicationFlag(vynappswitch::blockUpLevelCalculate))
        d.rollUp.rollUp(record, QStringLiteral("AdjAmount"));
}

void VYNBillItemFieldCascade::afterNetAmountChanged(const IVYNRecordPtr &record)
{
    if (!q.isBillItemRecord(record))
        return;
    const int rate = q.rateType(record);
    if (rate == billitem::rtAmountOnly) {
        resetField(record, QStringLiteral("AdjAmount"));
        q.resetSpecialAmountValue(record);
    } else if (rate == billitem::rtProvisionalPrice) {
        resetField(record, QStringLiteral("AdjAmount"));
    }
    if (d.rollUp.isEnabled() && !q.applicationFlag(vynappswitch::blockUpLevelCalculate)) {
        const IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID"));
        // A typed lump sum of the parent is not overwritten by its children.
        if (parent && !(q.rateType(parent) == billitem::rtAmountOnly && !parent->isNull(QStringLiteral("NetAmount"))))
            d.rollUp.rollUp(record, QStringLiteral("NetAmount"));
    }
    q.refreshETenderPageCells(record, etenderpageentifyschema::etAmount);
}

void VYNBillItemFieldCascade::afterReferenceStatusChanged(const IVYNRecordPtr &record)
{
    if (!q.isBillItemRecord(record))
        return;
    const bool lumpSum = q.rateType(record) == billitem::rtAmountOnly;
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
        q.setFieldValue(record->findField(QStringLiteral("NetAmount")), backup);
        restored = true;
    }
    resetField(record, QStringLiteral("BackupAmountExpr"));
    resetField(record, QStringLiteral("SORCode"));
    if (restored)
        return;
    if (lumpSum) {
        if (q.hasExpandColumns(record, beexpandcolumn::ecTotal)) {
            resetField(record, QStringLiteral("Amount"));
            resetField(record, QStringLiteral("AdjAmount"));
        }
        resetField(record, QStringLiteral("NetAmount"));
        return;
    }
    q.clearVirtualColumnRates(record, false, true);
}

void VYNBillItemFieldCascade::afterExpandValueChanged(const IVYNRecordPtr &detail)
{
    if (!detail || q.isBillItemRecord(detail))
        return;
    const IVYNRecordPtr item = q.findBillItemById(detail->asInteger(QStringLiteral("BillItemID"), true));
    const int kind = q.expandColumnKindById(detail->asInteger(QStringLiteral("ExpandColumnID"), true));
    if (!item)
        return;
    switch (kind) {
    case beexpandcolumn::ecTotal:
        if (q.hasExpandColumns(item, beexpandcolumn::ecTotal) && q.rateType(item) == billitem::rtAmountOnly) {
            resetField(item, QStringLiteral("Amount"));
            resetField(item, QStringLiteral("AdjAmount"));
            resetField(item, QStringLiteral("NetAmount"));
        }
        break;
    case beexpandcolumn::ecQuantity:
        resetField(item, QStringLiteral("Qty"));
        break;
    case beexpandcolumn::ecSubConRate:
        q.clearDetailValuesOfKind(item, beexpandcolumn::ecSubConTotal);
        q.clearDetailValuesOfKind(item, beexpandcolumn::ecNetRate);
        break;
    case beexpandcolumn::ecSubConTotal:
        if (q.rateType(item) == billitem::rtAmountOnly)
            q.clearDetailValuesOfKind(item, beexpandcolumn::ecNetAmount);
        break;
    case beexpandcolumn::ecNetRate:
        if (const IVYNRecordPtr special = q.rootKind7ValueRow(item))
            resetField(special, QStringLiteral("Value"));
        break;
    case beexpandcolumn::ecNetAmount:
        if (!q.applicationFlag(vynappswitch::blockUpLevelCalculate)) {
            if (const IVYNRecordPtr special = q.rootKind7ValueRow(item->masterRecord(QStringLiteral("ItemPID"))))
                resetField(special, QStringLiteral("Value"));
        }
        break;
    default:
        break;
    }
}

void VYNBillItemFieldCascade::afterNotUsedChanged(const IVYNRecordPtr &record)
{
    if (!q.isBillItemRecord(record))
        return;
    if (q.itemType(record, false) == billitem::biUnitRateSubItem) {
        afterRateChanged(record);
        return;
    }
    if (q.rateType(record) == billitem::rtAmountOnly) {
        afterNetAmountChanged(record);
        afterAmountChanged(record);
        return;
    }
    resetField(record, QStringLiteral("Amount"));
    resetField(record, QStringLiteral("AdjAmount"));
    resetField(record, QStringLiteral("NetAmount"));
}
