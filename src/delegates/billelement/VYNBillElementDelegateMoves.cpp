// Moving bill elements and splitting bills.
#include "VYNBillElementDelegate.h"

#include "VYNBillElementDelegatePrivate.h"
#include "VYNBillElementMover.h"
#include "VYNBillSplitter.h"
#include "VYNOwnTransaction.h"
#include "vynbillelementutils.h"

using namespace vynbillelementutils;

bool VYNBillElementDelegate::moveBillElement(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after)
{
    VYNOwnTransaction transaction(model());
    VYNBillElementMover mover(this, billItemsOf(*this));
    if (!mover.move(moved, anchor, after))
        return false;
    return transaction.commit();
}

bool VYNBillElementDelegate::splitBillAfter(const IVYNRecordPtr &record, IVYNRecordPtr &newBill,
                                            IVYNRecordPtr &newElement)
{
    VYNBillSplitter splitter(*this, d->columns);
    return splitter.split(record, newBill, newElement);
}
