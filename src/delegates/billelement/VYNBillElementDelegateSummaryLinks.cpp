// Summary rows and their links to e-tender pages: the amount of an element, the
// release and transfer of links, and the circular-link test.
#include "VYNBillElementDelegate.h"

#include "VYNBillElementDelegatePrivate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNPDFPageData.h"
#include "VYNPageLinkChecker.h"
#include "VYNSqlCondition.h"
#include "billelement.h"
#include "billitemsummary.h"
#include "etenderpage.h"
#include "etenderpageentifyschema.h"
#include "projectdbconsts.h"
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
const QString kAmount = QStringLiteral("Amount");
const QString kPerUnit = QStringLiteral("PerUnit");

} // namespace

IVYNRecordPtr VYNBillElementDelegate::summaryItemOf(const IVYNRecordPtr &element)
{
    const int headType = d->tree.headItemTypeOf(element);
    IVYNTable *summaries = findTable(kSummary);
    if (headType < 0 || !summaries)
        return IVYNRecordPtr();
    const int summaryType = projectdbconsts::toSummaryItemType(static_cast<billitem::VYNItemType>(headType));
    return summaries->findByCondition(VYNSqlCondition(kBillElementID, element->id()) & VYNSqlCondition(kItemType, summaryType));
}

double VYNBillElementDelegate::sumTopBillElementAmounts()
{
    double sum = 0;
    const IVYNRecordList bills = getTopBills();
    for (const IVYNRecordPtr &bill : bills) {
        if (const IVYNRecordPtr head = getHeadBillItem(bill))
            sum += head->asVariant(kAmount).toDouble();
    }
    return sum;
}

QVariant VYNBillElementDelegate::billElementAmount(int elementId)
{
    const IVYNRecordPtr element = getBillElementById(elementId);
    if (!element)
        return QVariant(0.0);
    const int type = getItemType(element);
    if (type == billelement::beRoot)
        return QVariant(sumTopBillElementAmounts());
    if (type >= billelement::beBill && type <= billelement::beSubPage) {
        const IVYNRecordPtr head = getHeadBillItem(element);
        return QVariant(head ? head->asVariant(kAmount).toDouble() : 0.0);
    }
    return QVariant(0.0);
}

bool VYNBillElementDelegate::isMasterLinkItem(const IVYNRecordPtr &row)
{
    return row && row->dataIsNull(kMasterItemID) && integer(row, kItemType) == billitemsummary::bsLine;
}

