// Copying a bill item: the row with its values, then the quantity, rate,
// expand-column and breakdown copiers, then the rules of its item type.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNTable.h"
#include "VYNGraph.h"
#include "VYNPermissionControl.h"
#include "VYNBillItemAmountExpandColCopyer.h"
#include "VYNBillItemQtyCopyer.h"
#include "VYNProjectDelegates.h"
#include "VYNRecordListItem.h"
#include "billitem.h"

#include "VYNLog.h"
#include "vynnames.h"

using vynnames::isOneOf;

namespace {

void copyReferenceStatus(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!source || !target || !source->hasField(QStringLiteral("ReferenceStatus"))
        || source->isNull(QStringLiteral("ReferenceStatus")))
        return;
    target->setAsVariant(QStringLiteral("ReferenceStatus"), source->asVariant(QStringLiteral("ReferenceStatus")));
}

// The values of one kind of expand column, matched by the columns' positions in the two bills.
void copyExpandColumnValues(IVYNBillItemDelegate *items, IVYNBillElementDelegate *elements,
                            const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode, int kind)
{
    if (mode == IVYNBillItemDelegate::CopyClear || !source || !target || items->childItemKind(source) == 1)
        return;
    if (!items->isBillItemRecord(target)) {
        target->setAsString(QStringLiteral("Value"), source->asString(QStringLiteral("Value")));
        target->setAsString(QStringLiteral("ValueExpr"), source->asString(QStringLiteral("ValueExpr")));
        return;
    }
    if (!elements)
        return;
    const IVYNRecordList sourceColumns =
        elements->getExpandColumns(source->asInteger(QStringLiteral("BillElementID"), true), kind);
    if (sourceColumns.isEmpty())
        return;
    const IVYNRecordList targetColumns =
        elements->getExpandColumns(target->asInteger(QStringLiteral("BillElementID"), true), kind);
    for (int i = 0; i < qMin(sourceColumns.size(), targetColumns.size()); ++i) {
        const IVYNRecordPtr from = items->expandColumnDetailOf(source, sourceColumns.at(i));
        if (!from)
            continue;
        const IVYNRecordPtr to = items->obtainExpandColumnDetail(target, targetColumns.at(i));
        if (!to || !targetColumns.at(i)->asString(QStringLiteral("Formula")).isEmpty())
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
        IVYNBillElementDelegate *elements = billElements();
        const IVYNRecordPtr mirror = elements ? elements->getHeadBillItemById(request.billElementID) : IVYNRecordPtr();
        if (!mirror)
            return IVYNRecordPtr();
        parentId = mirror->id();
    }
    values.setAsInteger(QStringLiteral("ItemPID"), parentId);
    const IVYNRecordPtr copy = insertRecordItem(request.position, values);
    IVYNTable *table = billItemTable();
    // A row the table refused is no copy.
    if (!copy || !table || table->findByID(copy->id()) != copy)
        return IVYNRecordPtr();

    const int type = itemType(copy, false);
    VYNBillItemFieldData data;
    data.record = source;
    const IVYNRecordPtr info = projectInfoRecord();
    const bool mayEditAmounts =
        VYNPermissionControl::getInstance()->canEditAmount(info ? info->asString(QStringLiteral("ProjectGuid")) : QString());
    bool rateLeftOut = false;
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
        const IVYNFieldPtr target = copy->findField(name);
        if (!target || (target->getFieldSchema() && target->getFieldSchema()->getFieldType() == ftCalc))
            continue;
        if (isOneOf(name, {"NetAmount", "NetAmountExpr", "AdjAmount", "Amount"})) {
            if (!field->isNull() && canEditField(data) && mayEditAmounts)
                copy->setAsVariant(name, field->asVariant());
            continue;
        }
        if (isOneOf(name, {"Rate"})) {
            const bool copies = type == 2 || type == 4 || type == 8 || (type == 1 && !sharesSplitApplyUnit(source));
            rateLeftOut = copies && !field->isNull() && request.options.rateMode != CopyClear;
            continue;
        }
        if (isOneOf(name, {"Qty"})) {
            if (type == 1 || type == 4)
                copyQuantity(source, copy, request.options.quantityMode);
            continue;
        }
        if (!field->isNull())
            copy->setAsVariant(name, field->asVariant());
    }
    if (rateLeftOut)
        VYN_LOG_ERROR(QStringLiteral("Copying the rate of bill item %1 is not built yet").arg(source->id()));

    if (m_projectKind == 5)
        copy->setAsString(QStringLiteral("Code"), itemCodeText(copy));

    const int expandMode = request.options.expandColumnMode;
    if (expandMode != CopyClear) {
        copyTextExpandColumnValues(source, copy, true);
        copyAmountExpandColumnValues(source, copy, expandMode);
        for (int kind : {8, 9})
            copyExpandColumnValues(this, billElements(), source, copy, expandMode, kind);
    }
    if (IVYNTable *breakdown = findTable(QStringLiteral("ItemBreakdown"))) {
        if (!breakdown->createRecordList(QStringLiteral("BillItemID"), source->id(), false).isEmpty())
            copySplitItemBreakdown(source, copy, mayEditAmounts, true);
    }
    if (rateType(source) == billitem::rtAmountOnly) {
        IVYNTable *details = findTable(QStringLiteral("SubconRateDetail"));
        if (details && !details->createRecordList(QStringLiteral("BillItemID"), source->id(), false).isEmpty())
            VYN_LOG_ERROR(QStringLiteral("Copying the subcontract rates of bill item %1 is not built yet").arg(source->id()));
    }

    if (batchDepth <= 0) {
        adjustFieldsToItemType(copy);
        copyReferenceStatus(source, copy);
        if (request.parent && !isElementRow(request.parent))
            adjustFieldsToItemType(request.parent);
        applyBreakdownUnitFromSibling(copy);
    } else {
        if (!request.parent || isElementRow(request.parent))
            addAmountItem(copy);
        else
            addAmountDependency(request.parent, copy);
        pendingReferenceUpdates.insert(copy->id(), source);
    }
    return copy;
}

bool VYNBillItemDelegate::copyQuantity(const IVYNRecordPtr &source, const IVYNRecordPtr &target, VYNCopyMode mode)
{
    VYNProjectDelegates *registry = projectDelegates();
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
    VYNProjectDelegates *registry = projectDelegates();
    if (!registry) {
        VYN_LOG_ERROR(QStringLiteral("Amount columns are copied outside a project"));
        return false;
    }
    VYNBillItemAmountExpandColCopyer copyer(registry, registry);
    copyer.setProjectRealtion(VYNBillItemAmountExpandColCopyer::RelationSameProj);
    return copyer.copyAmountExpandCol(source, target, static_cast<VYNCopyMode>(mode));
}
