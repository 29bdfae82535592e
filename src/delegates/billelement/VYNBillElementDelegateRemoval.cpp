// Removing bill elements with everything below them, and promoting the
// sub-pages of a page.
#include "VYNBillElementDelegate.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "billelement.h"

#include <algorithm>

namespace {

const QString kBillElement = QStringLiteral("BillElement");
const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

QSet<int> *VYNBillElementDelegate::deletingElementIds()
{
    return d->removal.removingIds();
}

void VYNBillElementDelegate::removeBillElements(const IVYNRecordList &records)
{
    d->removal.remove(records);
}

void VYNBillElementDelegate::promoteSubPages(const IVYNRecordPtr &page)
{
    if (getItemType(page) != billelement::bePage)
        return;
    IVYNTable *elements = findTable(kBillElement);
    if (!elements)
        return;
    IVYNRecordList children = elements->createRecordList(kItemPID, page->id(), true);
    if (children.isEmpty())
        return;
    const auto first = std::min_element(children.begin(), children.end(), [](const IVYNRecordPtr &a, const IVYNRecordPtr &b) {
        return a->recno() < b->recno();
    });
    const IVYNRecordPtr promoted = *first;
    children.erase(first);
    promoted->setAsInteger(kItemPID, getElementIdOf(page));
    for (const IVYNRecordPtr &child : qAsConst(children))
        child->setAsInteger(kItemPID, promoted->id());
    elements->move(promoted->recno(), page->recno());
    transferPageLinks(page, promoted);
}
