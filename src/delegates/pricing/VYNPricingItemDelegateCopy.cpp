// Copying build-ups: whole pricing item trees with their detail rows, from one bill item to another,
// under a chosen parent, into a pricing element or from a bill item of another project.

#include "VYNPricingItemDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "VYNLog.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

bool VYNPricingItemDelegate::copyBillItemPricing(IVYNRecordPtr source, IVYNRecordPtr target)
{
    if (!source) {
        VYN_LOG_ERROR(QStringLiteral("A build-up is copied from no bill item"));
        return false;
    }
    IVYNBillItemDelegate *bills = d->billItemDelegate();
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
        complete = d->copier.copyPricingItemTree(child, targetTop) && complete;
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
    d->copier.copyResourceItemsUnder(from, to, resourceType, complete, visited);
    clearOwnRate(to);
    return complete;
}

bool VYNPricingItemDelegate::copyPricingItemInto(IVYNRecordPtr item, IVYNRecordPtr targetParent)
{
    return !item || d->copier.copyPricingItemTree(item, targetParent);
}

void VYNPricingItemDelegate::copyValues(IVYNRecordPtr source, IVYNRecordPtr target)
{
    Q_UNUSED(source)
    Q_UNUSED(target)
    d->notBuiltYet("copyValues");
}

IVYNRecordPtr VYNPricingItemDelegate::copyItemToElement(const IVYNRecordPtr &source,
                                                        const IVYNRecordPtr &pricingElement,
                                                        const IVYNRecordPtr &parent, int index)
{
    Q_UNUSED(source)
    Q_UNUSED(pricingElement)
    Q_UNUSED(parent)
    Q_UNUSED(index)
    d->notBuiltYet("copyItemToElement");
    return IVYNRecordPtr();
}

void VYNPricingItemDelegate::importBillItemPricing(IVYNProjectDelegates *source, const IVYNRecordPtr &sourceBillItem,
                                                   const IVYNRecordPtr &targetBillItem, bool withType12)
{
    Q_UNUSED(source)
    Q_UNUSED(sourceBillItem)
    Q_UNUSED(targetBillItem)
    Q_UNUSED(withType12)
    d->notBuiltYet("importBillItemPricing");
}
