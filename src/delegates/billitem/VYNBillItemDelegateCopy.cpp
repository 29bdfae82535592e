// Copying a bill item: the row with its values, then the quantity, rate,
// expand-column and breakdown copiers, then the rules of its item type; and
// updating an item from another.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNBillItemAmountExpandColCopyer.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNBillItemQtyCopyer.h"
#include "VYNLog.h"
#include "VYNModelException.h"
#include "VYNOwnTransaction.h"
#include "VYNPermissionControl.h"
#include "VYNRecordListItem.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "projectinfo.h"
#include "vynnames.h"

#include <exception>

using vynnames::isOneOf;

namespace {

void copyReferenceStatus(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!source || !target || !source->hasField(QStringLiteral("ReferenceStatus"))
        || source->isNull(QStringLiteral("ReferenceStatus")))
        return;
    target->setAsVariant(QStringLiteral("ReferenceStatus"), source->asVariant(QStringLiteral("ReferenceStatus")));
}

// The values of one kind of expand column, matched by the columns' positions in the two bills; false
// when a value row of the target was refused.
bool copyExpandColumnValues(IVYNBillItemDelegate *items, IVYNBillElementDelegate *elements,
                            const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode, int kind)
{
    if (mode == IVYNBillItemDelegate::CopyClear || !source || !target || items->childItemKind(source) == 1)
        return true;
    if (!items->isBillItemRecord(target)) {
        target->setAsString(QStringLiteral("Value"), source->asString(QStringLiteral("Value")));
        target->setAsString(QStringLiteral("ValueExpr"), source->asString(QStringLiteral("ValueExpr")));
        return true;
    }
    if (!elements)
        return true;
    const IVYNRecordList sourceColumns =
        elements->getExpandColumns(source->asInteger(QStringLiteral("BillElementID"), true), kind);
    if (sourceColumns.isEmpty())
        return true;
    const IVYNRecordList targetColumns =
        elements->getExpandColumns(target->asInteger(QStringLiteral("BillElementID"), true), kind);
    bool complete = true;
    for (int i = 0; i < qMin(sourceColumns.size(), targetColumns.size()); ++i) {
        const IVYNRecordPtr from = items->expandColumnDetailOf(source, sourceColumns.at(i));
        if (!from)
            continue;
        const IVYNRecordPtr to = items->obtainExpandColumnDetail(target, targetColumns.at(i));
        if (!to) {
            VYN_LOG_ERROR(QStringLiteral("Bill item %1 has no value row for expand column %2")
                              .arg(target->id())
                              .arg(targetColumns.at(i)->id()));
            complete = false;
            continue;
        }
        if (!targetColumns.at(i)->asString(QStringLiteral("Formula")).isEmpty())
            continue;
        const QString value = from->asString(QStringLiteral("Value"));
        const QString expression = from->asString(QStringLiteral("ValueExpr"));
        if (!value.isEmpty() && !expression.isEmpty()) {
            to->setAsString(QStringLiteral("Value"), value);
            to->setAsString(QStringLiteral("ValueExpr"), expression);
        } else {
            to->setIsNull(QStringLiteral("Value"));
            to->setIsNull(QStringLiteral("ValueExpr"));
        }
    }
    return complete;
}

} // namespace

