#pragma once

#include "IVYNField.h"
#include "IVYNRecord.h"

#include <QHash>
#include <QString>

#include <functional>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// What follows a changed field of a bill item or of a row that feeds one: the
// values derived from it are reset, so that the record model works them out
// again, and amounts are passed up the tree. The reaction is looked up by the
// field's name; every change then reaches the expand-column formulas that name it.
class VYNBillItemFieldCascade
{
public:
    VYNBillItemFieldCascade(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemFieldCascade(const VYNBillItemFieldCascade &) = delete;
    VYNBillItemFieldCascade &operator=(const VYNBillItemFieldCascade &) = delete;

    void onFieldUpdated(const IVYNFieldPtr &field);

    void afterItemTypeChanged(const IVYNRecordPtr &record);
    void afterRateChanged(const IVYNRecordPtr &record);
    void afterAdjRatioChanged(const IVYNRecordPtr &record, bool onlyWhenSet);
    void afterAdjRateChanged(const IVYNRecordPtr &record, bool hasValue);
    void afterMarkupRatioChanged(const IVYNRecordPtr &record);
    void afterMarkupRateChanged(const IVYNRecordPtr &record, bool hasValue);
    void afterAmountChanged(const IVYNRecordPtr &record);
    void afterAdjAmountChanged(const IVYNRecordPtr &record);
    void afterNetAmountChanged(const IVYNRecordPtr &record);
    void afterReferenceStatusChanged(const IVYNRecordPtr &record);
    void afterExpandValueChanged(const IVYNRecordPtr &detail);
    void afterNotUsedChanged(const IVYNRecordPtr &record);
    void clearVirtualRateAmounts(const IVYNRecordPtr &record);

private:
    using Handler = std::function<void(const IVYNFieldPtr &field, const IVYNRecordPtr &record)>;

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
    // By the field's name in lower case.
    QHash<QString, Handler> handlers;
};
