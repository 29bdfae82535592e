// Copying build-ups: whole pricing item trees with their detail rows, from one bill item to another,
// under a chosen parent, into a pricing element or from a bill item of another project.

#include "VYNPricingItemDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNLog.h"

namespace {

const QString kItemPID = QStringLiteral("ItemPID");

// Keeps the delegate's updates suspended for one copy step, on every way out.
class SuspendedUpdates
{
public:
    explicit SuspendedUpdates(IVYNPricingItemDelegate *pricing)
        : m_pricing(pricing)
    {
        m_pricing->beginSuspendUpdates();
    }
    SuspendedUpdates(const SuspendedUpdates &) = delete;
    SuspendedUpdates &operator=(const SuspendedUpdates &) = delete;
    ~SuspendedUpdates() { m_pricing->endSuspendUpdates(); }

private:
    IVYNPricingItemDelegate *m_pricing;
};

} // namespace

IVYNRecordPtr VYNPricingItemDelegate::copyPricingItemTree(const IVYNRecordPtr &source, const IVYNRecordPtr &targetParent)
{
    QSet<int> path;
    return copyPricingItemSubtree(source, targetParent, path);
}

IVYNRecordPtr VYNPricingItemDelegate::copyPricingItemSubtree(const IVYNRecordPtr &source,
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
    const SuspendedUpdates suspended(this);
    IVYNRecordPtr result;
    const IVYNRecordPtr resolved = isBuildUpLine(source) ? resolvedPricingItem(source) : IVYNRecordPtr();
    // A line that refers to nothing is copied as a row of its own under the parent.
    if (resolved && resolved->id() != source->id()) {
        const IVYNRecordPtr used = copyPricingItemSubtree(resolved, IVYNRecordPtr(), path);
        const IVYNRecordPtr line = used ? insertReferenceItem(targetParent, used, -1, 7) : IVYNRecordPtr();
        if (line) {
            stampCreated(line, QString(), 1, QString());
            line->assign(source, false, false);
            copyQtyDetails(source, line);
            copyRateDetails(source, line);
            result = line;
        }
    } else if (!resolved && itemFromOf(source) == 2) {
        result = source;
    } else {
        const int elementId = source->isNull(QStringLiteral("PricingElementID"))
                                  ? -1
                                  : intOf(source, QStringLiteral("PricingElementID"));
        const IVYNRecordPtr created = createPricingItem(intOf(source, QStringLiteral("ItemType")), elementId, -1,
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

IVYNRecordPtr VYNPricingItemDelegate::copyResourceItemsUnder(const IVYNRecordPtr &item, const IVYNRecordPtr &targetParent,
                                                             int resourceType, bool &complete, QSet<int> &visited)
{
    if (!item)
        return IVYNRecordPtr();
    const int type = itemTypeOf(item);
    if (type == 0 || type == 1) {
        const IVYNRecordPtr resolved = resolvedPricingItem(item);
        // Unit-rate items that use each other in a ring are walked once.
        if (visited.contains(resolved->id()))
            return IVYNRecordPtr();
        visited.insert(resolved->id());
        for (const IVYNRecordPtr &child : resolved->getDetailRecords(kItemPID, QString(), true, true))
            copyResourceItemsUnder(child, targetParent, resourceType, complete, visited);
        return IVYNRecordPtr();
    }
    if (!isOfBaseType(item, itemTypeOfResource(resourceType)))
        return IVYNRecordPtr();
    const IVYNRecordPtr copy = copyPricingItemTree(item, targetParent);
    if (!copy)
        complete = false;
    return copy;
}

bool VYNPricingItemDelegate::copyBillItemPricing(IVYNRecordPtr source, IVYNRecordPtr target)
{
    if (!source) {
        VYN_LOG_ERROR(QStringLiteral("A build-up is copied from no bill item"));
        return false;
    }
    IVYNBillItemDelegate *bills = billItemDelegate();
    const IVYNRecordPtr relation = bills ? bills->pricingItemRelation(source->id()) : IVYNRecordPtr();
    const IVYNRecordPtr top = relation ? findItemById(intOf(relation, QStringLiteral("PricingItemID"))) : IVYNRecordPtr();
    if (!top)
        return true;
    const IVYNRecordPtr targetTop = obtainPricingListOfBillItem(target);
    if (!targetTop) {
        VYN_LOG_ERROR(QStringLiteral("The build-up of bill item %1 has no place to go").arg(source->id()));
        return false;
    }
    bool complete = true;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, true))
        complete = copyPricingItemTree(child, targetTop) && complete;
    return complete;
}

bool VYNPricingItemDelegate::copyBillItemResources(IVYNRecordPtr source, IVYNRecordPtr target, const int &resourceType)
{
    const IVYNRecordPtr from = pricingItemOfBillItem(source);
    if (!from)
        return true;
    const IVYNRecordPtr to = obtainPricingListOfBillItem(target);
    if (!to) {
        VYN_LOG_ERROR(QStringLiteral("The resources of bill item %1 have no place to go").arg(source->id()));
        return false;
    }
    bool complete = true;
    QSet<int> visited;
    copyResourceItemsUnder(from, to, resourceType, complete, visited);
    clearOwnRate(to);
    return complete;
}

bool VYNPricingItemDelegate::copyPricingItemInto(IVYNRecordPtr item, IVYNRecordPtr targetParent)
{
    return !item || copyPricingItemTree(item, targetParent);
}

void VYNPricingItemDelegate::copyValues(IVYNRecordPtr source, IVYNRecordPtr target)
{
    Q_UNUSED(source)
    Q_UNUSED(target)
    notBuiltYet("copyValues");
}

IVYNRecordPtr VYNPricingItemDelegate::copyItemToElement(const IVYNRecordPtr &source,
                                                        const IVYNRecordPtr &pricingElement,
                                                        const IVYNRecordPtr &parent, int index)
{
    Q_UNUSED(source)
    Q_UNUSED(pricingElement)
    Q_UNUSED(parent)
    Q_UNUSED(index)
    notBuiltYet("copyItemToElement");
    return IVYNRecordPtr();
}

void VYNPricingItemDelegate::importBillItemPricing(IVYNProjectDelegates *source, const IVYNRecordPtr &sourceBillItem,
                                                   const IVYNRecordPtr &targetBillItem, bool withType12)
{
    Q_UNUSED(source)
    Q_UNUSED(sourceBillItem)
    Q_UNUSED(targetBillItem)
    Q_UNUSED(withType12)
    notBuiltYet("importBillItemPricing");
}
