// Split items and the unit that a split group applies.
#include "VYNBillItemDelegate.h"

#include "IVYNTable.h"
#include "VYNSqlCondition.h"
#include "billitem.h"
#include "itemBreakdown.h"
#include "projectinfo.h"

bool VYNBillItemDelegate::isSplitItemType(int itemType)
{
    return itemType == billitem::biSplitItem;
}

bool VYNBillItemDelegate::isSplitItem(const IVYNRecordPtr &record)
{
    return record && record->asInteger(QStringLiteral("ItemType"), true) == billitem::biSplitItem;
}

bool VYNBillItemDelegate::containsSplitItem(const IVYNRecordList &records)
{
    for (const IVYNRecordPtr &record : records) {
        if (isSplitItem(record))
            return true;
    }
    return false;
}

bool VYNBillItemDelegate::hasSplitItemOutsideParent(const IVYNRecordList &records)
{
    for (const IVYNRecordPtr &record : records) {
        if (!isSplitItem(record))
            continue;
        const IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID"));
        bool found = false;
        for (const IVYNRecordPtr &other : records)
            found = found || (parent && other && other->id() == parent->id());
        if (!found)
            return true;
    }
    return false;
}

IVYNRecordList VYNBillItemDelegate::splitItemsIn(const IVYNRecordList &records)
{
    IVYNRecordList result;
    for (const IVYNRecordPtr &record : records) {
        if (isSplitItem(record))
            result.append(record);
    }
    return result;
}

bool VYNBillItemDelegate::isSplittableItemType(const int &itemType)
{
    return itemType == billitem::biHeading || itemType == billitem::biBillItem || itemType == billitem::biBillSubItem;
}

bool VYNBillItemDelegate::isSplittableRateType(const int &rateType)
{
    return rateType == billitem::rtNormal || rateType == billitem::rtRateOnly || rateType == billitem::rtFixedRate
           || rateType == billitem::rtFixedAmount;
}

bool VYNBillItemDelegate::isHeadingWithSplitChild(const IVYNRecordPtr &record)
{
    return itemType(record, false) == billitem::biHeading && containsSplitItem(childItems(record));
}

bool VYNBillItemDelegate::isHeadingWithoutSplitChild(const IVYNRecordPtr &record)
{
    return itemType(record, false) == billitem::biHeading && !containsSplitItem(childItems(record));
}

bool VYNBillItemDelegate::isNoteItemWithSplitChild(const IVYNRecordPtr &record)
{
    return itemType(record, false) == billitem::biNote && containsSplitItem(childItems(record));
}

bool VYNBillItemDelegate::hasOnlySplitChild(const IVYNRecordPtr &record)
{
    if (!isBillItem(record))
        return false;
    const IVYNRecordList children = childItems(record);
    return children.size() == 1 && isSplitItem(children.first());
}

bool VYNBillItemDelegate::canHoldSplitItems(const IVYNRecordPtr &record)
{
    if (!record || !isSplittableItemType(itemType(record, false)) || !isSplittableRateType(rateType(record)))
        return false;
    if (isHeadingWithoutSplitChild(record))
        return true;
    if (isBillItem(record))
        return childItems(record).isEmpty();
    return false;
}

bool VYNBillItemDelegate::canBecomeSplitItem(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr parent = record ? record->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    if (!parent || !isSplittableItemType(itemType(parent, false)) || !isSplittableRateType(rateType(parent)))
        return false;
    if (!childItems(record).isEmpty())
        return false;
    if (isHeadingWithoutSplitChild(parent))
        return true;
    return isBillItem(parent) && childItems(parent).size() == 1;
}

IVYNRecordPtr VYNBillItemDelegate::itemBreakdownOfType2(int billItemId)
{
    IVYNTable *table = findTable(QStringLiteral("ItemBreakdown"));
    if (!table)
        return IVYNRecordPtr();
    return table->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), billItemId)
                                  & VYNSqlCondition(QStringLiteral("ItemType"), itemBreakdown::ibType2));
}

bool VYNBillItemDelegate::isSplitGroupCandidate(const IVYNRecordPtr &record)
{
    if (!record)
        return false;
    const IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID"));
    if (!isHeadingWithSplitChild(parent))
        return false;
    if (childItemKind(record) != 0 || itemType(record, false) != billitem::biBillItem)
        return false;
    const int rate = rateType(record);
    if (projectState() == projectinfo::psPublished && (rate == billitem::rtFixedRate || rate == billitem::rtFixedAmount))
        return false;
    return !containsSplitItem(childItems(record));
}

bool VYNBillItemDelegate::sharesSplitApplyUnit(const IVYNRecordPtr &record)
{
    if (!isSplitGroupCandidate(record))
        return false;
    const IVYNRecordList splits = splitItemsIn(childItems(record->masterRecord(QStringLiteral("ItemPID"))));
    if (splits.isEmpty())
        return false;
    const IVYNRecordPtr total = itemBreakdownOfType2(splits.first()->id());
    if (!total)
        return false;
    return total->asString(QStringLiteral("ApplyUnit")).trimmed().compare(record->asString(QStringLiteral("Unit")).trimmed(),
                                                                         Qt::CaseInsensitive)
           == 0;
}

void VYNBillItemDelegate::applyBreakdownUnit(const IVYNRecordPtr &splitItem, const IVYNRecordPtr &item, bool recalculate)
{
    if (!splitItem || !item)
        return;
    const IVYNRecordPtr total = itemBreakdownOfType2(splitItem->id());
    if (!total)
        return;
    const int rate = rateType(item);
    if (projectType() == projectinfo::ptTenderSubmission && (rate == billitem::rtFixedRate || rate == billitem::rtFixedAmount))
        return;
    if (total->asString(QStringLiteral("ApplyUnit")).compare(item->asString(QStringLiteral("Unit")), Qt::CaseInsensitive) == 0) {
        clearRate(item, -1);
        removePricingItemRelations(item);
    }
    if (recalculate)
        recalcItemRate(item);
}

void VYNBillItemDelegate::applyBreakdownUnitToSiblings(int splitItemId)
{
    const IVYNRecordPtr split = findBillItemById(splitItemId);
    const IVYNRecordPtr parent = split ? split->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    if (!parent)
        return;
    const IVYNRecordList children = childItems(parent);
    for (const IVYNRecordPtr &child : children) {
        if (isSplitGroupCandidate(child))
            applyBreakdownUnit(split, child, true);
    }
}

void VYNBillItemDelegate::applyBreakdownUnitFromSibling(const IVYNRecordPtr &item)
{
    if (!isSplitGroupCandidate(item))
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return;
    const IVYNRecordList splits = splitItemsIn(childItems(parent));
    if (!splits.isEmpty())
        applyBreakdownUnit(splits.first(), item, true);
}

void VYNBillItemDelegate::onSplitParentTypeChanged(const IVYNRecordPtr &record, int *oldItemType, int *newItemType)
{
    if (!record || !oldItemType || !newItemType)
        return;
    const IVYNRecordList splits = splitItemsIn(childItems(record));
    if (splits.size() != 1)
        return;
    if (!(*oldItemType == billitem::biNote || (*oldItemType == billitem::biHeading && *newItemType == billitem::biBillItem)))
        return;
    if (const IVYNRecordPtr total = itemBreakdownOfType2(splits.first()->id()))
        total->setAsString(QStringLiteral("ApplyUnit"), QStringLiteral("[Null]"));
    syncBreakdownToDescription(splits.first()->id());
}
