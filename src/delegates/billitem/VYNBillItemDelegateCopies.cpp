// Copying rates, quantities and expand-column values from one bill item to another, the typed
// expression state of expand details, and the clean-up of quantity sources and pricing.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNManualDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSubConDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "kvdcommon.h"
#include "pricintElement.h"
#include "vynnames.h"

using vynnames::isSameName;

namespace {

const QString kRate = QStringLiteral("Rate");
const QString kValue = QStringLiteral("Value");
const QString kValueExpr = QStringLiteral("ValueExpr");

bool isBillItemType(int type)
{
    return type == billitem::biBillItem || type == billitem::biBillSubItem;
}

void removeUnkeptRows(VYNBillItemDelegate &items, const QString &tableName)
{
    IVYNTable *table = items.findTable(tableName);
    if (!table)
        return;
    // Types 9, 10 and 11 stay.
    const VYNSqlCondition condition = (!VYNSqlCondition(QStringLiteral("ItemType"), 11))
                                      & (!VYNSqlCondition(QStringLiteral("ItemType"), 10))
                                      & (!VYNSqlCondition(QStringLiteral("ItemType"), 9));
    const IVYNRecordList rows = table->createRecordList(condition, false);
    if (!rows.isEmpty())
        table->removeRecords(rows);
}

} // namespace

bool VYNBillItemDelegate::copyRateValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode,
                                        bool overwrite)
{
    if (!source || !target)
        return true;
    IVYNBillItemDelegate *self = this;
    if (mode == CopyClear) {
        self->clearRate(target, -1);
        return true;
    }
    QString text;
    if (!source->dataIsNull(kRate))
        text = floatToStr(source->asDouble(kRate));
    const QString expr = source->hasField(QStringLiteral("RateExpr")) ? source->asString(QStringLiteral("RateExpr")) : QString();
    if (mode == CopyValueAndExpression && !expr.isEmpty())
        text = expr;
    if (!overwrite && !target->isNull(kRate))
        return true;
    if (d->textEntry.setRateFromText(target->findField(kRate), text))
        return true;
    VYN_LOG_ERROR(QStringLiteral("The rate %1 could not be written into row %2").arg(text).arg(target->id()));
    return false;
}

bool VYNBillItemDelegate::copyRateOfItem(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode)
{
    if (!source || !target)
        return true;
    const int targetType = itemType(target, false);
    const int targetRate = rateType(target);
    if ((!isBillItemType(targetType) && targetType != billitem::biUnitRateSubItem
         && targetType != billitem::biCompositeItem)
        || targetRate == billitem::rtAmountOnly || targetRate == billitem::rtNotPriced)
        return true;
    if (!isBillItemRecord(source))
        return copyRateValue(source, target, mode, true);
    IVYNBillItemDelegate *self = this;
    self->clearRate(target, -1);
    if (mode == CopyClear)
        return true;
    const bool buildUp = hasRateBuildUp(source);
    if (buildUp) {
        IVYNPricingItemDelegate *pricing = d->pricingItems();
        if (!pricing || !pricing->copyBillItemPricing(source, target)) {
            VYN_LOG_ERROR(QStringLiteral("The build-up of bill item %1 could not be copied").arg(source->id()));
            return false;
        }
    }
    IVYNSubConDelegate *subcons = d->subcontracts();
    if (subcons && !subcons->copySubconRateDetails(source, target, true))
        return false;
    IVYNBillElementDelegate *elements = d->billElements();
    const bool sourceColumns = hasExpandColumns(source, beexpandcolumn::ecRate);
    const IVYNRecordPtr sourceBill = levelOneElementOfItem(source);
    const IVYNRecordPtr targetBill = levelOneElementOfItem(target);
    const bool sameBill = sourceBill && targetBill && sourceBill->id() == targetBill->id();
    const bool targetColumns = sameBill ? sourceColumns : hasExpandColumns(target, beexpandcolumn::ecRate);
    if (itemType(source, false) == billitem::biUnitRateSubItem)
        return true;
    if (targetColumns && sourceColumns && elements) {
        bool complete = true;
        const IVYNRecordList sourceList = elements->getExpandColumns(sourceBill, beexpandcolumn::ecRate);
        for (const IVYNRecordPtr &column : elements->getExpandColumns(targetBill, beexpandcolumn::ecRate)) {
            IVYNRecordPtr match;
            for (const IVYNRecordPtr &candidate : sourceList) {
                if (isSameName(candidate->asString(QStringLiteral("Description")), column->asString(QStringLiteral("Description"))))
                    match = candidate;
            }
            const IVYNRecordPtr sourceDetail = match ? expandColumnDetailOf(source, match) : IVYNRecordPtr();
            // A column with a formula keeps its computed rate.
            if (!sourceDetail || !column->asString(QStringLiteral("Formula")).isEmpty())
                continue;
            const IVYNRecordPtr targetDetail = self->obtainExpandColumnDetail(target, column);
            if (!targetDetail) {
                VYN_LOG_ERROR(QStringLiteral("Row %1 has no value row for rate column %2").arg(target->id()).arg(column->id()));
                complete = false;
                continue;
            }
            for (const char *setting : {"RateDecimal", "RateFormulaMode"}) {
                if (!sourceDetail->isNull(QLatin1String(setting)))
                    targetDetail->setAsVariant(QLatin1String(setting), sourceDetail->asVariant(QLatin1String(setting)));
            }
            complete = copyRateValue(sourceDetail, targetDetail, mode, true) && complete;
        }
        return complete;
    }
    return buildUp || copyRateValue(source, target, mode, true);
}

