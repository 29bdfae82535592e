#include "VYNPricingItemRatePropagation.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "vynappswitch.h"
#include "vynpricingfields.h"

using vynpricingfields::intOf;

VYNPricingItemRatePropagation::VYNPricingItemRatePropagation(VYNPricingItemDelegate &q,
                                                             VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

void VYNPricingItemRatePropagation::propagateRateChange(const IVYNRecordPtr &item)
{
    // A change that comes back to an item still passing it on went round a reference cycle.
    if (!item || propagating.contains(item->id()))
        return;
    propagating.insert(item->id());
    struct Done
    {
        QSet<int> &set;
        int id;
        ~Done() { set.remove(id); }
    } done{propagating, item->id()};
    const int kind = q.linkKind(item);
    if (kind == 1 || intOf(item, QStringLiteral("ItemFrom")) == 3) {
        if (const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID")))
            q.setFieldText(parent->findField(QStringLiteral("Rate")), QString());
        return;
    }
    if (kind == 2) {
        const IVYNRecordList users = d.tree.itemsReferencing(item);
        if (users.isEmpty())
            return;
        beginReferenceRefresh();
        for (const IVYNRecordPtr &user : users) {
            if (user && intOf(user, QStringLiteral("ItemPID")) != item->id())
                q.setFieldText(user->findField(QStringLiteral("Rate")), QString());
        }
        endReferenceRefresh();
        return;
    }
    const IVYNRecordPtr billItem = q.billItemOf(item);
    if (!billItem)
        return;
    if (d.updates.isRateRefreshBatchOpen()) {
        d.updates.addPendingBillItem(billItem);
        return;
    }
    IVYNBillItemDelegate *bills = d.billItemDelegate();
    if (!bills)
        return;
    IVYNSQLiteModelCommandCenter *commands = q.model() ? q.model()->commandCenter() : nullptr;
    bills->clearVirtualColumnRates(billItem, !(commands && commands->inUndoRedo()), true);
}

bool VYNPricingItemRatePropagation::isRefreshingReferences() const
{
    return markupPropagationDepth > 0;
}

bool VYNPricingItemRatePropagation::billItemsBeingDeleted()
{
    return vynappswitch::isOn(vynappswitch::DeleteBillItemRecord);
}

void VYNPricingItemRatePropagation::beginReferenceRefresh()
{
    ++markupPropagationDepth;
}

void VYNPricingItemRatePropagation::endReferenceRefresh()
{
    --markupPropagationDepth;
}
