// Removing bill elements with everything below them, and promoting the
// sub-pages of a page.
#include "VYNBillElementDelegate.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRefBillItemDelegate.h"
#include "IVYNTable.h"
#include "billelement.h"
#include "vynappswitch.h"

#include <algorithm>

namespace {

const QString kBillElement = QStringLiteral("BillElement");
const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

QSet<int> *VYNBillElementDelegate::deletingElementIds()
{
    return m_removingElementIds;
}

void VYNBillElementDelegate::collectRemovedIds(const IVYNRecordPtr &record)
{
    if (!record || m_removingElementIds->contains(record->id()))
        return;
    m_removingElementIds->insert(record->id());
    const IVYNRecordList children = childrenOf(record);
    for (const IVYNRecordPtr &child : children)
        collectRemovedIds(child);
}

void VYNBillElementDelegate::removeBillElements(const IVYNRecordList &records)
{
    // The switch is put back as it was, also when a caller had already set it.
    const vynappswitch::Scope deleting(vynappswitch::DeleteBillItemRecord, true);
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    IVYNRefBillItemDelegate *references = registry ? registry->refBillItemDelegate() : nullptr;
    IVYNPricingItemDelegate *pricing = registry ? registry->pricingItemDelegate() : nullptr;
    if (references)
        references->beginIntercept();
    if (pricing)
        pricing->beginBatchDelete();

    m_removingElementIds->clear();
    for (const IVYNRecordPtr &record : records)
        collectRemovedIds(record);
    // No summary row keeps a link to the page of a removed page or sub-page.
    for (int id : qAsConst(*m_removingElementIds)) {
        const IVYNRecordPtr element = getBillElementById(id);
        const int type = getItemType(element);
        if (type == billelement::bePage || type == billelement::beSubPage)
            releaseLinksToElementPage(element);
    }
    IVYNTable *elements = table(kBillElement);
    for (const IVYNRecordPtr &record : records) {
        if (record && elements)
            elements->deleteRecord(record->id());
    }
    m_removingElementIds->clear();

    if (pricing)
        pricing->endBatchDelete();
    if (references)
        references->endIntercept();
}

void VYNBillElementDelegate::promoteSubPages(const IVYNRecordPtr &page)
{
    if (getItemType(page) != billelement::bePage)
        return;
    IVYNTable *elements = table(kBillElement);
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