bool VYNBillItemDelegate::copySubconRateDetailsOf(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (rateType(source) != billitem::rtAmountOnly)
        return true;
    IVYNSubConDelegate *subcons = d->subcontracts();
    if (!subcons) {
        VYN_LOG_ERROR(QStringLiteral("No subcontract delegate: the subcontract rates of bill item %1 cannot be copied")
                          .arg(source->id()));
        return false;
    }
    return subcons->copySubconRateDetails(source, target, true);
}

void VYNBillItemDelegate::copyQuantity(const IVYNRecordPtr &source, const IVYNRecordPtr &target, VYNCopyMode mode,
                                       bool overwrite)
{
    if (!source || !target)
        return;
    IVYNBillItemDelegate *self = this;
    if (mode == CopyClear) {
        self->clearQuantity(target, -1);
        return;
    }
    const QString valueText =
        source->dataIsNull(QStringLiteral("Qty")) ? QString() : floatToStr(source->asDouble(QStringLiteral("Qty")));
    QString expr = valueText;
    if (mode == CopyValueAndExpression) {
        const QString sourceExpr = source->asString(QStringLiteral("QtyExpr"));
        if (!sourceExpr.isEmpty())
            expr = sourceExpr;
        if (overwrite || (hasQtyDetails(source) && !hasQtyDetails(target)))
            self->copyQtySources(source, IVYNRecordPtr(), target, IVYNRecordPtr(), true);
    }
    if (overwrite || target->isNull(QStringLiteral("Qty")))
        setQtyByExpr(target->findField(QStringLiteral("Qty")), expr, valueText);
}

