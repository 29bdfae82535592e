#pragma once

#include "IVYNField.h"
#include "IVYNRecord.h"

#include <QSet>
#include <QString>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// The values that follow a changed field through expand-column formulas: the
// amount, rate and special column values of the item whose formulas name the
// field (or the column of a changed value row) are reset, so that they are
// worked out again; a column without a value row passes the change on to the
// columns whose formulas name it.
class VYNBillItemExpandRecalc
{
public:
    VYNBillItemExpandRecalc(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemExpandRecalc(const VYNBillItemExpandRecalc &) = delete;
    VYNBillItemExpandRecalc &operator=(const VYNBillItemExpandRecalc &) = delete;

    // Runs the four recalculations of the delegate (amount, special rate, special amount, rate) for one change.
    void recalcExpandColumnValues(const IVYNFieldPtr &field);
    void recalcAmountColumnValues(const IVYNFieldPtr &field);
    void recalcRateColumnValues(const IVYNFieldPtr &field);
    // The special rate (kind 6) or amount (kind 7) value of the changed item, reset when its formula names the change.
    void recalcSpecialValue(const IVYNFieldPtr &field, int kind);

private:
    // The change that the recalculation is working on.
    struct ExpandChange {
        IVYNFieldPtr field;
        IVYNRecordPtr item;
        QString variable;
    };

    // The item, or for a detail row the bill item it belongs to, and the name a changed field goes by.
    IVYNRecordPtr expandChangeTarget(const IVYNFieldPtr &field, QString &variable);
    void recalcDependentColumnValues(const IVYNRecordPtr &item, const IVYNRecordPtr &column,
                                     const IVYNRecordList &columns, QSet<int> &visited);
    // Resets a field unless the same reset is already under way further up: formulas that name each other end.
    bool resetOnce(const IVYNRecordPtr &record, const QString &fieldName);

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
    QSet<QString> resetsInProgress;
    ExpandChange currentExpandChange;
};
