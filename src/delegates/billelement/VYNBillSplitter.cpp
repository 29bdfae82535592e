#include "VYNBillSplitter.h"

#include "VYNBillElementDelegate.h"
#include "VYNBillElementTree.h"
#include "VYNBillExpandColumns.h"
#include "VYNOwnTransaction.h"
#include "billelement.h"

#include "VYNLog.h"

VYNBillSplitter::VYNBillSplitter(VYNBillElementDelegate &elements, VYNBillExpandColumns &columns)
    : m_elements(elements)
    , m_columns(columns)
{
}

bool VYNBillSplitter::hasRecordsAfter(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr bill = m_elements.getAncestorOfType(record, billelement::beBill);
    if (!bill)
        return false;
    const auto hasChildAfter = [](const IVYNRecordPtr &parent, const IVYNRecordPtr &child) {
        const IVYNRecordList children = VYNBillElementTree::childrenOf(parent);
        const int index = children.indexOf(child);
        return index >= 0 && index + 1 < children.size();
    };
    if (m_elements.getItemKind(bill) == billelement::bkPreliminaries)
        return hasChildAfter(bill, record);
    const IVYNRecordPtr element = m_elements.getAncestorOfType(record, billelement::beElement);
    if (!element)
        return false;
    return hasChildAfter(element, record) || hasChildAfter(bill, element);
}

int VYNBillSplitter::nextSiblingRecno(const IVYNRecordPtr &record)
{
    if (!record || record->isNull(QStringLiteral("ItemPID")))
        return -1;
    const IVYNRecordPtr parent = m_elements.getBillElementById(record->asInteger(QStringLiteral("ItemPID"), true));
    const IVYNRecordList siblings = VYNBillElementTree::childrenOf(parent);
    const int index = siblings.indexOf(record);
    return index >= 0 && index + 1 < siblings.size() ? siblings.at(index + 1)->recno() : -1;
}

bool VYNBillSplitter::moveFollowingSiblings(const IVYNRecordPtr &record, const IVYNRecordPtr &anchor)
{
    if (!record || record->isNull(QStringLiteral("ItemPID")))
        return true;
    const IVYNRecordPtr parent = m_elements.getBillElementById(record->asInteger(QStringLiteral("ItemPID"), true));
    if (!parent)
        return true;
    const IVYNRecordList siblings = VYNBillElementTree::childrenOf(parent);
    IVYNRecordPtr current = anchor;
    bool after = false;
    bool moved = true;
    for (const IVYNRecordPtr &sibling : siblings) {
        if (after) {
            moved = m_elements.moveBillElement(sibling, current, true) && moved;
            current = sibling;
        }
        if (sibling == record)
            after = true;
    }
    return moved;
}

bool VYNBillSplitter::split(const IVYNRecordPtr &record, IVYNRecordPtr &newBill, IVYNRecordPtr &newElement)
{
    if (!hasRecordsAfter(record))
        return false;
    const IVYNRecordPtr bill = m_elements.getAncestorOfType(record, billelement::beBill);
    const IVYNRecordPtr root = m_elements.getAncestorOfType(record, billelement::beRoot);
    if (!bill || !root)
        return false;
    VYNOwnTransaction transaction(m_elements.model());
    const auto copyFields = [](const IVYNRecordPtr &from, const IVYNRecordPtr &to) {
        for (const char *field : {"Description", "ItemFrom", "ProjectID"})
            to->setAsVariant(QString::fromLatin1(field), from->asVariant(QString::fromLatin1(field)));
    };
    newBill = m_elements.insertBillElement(m_elements.getItemKind(bill), m_elements.getItemType(bill), root->id(), nextSiblingRecno(bill));
    // Nothing moves against a bill that could not be made.
    if (!newBill)
        return false;
    copyFields(bill, newBill);
    IVYNRecordPtr container = newBill;
    IVYNRecordPtr element;
    if (m_elements.getItemKind(bill) != billelement::bkPreliminaries) {
        element = m_elements.getAncestorOfType(record, billelement::beElement);
        if (element) {
            newElement = m_elements.insertBillElement(m_elements.getItemKind(element), m_elements.getItemType(element), newBill->id(), -1);
            if (newElement) {
                copyFields(element, newElement);
                container = newElement;
            }
        }
    }
    // The new bill needs the old one's columns: a split that cannot copy them is no split.
    const IVYNRecordList columns = m_elements.getAllExpandColumns(bill, true);
    if (!columns.isEmpty() && !m_columns.copyExpandColumns(bill, columns, newBill, true)) {
        VYN_LOG_ERROR(QStringLiteral("The expand columns of bill %1 could not be copied: the bill is not split")
                          .arg(bill->id()));
        newBill.reset();
        newElement.reset();
        return false;
    }
    bool moved = moveFollowingSiblings(record, container);
    if (element)
        moved = moveFollowingSiblings(element, container) && moved;
    // A split that could not move everything is taken back whole.
    if (!moved || !transaction.commit()) {
        newBill.reset();
        newElement.reset();
        return false;
    }
    return true;
}