void VYNBillItemDelegate::copyQtyToExpandDetail(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode,
                                                bool overwrite)
{
    if (!source || !target)
        return;
    const bool fromItem = isBillItemRecord(source);
    const QString valueField = fromItem ? QStringLiteral("Qty") : kValue;
    const QString exprField = fromItem ? QStringLiteral("QtyExpr") : kValueExpr;
    double value = 0;
    QString text;
    bool valueNull = false;
    bool exprNull = false;
    bool exprDetail = false;
    IVYNBillItemDelegate *self = this;
    if (mode == CopyValue) {
        valueNull = exprNull = source->isNull(valueField);
        value = source->asDouble(valueField);
        exprDetail = !fromItem && source->hasField(QStringLiteral("RateType"))
                     && source->asInteger(QStringLiteral("RateType"), true) == 1;
        // The full number, so that the copy reads back as the value it was made from; a detail typed as an
        // expression hands over its expression.
        text = exprDetail ? source->asString(exprField) : floatToStr(value);
    } else if (mode == CopyValueAndExpression) {
        valueNull = source->isNull(valueField);
        exprNull = source->isNull(exprField);
        value = source->asDouble(valueField);
        text = source->asString(exprField);
        if (fromItem) {
            IVYNProjectDelegates *registry = projectDelegatesInterface();
            IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr;
            if (manual && manual->sheetRecord(source->id(), 0))
                manual->copySheet(source->id(), 0, target->asInteger(QStringLiteral("BillItemID"), true),
                                  target->asInteger(QStringLiteral("ExpandColumnID"), true));
        } else {
            exprDetail = source->hasField(QStringLiteral("RateType")) && source->asInteger(QStringLiteral("RateType"), true) == 1;
            if (overwrite || (hasQtyDetails(source) && !hasQtyDetails(target)))
                self->copyQtySources(source->masterRecord(QStringLiteral("BillItemID")), source,
                                     target->masterRecord(QStringLiteral("BillItemID")), target, true);
        }
    }
    if (!overwrite && !target->isNull(kValue))
        return;
    if (!valueNull)
        target->setAsDouble(kValue, value);
    if (!exprNull || exprDetail)
        target->setAsString(kValueExpr, text);
}

void VYNBillItemDelegate::clearCustomExpandDescriptions(const IVYNRecordPtr &record, int columnId)
{
    if (!record)
        return;
    if (!isBillItemRecord(record)) {
        record->setIsNull(QStringLiteral("Description"));
        return;
    }
    if (columnId == -1) {
        for (const IVYNRecordPtr &detail : expandColumnDetails(record, beexpandcolumn::ecCustom))
            detail->setIsNull(QStringLiteral("Description"));
    } else if (const IVYNRecordPtr detail = expandColumnDetail(record, columnId)) {
        detail->setIsNull(QStringLiteral("Description"));
    }
}

void VYNBillItemDelegate::copyTextExpandColumnValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool copy)
{
    if (!target)
        return;
    clearCustomExpandDescriptions(target, -1);
    if (!copy || !source)
        return;
    if (!isBillItemRecord(target)) {
        target->setAsVariant(QStringLiteral("Description"), source->asVariant(QStringLiteral("Description")));
        return;
    }
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr sourceBill = levelOneElementOfItem(source);
    const IVYNRecordList sourceColumns =
        elements && sourceBill ? elements->getExpandColumns(sourceBill, beexpandcolumn::ecCustom) : IVYNRecordList();
    if (sourceColumns.isEmpty())
        return;
    IVYNBillItemDelegate *self = this;
    const IVYNRecordPtr targetBill = levelOneElementOfItem(target);
    for (const IVYNRecordPtr &column : elements->getExpandColumns(targetBill, beexpandcolumn::ecCustom)) {
        IVYNRecordPtr match;
        for (const IVYNRecordPtr &candidate : sourceColumns) {
            if (isSameName(candidate->asString(QStringLiteral("Description")), column->asString(QStringLiteral("Description"))))
                match = candidate;
        }
        const IVYNRecordPtr sourceDetail = match ? expandColumnDetailOf(source, match) : IVYNRecordPtr();
        if (!sourceDetail)
            continue;
        if (const IVYNRecordPtr targetDetail = self->obtainExpandColumnDetail(target, column))
            targetDetail->setAsVariant(QStringLiteral("Description"), sourceDetail->asVariant(QStringLiteral("Description")));
    }
}

bool VYNBillItemDelegate::isExprDetailOfColumn(const IVYNRecordPtr &item, int expandColumnId)
{
    const int type = itemType(item, true);
    if (!isBillItemType(type))
        return false;
    return isRateTypeExprDetail(expandColumnDetail(item, expandColumnId));
}

