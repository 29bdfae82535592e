#include "VYNDBEventHandlerFactory.h"

#include "VYNDBEventHandler.h"
#include "VYNLog.h"

#include <vector>

namespace {

struct Subscription {
    const char *table;
    int mask;
};

// One catalogue entry. With oneMask every table gets the first subscription's mask.
struct CatalogueEntry {
    int type;
    VYNEventHandlerType kind;
    bool oneMask;
    std::vector<Subscription> subscriptions;
};

const std::vector<CatalogueEntry> &catalogue()
{
    static const std::vector<CatalogueEntry> entries = {
        {ehtProjectAttach, AlwaysHandler, true, {{"Report", 0x0A}, {"ETender", 0x0A}}},
        {ehtCheckInOut, NormalHandler, true, {{"BillElement", 0x0A}}},
        {ehtManualDelegate, AlwaysHandler, false, {{"BEExpandColumnDetail", 0x40}, {"ManualQtyDetail", 0xCA}}},
        {ehtBillItemDelegate,
         AlwaysHandler,
         false,
         {{"ContractBillItem", 0x8A},
          {"SCItem", 0x08},
          {"BillItem", 0x60},
          {"BECustomExpandColumnDetail", 0x80},
          {"BERateExpandColumnDetail", 0x80},
          {"BEExpandColumnDetail", 0x80},
          {"ItemBreakdown", 0x8A},
          {"BillItemQtyDetail", 0x8A},
          {"BillItem", 0x8A}}},
        {ehtBasePricingItemDelegate, NormalHandler, true, {{"BasePricingItem", 0x88}}},
    };
    return entries;
}

VYNDBEventHandler *build(IVYNSQLiteModel *model, IVYNTableObserver *observer, VYNDBEventHandlerType type,
                         int firstType, int lastType)
{
    if (type < firstType || type > lastType)
        return nullptr;
    for (const CatalogueEntry &entry : catalogue()) {
        if (entry.type != type)
            continue;
        if (entry.oneMask) {
            QSet<QString> tables;
            for (const Subscription &s : entry.subscriptions)
                tables.insert(QString::fromLatin1(s.table));
            return new VYNDBEventHandler(model, observer, VYNEventTypeFlags(entry.subscriptions.front().mask),
                                         entry.kind, tables);
        }
        QSet<VYNDBEventHandler::Subscription> pairs;
        for (const Subscription &s : entry.subscriptions)
            pairs.insert(VYNDBEventHandler::Subscription(QString::fromLatin1(s.table), VYNEventTypeFlags(s.mask)));
        return new VYNDBEventHandler(model, observer, entry.kind, pairs);
    }
    VYN_LOG_ERROR(QStringLiteral("Event handler type %1 is not built yet").arg(int(type)));
    return nullptr;
}

} // namespace

VYNDBEventHandler *VYNDBEventHandlerFactory::createEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                                VYNDBEventHandlerGroup group,
                                                                VYNDBEventHandlerType type)
{
    switch (group) {
    case ehgProject:
        return createProjectEventHandler(model, observer, type);
    case ehgBillElement:
        return createBillElementEventHandler(model, observer, type);
    case ehgBillItem:
        return createBillItemEventHandler(model, observer, type);
    case ehgPricing:
        return createPricingEventHandler(model, observer, type);
    case ehgPDF:
        return createPDFEventHandler(model, observer, type);
    case ehgReport:
        return createReportEventHandler(model, observer, type);
    case ehgSC:
        return createSCEventHandler(model, observer, type);
    case ehgCache:
        return createCacheEventHandler(model, observer, type);
    }
    return nullptr;
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createProjectEventHandler(IVYNSQLiteModel *model,
                                                                       IVYNTableObserver *observer,
                                                                       VYNDBEventHandlerType type)
{
    return build(model, observer, type, 1, 5);
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createBillElementEventHandler(IVYNSQLiteModel *model,
                                                                           IVYNTableObserver *observer,
                                                                           VYNDBEventHandlerType type)
{
    return build(model, observer, type, 6, 8);
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createBillItemEventHandler(IVYNSQLiteModel *model,
                                                                        IVYNTableObserver *observer,
                                                                        VYNDBEventHandlerType type)
{
    return build(model, observer, type, 9, 20);
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createPricingEventHandler(IVYNSQLiteModel *model,
                                                                       IVYNTableObserver *observer,
                                                                       VYNDBEventHandlerType type)
{
    return build(model, observer, type, 21, 29);
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createPDFEventHandler(IVYNSQLiteModel *model,
                                                                   IVYNTableObserver *observer,
                                                                   VYNDBEventHandlerType type)
{
    return build(model, observer, type, 30, 39);
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createReportEventHandler(IVYNSQLiteModel *, IVYNTableObserver *,
                                                                      VYNDBEventHandlerType)
{
    return nullptr;
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createSCEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                                  VYNDBEventHandlerType type)
{
    return build(model, observer, type, 40, 42);
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createCacheEventHandler(IVYNSQLiteModel *model,
                                                                     IVYNTableObserver *observer,
                                                                     VYNDBEventHandlerType type)
{
    return build(model, observer, type, 43, 49);
}
