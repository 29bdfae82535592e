// Pages and page elements: the page and element before a page, the bill of a
// page, and separating a page from its page element.
#include "VYNBillElementDelegate.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "billelement.h"
#include "vynbillelementutils.h"

#include "VYNLog.h"

using namespace vynbillelementutils;

namespace {

const QString kBillElement = QStringLiteral("BillElement");
const QString kETenderID = QStringLiteral("ETenderID");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");
const QString kPageState = QStringLiteral("PageState");

// The entry of the list right before the record's; the last entry when the record is not in it.
IVYNRecordPtr elementBeforeInList(const IVYNRecordPtr &record, const IVYNRecordList &list)
{
    IVYNRecordPtr before;
    for (const IVYNRecordPtr &entry : list) {
        if (record && entry->id() == record->id())
            return before;
        before = entry;
    }
    return before;
}

} // namespace

IVYNRecordPtr VYNBillElementDelegate::getBillOfPage(int pageId)
{
    const IVYNRecordPtr page = eTenderPage(pageId);
    const IVYNRecordPtr element = page ? getBillElementById(integer(page, kBillElementID)) : IVYNRecordPtr();
    return getAncestorOfType(element, billelement::beBill);
}

IVYNRecordPtr VYNBillElementDelegate::getPageByElementDescription(const QString &text)
{
    IVYNTable *elements = findTable(kBillElement);
    if (!elements)
        return IVYNRecordPtr();
    const IVYNRecordList rows = elements->createRecordList(
        VYNSqlCondition(kItemType, billelement::bePage) & VYNSqlCondition(QStringLiteral("Description"), text), true);
    if (rows.isEmpty() || getItemType(rows.first()) != billelement::bePage)
        return IVYNRecordPtr();
    return d->pageLookup.firstPageOfElement(rows.first()->id());
}

int VYNBillElementDelegate::getAddendumNoOfElement(int billElementId)
{
    const IVYNRecordPtr page = d->pageLookup.firstPageOfElement(billElementId);
    if (!page)
        return -1;
    return integer(eTender(integer(page, kETenderID)), QStringLiteral("AddendumNo"));
}

IVYNRecordPtr VYNBillElementDelegate::getPreviousPage(const IVYNRecordPtr &page)
{
    const IVYNRecordPtr element = d->pageLookup.billElementOfPage(page);
    IVYNRecordPtr before;
    switch (getItemType(element)) {
    case billelement::beSubPage:
        before = d->tree.previousSibling(getBillElementById(element->asInteger(QStringLiteral("ItemPID"), true)));
        break;
    case billelement::bePage:
        before = d->tree.previousSibling(element);
        break;
    default:
        return IVYNRecordPtr();
    }
    return pageOfElement(before);
}

IVYNRecordPtr VYNBillElementDelegate::obtainPage(int tenderId, int pageIndex, int virtualPageIndex)
{
    const IVYNRecordPtr page = findPage(tenderId, pageIndex, virtualPageIndex);
    return page ? page : addPage(tenderId, pageIndex, 0, -1, virtualPageIndex);
}

void VYNBillElementDelegate::bindPageToElement(const IVYNRecordPtr &, const IVYNRecordPtr &, bool)
{
    // The page binder of the quantity copiers places the page among the pages.
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::bindPageToElement is not built yet"));
}

void VYNBillElementDelegate::separatePageElement(const IVYNRecordPtr &page, bool markNew)
{
    if (!page)
        return;
    if (const IVYNRecordPtr element = d->pageLookup.billElementOfPage(page)) {
        promoteSubPages(element);
        if (getItemType(element) == billelement::beSubPage) {
            const IVYNRecordPtr parentPage = getBillElementById(element->asInteger(QStringLiteral("ItemPID"), true));
            element->setAsInteger(QStringLiteral("ItemPID"), getElementIdOf(element));
            IVYNTable *elements = findTable(kBillElement);
            if (parentPage && elements) {
                const int from = element->recno();
                int to = parentPage->recno() + 1;
                // Taken out first, the row lands behind the parent also when it stood before it.
                if (from < to)
                    --to;
                elements->move(from, to);
            }
        }
    }
    int state = integer(page, kPageState);
    if (markNew) {
        if (state == 0 || state == 1)
            state = 2;
        else if (state == 3)
            state = 4;
    } else {
        state = convertPageState(state, false, true);
    }
    page->setAsInteger(kPageState, state);
}

QList<int> VYNBillElementDelegate::getBillElementIDsOfPage(const IVYNRecordPtr &page)
{
    const IVYNRecordPtr element = d->pageLookup.billElementOfPage(page);
    const IVYNRecordPtr bill = getAncestorOfType(element, billelement::beBill);
    if (!bill)
        return QList<int>();
    QList<int> ids{bill->id()};
    const IVYNRecordList descendants = getDescendantsById(bill->id());
    for (const IVYNRecordPtr &descendant : descendants) {
        if (getItemType(descendant) != billelement::beSubPage)
            ids.append(descendant->id());
    }
    return ids;
}

IVYNRecordPtr VYNBillElementDelegate::getPreviousPageElement(const IVYNRecordPtr &element)
{
    const IVYNRecordPtr bill = d->tree.billOf(element);
    if (!bill)
        return IVYNRecordPtr();
    IVYNRecordPtr result;
    if (getItemKind(bill) == billelement::bkPreliminaries) {
        result = elementBeforeInList(element, d->tree.childrenOf(bill));
    } else if (const IVYNRecordPtr holder = getAncestorOfType(element, billelement::beElement)) {
        result = elementBeforeInList(element, d->tree.childrenOf(holder));
        if (!result) {
            const IVYNRecordList siblings = d->tree.childrenOf(bill);
            for (const IVYNRecordPtr &sibling : siblings) {
                if (sibling->id() == holder->id())
                    break;
                const IVYNRecordList pages = d->tree.childrenOf(sibling);
                if (!pages.isEmpty())
                    result = pages.last();
            }
        }
    }
    if (!result) {
        const IVYNRecordPtr root = getAncestorOfType(element, billelement::beRoot);
        const IVYNRecordList bills = d->tree.childrenOf(root);
        for (const IVYNRecordPtr &other : bills) {
            if (other->id() == bill->id())
                break;
            if (const IVYNRecordPtr last = d->tree.lastPageElementOfBill(other))
                result = last;
        }
    }
    return result;
}
