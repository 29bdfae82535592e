#pragma once

#include "vyndbeventservice_global.h"

class IVYNSQLiteModel;
class IVYNTableObserver;
class VYNDBEventHandler;

// The groups of the handler catalogue.
enum VYNDBEventHandlerGroup {
    ehgProject = 1,
    ehgBillElement = 2,
    ehgBillItem = 3,
    ehgPricing = 4,
    ehgPDF = 5,
    ehgReport = 6,
    ehgSC = 7,
    ehgCache = 8
};

// The catalogue entries, numbered 1 to 49: 1-5 project, 6-8 bill element, 9-20
// bill item, 21-29 pricing, 30-39 PDF, 40-42 subcontract, 43-49 cache.
enum VYNDBEventHandlerType {
    ehtProjectAttach = 3,
    ehtCheckInOut = 7,
    ehtManualDelegate = 17,
    ehtBillItemDelegate = 19,
    ehtBasePricingItemDelegate = 26
};

// The one place where the tables and event kinds of every handler are defined:
// observers ask for a handler by group and type.
class VYNDBEVENTSERVICE_EXPORT VYNDBEventHandlerFactory
{
public:
    // A new handler, already attached, owned by the caller; null for a group
    // outside 1-8, a type of another group or the report group.
    static VYNDBEventHandler *createEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                 VYNDBEventHandlerGroup group, VYNDBEventHandlerType type);

private:
    static VYNDBEventHandler *createProjectEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                        VYNDBEventHandlerType type);
    static VYNDBEventHandler *createBillElementEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                            VYNDBEventHandlerType type);
    static VYNDBEventHandler *createBillItemEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                         VYNDBEventHandlerType type);
    static VYNDBEventHandler *createPricingEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                       VYNDBEventHandlerType type);
    static VYNDBEventHandler *createPDFEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                    VYNDBEventHandlerType type);
    static VYNDBEventHandler *createReportEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                       VYNDBEventHandlerType type);
    static VYNDBEventHandler *createSCEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                   VYNDBEventHandlerType type);
    static VYNDBEventHandler *createCacheEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                      VYNDBEventHandlerType type);
};
