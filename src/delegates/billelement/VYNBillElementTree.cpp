#include "VYNBillElementTree.h"

#include "VYNBillData.h"
#include "VYNBillElementDelegate.h"
#include "billelement.h"
#include "billitem.h"

VYNBillElementTree::VYNBillElementTree(VYNBillElementDelegate &elements, IVYNSQLiteModel *model)
    : m_elements(elements)
    , m_billData(new VYNBillData(model))
{
}

VYNBillElementTree::~VYNBillElementTree() = default;

VYNBillData *VYNBillElementTree::billData() const
{
    return m_billData.get();
}

IVYNRecordPtr VYNBillElementTree::billOf(const IVYNRecordPtr &record) const
{
    return m_billData->getBillRecord(record);
}

int VYNBillElementTree::headItemTypeOf(const IVYNRecordPtr &element) const
{
    switch (m_elements.getItemType(element)) {
    case billelement::beBill:
        return billitem::biBillHead;
    case billelement::beElement:
        return billitem::biElementHead;
    case billelement::bePage:
    case billelement::beSubPage:
        return billitem::biPageHead;
    default:
        return -1;
    }
}

IVYNRecordList VYNBillElementTree::childrenOf(const IVYNRecordPtr &record)
{
    return record ? record->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementTree::previousSibling(const IVYNRecordPtr &element) const
{
    const int type = m_elements.getItemType(element);
    if (type == -1 || type == billelement::beRoot || element->isNull(QStringLiteral("ItemPID")))
        return IVYNRecordPtr();
    const IVYNRecordPtr parent = m_elements.getBillElementById(element->asInteger(QStringLiteral("ItemPID"), true));
    const IVYNRecordList siblings = childrenOf(parent);
    const int index = siblings.indexOf(element);
    return index > 0 ? siblings.at(index - 1) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementTree::lastPageElementOfBill(const IVYNRecordPtr &bill) const
{
    const IVYNRecordList children = childrenOf(bill);
    if (children.isEmpty())
        return IVYNRecordPtr();
    if (m_elements.getItemKind(bill) == billelement::bkPreliminaries)
        return children.last();
    IVYNRecordPtr last;
    for (const IVYNRecordPtr &child : children) {
        const IVYNRecordList grandChildren = childrenOf(child);
        if (!grandChildren.isEmpty())
            last = grandChildren.last();
    }
    return last;
}
