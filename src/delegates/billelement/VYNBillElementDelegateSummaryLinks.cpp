// Summary rows and their links to e-tender pages: the amount of an element, the
// release and transfer of links, and the circular-link test.
#include "VYNBillElementDelegate.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "billelement.h"
#include "billitem.h"
#include "etenderpage.h"
#include "etenderpageentifyschema.h"
#include "projectdbconsts.h"
#include "vynbillelementutils.h"

using namespace vynbillelementutils;

namespace {

const QString kSummary = QStringLiteral("BillItemSummary");
const QString kLinkPageID = QStringLiteral("LinkPageID");
const QString kExpandColumnID = QStringLiteral("ExpandColumnID");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");
const QString kAmount = QStringLiteral("Amount");
const QString kPerUnit = QStringLiteral("PerUnit");

double sumTopBillElementAmounts(IVYNBillElementDelegate &elements)
{
    double sum = 0;
    const IVYNRecordList bills = elements.getTopBills();
    for (const IVYNRecordPtr &bill : bills) {
        if (const IVYNRecordPtr head = elements.getHeadBillItem(bill))
            sum += head->asVariant(kAmount).toDouble();
    }
    return sum;
}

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

QVariant VYNBillElementDelegate::billElementAmount(int elementId)
{
    const IVYNRecordPtr element = getBillElementById(elementId);
    if (!element)
        return QVariant(0.0);
    const int type = getItemType(element);
    if (type == billelement::beRoot)
        return QVariant(sumTopBillElementAmounts(*this));
    if (type >= billelement::beBill && type <= billelement::beSubPage) {
        const IVYNRecordPtr head = getHeadBillItem(element);
        return QVariant(head ? head->asVariant(kAmount).toDouble() : 0.0);
    }
    return QVariant(0.0);
}

void VYNBillElementDelegate::releaseLinksToElementPage(const IVYNRecordPtr &element)
{
    d->links.releaseLinksToElementPage(element);
}

void VYNBillElementDelegate::releaseLinksToTenderPages(int tenderId)
{
    d->links.releaseLinksToTenderPages(tenderId);
}

void VYNBillElementDelegate::releaseLinksToExpandColumn(int columnId)
{
    d->links.releaseLinksToExpandColumn(columnId);
}

void VYNBillElementDelegate::transferPageLinks(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement)
{
    d->links.transferPageLinks(fromElement, toElement);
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
    const IVYNRecordList links = d->links.summaryLinkRows(row);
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
    VYNPageAmounts::addColumnAmounts(result, d->amounts.summaryColumnValues(row));
    return result;
}

bool VYNBillElementDelegate::isCircularPageLink(int elementId, int pageId)
{
    return d->links.isCircularPageLink(elementId, pageId);
}

bool VYNBillElementDelegate::isPageLinked(int pageId)
{
    IVYNTable *summaries = findTable(kSummary);
    return summaries && summaries->findByCondition(VYNSqlCondition(kLinkPageID, pageId));
}

bool VYNBillElementDelegate::checkCircularLink(int billElementId, int pageId, QList<QPair<int, int>> &cycle)
{
    return d->links.checkCircularLink(billElementId, pageId, cycle);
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
