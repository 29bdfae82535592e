#include "VYNBillElementDelegatePrivate.h"

#include "VYNBillItemColumnOrderDelegate.h"

VYNBillElementDelegatePrivate::VYNBillElementDelegatePrivate(VYNBillElementDelegate &elements, IVYNSQLiteModel *model,
                                                             VYNBusinessDelegates *owner)
    : tree(elements, model)
    , removal(elements)
    , columns(model, tree.billData())
    , columnOrder(new VYNBillItemColumnOrderDelegate(model, owner))
{
}

VYNBillElementDelegatePrivate::~VYNBillElementDelegatePrivate() = default;
