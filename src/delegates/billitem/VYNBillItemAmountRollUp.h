#pragma once

#include "IVYNRecord.h"
#include "VYNGraph.h"

#include <QHash>
#include <QString>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// Amounts passed up the bill item tree. Outside a batch a changed amount resets
// the parent's at once; inside one (beginAmountBatch to endAmountBatch) the
// parents wait in one list per field, and the rows copied in the batch in a
// graph, until the outermost batch ends.
class VYNBillItemAmountRollUp
{
public:
    VYNBillItemAmountRollUp(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemAmountRollUp(const VYNBillItemAmountRollUp &) = delete;
    VYNBillItemAmountRollUp &operator=(const VYNBillItemAmountRollUp &) = delete;

    int beginBatch();
    // An end without its begin counts as the outermost end.
    void endBatch();
    int depth() const { return batchDepth; }
    // False while the end of a batch resets the parents itself.
    bool isEnabled() const { return rollUpEnabled; }
    void addItem(const IVYNRecordPtr &record);
    void addDependency(const IVYNRecordPtr &from, const IVYNRecordPtr &to);
    // A copy made in a batch takes over the reference status of its source when the batch ends.
    void noteCopySource(const IVYNRecordPtr &copy, const IVYNRecordPtr &source);
    // The parent's "NetAmount", "AdjAmount" or "Amount" is reset now, or when the batch ends.
    void rollUp(const IVYNRecordPtr &record, const QString &fieldName);

private:
    IVYNRecordList &pendingParentsOf(const QString &fieldName);
    // Children come before their parents.
    void resetDeferredAmounts(const IVYNRecordList &records, const QString &fieldName);

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
    int batchDepth = 0;
    bool rollUpEnabled = true;
    IVYNRecordList pendingNetAmountParents;
    IVYNRecordList pendingAdjAmountParents;
    IVYNRecordList pendingAmountParents;
    // The rows copied in the batch, with the parents they depend on.
    VYNGraph amountGraph;
    QHash<int, IVYNRecordPtr> pendingReferenceUpdates;
};
