#include "VYNPricingItemDelegatePrivate.h"

#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNLog.h"
#include "VYNPricingItemDelegate.h"
#include "projectinfo.h"

VYNPricingItemDelegatePrivate::VYNPricingItemDelegatePrivate(VYNPricingItemDelegate &q)
    : q(q)
    , pricingItemTable(q.findTable(QStringLiteral("PricingItem")))
    , projectKind(projectinfo::VYNProjectKind(q.VYNProjectDelegate::projectKind()))
    , relations(q, *this)
    , resourceColumns(q, *this)
    , deleteBatch(q, *this)
    , updates(*this)
    , propagation(q, *this)
    , cascade(q, *this)
    , eventHandlers(q)
    , fieldCalculators(q, *this)
    , calculations(q, *this)
    , tree(q, *this)
    , builder(q, *this)
    , copier(q, *this)
    , removal(q, *this)
    , rateColumns(q, *this)
    , values(q, *this)
    , resourceSums(q, *this)
    , ownFields(q)
    , textEntry(q, *this)
    , stamps(q)
{
}

IVYNBillItemDelegate *VYNPricingItemDelegatePrivate::billItemDelegate()
{
    IVYNProjectDelegates *registry = q.projectDelegatesInterface();
    return registry ? registry->billItemDelegate() : nullptr;
}

IVYNBasePricingItemDelegate *VYNPricingItemDelegatePrivate::basePricingItemDelegate()
{
    IVYNProjectDelegates *registry = q.projectDelegatesInterface();
    return registry ? registry->basePricingItemDelegate() : nullptr;
}

IVYNPricingElementDelegate *VYNPricingItemDelegatePrivate::pricingElementDelegate()
{
    IVYNProjectDelegates *registry = q.projectDelegatesInterface();
    return registry ? registry->pricingElementDelegate() : nullptr;
}

IVYNTable *VYNPricingItemDelegatePrivate::pricingTableOf(const IVYNRecordPtr &record)
{
    IVYNTable *own = record ? record->table() : nullptr;
    IVYNSQLiteModel *db = own ? own->model() : nullptr;
    if (!db || db == q.model())
        return pricingItemTable;
    return db->findTable(QStringLiteral("PricingItem"));
}

void VYNPricingItemDelegatePrivate::notBuiltYet(const char *operation) const
{
    VYN_LOG_ERROR(QStringLiteral("VYNPricingItemDelegate::%1 is not built yet").arg(QLatin1String(operation)));
}
