// Subtotal rows (item type 10) under headings: whether the project uses them, and where they sit.
#include "VYNBillItemDelegate.h"

#include "VYNBillItemDelegatePrivate.h"
#include "billitem.h"

bool VYNBillItemDelegate::subtotalsEnabled()
{
    const IVYNRecordPtr info = projectInfoRecord();
    return info && info->hasField(QStringLiteral("Flags")) && (info->asInteger(QStringLiteral("Flags"), true) & 1);
}

bool VYNBillItemDelegate::isHeadingUnderElement(const IVYNRecordPtr &record)
{
    return itemType(record, false) == billitem::biHeading && isElementItemType(itemType(parentItem(record), false));
}

IVYNRecordPtr VYNBillItemDelegate::subtotalRowOf(const IVYNRecordPtr &record)
{
    const IVYNRecordList children = childItems(record);
    for (const IVYNRecordPtr &child : children) {
        if (child->asInteger(QStringLiteral("ItemType"), true) == billitem::biSubtotal)
            return child;
    }
    return IVYNRecordPtr();
}

bool VYNBillItemDelegate::createSubtotalsForIds(const QList<int> &)
{
    d->notBuiltYet("createSubtotalsForIds");
    return false;
}

bool VYNBillItemDelegate::createSubtotalsFor(const IVYNRecordList &)
{
    d->notBuiltYet("createSubtotalsFor");
    return false;
}

bool VYNBillItemDelegate::createAllSubtotals()
{
    d->notBuiltYet("createAllSubtotals");
    return false;
}

bool VYNBillItemDelegate::removeAllSubtotals()
{
    d->notBuiltYet("removeAllSubtotals");
    return false;
}

IVYNRecordPtr VYNBillItemDelegate::createSubtotalRow(const IVYNRecordPtr &)
{
    d->notBuiltYet("createSubtotalRow");
    return IVYNRecordPtr();
}

void VYNBillItemDelegate::removeSubtotalRows(const IVYNRecordPtr &)
{
    d->notBuiltYet("removeSubtotalRows");
}

void VYNBillItemDelegate::moveSubtotalToEnd(const IVYNRecordPtr &)
{
    d->notBuiltYet("moveSubtotalToEnd");
}
