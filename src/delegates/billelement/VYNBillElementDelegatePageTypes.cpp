// Changing the type of an e-tender page, and clearing what a page holds.
#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSqlCondition.h"
#include "billitemsummary.h"
#include "etenderpage.h"
#include "etenderpageentifyschema.h"
#include "vynbillelementutils.h"

using namespace vynbillelementutils;

namespace {

const QString kRow = QStringLiteral("ETenderPageRow");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");
const QString kPageType = QStringLiteral("PageType");
const QString kETenderID = QStringLiteral("ETenderID");
const QString kPageIndex = QStringLiteral("PageIndex");
const QString kVirtualPageIndex = QStringLiteral("VirtualPageIndex");

// The bill items of the page's element.
void removePageBillItems(VYNBillElementDelegate &elements, const IVYNRecordPtr &page)
{
    if (IVYNBillItemDelegate *items = billItemsOf(elements))
        items->clearElementItems(integer(page, kBillElementID));
}

// The summary rows of the page's element, its own head rows kept.
void removePageSummaryRows(VYNBillElementDelegate &elements, const IVYNRecordPtr &page)
{
    IVYNTable *summaries = elements.findTable(QStringLiteral("BillItemSummary"));
    if (!summaries || !page)
        return;
    const VYNSqlCondition condition = VYNSqlCondition(kBillElementID, integer(page, kBillElementID))
                                      & !VYNSqlCondition(kItemType, billitemsummary::bsBillHead)
                                      & !VYNSqlCondition(kItemType, billitemsummary::bsElementHead)
                                      & !VYNSqlCondition(kItemType, billitemsummary::bsPageHead);
    if (const std::shared_ptr<IVYNTableView> view = summaries->createView(condition, nullptr, false))
        view->clear();
}

} // namespace

void VYNBillElementDelegate::setPageType(const IVYNRecordPtr &page, int pageType, bool actual)
{
    if (!page)
        return;
    const int old = integer(page, kPageType);
    if (actual && old != pageType) {
        switch (pageType) {
        case etenderpage::ptNone:
        case etenderpage::ptTownHouse:
            removePageBillItems(*this, page);
            removePageSummaryRows(*this, page);
            break;
        case etenderpage::ptBill:
            removePageSummaryRows(*this, page);
            break;
        case etenderpage::ptSummary:
            removePageBillItems(*this, page);
            break;
        default:
            break;
        }
        const auto type = static_cast<etenderpage::VYNPageType>(pageType);
        const auto oldType = static_cast<etenderpage::VYNPageType>(old);
        if (etenderpage::isSummaryPageType(type) || pageType == etenderpage::ptTownHouse)
            removeBreakdownEntitySchemas(page->id());
        const int tenderId = integer(page, kETenderID);
        const int pageIndex = integer(page, kPageIndex);
        const int virtualIndex = integer(page, kVirtualPageIndex);
        if (!etenderpage::isTownHousePageType(type) && etenderpage::isTownHousePageType(oldType)) {
            for (int entity : {etenderpageentifyschema::etTownHouse19, etenderpageentifyschema::etTownHouse20,
                               etenderpageentifyschema::etAmount, etenderpageentifyschema::etTownHouse21,
                               etenderpageentifyschema::etTownHouse22, etenderpageentifyschema::etTownHouse24})
                removeEntitySchemasOfType(tenderId, pageIndex, virtualIndex, entity);
        } else if (etenderpage::isTownHousePageType(type) && !etenderpage::isTownHousePageType(oldType)) {
            removeEntitySchemasOfType(tenderId, pageIndex, virtualIndex, etenderpageentifyschema::etAmount);
        }
    }
    page->setAsInteger(kPageType, pageType);
    page->setAsBool(QStringLiteral("IsActualPageType"), actual);
    page->setAsInteger(QStringLiteral("PageDetailType"), pageType == etenderpage::ptBill ? 1 : 0);
}

void VYNBillElementDelegate::clearPageData(const IVYNRecordPtr &page)
{
    if (!page)
        return;
    removePageBillItems(*this, page);
    removePageSummaryRows(*this, page);
    IVYNTable *rows = findTable(kRow);
    if (!rows)
        return;
    if (const std::shared_ptr<IVYNTableView> view =
            rows->createView(VYNSqlCondition(QStringLiteral("ETenderPageID"), page->id()), nullptr, false))
        view->clear();
}
