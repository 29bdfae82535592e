#include "VYNSameProjBillItemQtyCopyExcuter.h"

#include "VYNBillItemDelegate.h"

#include "VYNLog.h"
#include "beexpandcolumn.h"
#include "kvdcommon.h"

bool VYNSameProjBillItemQtyCopyExcuter::copyWithDetails(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!clearTargetQty(target))
        return false;
    IVYNBillItemDelegate *from = billItemDelegate(true);
    const bool sourceHas = from->hasExpandColumns(source, beexpandcolumn::ecQuantity);
    const bool targetHas = billItemDelegate(false)->hasExpandColumns(target, beexpandcolumn::ecQuantity);
    if (targetHas && sourceHas) {
        bool complete = true;
        for (const VYNColumnPair &pair : matchedExpandColumns(source, target, beexpandcolumn::ecQuantity)) {
            const IVYNRecordPtr sourceDetail = from->expandColumnDetailOf(source, pair.first);
            if (!sourceDetail)
                continue;
            const IVYNRecordPtr targetDetail = obtainTargetDetail(target, pair.second);
            complete = (targetDetail && copyQtyToExpandDetail(sourceDetail, targetDetail)) && complete;
        }
        return complete;
    }
    if (targetHas) {
        const IVYNRecordList columns = expandColumnsOfItem(target, 0, false);
        if (columns.isEmpty() || source->dataIsNull(QStringLiteral("Qty")))
            return true;
        const IVYNRecordPtr first = obtainTargetDetail(target, columns.first());
        return first && copyQtyToExpandDetail(source, first);
    }
    // The sources of the source's expand columns have no column to go to on the target.
    return copyQtyToBillItem(source, target, !sourceHas);
}

bool VYNSameProjBillItemQtyCopyExcuter::copyQtyToExpandDetail(const IVYNRecordPtr &source,
                                                              const IVYNRecordPtr &targetDetail)
{
    if (!source || !targetDetail)
        return true;
    const bool fromItem = billItemDelegate(true)->isBillItemRecord(source);
    const QString valueField = fromItem ? QStringLiteral("Qty") : QStringLiteral("Value");
    const QString exprField = fromItem ? QStringLiteral("QtyExpr") : QStringLiteral("ValueExpr");
    const bool valueNull = source->isNull(valueField);
    const bool exprNull = source->isNull(exprField);
    const double value = source->asDouble(valueField);
    const QString expr = source->asString(exprField);
    const bool textOnly = !fromItem && source->hasField(QStringLiteral("RateType"))
                          && source->asInteger(QStringLiteral("RateType"), true) == 1;
    const IVYNRecordPtr targetItem = targetDetail->masterRecord(QStringLiteral("BillItemID"));
    bool complete = true;
    if (fromItem) {
        complete = copyQtySources(source, IVYNRecordPtr(), targetItem, targetDetail);
    } else {
        complete = copyQtySources(source->masterRecord(QStringLiteral("BillItemID")), source, targetItem, targetDetail);
        for (const char *setting : {"ValueDecimal", "ValueFormulaMode"}) {
            const QString name = QLatin1String(setting);
            if (!source->isNull(name))
                targetDetail->setAsInteger(name, source->asInteger(name, true));
        }
    }
    if (!valueNull)
        targetDetail->setAsDouble(QStringLiteral("Value"), value);
    if (!exprNull)
        targetDetail->setAsString(QStringLiteral("ValueExpr"), expr);
    if (textOnly)
        targetDetail->setAsInteger(QStringLiteral("RateType"), 1);
    return complete;
}

bool VYNSameProjBillItemQtyCopyExcuter::copyQtyToBillItem(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                                          bool withSources)
{
    if (!source || !target)
        return true;
    QString valueText;
    if (!source->dataIsNull(QStringLiteral("Qty")))
        valueText = floatToStr(source->asDouble(QStringLiteral("Qty")));
    QString expr = valueText;
    if (!source->asString(QStringLiteral("QtyExpr")).isEmpty())
        expr = source->asString(QStringLiteral("QtyExpr"));
    bool complete = true;
    if (withSources)
        complete = copyQtySources(source, IVYNRecordPtr(), target, IVYNRecordPtr());
    VYNBillItemDelegate *impl = castBillItemDelegateImpl(billItemDelegate(false));
    if (!impl || !impl->setQtyByExpr(target->findField(QStringLiteral("Qty")), expr, valueText)) {
        VYN_LOG_ERROR(QStringLiteral("The quantity %1 could not be written into bill item %2").arg(expr).arg(target->id()));
        return false;
    }
    return complete;
}

bool VYNSameProjBillItemQtyCopyExcuter::copyQtySources(const IVYNRecordPtr &sourceItem, const IVYNRecordPtr &sourceDetail,
                                                       const IVYNRecordPtr &targetItem, const IVYNRecordPtr &targetDetail)
{
    billItemDelegate(false)->copyQtySources(sourceItem, sourceDetail, targetItem, targetDetail, true);
    return true;
}
