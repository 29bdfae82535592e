#pragma once

#include "IVYNRecord.h"
#include "VYNPricingItemBuilder.h"
#include "VYNPricingItemCalculations.h"
#include "VYNPricingItemChangeCascade.h"
#include "VYNPricingItemCopier.h"
#include "VYNPricingItemDeleteBatch.h"
#include "VYNPricingItemEventHandlers.h"
#include "VYNPricingItemFieldCalculators.h"
#include "VYNPricingItemOwnFields.h"
#include "VYNPricingItemRateColumns.h"
#include "VYNPricingItemRatePropagation.h"
#include "VYNPricingItemRelationCache.h"
#include "VYNPricingItemRemoval.h"
#include "VYNPricingItemResourceColumns.h"
#include "VYNPricingItemResourceSums.h"
#include "VYNPricingItemStamps.h"
#include "VYNPricingItemTextEntry.h"
#include "VYNPricingItemTree.h"
#include "VYNPricingItemUpdateBatches.h"
#include "VYNPricingItemValues.h"
#include "projectinfo.h"

class IVYNBasePricingItemDelegate;
class IVYNBillItemDelegate;
class IVYNPricingElementDelegate;
class IVYNTable;
class VYNPricingItemDelegate;

// The state and rules of the pricing item delegate, one member per concern.
// The concerns reach the delegate through q and each other through this.
class VYNPricingItemDelegatePrivate
{
public:
    explicit VYNPricingItemDelegatePrivate(VYNPricingItemDelegate &q);
    VYNPricingItemDelegatePrivate(const VYNPricingItemDelegatePrivate &) = delete;
    VYNPricingItemDelegatePrivate &operator=(const VYNPricingItemDelegatePrivate &) = delete;

    IVYNBillItemDelegate *billItemDelegate();
    IVYNBasePricingItemDelegate *basePricingItemDelegate();
    IVYNPricingElementDelegate *pricingElementDelegate();
    // The "PricingItem" table of the record's own database (another project's
    // for its records), else this project's.
    IVYNTable *pricingTableOf(const IVYNRecordPtr &record);
    void notBuiltYet(const char *operation) const;

    VYNPricingItemDelegate &q;
    // The project's "PricingItem" table, not owned; null when the database has none.
    IVYNTable *const pricingItemTable;
    // ProjectInfo.ProjectKind, read once.
    const projectinfo::VYNProjectKind projectKind;

    VYNPricingItemRelationCache relations;
    VYNPricingItemResourceColumns resourceColumns;
    VYNPricingItemDeleteBatch deleteBatch;
    VYNPricingItemUpdateBatches updates;
    VYNPricingItemRatePropagation propagation;
    VYNPricingItemChangeCascade cascade;
    VYNPricingItemEventHandlers eventHandlers;
    VYNPricingItemFieldCalculators fieldCalculators;
    VYNPricingItemCalculations calculations;
    VYNPricingItemTree tree;
    VYNPricingItemBuilder builder;
    VYNPricingItemCopier copier;
    VYNPricingItemRemoval removal;
    VYNPricingItemRateColumns rateColumns;
    VYNPricingItemValues values;
    VYNPricingItemResourceSums resourceSums;
    VYNPricingItemOwnFields ownFields;
    VYNPricingItemTextEntry textEntry;
    VYNPricingItemStamps stamps;
};
