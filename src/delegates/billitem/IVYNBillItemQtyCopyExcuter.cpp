#include "IVYNBillItemQtyCopyExcuter.h"

#include "VYNBillItemDelegate.h"

#include "VYNLog.h"
#include "beexpandcolumn.h"
#include "kvdcommon.h"

bool IVYNBillItemQtyCopyExcuter::execute(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                         IVYNBillItemDelegate::VYNCopyMode mode)
{
    switch (mode) {
    case IVYNBillItemDelegate::CopyClear:
        return clearTargetQty(target);
    case IVYNBillItemDelegate::CopyValue:
        return copyQtyValues(source, target);
    case IVYNBillItemDelegate::CopyValueAndExpression:
        return copyWithDetails(source, target);
    }
    VYN_LOG_ERROR(QStringLiteral("Quantity copy mode %1 is unknown").arg(static_cast<int>(mode)));
    return false;
}

bool IVYNBillItemQtyCopyExcuter::copyWithDetails(const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    return true;
}

bool IVYNBillItemQtyCopyExcuter::clearTargetQty(const IVYNRecordPtr &target)
{
    if (!target)
        return true;
    IVYNBillItemDelegate *items = billItemDelegate(false);
    VYNBillItemDelegate *impl = castBillItemDelegateImpl(items);
    if (!impl) {
        VYN_LOG_ERROR(QStringLiteral("The quantity of bill item %1 cannot be cleared here").arg(target->id()));
        return false;
    }
    items->clearQuantity(target, -1);
    impl->unlinkQuantitySources(target);
    return true;
}

IVYNRecordPtr IVYNBillItemQtyCopyExcuter::obtainTargetDetail(const IVYNRecordPtr &target, const IVYNRecordPtr &column)
{
    IVYNBillItemDelegate *items = billItemDelegate(false);
    const IVYNRecordPtr detail = items ? items->obtainExpandColumnDetail(target, column) : IVYNRecordPtr();
    if (!detail)
        VYN_LOG_ERROR(QStringLiteral("Bill item %1 has no value row for expand column %2")
                          .arg(target ? target->id() : -1)
                          .arg(column ? column->id() : -1));
    return detail;
}

bool IVYNBillItemQtyCopyExcuter::copyQtyValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!clearTargetQty(target))
        return false;
    IVYNBillItemDelegate *from = billItemDelegate(true);
    IVYNBillItemDelegate *to = billItemDelegate(false);
    const bool sourceHas = from->hasExpandColumns(source, beexpandcolumn::ecQuantity);
    const bool targetHas = to->hasExpandColumns(target, beexpandcolumn::ecQuantity);
    if (!targetHas)
        return copyQtyValue(source, target);
    if (sourceHas) {
        bool complete = true;
        for (const VYNColumnPair &pair : matchedExpandColumns(source, target, beexpandcolumn::ecQuantity)) {
            const IVYNRecordPtr sourceDetail = from->expandColumnDetailOf(source, pair.first);
            if (!sourceDetail)
                continue;
            const IVYNRecordPtr targetDetail = obtainTargetDetail(target, pair.second);
            complete = (targetDetail && copyQtyValue(sourceDetail, targetDetail)) && complete;
        }
        return complete;
    }
    const IVYNRecordList columns = expandColumnsOfItem(target, 0, false);
    if (columns.isEmpty() || source->dataIsNull(QStringLiteral("Qty")))
        return true;
    const IVYNRecordPtr first = obtainTargetDetail(target, columns.first());
    return first && copyQtyValue(source, first);
}

bool IVYNBillItemQtyCopyExcuter::copyQtyValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!source || !target || source == target)
        return true;
    const bool sourceIsItem = billItemDelegate(true)->isBillItemRecord(source);
    const bool targetIsItem = billItemDelegate(false)->isBillItemRecord(target);
    const QString valueField = sourceIsItem ? QStringLiteral("Qty") : QStringLiteral("Value");
    const bool empty = source->dataIsNull(valueField);
    const double value = source->asDouble(valueField);
    const bool textOnly = !sourceIsItem && source->hasField(QStringLiteral("RateType"))
                          && source->asInteger(QStringLiteral("RateType"), true) == 1;
    // A copied expression becomes the plain number; only a text-only value keeps its text.
    const QString text = textOnly ? source->asString(QStringLiteral("ValueExpr")) : floatToStr(value);
    if (!empty) {
        target->setAsDouble(targetIsItem ? QStringLiteral("Qty") : QStringLiteral("Value"), value);
        target->setAsString(targetIsItem ? QStringLiteral("QtyExpr") : QStringLiteral("ValueExpr"), text);
    }
    if (textOnly && !targetIsItem) {
        target->setAsString(QStringLiteral("ValueExpr"), text);
        target->setAsInteger(QStringLiteral("RateType"), 1);
    }
    return true;
}
