#include "VYNBillElementRemoval.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRefBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillElementDelegate.h"
#include "VYNBillElementTree.h"
#include "billelement.h"
#include "vynappswitch.h"

VYNBillElementRemoval::VYNBillElementRemoval(VYNBillElementDelegate &elements)
    : m_elements(elements)
{
}

QSet<int> *VYNBillElementRemoval::removingIds()
{
    return &m_removingIds;
}

void VYNBillElementRemoval::collectRemovedIds(const IVYNRecordPtr &record)
{
    if (!record || m_removingIds.contains(record->id()))
        return;
    m_removingIds.insert(record->id());
    const IVYNRecordList children = VYNBillElementTree::childrenOf(record);
    for (const IVYNRecordPtr &child : children)
        collectRemovedIds(child);
}

void VYNBillElementRemoval::remove(const IVYNRecordList &records)
{
    // The switch is put back as it was, also when a caller had already set it.
    const vynappswitch::Scope deleting(vynappswitch::DeleteBillItemRecord, true);
    IVYNProjectDelegates *registry = m_elements.projectDelegatesInterface();
    IVYNRefBillItemDelegate *references = registry ? registry->refBillItemDelegate() : nullptr;
    IVYNPricingItemDelegate *pricing = registry ? registry->pricingItemDelegate() : nullptr;
    if (references)
        references->beginIntercept();
    if (pricing)
        pricing->beginBatchDelete();

    m_removingIds.clear();
    for (const IVYNRecordPtr &record : records)
        collectRemovedIds(record);
    // No summary row keeps a link to the page of a removed page or sub-page.
    for (int id : qAsConst(m_removingIds)) {
        const IVYNRecordPtr element = m_elements.getBillElementById(id);
        const int type = m_elements.getItemType(element);
        if (type == billelement::bePage || type == billelement::beSubPage)
            m_elements.releaseLinksToElementPage(element);
    }
    IVYNTable *elements = m_elements.findTable(QStringLiteral("BillElement"));
    for (const IVYNRecordPtr &record : records) {
        if (record && elements)
            elements->deleteRecord(record->id());
    }
    m_removingIds.clear();

    if (pricing)
        pricing->endBatchDelete();
    if (references)
        references->endIntercept();
}
