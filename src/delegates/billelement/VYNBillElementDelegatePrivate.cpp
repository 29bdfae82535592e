#include "VYNBillElementDelegatePrivate.h"

#include "VYNBillItemColumnOrderDelegate.h"

VYNBillElementDelegatePrivate::VYNBillElementDelegatePrivate(VYNBillElementDelegate &elements, IVYNSQLiteModel *model,
                                                             VYNBusinessDelegates *owner)
    : tree(elements, model)
    , removal(elements)
    , columns(model, tree.billData())
    , sections(elements)
    , pageLookup(elements)
    , links(elements, pageLookup)
    , amounts(elements, tree, pageLookup)
    , columnOrder(new VYNBillItemColumnOrderDelegate(model, owner))
{
}

VYNBillElementDelegatePrivate::~VYNBillElementDelegatePrivate() = default;
