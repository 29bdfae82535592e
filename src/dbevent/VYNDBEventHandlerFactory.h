#pragma once

#include "vyndbeventservice_global.h"

class IVYNSQLiteModel;
class IVYNTableObserver;
class VYNDBEventHandler;

// The one catalogue of table subscriptions: observers ask for a handler by
// group and type instead of listing tables and event masks themselves.
class VYNDBEVENTSERVICE_EXPORT VYNDBEventHandlerFactory
{
public:
    enum VYNDBEventHandlerGroup : int {
        Project = 1,
        BillElement = 2,
        BillItem = 3,
        Pricing = 4,
        PDF = 5,
        Report = 6,
        SC = 7,
        Cache = 8,
    };

    // Each type belongs to one group: 1-5 Project, 6-8 BillElement, 9-20 BillItem,
    // 21-29 Pricing, 30-39 PDF, 40-42 SC, 43-49 Cache.
    enum VYNDBEventHandlerType : int {
        ProjectInfoFrame = 1,
        ProjectRemarkList = 2,
        ProjectAttachments = 3,
        TradeAnalysis = 4,
        ContractProjectInfo = 5,
        BillElementFrame = 6,
        CheckInOut = 7,
        BillData = 8,
        BillItemFrame = 9,
        BillItemFrameFloatFormating = 10,
        BillItemFrameValues = 11,
        TradePartition = 12,
        ElementCodeAnalysis = 13,
        BillItemFilter = 14,
        CellStyle = 15,
        ManualQtyDetailFrame = 16,
        ManualDelegate = 17,
        RefBillItemDelegate = 18,
        BillItemDelegate = 19,
        BillItemPricingItem = 20,
        PricingItems = 21,
        CompositePricingFilter = 22,
        BasePricingItemFilter = 23,
        PricingClipboard = 24,
        BasePricingGroupDetail = 25,
        BasePricingItemDelegate = 26,
        PricingItemRelation = 27,
        PricingItemUpdates = 28,
        PricingItemDelegate = 29,
        ETenderList = 30,
        ETenderPages = 31,
        ETenderPageUpdates = 32,
        ETenderPreview = 33,
        PDFLanguage = 34,
        BillItemSummaryFrame = 35,
        BillItemSummaryValues = 36,
        BillItemSummaryRows = 37,
        ETenderPageSchemas = 38,
        ETenderBillElements = 39,
        SCProjectList = 40,
        SCBillElement = 41,
        SCBillItemFilter = 42,
        PDFPageData = 43,
        PDFPreviewData = 44,
        EmptyPriceData = 45,
        BillExpandColumnData = 46,
        AmountExpandColValues = 47,
        AmountExpandColDetailData = 48,
        ExpandColDetailData = 49,
    };

    // A new handler, already attached, for the catalogue entry; null for a group
    // outside 1 to 8, a type of another group and the Report group. The caller owns it.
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
