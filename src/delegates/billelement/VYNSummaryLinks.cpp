#include "VYNSummaryLinks.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillElementDelegate.h"
#include "VYNETenderPageLookup.h"
#include "VYNPDFPageData.h"
#include "VYNPageLinkChecker.h"
#include "VYNSqlCondition.h"
#include "billelement.h"
#include "billitemsummary.h"
#include "vynbillelementutils.h"

#include <memory>

using namespace vynbillelementutils;

namespace {

const QString kSummary = QStringLiteral("BillItemSummary");
const QString kLinkPageID = QStringLiteral("LinkPageID");
const QString kExpandColumnID = QStringLiteral("ExpandColumnID");
const QString kMasterItemID = QStringLiteral("MasterItemID");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");

} // namespace

VYNSummaryLinks::VYNSummaryLinks(VYNBillElementDelegate &elements, VYNETenderPageLookup &pages)
    : m_elements(elements)
    , m_pages(pages)
{
}

bool VYNSummaryLinks::isMasterLinkItem(const IVYNRecordPtr &row)
{
    return row && row->dataIsNull(kMasterItemID) && integer(row, kItemType) == billitemsummary::bsLine;
}

bool VYNSummaryLinks::promoteNextLink(const IVYNRecordPtr &row, int goingPageId)
{
    IVYNTable *summaries = m_elements.findTable(kSummary);
    if (!row || !summaries)
        return false;
    const IVYNRecordPtr next = summaries->findByCondition(VYNSqlCondition(kItemType, billitemsummary::bsLine)
                                                          & VYNSqlCondition(kMasterItemID, row->id()));
    if (!next) {
        row->setIsNull(kLinkPageID);
        row->setIsNull(kExpandColumnID);
        return true;
    }
    const int nextPage = integer(next, kLinkPageID);
    if (!next->isNull(kLinkPageID) && !isCircularPageLink(integer(row, kBillElementID), nextPage))
        row->setAsInteger(kLinkPageID, nextPage);
    else if (goingPageId >= 0 && integer(row, kLinkPageID) == goingPageId)
        // The old link would point at a page that is going away.
        row->setIsNull(kLinkPageID);
    row->setAsVariant(kExpandColumnID, next->asVariant(kExpandColumnID));
    summaries->removeRecord(next);
    return true;
}

void VYNSummaryLinks::releaseLinkRows(const QString &fieldName, int id, int goingPageId)
{
    IVYNTable *summaries = m_elements.findTable(kSummary);
    if (!summaries)
        return;
    const IVYNRecordList first = summaries->createRecordList(VYNSqlCondition(fieldName, id), true);
    for (const IVYNRecordPtr &row : first) {
        if (!isMasterLinkItem(row))
            summaries->removeRecord(row);
    }
    const IVYNRecordList second = summaries->createRecordList(VYNSqlCondition(fieldName, id), true);
    for (const IVYNRecordPtr &row : second) {
        if (isMasterLinkItem(row))
            promoteNextLink(row, goingPageId);
    }
}

void VYNSummaryLinks::releaseLinksToElementPage(const IVYNRecordPtr &element)
{
    // Sub-pages have e-tender pages too; links to them are released like links to pages.
    const int type = m_elements.getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return;
    const IVYNRecordPtr page = m_pages.firstPageOfElement(element->id());
    if (page)
        releaseLinkRows(kLinkPageID, page->id(), page->id());
}

void VYNSummaryLinks::releaseLinksToTenderPages(int tenderId)
{
    IVYNTable *pages = m_elements.findTable(QStringLiteral("ETenderPage"));
    IVYNTable *summaries = m_elements.findTable(kSummary);
    if (!pages || !summaries)
        return;
    const IVYNRecordList tenderPages =
        pages->createRecordList(VYNSqlCondition(QStringLiteral("ETenderID"), tenderId), true);
    for (const IVYNRecordPtr &page : tenderPages) {
        const IVYNRecordList rows = summaries->createRecordList(VYNSqlCondition(kLinkPageID, page->id()), true);
        for (const IVYNRecordPtr &row : rows) {
            if (!isStored(row))
                continue;
            if (isMasterLinkItem(row))
                promoteNextLink(row, page->id());
            else
                summaries->removeRecord(row);
        }
    }
}

void VYNSummaryLinks::releaseLinksToExpandColumn(int columnId)
{
    releaseLinkRows(kExpandColumnID, columnId, -1);
}

void VYNSummaryLinks::transferPageLinks(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement)
{
    const IVYNRecordPtr fromPage = m_elements.pageOfElement(fromElement);
    IVYNTable *summaries = m_elements.findTable(kSummary);
    if (!fromPage || !summaries)
        return;
    const IVYNRecordPtr toPage = m_elements.pageOfElement(toElement);
    const IVYNRecordList rows = summaries->createRecordList(VYNSqlCondition(kLinkPageID, fromPage->id()), true);
    for (const IVYNRecordPtr &row : rows) {
        const int elementId = integer(row, kBillElementID);
        if (toElement && elementId == toElement->id()) {
            row->setIsNull(kLinkPageID);
            row->setIsNull(kExpandColumnID);
        } else if (toPage && !isCircularPageLink(elementId, toPage->id())) {
            row->setAsInteger(kLinkPageID, toPage->id());
        }
    }
}

IVYNRecordList VYNSummaryLinks::summaryLinkRows(const IVYNRecordPtr &row)
{
    IVYNTable *summaries = m_elements.findTable(kSummary);
    if (!row || !summaries)
        return IVYNRecordList();
    const IVYNRecordPtr master = row->isNull(kMasterItemID) ? row : summaries->findByID(integer(row, kMasterItemID));
    if (!master)
        return IVYNRecordList();
    IVYNRecordList links{master};
    links.append(summaries->createRecordList(VYNSqlCondition(kMasterItemID, master->id()), true));
    return links;
}

bool VYNSummaryLinks::isCircularPageLink(int elementId, int pageId)
{
    const IVYNRecordPtr firstPage = m_pages.firstPageOfElement(elementId);
    if (!firstPage)
        return false;
    // A summary row linked to its own element's first page feeds itself.
    if (firstPage->id() == pageId)
        return true;
    return runPageLinkCheck(elementId, pageId, nullptr);
}

bool VYNSummaryLinks::runPageLinkCheck(int elementId, int pageId, QList<QPair<int, int>> *cycle)
{
    IVYNBillItemDelegate *items = billItemsOf(m_elements);
    VYNPDFPageData *pageData = items ? items->pdfPageData() : nullptr;
    std::unique_ptr<VYNPDFPageData> ownData;
    if (!pageData) {
        // Without the bill item delegate's page data the graph is read from the tables.
        ownData.reset(new VYNPDFPageData(m_elements.model()));
        pageData = ownData.get();
    }
    VYNPageLinkChecker checker(m_elements.model(), pageData);
    if (!checker.check(elementId, pageId))
        return false;
    if (cycle)
        *cycle = checker.cycle();
    return true;
}

bool VYNSummaryLinks::checkCircularLink(int billElementId, int pageId, QList<QPair<int, int>> &cycle)
{
    const IVYNRecordPtr firstPage = m_pages.firstPageOfElement(billElementId);
    if (!firstPage)
        return false;
    if (firstPage->id() == pageId) {
        cycle = {qMakePair(billElementId, billElementId)};
        return true;
    }
    return runPageLinkCheck(billElementId, pageId, &cycle);
}