bool VYNBillElementDelegate::promoteNextLink(const IVYNRecordPtr &row, int goingPageId)
{
    IVYNTable *summaries = findTable(kSummary);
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

void VYNBillElementDelegate::releaseLinkRows(const QString &fieldName, int id, int goingPageId)
{
    IVYNTable *summaries = findTable(kSummary);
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

void VYNBillElementDelegate::releaseLinksToElementPage(const IVYNRecordPtr &element)
{
    // Sub-pages have e-tender pages too; links to them are released like links to pages.
    const int type = getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return;
    const IVYNRecordPtr page = firstPageOfElement(element->id());
    if (page)
        releaseLinkRows(kLinkPageID, page->id(), page->id());
}

void VYNBillElementDelegate::releaseLinksToTenderPages(int tenderId)
{
    IVYNTable *pages = findTable(QStringLiteral("ETenderPage"));
    IVYNTable *summaries = findTable(kSummary);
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

void VYNBillElementDelegate::releaseLinksToExpandColumn(int columnId)
{
    releaseLinkRows(kExpandColumnID, columnId, -1);
}

void VYNBillElementDelegate::transferPageLinks(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement)
{
    const IVYNRecordPtr fromPage = pageOfElement(fromElement);
    IVYNTable *summaries = findTable(kSummary);
    if (!fromPage || !summaries)
        return;
    const IVYNRecordPtr toPage = pageOfElement(toElement);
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

IVYNRecordList VYNBillElementDelegate::summaryLinkRows(const IVYNRecordPtr &row)
{
    IVYNTable *summaries = findTable(kSummary);
    if (!row || !summaries)
        return IVYNRecordList();
    const IVYNRecordPtr master = row->isNull(kMasterItemID) ? row : summaries->findByID(integer(row, kMasterItemID));
    if (!master)
        return IVYNRecordList();
    IVYNRecordList links{master};
    links.append(summaries->createRecordList(VYNSqlCondition(kMasterItemID, master->id()), true));
    return links;
}

QString VYNBillElementDelegate::summaryItemAmountText(const IVYNFieldPtr &field,
                                                     const IVYNBillElementDelegate::VYNColumnsByBill &columnsByBill)
{
    const IVYNRecordPtr row = field ? field->record() : IVYNRecordPtr();
    if (!row)
        return QString();
    if (!row->isNull(kAmount))
        return formatFloatValue(floatformating::ffAmount, row->asDouble(kAmount), IVYNRecordPtr(), true, false);
    double total = 0;
    bool linked = false;
    const IVYNRecordList links = summaryLinkRows(row);
    for (const IVYNRecordPtr &link : links) {
        const IVYNRecordPtr page = link->isNull(kLinkPageID) ? IVYNRecordPtr() : eTenderPage(integer(link, kLinkPageID));
        if (!page || !hasEntityTypeOnPage(page, etenderpageentifyschema::etCarriedForward))
            continue;
        const QMap<VYNExpandColumnKey, double> amounts = getPageColumnAmounts(page, columnsByBill);
        const bool oneColumn = !link->isNull(kExpandColumnID);
        for (auto it = amounts.constBegin(); it != amounts.constEnd(); ++it) {
            if (!oneColumn || (it.key().column && it.key().column->id() == integer(link, kExpandColumnID)))
                total += it.value();
        }
        linked = true;
    }
    return linked ? formatFloatValue(floatformating::ffAmount, total, IVYNRecordPtr(), true, true) : QString();
}

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::summaryItemColumnAmounts(
    const IVYNRecordPtr &row, const IVYNBillElementDelegate::VYNColumnsByBill &columnsByBill)
{
    QMap<VYNExpandColumnKey, double> result;
    if (!row)
        return result;
    const IVYNRecordPtr page = row->isNull(kLinkPageID) ? IVYNRecordPtr() : eTenderPage(integer(row, kLinkPageID));
    if (page) {
        if (hasEntityTypeOnPage(page, etenderpageentifyschema::etCarriedForward)) {
            beginBatchMemo();
            result = getPageColumnAmounts(page, columnsByBill);
            endBatchMemo();
        }
        return result;
    }
    if (!row->isNull(kAmount) || !row->isNull(kPerUnit)) {
        const IVYNRecordPtr ownPage = pageOfElement(getBillElementById(integer(row, kBillElementID)));
        const bool perUnit = ownPage && pageType(ownPage) == etenderpage::ptColumnTownHouse;
        result.insert(VYNExpandColumnKey(0, IVYNRecordPtr()), row->asDouble(perUnit ? kPerUnit : kAmount));
        return result;
    }
    addColumnAmounts(result, summaryColumnValues(row));
    return result;
}

bool VYNBillElementDelegate::isCircularPageLink(int elementId, int pageId)
{
    const IVYNRecordPtr firstPage = firstPageOfElement(elementId);
    if (!firstPage)
        return false;
    // A summary row linked to its own element's first page feeds itself.
    if (firstPage->id() == pageId)
        return true;
    return runPageLinkCheck(elementId, pageId, nullptr);
}

bool VYNBillElementDelegate::runPageLinkCheck(int elementId, int pageId, QList<QPair<int, int>> *cycle)
{
    IVYNBillItemDelegate *items = billItemsOf(*this);
    VYNPDFPageData *pageData = items ? items->pdfPageData() : nullptr;
    std::unique_ptr<VYNPDFPageData> ownData;
    if (!pageData) {
        // Without the bill item delegate's page data the graph is read from the tables.
        ownData.reset(new VYNPDFPageData(model()));
        pageData = ownData.get();
    }
    VYNPageLinkChecker checker(model(), pageData);
    if (!checker.check(elementId, pageId))
        return false;
    if (cycle)
        *cycle = checker.cycle();
    return true;
}

bool VYNBillElementDelegate::isPageLinked(int pageId)
{
    IVYNTable *summaries = findTable(kSummary);
    return summaries && summaries->findByCondition(VYNSqlCondition(kLinkPageID, pageId));
}

bool VYNBillElementDelegate::checkCircularLink(int billElementId, int pageId, QList<QPair<int, int>> &cycle)
{
    const IVYNRecordPtr firstPage = firstPageOfElement(billElementId);
    if (!firstPage)
        return false;
    if (firstPage->id() == pageId) {
        cycle = {qMakePair(billElementId, billElementId)};
        return true;
    }
    return runPageLinkCheck(billElementId, pageId, &cycle);
}

bool VYNBillElementDelegate::isCircularLink(int billElementId, int pageId)
{
    return isCircularPageLink(billElementId, pageId);
}

IVYNRecordPtr VYNBillElementDelegate::getLinkedPageOfSummary(int summaryRowId)
{
    const IVYNRecordPtr row = billItemSummary(summaryRowId);
    if (!row || row->isNull(kLinkPageID))
        return IVYNRecordPtr();
    return eTenderPage(integer(row, kLinkPageID));
}

bool VYNBillElementDelegate::hasLinkedPage(int summaryRowId)
{
    return getLinkedPageOfSummary(summaryRowId) != nullptr;
}
