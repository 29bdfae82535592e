// Moving bill elements and splitting bills.
#include "VYNBillElementDelegate.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNBillElementMover.h"
#include "VYNOwnTransaction.h"
#include "billelement.h"
#include "vynbillelementutils.h"

#include "VYNLog.h"

using namespace vynbillelementutils;

bool VYNBillElementDelegate::moveBillElement(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after)
{
    VYNOwnTransaction transaction(model());
    VYNBillElementMover mover(this, billItemsOf(*this));
    if (!mover.move(moved, anchor, after))
        return false;
    return transaction.commit();
}

bool VYNBillElementDelegate::hasRecordsAfter(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr bill = getAncestorOfType(record, billelement::beBill);
    if (!bill)
        return false;
    const auto hasChildAfter = [this](const IVYNRecordPtr &parent, const IVYNRecordPtr &child) {
        const IVYNRecordList children = d->tree.childrenOf(parent);
        const int index = children.indexOf(child);
        return index >= 0 && index + 1 < children.size();
    };
    if (getItemKind(bill) == billelement::bkPreliminaries)
        return hasChildAfter(bill, record);
    const IVYNRecordPtr element = getAncestorOfType(record, billelement::beElement);
    if (!element)
        return false;
    return hasChildAfter(element, record) || hasChildAfter(bill, element);
}

int VYNBillElementDelegate::nextSiblingRecno(const IVYNRecordPtr &record)
{
    if (!record || record->isNull(QStringLiteral("ItemPID")))
        return -1;
    const IVYNRecordPtr parent = getBillElementById(record->asInteger(QStringLiteral("ItemPID"), true));
    const IVYNRecordList siblings = d->tree.childrenOf(parent);
    const int index = siblings.indexOf(record);
    return index >= 0 && index + 1 < siblings.size() ? siblings.at(index + 1)->recno() : -1;
}

bool VYNBillElementDelegate::moveFollowingSiblings(const IVYNRecordPtr &record, const IVYNRecordPtr &anchor)
{
    if (!record || record->isNull(QStringLiteral("ItemPID")))
        return true;
    const IVYNRecordPtr parent = getBillElementById(record->asInteger(QStringLiteral("ItemPID"), true));
    if (!parent)
        return true;
    const IVYNRecordList siblings = d->tree.childrenOf(parent);
    IVYNRecordPtr current = anchor;
    bool after = false;
    bool moved = true;
    for (const IVYNRecordPtr &sibling : siblings) {
        if (after) {
            moved = moveBillElement(sibling, current, true) && moved;
            current = sibling;
        }
        if (sibling == record)
            after = true;
    }
    return moved;
}

bool VYNBillElementDelegate::splitBillAfter(const IVYNRecordPtr &record, IVYNRecordPtr &newBill,
                                            IVYNRecordPtr &newElement)
{
    if (!hasRecordsAfter(record))
        return false;
    const IVYNRecordPtr bill = getAncestorOfType(record, billelement::beBill);
    const IVYNRecordPtr root = getAncestorOfType(record, billelement::beRoot);
    if (!bill || !root)
        return false;
    VYNOwnTransaction transaction(model());
    const auto copyFields = [](const IVYNRecordPtr &from, const IVYNRecordPtr &to) {
        for (const char *field : {"Description", "ItemFrom", "ProjectID"})
            to->setAsVariant(QString::fromLatin1(field), from->asVariant(QString::fromLatin1(field)));
    };
    newBill = insertBillElement(getItemKind(bill), getItemType(bill), root->id(), nextSiblingRecno(bill));
    // Nothing moves against a bill that could not be made.
    if (!newBill)
        return false;
    copyFields(bill, newBill);
    IVYNRecordPtr container = newBill;
    IVYNRecordPtr element;
    if (getItemKind(bill) != billelement::bkPreliminaries) {
        element = getAncestorOfType(record, billelement::beElement);
        if (element) {
            newElement = insertBillElement(getItemKind(element), getItemType(element), newBill->id(), -1);
            if (newElement) {
                copyFields(element, newElement);
                container = newElement;
            }
        }
    }
    // The new bill needs the old one's columns: a split that cannot copy them is no split.
    const IVYNRecordList columns = getAllExpandColumns(bill, true);
    if (!columns.isEmpty() && !d->columns.copyExpandColumns(bill, columns, newBill, true)) {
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
