#include "VYNBillItemExpandRecalc.h"

#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNExpandColDetailData.h"
#include "VYNParseArithmetic.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "vynappswitch.h"
#include "vynnames.h"
#include "vynrecordtable.h"

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

VYNBillItemExpandRecalc::VYNBillItemExpandRecalc(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

bool VYNBillItemExpandRecalc::resetOnce(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record || !record->hasField(fieldName))
        return false;
    const QString key = QStringLiteral("%1:%2:%3").arg(tableNameOf(record)).arg(record->id()).arg(fieldName);
    if (resetsInProgress.contains(key))
        return false;
    resetsInProgress.insert(key);
    record->setIsNull(fieldName);
    resetsInProgress.remove(key);
    return true;
}

IVYNRecordPtr VYNBillItemExpandRecalc::expandChangeTarget(const IVYNFieldPtr &field, QString &variable)
{
    // The four recalculations of one change share the answer.
    if (field && field == currentExpandChange.field) {
        variable = currentExpandChange.variable;
        return currentExpandChange.item;
    }
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return IVYNRecordPtr();
    if (q.isBillItemRecord(record)) {
        variable = field->getFieldName();
        return record;
    }
    if (!record->hasField(QStringLiteral("BillItemID")) || !record->hasField(QStringLiteral("ExpandColumnID")))
        return IVYNRecordPtr();
    // A formula that names the column is hit whatever field of its detail changed.
    variable = QString::number(record->asInteger(QStringLiteral("ExpandColumnID"), true));
    return q.findBillItemById(record->asInteger(QStringLiteral("BillItemID"), true));
}

void VYNBillItemExpandRecalc::recalcExpandColumnValues(const IVYNFieldPtr &field)
{
    // Resets below raise nested changes; each restores the change it interrupted.
    const ExpandChange outer = currentExpandChange;
    ExpandChange change;
    change.item = expandChangeTarget(field, change.variable);
    change.field = field;
    currentExpandChange = change;
    q.recalcAmountColumnValues(field);
    q.recalcSpecialRateValue(field);
    q.recalcSpecialAmountValue(field);
    q.recalcRateColumnValues(field);
    currentExpandChange = outer;
}

void VYNBillItemExpandRecalc::recalcAmountColumnValues(const IVYNFieldPtr &field)
{
    QString variable;
    const IVYNRecordPtr item = expandChangeTarget(field, variable);
    if (!item)
        return;
    const IVYNRecordList columns = d.expandColumns.columnsForRecalc(item, beexpandcolumn::ecTotal);
    if (columns.isEmpty() || q.rateType(item) == billitem::rtAmountOnly)
        return;
    for (const IVYNRecordPtr &column : columns) {
        const QString formula = column->asString(QStringLiteral("Formula"));
        const bool hit = VYNParseArithmetic::containsFieldVar(formula, variable)
                         || (isSameName(variable, "IsNotUsed") && !formula.isEmpty());
        if (!hit)
            continue;
        const IVYNRecordPtr detail = q.expandColumnDetailOf(item, column);
        if (d.amountExpandColumnData)
            d.amountExpandColumnData->removeAmountExpandColCache(item);
        if (detail) {
            if (!q.isRateTypeExprDetail(detail) && resetOnce(detail, QStringLiteral("Value")))
                resetOnce(detail, QStringLiteral("ValueExpr"));
        } else {
            QSet<int> visited;
            recalcDependentColumnValues(item, column, columns, visited);
        }
    }
}

void VYNBillItemExpandRecalc::recalcDependentColumnValues(const IVYNRecordPtr &item, const IVYNRecordPtr &column,
                                                          const IVYNRecordList &columns, QSet<int> &visited)
{
    if (!item || !column || visited.contains(column->id()))
        return;
    visited.insert(column->id());
    const QString variable = QString::number(column->id());
    for (const IVYNRecordPtr &other : columns) {
        if (!other || other == column
            || !VYNParseArithmetic::containsFieldVar(other->asString(QStringLiteral("Formula")), variable))
            continue;
        if (const IVYNRecordPtr detail = q.expandColumnDetailOf(item, other)) {
            if (!q.isRateTypeExprDetail(detail) && resetOnce(detail, QStringLiteral("Value")))
                resetOnce(detail, QStringLiteral("ValueExpr"));
        } else {
            recalcDependentColumnValues(item, other, columns, visited);
        }
    }
}

void VYNBillItemExpandRecalc::recalcSpecialValue(const IVYNFieldPtr &field, int kind)
{
    const bool rateKind = kind == beexpandcolumn::ecNetRate;
    const IVYNRecordPtr column = rateKind ? q.specialColumnOfKind6() : q.specialColumnOfKind7();
    if (!column || d.newDatabaseLayout)
        return;
    QString variable;
    const IVYNRecordPtr item = expandChangeTarget(field, variable);
    const IVYNRecordPtr detail =
        !item ? IVYNRecordPtr() : rateKind ? q.rootKind6ValueRow(item) : q.rootKind7ValueRow(item);
    if (!detail)
        return;
    // The row's own formula, else its column's.
    QString formula = detail->hasField(QStringLiteral("Formula")) ? detail->asString(QStringLiteral("Formula")) : QString();
    if (formula.isEmpty())
        formula = column->asString(QStringLiteral("Formula"));
    if (VYNParseArithmetic::containsFieldVar(formula, variable))
        resetOnce(detail, QStringLiteral("Value"));
}

void VYNBillItemExpandRecalc::recalcRateColumnValues(const IVYNFieldPtr &field)
{
    QString variable;
    const IVYNRecordPtr item = expandChangeTarget(field, variable);
    if (!item)
        return;
    bool rateReset = false;
    for (const IVYNRecordPtr &column : d.expandColumns.columnsForRecalc(item, beexpandcolumn::ecRate)) {
        if (!VYNParseArithmetic::containsFieldVar(column->asString(QStringLiteral("Formula")), variable))
            continue;
        const IVYNRecordPtr detail = q.expandColumnDetailOf(item, column);
        if (d.amountExpandColumnData)
            d.amountExpandColumnData->removeAmountExpandColCache(item);
        if (detail) {
            if (resetOnce(detail, QStringLiteral("Rate")))
                resetOnce(detail, QStringLiteral("RateExpr"));
        } else if (resetOnce(item, QStringLiteral("Rate"))) {
            rateReset = true;
        }
    }
    if (rateReset && d.expandColumnData) {
        const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, true);
        d.expandColumnData->removeAmountExpandDetailCache(item);
    }
}
