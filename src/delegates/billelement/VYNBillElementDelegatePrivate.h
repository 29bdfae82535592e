#pragma once

#include "VYNBillElementRemoval.h"
#include "VYNBillElementTree.h"
#include "VYNBillExpandColumns.h"
#include "VYNETenderPageLookup.h"
#include "VYNFinalSummarySections.h"
#include "VYNPageAmounts.h"
#include "VYNSummaryLinks.h"

#include <memory>

class IVYNSQLiteModel;
class VYNBillElementDelegate;
class VYNBillItemColumnOrderDelegate;
class VYNBusinessDelegates;

// The state and rules of the bill element delegate, one part per concern. The
// parts go in reverse order: the column order first, the bill data last, after
// the expand column cache that reads it.
class VYNBillElementDelegatePrivate
{
public:
    VYNBillElementDelegatePrivate(VYNBillElementDelegate &elements, IVYNSQLiteModel *model,
                                  VYNBusinessDelegates *owner);
    ~VYNBillElementDelegatePrivate();

    VYNBillElementTree tree;
    VYNBillElementRemoval removal;
    VYNBillExpandColumns columns;
    VYNFinalSummarySections sections;
    VYNETenderPageLookup pageLookup;
    VYNSummaryLinks links;
    VYNPageAmounts amounts;
    // The delegate's own column order, not the registry's.
    std::unique_ptr<VYNBillItemColumnOrderDelegate> columnOrder;
};
