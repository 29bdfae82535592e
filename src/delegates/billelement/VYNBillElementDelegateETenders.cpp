// E-tender documents and their pages, tender names and addendum numbers, and
// the switch of the page look-up caches.
#include "VYNBillElementDelegate.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "billelement.h"
#include "etenderpage.h"
#include "vynbillelementutils.h"

#include <QRegularExpression>

#include <algorithm>

using namespace vynbillelementutils;

namespace {

const QString kETender = QStringLiteral("ETender");
const QString kETenderPage = QStringLiteral("ETenderPage");
const QString kBillElement = QStringLiteral("BillElement");
const QString kETenderID = QStringLiteral("ETenderID");
const QString kPageIndex = QStringLiteral("PageIndex");
const QString kVirtualPageIndex = QStringLiteral("VirtualPageIndex");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");
const QString kPageType = QStringLiteral("PageType");
const QString kPageState = QStringLiteral("PageState");

void sortByVirtualIndex(IVYNRecordList &pages, bool ascending)
{
    std::stable_sort(pages.begin(), pages.end(), [ascending](const IVYNRecordPtr &a, const IVYNRecordPtr &b) {
        const int va = a->asInteger(kVirtualPageIndex, true);
        const int vb = b->asInteger(kVirtualPageIndex, true);
        return ascending ? va < vb : va > vb;
    });
}

} // namespace

int VYNBillElementDelegate::eTenderLanguages(int tenderId)
{
    return integer(eTender(tenderId), QStringLiteral("Languages"));
}

void VYNBillElementDelegate::setETenderLanguages(int tenderId, int languages)
{
    if (const IVYNRecordPtr tender = eTender(tenderId))
        tender->setAsInteger(QStringLiteral("Languages"), languages);
}

IVYNRecordPtr VYNBillElementDelegate::addETender(const QString &description, const QString &fileName,
                                                 const QString &md5, int pageCount, int languages, int itemType,
                                                 int addendumNo)
{
    VYNRecordListItem item(kETender);
    item.setAsString(QStringLiteral("Description"), description);
    item.setAsString(QStringLiteral("FileName"), fileName);
    item.setAsString(QStringLiteral("MD5"), md5);
    item.setAsInteger(QStringLiteral("PageCount"), pageCount);
    item.setAsInteger(QStringLiteral("Languages"), languages);
    item.setAsInteger(kItemType, itemType);
    item.setAsInteger(QStringLiteral("AddendumNo"), addendumNo);
    const IVYNRecordPtr tender = appendRecordItem(item);
    return isStored(tender) ? tender : IVYNRecordPtr();
}

bool VYNBillElementDelegate::removeETender(int tenderId)
{
    releaseLinksToTenderPages(tenderId);
    IVYNTable *tenders = findTable(kETender);
    return tenders && tenders->deleteRecord(tenderId);
}

IVYNRecordList VYNBillElementDelegate::eTendersOfType(int itemType)
{
    IVYNTable *tenders = findTable(kETender);
    return tenders ? tenders->createRecordList(VYNSqlCondition(kItemType, itemType), true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::eTender(int tenderId)
{
    IVYNTable *tenders = findTable(kETender);
    return tenders ? tenders->findByID(tenderId) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::addPage(int tenderId, int pageIndex, int pageType, int billElementId,
                                              int virtualPageIndex)
{
    IVYNTable *pages = findTable(kETenderPage);
    if (!pages)
        return IVYNRecordPtr();
    const IVYNRecordPtr page = pages->newRecord();
    page->setAsInteger(kETenderID, tenderId);
    page->setAsInteger(kPageIndex, pageIndex);
    page->setAsInteger(kVirtualPageIndex, virtualPageIndex);
    if (billElementId != -1)
        page->setAsInteger(kBillElementID, billElementId);
    setPageType(page, pageType, false);
    if (!insertInModelThread(pages, -1, page, false) || !isStored(page))
        return IVYNRecordPtr();
    // A cached miss of these keys would make the next look-up create the page again.
    d->pageLookup.pageAdded(page, tenderId, pageIndex, virtualPageIndex);
    return page;
}

IVYNRecordPtr VYNBillElementDelegate::eTenderPage(int pageId)
{
    IVYNTable *pages = findTable(kETenderPage);
    return pageId >= 0 && pages ? pages->findByID(pageId) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::findPage(int tenderId, int pageIndex, int virtualPageIndex)
{
    return d->pageLookup.findPage(tenderId, pageIndex, virtualPageIndex);
}

IVYNRecordList VYNBillElementDelegate::realPages(int tenderId)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *pages = findTable(kETenderPage);
    if (!tender || !pages)
        return IVYNRecordList();
    return pages->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kVirtualPageIndex, -1),
                                   true);
}

IVYNRecordList VYNBillElementDelegate::pagesOfPageIndex(int tenderId, int pageIndex, bool sort)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *pages = findTable(kETenderPage);
    if (!tender || !pages)
        return IVYNRecordList();
    IVYNRecordList result =
        pages->createRecordList(VYNSqlCondition(kETenderID, tender->id()) & VYNSqlCondition(kPageIndex, pageIndex), true);
    if (sort)
        sortByVirtualIndex(result, true);
    return result;
}

