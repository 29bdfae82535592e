#include "VYNBillItemAmountRollUp.h"

#include "IVYNTable.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "billitem.h"
#include "vynbillitemfields.h"

#include <QPair>
#include <QSet>

using vynbillitemfields::resetField;

VYNBillItemAmountRollUp::VYNBillItemAmountRollUp(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

int VYNBillItemAmountRollUp::beginBatch()
{
    return ++batchDepth;
}

void VYNBillItemAmountRollUp::endBatch()
{
    if (batchDepth > 0)
        --batchDepth;
    if (batchDepth != 0)
        return;
    if (amountGraph.count() > 0) {
        IVYNTable *table = d.billItemTable();
        amountGraph.calc([&](VYNGraph::Vertex *vertex) {
            const IVYNRecordPtr row = table ? table->findByID(vertex->name.toInt()) : IVYNRecordPtr();
            if (!row)
                return;
            q.adjustFieldsToItemType(row);
            const IVYNRecordPtr origin = pendingReferenceUpdates.value(row->id());
            if (origin && !origin->isNull(QStringLiteral("ReferenceStatus")))
                row->setAsVariant(QStringLiteral("ReferenceStatus"), origin->asVariant(QStringLiteral("ReferenceStatus")));
        });
        amountGraph.calc([&](VYNGraph::Vertex *vertex) {
            if (const IVYNRecordPtr row = table ? table->findByID(vertex->name.toInt()) : IVYNRecordPtr())
                q.applyBreakdownUnitFromSibling(row);
        });
        amountGraph.clear();
        pendingReferenceUpdates.clear();
    }
    // The flush resets parents itself; the hooks must not queue them again meanwhile.
    struct Enable {
        bool &flag;
        ~Enable() { flag = true; }
    } enable{rollUpEnabled};
    rollUpEnabled = false;
    const QList<QPair<IVYNRecordList *, QString>> lists{
        {&pendingNetAmountParents, QStringLiteral("NetAmount")},
        {&pendingAdjAmountParents, QStringLiteral("AdjAmount")},
        {&pendingAmountParents, QStringLiteral("Amount")}};
    for (const auto &entry : lists) {
        const IVYNRecordList pending = *entry.first;
        entry.first->clear();
        if (!pending.isEmpty())
            resetDeferredAmounts(pending, entry.second);
    }
}

void VYNBillItemAmountRollUp::addItem(const IVYNRecordPtr &record)
{
    if (record)
        amountGraph.insert(QString::number(record->id()));
}

void VYNBillItemAmountRollUp::addDependency(const IVYNRecordPtr &from, const IVYNRecordPtr &to)
{
    if (from && to)
        amountGraph.setEdge(QString::number(from->id()), QString::number(to->id()));
}

void VYNBillItemAmountRollUp::noteCopySource(const IVYNRecordPtr &copy, const IVYNRecordPtr &source)
{
    pendingReferenceUpdates.insert(copy->id(), source);
}

IVYNRecordList &VYNBillItemAmountRollUp::pendingParentsOf(const QString &fieldName)
{
    if (fieldName == QLatin1String("NetAmount"))
        return pendingNetAmountParents;
    if (fieldName == QLatin1String("AdjAmount"))
        return pendingAdjAmountParents;
    return pendingAmountParents;
}

void VYNBillItemAmountRollUp::rollUp(const IVYNRecordPtr &record, const QString &fieldName)
{
    const IVYNRecordPtr parent = record ? record->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    if (!parent)
        return;
    if (batchDepth < 1) {
        resetField(parent, fieldName);
        return;
    }
    IVYNRecordList &pending = pendingParentsOf(fieldName);
    for (const IVYNRecordPtr &queued : qAsConst(pending)) {
        if (queued->id() == parent->id())
            return;
    }
    pending.append(parent);
}

void VYNBillItemAmountRollUp::resetDeferredAmounts(const IVYNRecordList &records, const QString &fieldName)
{
    VYNGraph graph;
    for (const IVYNRecordPtr &record : records) {
        if (!record)
            continue;
        const QString id = QString::number(record->id());
        if (!graph.contains(id))
            graph.insert(id);
        IVYNRecordPtr child = record;
        IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID"));
        QSet<int> visited{record->id()};
        while (parent && !visited.contains(parent->id())) {
            visited.insert(parent->id());
            graph.setEdge(QString::number(parent->id()), QString::number(child->id()));
            child = parent;
            parent = parent->masterRecord(QStringLiteral("ItemPID"));
        }
    }
    IVYNTable *table = d.billItemTable();
    graph.calc([&](VYNGraph::Vertex *vertex) {
        const IVYNRecordPtr row = table ? table->findByID(vertex->name.toInt()) : IVYNRecordPtr();
        if (!row)
            return;
        if (fieldName == QLatin1String("NetAmount") && q.rateType(row) == billitem::rtAmountOnly
            && !row->isNull(QStringLiteral("NetAmount")))
            return;
        resetField(row, fieldName);
    });
}
