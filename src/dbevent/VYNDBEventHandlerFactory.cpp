#include "VYNDBEventHandlerFactory.h"

#include "VYNBillItemPricingItemEventHandler.h"
#include "VYNDBEventHandler.h"

namespace {

using Subscriptions = QSet<VYNDBEventHandler::Subscription>;

VYNEventTypeFlags mask(int bits)
{
    return VYNEventTypeFlags(bits);
}

// One mask for every listed table.
VYNDBEventHandler *handler(IVYNSQLiteModel *model, IVYNTableObserver *observer, int bits, VYNEventHandlerType kind,
                           const QSet<QString> &tables)
{
    return new VYNDBEventHandler(model, observer, mask(bits), kind, tables);
}

// Each table with its own mask; a table may appear with two masks.
VYNDBEventHandler *handler(IVYNSQLiteModel *model, IVYNTableObserver *observer, VYNEventHandlerType kind,
                           const QList<QPair<QString, int>> &tables)
{
    Subscriptions subscriptions;
    for (const auto &table : tables)
        subscriptions.insert(VYNDBEventHandler::Subscription(table.first, mask(table.second)));
    return new VYNDBEventHandler(model, observer, kind, subscriptions);
}

QString name(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

VYNDBEventHandler *VYNDBEventHandlerFactory::createEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                                VYNDBEventHandlerGroup group,
                                                                VYNDBEventHandlerType type)
{
    switch (group) {
    case Project:
        return createProjectEventHandler(model, observer, type);
    case BillElement:
        return createBillElementEventHandler(model, observer, type);
    case BillItem:
        return createBillItemEventHandler(model, observer, type);
    case Pricing:
        return createPricingEventHandler(model, observer, type);
    case PDF:
        return createPDFEventHandler(model, observer, type);
    case Report:
        return createReportEventHandler(model, observer, type);
    case SC:
        return createSCEventHandler(model, observer, type);
    case Cache:
        return createCacheEventHandler(model, observer, type);
    }
    return nullptr;
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createProjectEventHandler(IVYNSQLiteModel *model,
                                                                       IVYNTableObserver *observer,
                                                                       VYNDBEventHandlerType type)
{
    switch (type) {
    case ProjectInfoFrame:
        return handler(model, observer, 0x80, AlwaysHandler, {name("ProjectInfo")});
    case ProjectRemarkList:
        return handler(model, observer, 0x8A, AlwaysHandler, {name("ProjectInfoDetail")});
    case ProjectAttachments:
        return handler(model, observer, 0x0A, AlwaysHandler, {name("Report"), name("ETender")});
    case TradeAnalysis:
        return handler(model, observer, 0x8A, AlwaysHandler, {name("ProjectInfo")});
    case ContractProjectInfo:
        return handler(model, observer, 0x80, AlwaysHandler, {name("ContractProjectDetailInfo")});
    default:
        return nullptr;
    }
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createBillElementEventHandler(IVYNSQLiteModel *model,
                                                                           IVYNTableObserver *observer,
                                                                           VYNDBEventHandlerType type)
{
    switch (type) {
    case BillElementFrame:
        return handler(model, observer, 0x80, NormalHandler, {name("BillElement")});
    case CheckInOut:
        return handler(model, observer, 0x0A, NormalHandler, {name("BillElement")});
    case BillData:
        return handler(model, observer, 0x80, AlwaysHandler, {name("BillElement")});
    default:
        return nullptr;
    }
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createBillItemEventHandler(IVYNSQLiteModel *model,
                                                                        IVYNTableObserver *observer,
                                                                        VYNDBEventHandlerType type)
{
    switch (type) {
    case BillItemFrame:
        return handler(model, observer, AlwaysHandler,
                       {{name("SubconRateDetail"), 0x88},
                        {name("BillElement"), 0x02},
                        {name("BEExpandColumn"), 0x0A},
                        {name("BillItemColumnOrderUser"), 0x30},
                        {name("TradeCode"), 0x80}});
    case BillItemFrameFloatFormating:
        return handler(model, observer, 0x80, UiHandler, {name("FloatFormating")});
    case BillItemFrameValues:
        return handler(model, observer, 0x80, UiHandler,
                       {name("BillItem"), name("BEExpandColumnDetail"), name("BillItemQtyDetail")});
    case TradePartition:
        return handler(model, observer, 0xAA, AlwaysHandler, {name("TradeCode")});
    case ElementCodeAnalysis:
        return handler(model, observer, 0x80, AlwaysHandler, {name("BillElement"), name("ElementCode")});
    case BillItemFilter:
        return handler(model, observer, 0x82, AlwaysHandler, {name("BillElement")});
    case CellStyle:
        return handler(model, observer, 0x8A, AlwaysHandler, {name("GridCellStyle")});
    case ManualQtyDetailFrame:
        return handler(model, observer, 0x0A, AlwaysHandler, {name("ManualQtyDetail")});
    case ManualDelegate:
        return handler(model, observer, AlwaysHandler, {{name("BEExpandColumnDetail"), 0x40}, {name("ManualQtyDetail"), 0xCA}});
    case RefBillItemDelegate:
        return handler(model, observer, 0x8A, AlwaysHandler,
                       {name("BillItem"), name("BEExpandColumnDetail"), name("BillItemQtyDetail")});
    case BillItemDelegate:
        return handler(model, observer, AlwaysHandler,
                       {{name("ContractBillItem"), 0x8A},
                        {name("SCItem"), 0x08},
                        {name("BillItem"), 0x60},
                        {name("BECustomExpandColumnDetail"), 0x80},
                        {name("BERateExpandColumnDetail"), 0x80},
                        {name("BEExpandColumnDetail"), 0x80},
                        {name("ItemBreakdown"), 0x8A},
                        {name("BillItemQtyDetail"), 0x8A},
                        {name("BillItem"), 0x8A}});
    case BillItemPricingItem:
        return new VYNBillItemPricingItemEventHandler(model, observer, mask(0x8A), AlwaysHandler,
                                                      {name("PricingItem")});
    default:
        return nullptr;
    }
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createPricingEventHandler(IVYNSQLiteModel *model,
                                                                       IVYNTableObserver *observer,
                                                                       VYNDBEventHandlerType type)
{
    switch (type) {
    case PricingItems:
        return handler(model, observer, AlwaysHandler, {{name("BasePricingItem"), 0xCA}, {name("PricingItem"), 0xCE}});
    case CompositePricingFilter:
        return handler(model, observer, AlwaysHandler, {{name("BasePricingItem"), 0x80}, {name("PricingItem"), 0xCA}});
    case BasePricingItemFilter:
        return handler(model, observer, 0x80, AlwaysHandler, {name("PricingElement")});
    case PricingClipboard:
        return handler(model, observer, 0x08, AlwaysHandler, {name("BasePricingItem"), name("PricingItem")});
    case BasePricingGroupDetail:
        return handler(model, observer, 0x80, AlwaysHandler, {name("BasePricingItem"), name("PricingItem")});
    case BasePricingItemDelegate:
        return handler(model, observer, 0x88, NormalHandler, {name("BasePricingItem")});
    case PricingItemRelation:
        return handler(model, observer, 0x8A, AlwaysHandler, {name("BillItemPricingItemRelation")});
    case PricingItemUpdates:
        return handler(model, observer, 0x80, NormalHandler, {name("PricingItem")});
    case PricingItemDelegate:
        return handler(model, observer, 0x0A, AlwaysHandler, {name("PricingItem")});
    default:
        return nullptr;
    }
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createPDFEventHandler(IVYNSQLiteModel *model,
                                                                   IVYNTableObserver *observer,
                                                                   VYNDBEventHandlerType type)
{
    switch (type) {
    case ETenderList:
        return handler(model, observer, 0x8A, AlwaysHandler, {name("ETender")});
    case ETenderPages:
        return handler(model, observer, 0x8A, AlwaysHandler, {name("ETenderPage")});
    case ETenderPageUpdates:
        return handler(model, observer, 0x80, AlwaysHandler, {name("ETenderPage")});
    case ETenderPreview:
        return handler(model, observer, 0x8A, UiHandler,
                       {name("ETenderPageLine"), name("ETenderCellStyle"), name("ETenderPageRow"),
                        name("ETenderPageCell"), name("ETenderPageSchema"), name("ETenderPageEntifySchema")});
    case PDFLanguage:
        return handler(model, observer, 0x80, AlwaysHandler, {name("ETender")});
    case BillItemSummaryFrame:
        return handler(model, observer, 0x80, AlwaysHandler,
                       {name("BillItemSummary"), name("BEExpandColumn"), name("FloatFormating"), name("BillItem")});
    case BillItemSummaryValues:
        return handler(model, observer, 0x8A, AlwaysHandler, {name("BEExpandColumnDetail"), name("BillItem")});
    case BillItemSummaryRows:
        return handler(model, observer, 0x88, UiHandler, {name("BillItemSummary")});
    case ETenderPageSchemas:
        return handler(model, observer, 0x80, AlwaysHandler, {name("ETenderPageSchema")});
    case ETenderBillElements:
        return handler(model, observer, 0x80, AlwaysHandler, {name("BillElement")});
    default:
        return nullptr;
    }
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createReportEventHandler(IVYNSQLiteModel *model,
                                                                      IVYNTableObserver *observer,
                                                                      VYNDBEventHandlerType type)
{
    Q_UNUSED(model)
    Q_UNUSED(observer)
    Q_UNUSED(type)
    return nullptr;
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createSCEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer,
                                                                  VYNDBEventHandlerType type)
{
    switch (type) {
    case SCProjectList:
        return handler(model, observer, 0x8A, NormalHandler, {name("SCProject")});
    case SCBillElement:
        return handler(model, observer, 0x80, AlwaysHandler, {name("BillElement")});
    case SCBillItemFilter:
        return handler(model, observer, 0x0A, AlwaysHandler, {name("SCProject")});
    default:
        return nullptr;
    }
}

VYNDBEventHandler *VYNDBEventHandlerFactory::createCacheEventHandler(IVYNSQLiteModel *model,
                                                                     IVYNTableObserver *observer,
                                                                     VYNDBEventHandlerType type)
{
    switch (type) {
    case PDFPageData:
        return handler(model, observer, 0xCA, AlwaysHandler, {name("ETenderPageEntifySchema"), name("BillItemSummary")});
    case PDFPreviewData:
        return handler(model, observer, 0xAA, AlwaysHandler,
                       {name("BillItemSummary"), name("BillItem"), name("BillAmountUnits"), name("GridGroup"),
                        name("BEExpandColumn")});
    case EmptyPriceData:
        return handler(model, observer, 0x8A, AlwaysHandler,
                       {name("BillItemSummary"), name("BillItem"), name("BillAmountUnits"), name("GridGroup"),
                        name("BEExpandColumn")});
    case BillExpandColumnData:
        return handler(model, observer, 0x0A, AlwaysHandler, {name("BEExpandColumn")});
    case AmountExpandColValues:
        return handler(model, observer, 0x80, UiHandler, {name("BillItem"), name("ContractBillItem")});
    case AmountExpandColDetailData:
        return handler(model, observer, AlwaysHandler,
                       {{name("BSExpandColumnDetail"), 0x88}, {name("BEExpandColumnDetail"), 0x88}, {name("BEExpandColumn"), 0x8A}});
    case ExpandColDetailData:
        return handler(model, observer, 0xCA, AlwaysHandler,
                       {name("BECustomExpandColumnDetail"), name("BERateExpandColumnDetail"),
                        name("BSExpandColumnDetail"), name("BEExpandColumnDetail")});
    default:
        return nullptr;
    }
}
