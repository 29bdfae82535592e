#include "VYNPricingItemCopier.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNLog.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "pricingitem.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");

// Keeps the delegate's updates suspended for one copy step, on every way out.
class SuspendedUpdates
{
public:
    explicit SuspendedUpdates(VYNPricingItemUpdateBatches &updates)
        : m_updates(updates)
    {
        m_updates.beginSuspendUpdates();
    }
    SuspendedUpdates(const SuspendedUpdates &) = delete;
    SuspendedUpdates &operator=(const SuspendedUpdates &) = delete;
    ~SuspendedUpdates() { m_updates.endSuspendUpdates(); }

private:
    VYNPricingItemUpdateBatches &m_updates;
};

} // namespace

VYNPricingItemCopier::VYNPricingItemCopier(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

IVYNRecordPtr VYNPricingItemCopier::copyPricingItemTree(const IVYNRecordPtr &source, const IVYNRecordPtr &targetParent)
{
    QSet<int> path;
    return copyPricingItemSubtree(source, targetParent, path);
}

IVYNRecordPtr VYNPricingItemCopier::copyResourceItemsUnder(const IVYNRecordPtr &item, const IVYNRecordPtr &targetParent,
                                                           int resourceType, bool &complete, QSet<int> &visited)
{
    if (!item)
        return IVYNRecordPtr();
    const int type = q.itemTypeOf(item);
    if (type == pricingitem::piPricingList || type == pricingitem::piUnitRate) {
        const IVYNRecordPtr resolved = q.resolvedPricingItem(item);
        // Unit-rate items that use each other in a ring are walked once.
        if (visited.contains(resolved->id()))
            return IVYNRecordPtr();
        visited.insert(resolved->id());
        for (const IVYNRecordPtr &child : resolved->getDetailRecords(kItemPID, QString(), true, true))
            copyResourceItemsUnder(child, targetParent, resourceType, complete, visited);
        return IVYNRecordPtr();
    }
    if (!d.tree.isOfBaseType(item, pricingitem::resourceTypeToItemType(pricingitem::VYNResourceType(resourceType))))
        return IVYNRecordPtr();
    const IVYNRecordPtr copy = copyPricingItemTree(item, targetParent);
    if (!copy)
        complete = false;
    return copy;
}

void VYNPricingItemCopier::copyDetailRows(const QString &tableName, const IVYNRecordPtr &source,
                                          const IVYNRecordPtr &target)
{
    if (!source || !target)
        return;
    IVYNTable *destination = q.findTable(tableName);
    IVYNSQLiteModel *sourceModel = source->table() ? source->table()->model() : nullptr;
    IVYNTable *origin = sourceModel ? sourceModel->findTable(tableName) : nullptr;
    if (!destination || !origin)
        return;
    const IVYNRecordList rows =
        origin->createRecordList(VYNSqlCondition(QStringLiteral("PricingItemID"), QVariant(source->id())), true);
    for (const IVYNRecordPtr &row : rows) {
        const IVYNRecordPtr copy = destination->newRecord();
        copy->assign(row, false);
        copy->setAsInteger(QStringLiteral("PricingItemID"), target->id());
        destination->appendRecord(copy);
    }
}

void VYNPricingItemCopier::clearDetailRows(const QString &tableName, const IVYNRecordPtr &item)
{
    IVYNTable *table = item ? q.findTable(tableName) : nullptr;
    if (!table)
        return;
    const IVYNRecordList rows =
        table->createRecordList(VYNSqlCondition(QStringLiteral("PricingItemID"), QVariant(item->id())), false);
    if (!rows.isEmpty())
        table->removeRecords(rows);
}

IVYNRecordPtr VYNPricingItemCopier::copyPricingItemSubtree(const IVYNRecordPtr &source,
                                                           const IVYNRecordPtr &targetParent, QSet<int> &path)
{
    if (!source)
        return IVYNRecordPtr();
    // Items that refer to each other in a ring would be copied without end.
    if (path.contains(source->id())) {
        VYN_LOG_ERROR(QStringLiteral("Pricing item %1 refers to itself through its build-up; it is not copied")
                          .arg(source->id()));
        return IVYNRecordPtr();
    }
    path.insert(source->id());
    const SuspendedUpdates suspended(d.updates);
    IVYNRecordPtr result;
    const IVYNRecordPtr resolved = q.isBuildUpLine(source) ? q.resolvedPricingItem(source) : IVYNRecordPtr();
    // A line that refers to nothing is copied as a row of its own under the parent.
    if (resolved && resolved->id() != source->id()) {
        const IVYNRecordPtr used = copyPricingItemSubtree(resolved, IVYNRecordPtr(), path);
        const IVYNRecordPtr line =
            used ? q.insertReferenceItem(targetParent, used, -1, pricingitem::piNoResource) : IVYNRecordPtr();
        if (line) {
            q.stampCreated(line, QString(), 1, QString());
            line->assign(source, false, false);
            q.copyQtyDetails(source, line);
            q.copyRateDetails(source, line);
            result = line;
        }
    } else if (!resolved && q.itemFromOf(source) == 2) {
        result = source;
    } else {
        const int elementId =
            source->isNull(QStringLiteral("PricingElementID")) ? -1 : intOf(source, QStringLiteral("PricingElementID"));
        const IVYNRecordPtr created = q.createPricingItem(intOf(source, QStringLiteral("ItemType")), elementId, -1,
                                                          IVYNRecordPtr(), IVYNRecordPtr(), QString(), true);
        if (created) {
            created->assign(source, true);
            // Taken over with the values, the source's parent would put the copy beside the source.
            if (targetParent)
                created->setAsInteger(kItemPID, targetParent->id());
            bool complete = true;
            for (const IVYNRecordPtr &child : source->getDetailRecords(kItemPID, QString(), true, true))
                complete = copyPricingItemSubtree(child, created, path) && complete;
            if (complete)
                result = created;
        }
    }
    path.remove(source->id());
    if (!result)
        VYN_LOG_ERROR(QStringLiteral("Pricing item %1 could not be copied").arg(source->id()));
    return result;
}