IVYNRecordList VYNBillElementDelegate::virtualPages(int tenderId, int pageIndex, bool ascending)
{
    const IVYNRecordPtr tender = eTender(tenderId);
    IVYNTable *pages = findTable(kETenderPage);
    if (!tender || !pages)
        return IVYNRecordList();
    IVYNRecordList result = pages->createRecordList(VYNSqlCondition(kETenderID, tender->id())
                                                        & VYNSqlCondition(kPageIndex, pageIndex)
                                                        & !VYNSqlCondition(kVirtualPageIndex, -1),
                                                    true);
    sortByVirtualIndex(result, ascending);
    return result;
}

IVYNRecordPtr VYNBillElementDelegate::realPage(const IVYNRecordPtr &page)
{
    return page ? findPage(integer(page, kETenderID), integer(page, kPageIndex), -1) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::addVirtualPage(int newBillElementId, int virtualPageIndex,
                                                     int sourceBillElementId, const QString &pageNumber)
{
    const IVYNRecordPtr source = d->pageLookup.firstPageOfElement(sourceBillElementId);
    IVYNTable *pages = findTable(kETenderPage);
    if (!source || !pages)
        return IVYNRecordPtr();
    const IVYNRecordPtr page = pages->newRecord();
    page->setAsInteger(kETenderID, integer(source, kETenderID));
    page->setAsInteger(kPageIndex, integer(source, kPageIndex));
    page->setAsInteger(kBillElementID, newBillElementId);
    page->setAsInteger(kPageType, integer(source, kPageType));
    page->setAsInteger(QStringLiteral("PageDetailType"), integer(source, QStringLiteral("PageDetailType")));
    page->setAsBool(QStringLiteral("IsActualPageType"), source->asBool(QStringLiteral("IsActualPageType")));
    page->setAsString(QStringLiteral("PageNo"), pageNumber);
    page->setAsInteger(kVirtualPageIndex, virtualPageIndex);
    if (!insertInModelThread(pages, -1, page, false) || !isStored(page))
        return IVYNRecordPtr();
    d->pageLookup.pageAdded(page, integer(page, kETenderID), integer(page, kPageIndex), virtualPageIndex);
    return page;
}

IVYNRecordPtr VYNBillElementDelegate::realPageElement(const IVYNRecordPtr &element)
{
    const IVYNRecordPtr page = element ? d->pageLookup.firstPageOfElement(element->id()) : IVYNRecordPtr();
    const IVYNRecordPtr real = realPage(page);
    return real ? real->masterRecord(kBillElementID) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::pageOfElement(const IVYNRecordPtr &element)
{
    const int type = getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return IVYNRecordPtr();
    return d->pageLookup.firstPageOfElement(element->id());
}

IVYNRecordPtr VYNBillElementDelegate::createPageElement(int parentId, int kind, int position)
{
    if (parentId != -1)
        return insertBillElement(kind, billelement::bePage, parentId, position);
    const IVYNRecordPtr bill = insertBillElement(kind, billelement::beBill, -1, -1);
    if (!bill)
        return IVYNRecordPtr();
    const IVYNRecordPtr element = insertBillElement(kind, billelement::beElement, bill->id(), -1);
    if (!element)
        return IVYNRecordPtr();
    return insertBillElement(kind, billelement::bePage, element->id(), -1);
}

IVYNRecordPtr VYNBillElementDelegate::insertPageElement(int parentId, int position)
{
    return insertBillElement(billelement::bkPreliminaries, billelement::bePage, parentId, position);
}

IVYNRecordPtr VYNBillElementDelegate::insertElementAfter(const IVYNRecordPtr &reference, const QString &description)
{
    if (!reference)
        return IVYNRecordPtr();
    const IVYNRecordPtr element =
        insertBillElement(integer(reference, QStringLiteral("ItemKind")), integer(reference, kItemType),
                          reference->isNull(QStringLiteral("ItemPID")) ? -1 : integer(reference, QStringLiteral("ItemPID")),
                          reference->recno() + 1);
    if (element) {
        element->setAsString(QStringLiteral("Description"), description);
        element->setAsVariant(QStringLiteral("ItemFrom"), reference->asVariant(QStringLiteral("ItemFrom")));
    }
    return element;
}

int VYNBillElementDelegate::pageType(const IVYNRecordPtr &page)
{
    return integer(page, kPageType);
}

int VYNBillElementDelegate::pageTypeOfPage(int pageId)
{
    return pageType(eTenderPage(pageId));
}

int VYNBillElementDelegate::pageDetailType(const IVYNRecordPtr &page)
{
    return integer(page, QStringLiteral("PageDetailType"));
}

QString VYNBillElementDelegate::pageTypeName(int pageType)
{
    if (pageType == etenderpage::ptBill)
        return tr("清单页");
    if (pageType == etenderpage::ptSummary || pageType == etenderpage::ptColumnTownHouse)
        return tr("汇总页");
    return QString();
}

bool VYNBillElementDelegate::hasLinkedPages()
{
    IVYNTable *elements = findTable(kBillElement);
    IVYNTable *tenders = findTable(kETender);
    IVYNTable *pages = findTable(kETenderPage);
    if (!elements || !tenders || !pages)
        return false;
    const IVYNRecordList all = pages->createRecordList(VYNSqlCondition(), true);
    return std::any_of(all.begin(), all.end(), [&](const IVYNRecordPtr &page) {
        return tenders->findByID(integer(page, kETenderID)) && elements->findByID(integer(page, kBillElementID));
    });
}

bool VYNBillElementDelegate::hasAddendumChanges()
{
    IVYNTable *pages = findTable(kETenderPage);
    if (pages && pages->findByCondition(VYNSqlCondition(kPageState, 1)))
        return true;
    IVYNTable *tenders = findTable(kETender);
    return tenders && tenders->findByCondition(!VYNSqlCondition(QStringLiteral("AddendumNo"), 0));
}

bool VYNBillElementDelegate::hasPdfETender()
{
    IVYNTable *tenders = findTable(kETender);
    return tenders && tenders->findByCondition(VYNSqlCondition(kItemType, pdfTenderType));
}

QString VYNBillElementDelegate::getUniqueETenderName(const QString &baseName)
{
    static const QRegularExpression suffix(QStringLiteral("^-([1-9]\\d*)*$"));
    int next = 0;
    const IVYNRecordList tenders = eTendersOfType(pdfTenderType);
    for (const IVYNRecordPtr &tender : tenders) {
        const QString description = tender->asString(QStringLiteral("Description"));
        if (!description.startsWith(baseName))
            continue;
        const QString tail = description.mid(baseName.size());
        if (next == 0 && tail.isEmpty())
            next = 1;
        const QRegularExpressionMatch match = suffix.match(tail);
        if (match.hasMatch()) {
            const int n = match.captured(1).toInt();
            if (n >= next)
                next = n + 1;
        }
    }
    return next == 0 ? baseName : baseName + QStringLiteral("-%1").arg(next);
}

int VYNBillElementDelegate::getMaxAddendumNo()
{
    int highest = 0;
    const IVYNRecordList tenders = eTendersOfType(pdfTenderType);
    for (const IVYNRecordPtr &tender : tenders)
        highest = std::max(highest, integer(tender, QStringLiteral("AddendumNo")));
    return highest;
}

void VYNBillElementDelegate::beginLookupCache()
{
    d->pageLookup.begin();
}

void VYNBillElementDelegate::endLookupCache()
{
    d->pageLookup.end();
}

bool VYNBillElementDelegate::isPageLookupCacheOn() const
{
    return d->pageLookup.isOn();
}