IVYNRecordPtr VYNBillItemDelegate::copyItem(const VYNCopyItemRequest &request)
{
    const IVYNRecordPtr source = request.source;
    if (!source)
        return IVYNRecordPtr();
    VYNRecordListItem values(QStringLiteral("BillItem"));
    values.setAsInteger(QStringLiteral("BillElementID"), request.billElementID);
    values.setAsInteger(QStringLiteral("ItemType"), source->asInteger(QStringLiteral("ItemType"), true));
    int parentId = -1;
    if (request.parent) {
        parentId = request.parent->id();
    } else {
        IVYNBillElementDelegate *elements = d->billElements();
        const IVYNRecordPtr mirror = elements ? elements->getHeadBillItemById(request.billElementID) : IVYNRecordPtr();
        if (!mirror)
            return IVYNRecordPtr();
        parentId = mirror->id();
    }
    values.setAsInteger(QStringLiteral("ItemPID"), parentId);

    // The copy is one unit: a row with part of its source left out is no copy.
    VYNOwnTransaction transaction(model());
    const IVYNRecordPtr copy = insertRecordItem(request.position, values);
    IVYNTable *table = d->billItemTable();
    // A row the table refused is no copy.
    if (!copy || !table || table->findByID(copy->id()) != copy)
        return IVYNRecordPtr();
    QString failure;
    try {
        failure = copyItemContents(request, copy);
    } catch (const VYNModelException &error) {
        failure = error.getMessage();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (failure.isEmpty() && !transaction.commit())
        failure = QStringLiteral("the project database did not take it");
    if (!failure.isEmpty()) {
        VYN_LOG_ERROR(QStringLiteral("Bill item %1 was not copied: %2").arg(source->id()).arg(failure));
        if (transaction.isOwn())
            transaction.rollback();
        else
            discardCopy(copy);
        return IVYNRecordPtr();
    }
    if (d->rollUp.depth() > 0) {
        if (!request.parent || isElementRow(request.parent))
            addAmountItem(copy);
        else
            addAmountDependency(request.parent, copy);
        d->rollUp.noteCopySource(copy, source);
    }
    return copy;
}

QString VYNBillItemDelegate::copyItemContents(const VYNCopyItemRequest &request, const IVYNRecordPtr &copy)
{
    const IVYNRecordPtr source = request.source;
    const int type = itemType(copy, false);
    VYNBillItemFieldData data;
    data.record = source;
    const IVYNRecordPtr info = projectInfoRecord();
    const bool mayEditAmounts =
        VYNPermissionControl::getInstance()->canEditAmount(info ? info->asString(QStringLiteral("ProjectGuid")) : QString());
    for (int i = 0; i < source->fieldCount(); ++i) {
        const IVYNFieldPtr field = source->getField(i);
        if (!field)
            continue;
        const QString name = field->getFieldName();
        data.field = field;
        data.fieldName = name;
        if (isOneOf(name, {"ItemID", "ItemPID", "BillElementID", "recno", "PageBreakFlag", "SORCode", "RateExpr",
                           "QtyExpr", "Code"}))
            continue;
        if (isOneOf(name, {"Rate"})) {
            // A bill item priced by its split group takes its rate from the group.
            const bool copies = type == billitem::biUnitRateSubItem || type == billitem::biBillSubItem
                                || type == billitem::biCompositeItem
                                || (type == billitem::biBillItem && !sharesSplitApplyUnit(source));
            if (copies && !copyRateOfItem(source, copy, request.options.rateMode))
                return QStringLiteral("its rate could not be copied");
            continue;
        }
        if (isOneOf(name, {"Qty"})) {
            if ((type == billitem::biBillItem || type == billitem::biBillSubItem)
                && !copyQuantity(source, copy, request.options.quantityMode))
                return QStringLiteral("its quantity could not be copied");
            continue;
        }
        const IVYNFieldPtr target = copy->findField(name);
        if (!target || (target->getFieldSchema() && target->getFieldSchema()->getFieldType() == ftCalc))
            continue;
        if (isOneOf(name, {"NetAmount", "NetAmountExpr", "AdjAmount", "Amount"})) {
            if (!field->isNull() && canEditField(data) && mayEditAmounts)
                copy->setAsVariant(name, field->asVariant());
            continue;
        }
        if (!field->isNull())
            copy->setAsVariant(name, field->asVariant());
    }

    if (d->projectKind == projectinfo::pkBQLibrary)
        copy->setAsString(QStringLiteral("Code"), itemCodeText(copy));

    const int expandMode = request.options.expandColumnMode;
    if (expandMode != CopyClear) {
        copyTextExpandColumnValues(source, copy, true);
        if (!copyAmountExpandColumnValues(source, copy, expandMode))
            return QStringLiteral("its amount expand-column values could not be copied");
        for (int kind : {beexpandcolumn::ecContractorQuantity, beexpandcolumn::ecContractorTotal}) {
            if (!copyExpandColumnValues(this, d->billElements(), source, copy, expandMode, kind))
                return QStringLiteral("its contractor expand-column values could not be copied");
        }
    }
    if (!copySplitBreakdown(source, copy, mayEditAmounts, true))
        return QStringLiteral("its breakdown could not be copied");
    if (!copySubconRateDetailsOf(source, copy))
        return QStringLiteral("its subcontract rates could not be copied");

    if (d->rollUp.depth() <= 0) {
        adjustFieldsToItemType(copy);
        copyReferenceStatus(source, copy);
        if (request.parent && !isElementRow(request.parent))
            adjustFieldsToItemType(request.parent);
        applyBreakdownUnitFromSibling(copy);
    }
    return QString();
}

void VYNBillItemDelegate::discardCopy(const IVYNRecordPtr &copy)
{
    // Inside a caller's transaction the half-made row goes with what hangs on it; the caller's
    // rollback takes back the rest.
    if (IVYNPricingItemDelegate *pricing = d->pricingItems())
        pricing->deleteBillItemPricing(copy);
    if (IVYNTable *table = d->billItemTable()) {
        if (table->findByID(copy->id()))
            table->removeRecord(copy);
    }
}

bool VYNBillItemDelegate::copyQuantity(const IVYNRecordPtr &source, const IVYNRecordPtr &target, VYNCopyMode mode)
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    if (!registry) {
        VYN_LOG_ERROR(QStringLiteral("A quantity is copied outside a project"));
        return false;
    }
    VYNBillItemQtyCopyer copyer(registry, registry);
    copyer.setProjectRealtion(VYNBillItemQtyCopyer::RelationSameProj);
    return copyer.copyQty(source, target, mode);
}

bool VYNBillItemDelegate::copyAmountExpandColumnValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode)
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    if (!registry) {
        VYN_LOG_ERROR(QStringLiteral("Amount columns are copied outside a project"));
        return false;
    }
    VYNBillItemAmountExpandColCopyer copyer(registry, registry);
    copyer.setProjectRealtion(VYNBillItemAmountExpandColCopyer::RelationSameProj);
    return copyer.copyAmountExpandCol(source, target, static_cast<VYNCopyMode>(mode));
}

void VYNBillItemDelegate::updateItemFrom(VYNItemUpdateRequest &)
{
    d->notBuiltYet("updateItemFrom");
}
