#include "VYNBillItemAmountExpandColCopyer.h"

#include "VYNLog.h"
#include "beexpandcolumn.h"
#include "billitem.h"

namespace {

const QString kValue = QStringLiteral("Value");
const QString kValueExpr = QStringLiteral("ValueExpr");
const QString kRateType = QStringLiteral("RateType");
const QString kFormula = QStringLiteral("Formula");

bool isTextOnly(const IVYNRecordPtr &detail)
{
    return detail && detail->hasField(kRateType) && detail->asInteger(kRateType, true) == 1;
}

} // namespace

VYNBillItemAmountExpandColCopyer::VYNBillItemAmountExpandColCopyer(IVYNProjectDelegates *source,
                                                                   IVYNProjectDelegates *target)
    : VYNMultiProjDataCopyer(source, target)
{
}

VYNBillItemAmountExpandColCopyer::~VYNBillItemAmountExpandColCopyer() = default;

void VYNBillItemAmountExpandColCopyer::setProjectRealtion(const VYNProjectRelation &relation)
{
    m_relation = relation;
}

VYNBillItemAmountExpandColCopyer::VYNProjectRelation VYNBillItemAmountExpandColCopyer::ProjectRealtion() const
{
    return m_relation;
}

IVYNRecordPtr VYNBillItemAmountExpandColCopyer::obtainTargetDetail(const IVYNRecordPtr &target,
                                                                  const IVYNRecordPtr &column)
{
    const IVYNRecordPtr detail = billItemDelegate(false)->obtainExpandColumnDetail(target, column);
    if (!detail)
        VYN_LOG_ERROR(QStringLiteral("Bill item %1 has no value row for amount column %2")
                          .arg(target->id())
                          .arg(column ? column->id() : -1));
    return detail;
}

QString VYNBillItemAmountExpandColCopyer::storedFieldText(const IVYNRecordPtr &item, const QString &fieldName)
{
    IVYNBillItemDelegate::VYNBillItemFieldData cell;
    cell.record = item;
    cell.fieldName = fieldName;
    cell.field = item->findField(fieldName);
    return billItemDelegate(true)->plainValue(cell).toString();
}

bool VYNBillItemAmountExpandColCopyer::copyAmountExpandCol(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                                           IVYNBillItemDelegate::VYNCopyMode mode)
{
    IVYNBillItemDelegate *from = billItemDelegate(true);
    IVYNBillItemDelegate *to = billItemDelegate(false);
    if (!from || !to) {
        VYN_LOG_ERROR(QStringLiteral("Amount columns are copied without the bill item delegates of both projects"));
        return false;
    }
    if (!source || !target || mode == IVYNBillItemDelegate::CopyClear)
        return true;
    // A parent's amounts are the sum of its children's: it has none of its own to give.
    const bool parent = from->childItemKind(source) == 1;
    if (!to->isBillItemRecord(target)) {
        if (!parent) {
            target->setAsString(kValue, source->asString(kValue));
            target->setAsString(kValueExpr, source->asString(kValueExpr));
        }
        return true;
    }
    if (from->rateType(source) == billitem::rtAmountOnly && to->rateType(target) == billitem::rtAmountOnly)
        return copyAmountOnlyItemAmountExpandColumn(source, target);
    bool complete = true;
    for (const VYNColumnPair &pair : matchedExpandColumns(source, target, beexpandcolumn::ecTotal)) {
        const IVYNRecordPtr given = from->expandColumnDetailOf(source, pair.first);
        if (isTextOnly(given)) {
            const IVYNRecordPtr detail = obtainTargetDetail(target, pair.second);
            if (detail) {
                detail->setAsInteger(kRateType, 1);
                detail->setAsString(kValueExpr, given->asString(kValueExpr));
            }
            complete = detail && complete;
        }
        if (parent || !given || !pair.first->asString(kFormula).isEmpty())
            continue;
        const IVYNRecordPtr detail = obtainTargetDetail(target, pair.second);
        if (!detail) {
            complete = false;
            continue;
        }
        const IVYNRecordPtr column = detail->masterRecord(QStringLiteral("ExpandColumnID"));
        if ((column && !column->asString(kFormula).isEmpty()) || given->dataIsNull(kValue))
            continue;
        detail->setAsString(kValue, given->asString(kValue));
        QString expr = given->asString(kValueExpr);
        if (expr.startsWith(QLatin1Char('=')))
            expr.remove(0, 1);
        detail->setAsString(kValueExpr, expr);
    }
    return complete;
}

bool VYNBillItemAmountExpandColCopyer::copyAmountOnlyItemAmountExpandColumn(const IVYNRecordPtr &source,
                                                                            const IVYNRecordPtr &target)
{
    IVYNBillItemDelegate *from = billItemDelegate(true);
    IVYNBillItemDelegate *to = billItemDelegate(false);
    const bool parent = from->childItemKind(source) == 1;
    const IVYNRecordList sourceColumns = expandColumnsOfItem(source, 1, true);
    const IVYNRecordList targetColumns = expandColumnsOfItem(target, 1, false);
    bool complete = true;
    const auto write = [&](const IVYNRecordPtr &row, const QString &fieldName, const QString &text) {
        if (to->setFieldValue(row->findField(fieldName), text))
            return;
        VYN_LOG_ERROR(QStringLiteral("The amount %1 could not be written into %2 of row %3")
                          .arg(text, fieldName)
                          .arg(row->id()));
        complete = false;
    };
    if (!sourceColumns.isEmpty() && !targetColumns.isEmpty()) {
        for (const VYNColumnPair &pair : matchedExpandColumns(source, target, beexpandcolumn::ecTotal)) {
            const IVYNRecordPtr given = from->expandColumnDetailOf(source, pair.first);
            if (!given)
                continue;
            const IVYNRecordPtr detail = obtainTargetDetail(target, pair.second);
            if (!detail) {
                complete = false;
                continue;
            }
            write(detail, kValue, given->asString(kValue));
            write(detail, kValueExpr, given->asString(kValueExpr));
            if (given->asInteger(kRateType, true) == 1)
                detail->setAsInteger(kRateType, 1);
        }
    } else if (!sourceColumns.isEmpty() && !parent) {
        write(target, QStringLiteral("NetAmount"), storedFieldText(source, QStringLiteral("NetAmount")));
    } else if (!targetColumns.isEmpty() && !parent) {
        const QString text = storedFieldText(source, QStringLiteral("Amount"));
        const IVYNRecordPtr detail = obtainTargetDetail(target, targetColumns.first());
        if (detail) {
            detail->setAsString(kValue, text);
            detail->setAsString(kValueExpr, text);
        }
        complete = detail && complete;
    }
    return complete;
}
