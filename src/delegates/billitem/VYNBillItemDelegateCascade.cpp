// What follows a changed field: derived values reset so the record model works them out again,
// amounts passed up the tree at once or at the end of a batch, and the clearing operations.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNSubConDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegatePrivate.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "etenderpageentifyschema.h"
#include "projectinfo.h"
#include "vynbillitemfields.h"
#include "vynrecordtable.h"

using vynbillitemfields::resetField;
using vynrecordtable::tableNameOf;

void VYNBillItemDelegate::onFieldUpdated(IVYNFieldPtr field)
{
    d->cascade.onFieldUpdated(field);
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
        d->cascade.clearVirtualRateAmounts(record);
        resetField(record, QStringLiteral("AdjAmount"));
        d->textEntry.setAmountFromText(record->findField(QStringLiteral("Amount")), QString());
        for (const IVYNRecordPtr &detail :
             record->getDetailRecords(QStringLiteral("BillItemID"), QStringLiteral("BEExpandColumnDetail"), true, false)) {
            const int kind = expandColumnKindById(detail->asInteger(QStringLiteral("ExpandColumnID"), true));
            if (kind == beexpandcolumn::ecSubConTotal || kind == beexpandcolumn::ecNetAmount)
                resetField(detail, QStringLiteral("Value"));
        }
    } else if (const IVYNRecordPtr item = record->masterRecord(QStringLiteral("BillItemID"))) {
        setQtyByExpr(item->findField(QStringLiteral("Qty")), QString(), QString());
    }
    refreshETenderPageCells(record, etenderpageentifyschema::etQuantity);
}

void VYNBillItemDelegate::afterUnitChanged(const IVYNRecordPtr &record)
{
    if (rateType(record) == billitem::rtProvisionalPrice)
        d->cascade.afterRateChanged(record);
    refreshETenderPageCells(record, etenderpageentifyschema::etUnit);
}

void VYNBillItemDelegate::clearDetailValuesOfKind(const IVYNRecordPtr &item, int kind)
{
    const IVYNRecordList details = billExpandColumnDetails(item, kind, false);
    if (details.isEmpty() || tableNameOf(details.first()) != QLatin1String("BEExpandColumnDetail"))
        return;
    for (const IVYNRecordPtr &detail : details)
        resetField(detail, QStringLiteral("Value"));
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
        if (hasExpandColumns(record, beexpandcolumn::ecQuantity)) {
            const IVYNRecordList details = expandColumnDetails(record, beexpandcolumn::ecQuantity);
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
        if (hasExpandColumns(record, beexpandcolumn::ecRate)) {
            const IVYNRecordList details = expandColumnDetails(record, beexpandcolumn::ecRate);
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
    const bool keep = projectState() == projectinfo::psPublished && record->asBool(QStringLiteral("PrintToReport"))
                      && projectType() != projectinfo::ptTenderSubmission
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