bool VYNBillItemDelegate::hasExprDetail(const IVYNRecordPtr &item, bool quantityColumnsOnly)
{
    const int type = itemType(item, true);
    if (!isBillItemType(type))
        return false;
    IVYNRecordList details = billExpandColumnDetails(item, beexpandcolumn::ecQuantity, false);
    if (!quantityColumnsOnly)
        details += billExpandColumnDetails(item, beexpandcolumn::ecTotal, false);
    for (const IVYNRecordPtr &detail : qAsConst(details)) {
        if (isRateTypeExprDetail(detail))
            return true;
    }
    return false;
}

void VYNBillItemDelegate::leaveBillItemType(const IVYNRecordPtr &item)
{
    const int type = itemType(item, true);
    if (!isBillItemType(type))
        return;
    IVYNBillItemDelegate *self = this;
    for (int kind : {beexpandcolumn::ecQuantity, beexpandcolumn::ecTotal}) {
        for (const IVYNRecordPtr &detail : billExpandColumnDetails(item, kind, false))
            self->setValueRowRateType(detail, 0, QString());
    }
}

bool VYNBillItemDelegate::setColumnRateType(const IVYNRecordPtr &item, int expandColumnId, int rateType,
                                            const QString &expression)
{
    const int type = itemType(item, true);
    if (!isBillItemType(type))
        return false;
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr column = elements ? elements->getExpandColumn(expandColumnId) : IVYNRecordPtr();
    IVYNBillItemDelegate *self = this;
    const IVYNRecordPtr detail =
        rateType != 0 ? self->obtainExpandColumnDetail(item, column) : expandColumnDetailOf(item, column);
    return self->setValueRowRateType(detail, rateType, expression);
}

bool VYNBillItemDelegate::setValueRowRateType(const IVYNRecordPtr &detail, int rateType, const QString &expression)
{
    if (!detail)
        return false;
    const int old = detail->asInteger(QStringLiteral("RateType"), true);
    detail->setAsInteger(QStringLiteral("RateType"), rateType);
    IVYNBillItemDelegate *self = this;
    if (rateType == 1) {
        if (const IVYNFieldPtr value = detail->findField(kValue))
            self->setFieldValue(value, QString());
        detail->setAsString(kValueExpr, expression);
    } else if (old == 1) {
        detail->setIsNull(kValue);
        detail->setIsNull(kValueExpr);
    }
    return true;
}

void VYNBillItemDelegate::removeUnkeptPricingItems()
{
    removeUnkeptRows(*this, QStringLiteral("PricingItem"));
}

void VYNBillItemDelegate::removeUnkeptBasePricingItems()
{
    removeUnkeptRows(*this, QStringLiteral("BasePricingItem"));
}

void VYNBillItemDelegate::removeCustomPricingCategories()
{
    IVYNTable *table = findTable(QStringLiteral("PricingElement"));
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    IVYNPricingElementDelegate *elements = registry ? registry->pricingElementDelegate() : nullptr;
    if (!table || !elements)
        return;
    for (const IVYNRecordPtr &row : table->createRecordList(QStringLiteral("ItemType"), 3, true)) {
        const IVYNRecordPtr current = table->findByID(row->id());
        if (current
            && !pricintElement::isDefaultCategoryKind(
                static_cast<pricintElement::VYNItemKind>(current->asInteger(QStringLiteral("ItemKind"), true))))
            elements->removeElement(current);
    }
}

void VYNBillItemDelegate::unlinkQuantitySources(const IVYNRecordPtr &item)
{
    if (!item)
        return;
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr;
    const auto unlink = [&](const IVYNRecordPtr &detail, int columnId) {
        for (int kind = 1; kind <= 3; ++kind)
            clearLinkedQty(item, detail, kind);
        if (manual)
            manual->removeSheet(item->id(), columnId);
    };
    if (hasExpandColumns(item, beexpandcolumn::ecQuantity)) {
        for (const IVYNRecordPtr &detail : expandColumnDetails(item, beexpandcolumn::ecQuantity))
            unlink(detail, detail->asInteger(QStringLiteral("ExpandColumnID"), true));
        return;
    }
    unlink(IVYNRecordPtr(), 0);
}

void VYNBillItemDelegate::copyRateBuildUp(const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    d->notBuiltYet("copyRateBuildUp");
}
