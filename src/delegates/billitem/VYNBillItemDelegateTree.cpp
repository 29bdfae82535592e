// Creating, finding and removing bill items, item and rate types, their report flags and the walks over
// the item tree.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRefBillItemDelegate.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billelement.h"
#include "billitem.h"
#include "billitemsummary.h"
#include "projectinfo.h"
#include "vynappswitch.h"
#include "vynbillitemfields.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>

#include <algorithm>

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

const QString kItemType = QStringLiteral("ItemType");
const QString kItemPID = QStringLiteral("ItemPID");

int storedTypeOf(VYNBillItemDelegatePrivate &d, const IVYNRecordPtr &record)
{
    if (!record)
        return -1;
    if (IVYNFieldSchema *field = d.itemField(record, VYNBillItemDelegatePrivate::ItemTypeField))
        return record->asInteger(field, true);
    return record->asInteger(kItemType, true);
}

VYNRecordListItem newBillItemValues(int itemType)
{
    VYNRecordListItem values(QStringLiteral("BillItem"));
    const bool billItem = itemType == billitem::biBillItem || itemType == billitem::biBillSubItem;
    values.setAsInteger(kItemType, billItem ? billitem::biBillItem : itemType);
    values.setAsInteger(QStringLiteral("ItemFrom"), 0);
    if (billItem) {
        values.setAsInteger(QStringLiteral("RateType"), billitem::rtNormal);
        values.setAsFloat(QStringLiteral("AdjRatio"), 1.0);
        values.setAsString(QStringLiteral("AdjRatioExpr"), QStringLiteral("1"));
        values.setAsFloat(QStringLiteral("MarkupRatio"), 1.0);
        values.setAsString(QStringLiteral("MarkupRatioExpr"), QStringLiteral("1"));
    }
    return values;
}

int defaultParentId(VYNBillItemDelegatePrivate &d, int billElementId, int itemType)
{
    if (itemType == billitem::biBillHead)
        return -1;
    IVYNBillElementDelegate *elements = d.billElements();
    if (!elements)
        return -1;
    int elementId = billElementId;
    if (itemType == billitem::biElementHead || itemType == billitem::biPageHead) {
        elementId = elements->getParentElementId(billElementId);
        if (elementId < 0)
            return -1;
    }
    const IVYNRecordPtr row = elements->getHeadBillItemById(elementId);
    return row ? row->id() : -1;
}

int defaultSummaryParentId(VYNBillItemDelegatePrivate &d, int billElementId, int itemType)
{
    if (itemType == billitemsummary::bsBillHead)
        return -1;
    IVYNBillElementDelegate *elements = d.billElements();
    if (!elements)
        return -1;
    int elementId = billElementId;
    if (itemType == billitemsummary::bsElementHead || itemType == billitemsummary::bsPageHead) {
        elementId = elements->getParentElementId(billElementId);
        if (elementId < 0)
            return -1;
    }
    const IVYNRecordPtr element = elements->getBillElementById(elementId);
    const IVYNRecordPtr summary = element ? elements->summaryItemOf(element) : IVYNRecordPtr();
    return summary ? summary->id() : -1;
}

// The pricing of the nearest bill item above a new sub-item goes: the item is priced by its children now.
void detachPricingFromParentBillItem(VYNBillItemDelegatePrivate &d, const IVYNRecordPtr &item)
{
    IVYNRecordPtr row = item ? item->masterRecord(kItemPID) : IVYNRecordPtr();
    QSet<int> visited;
    while (row && !visited.contains(row->id())) {
        visited.insert(row->id());
        const int type = d.q.itemType(row, false);
        if (type == billitem::biBillItem) {
            if (IVYNPricingItemDelegate *pricing = d.pricingItems()) {
                if (const IVYNRecordPtr pricingItem = pricing->pricingItemOfBillItem(row))
                    pricing->removeAllResourceItems(pricingItem);
            }
            d.q.adjustFieldsToItemType(row);
            return;
        }
        if (type == billitem::biBillSubItem || d.q.isElementItemType(type))
            return;
        if (row->asInteger(kItemPID, true) == row->id())
            return;
        row = row->masterRecord(kItemPID);
    }
}

bool hasBillItemInSubtree(VYNBillItemDelegatePrivate &d, const IVYNRecordPtr &record, bool skipNoteItems,
                          QSet<int> &visited)
{
    if (!record || visited.contains(record->id()))
        return false;
    visited.insert(record->id());
    const IVYNRecordList children = d.q.childItems(record);
    for (const IVYNRecordPtr &child : children) {
        if (!child)
            continue;
        const int type = storedTypeOf(d, child);
        if (type == billitem::biBillItem)
            return true;
        if (skipNoteItems && type == billitem::biNote)
            continue;
        if (hasBillItemInSubtree(d, child, skipNoteItems, visited))
            return true;
    }
    return false;
}

} // namespace

IVYNRecordPtr VYNBillItemDelegate::createBillItem(int billElementId, int parentId, int itemType, int position)
{
    VYNRecordListItem values = newBillItemValues(itemType);
    values.setAsInteger(QStringLiteral("BillElementID"), billElementId);
    const int parent = parentId >= 0 ? parentId : defaultParentId(*d, billElementId, itemType);
    if (parent >= 0)
        values.setAsInteger(kItemPID, parent);
    const IVYNRecordPtr row = insertRecordItem(position, values);
    if (!row || row->isAlone())
        return IVYNRecordPtr();
    if (d->projectKind == projectinfo::pkBQLibrary)
        row->setAsString(QStringLiteral("Code"), itemCodeText(row));
    ensureItemSpecialDetails(row);
    if (const IVYNRecordPtr parentRow = row->masterRecord(kItemPID)) {
        if (isFlagged(parentRow))
            row->setAsInteger(QStringLiteral("Flag"), 31);
        if (!parentRow->isNull(QStringLiteral("PrintToReport")) && !parentRow->asBool(QStringLiteral("PrintToReport")))
            row->setAsBool(QStringLiteral("PrintToReport"), false);
    }
    if (itemType == billitem::biBillItem)
        detachPricingFromParentBillItem(*d, row);
    return row;
}

IVYNRecordPtr VYNBillItemDelegate::insertBillItem(VYNListCustomItem &values, int parentId, int position)
{
    const int type = values.contains(kItemType) ? values.asInterger(kItemType) : -1;
    const int elementId = values.asInterger(QStringLiteral("BillElementID"));
    const int parent = parentId >= 0 ? parentId : defaultParentId(*d, elementId, type);
    if (parent >= 0)
        values.setAsInteger(kItemPID, parent);
    const QString allInRate = QStringLiteral("VirtualColumnAllInRate");
    if (values.contains(QStringLiteral("Rate"))) {
        const QString rate = values.asString(QStringLiteral("Rate"));
        values.remove(QStringLiteral("Rate"));
        values.append(allInRate, rate);
    }
    VYNRecordListItem item(QStringLiteral("BillItem"));
    for (int i = 0; i < values.count(); ++i) {
        // The all-in rate is not a column of the row; it goes to the pricing below.
        if (!isSameName(values.names(i), allInRate))
            item.append(values.names(i), values.values(i));
    }
    const IVYNRecordPtr row = insertRecordItem(position, item);
    if (!row || row->isAlone())
        return IVYNRecordPtr();
    if (d->projectKind == projectinfo::pkBQLibrary)
        row->setAsString(QStringLiteral("Code"), itemCodeText(row));
    ensureItemSpecialDetails(row);
    if (const IVYNRecordPtr parentRow = row->masterRecord(kItemPID)) {
        if (isFlagged(parentRow))
            row->setAsInteger(QStringLiteral("Flag"), 31);
    }
    if (values.contains(allInRate)) {
        const QString rate = values.asString(allInRate);
        double number = 0;
        if (!vynbillitemfields::evaluate(rate, number)) {
            // Imported texts that are no rate leave the new item unpriced, as they always did.
            VYN_LOG_WARN(QStringLiteral("The rate text %1 of bill item %2 is no number; it is left out")
                             .arg(rate)
                             .arg(row->id()));
        } else if (!d->textEntry.setAllInRateText(row, rate)) {
            // A rate the pricing refuses to store does not leave the item behind without it.
            VYN_LOG_ERROR(QStringLiteral("The rate %1 of a new bill item could not be stored; the item is not added")
                              .arg(rate));
            if (IVYNTable *table = row->table())
                table->removeRecord(row);
            return IVYNRecordPtr();
        }
    }
    if (type == billitem::biBillItem)
        detachPricingFromParentBillItem(*d, row);
    return row;
}

IVYNRecordPtr VYNBillItemDelegate::createSummaryItem(int billElementId, int parentId, int itemType, int position)
{
    VYNRecordListItem values(QStringLiteral("BillItemSummary"));
    values.setAsInteger(kItemType, itemType);
    values.setAsInteger(QStringLiteral("BillElementID"), billElementId);
    const int parent = parentId >= 0 ? parentId : defaultSummaryParentId(*d, billElementId, itemType);
    if (parent >= 0)
        values.setAsInteger(kItemPID, parent);
    const IVYNRecordPtr row = insertRecordItem(position, values);
    return row && !row->isAlone() ? row : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::findBillItemById(int id)
{
    return findRecordById(QStringLiteral("BillItem"), id);
}

IVYNRecordPtr VYNBillItemDelegate::billItemById(int id)
{
    return static_cast<IVYNBillItemDelegate *>(this)->findBillItemById(id);
}

IVYNRecordPtr VYNBillItemDelegate::findSummaryItemById(int id)
{
    return findRecordById(QStringLiteral("BillItemSummary"), id);
}

bool VYNBillItemDelegate::removeSummaryItem(const IVYNRecordPtr &record)
{
    IVYNTable *table = findTable(QStringLiteral("BillItemSummary"));
    return table && record && table->removeRecord(record);
}

bool VYNBillItemDelegate::removeRecord(const IVYNRecordPtr &record)
{
    return record && record->table() && record->table()->removeRecord(record);
}

bool VYNBillItemDelegate::deleteBillItemById(int id)
{
    IVYNTable *table = d->billItemTable();
    return table && table->deleteRecord(id);
}

void VYNBillItemDelegate::deleteBillItems(const IVYNRecordList &records)
{
    IVYNTable *table = d->billItemTable();
    if (!table || records.isEmpty())
        return;
    // The caller's own bypass and property come back whatever happens on the way.
    struct Guard {
        VYNBillItemDelegate *self;
        bool bypass;
        bool deleting;
        IVYNPricingItemDelegate *pricing = nullptr;
        IVYNRefBillItemDelegate *references = nullptr;
        ~Guard()
        {
            if (references)
                references->endIntercept();
            if (pricing)
                pricing->endBatchDelete();
            setApplicationFlag(vynappswitch::DeleteBillItemRecord, deleting);
            if (bypass)
                self->beginIgnoreNotUsed();
            else
                self->endIgnoreNotUsed();
        }
    } guard{this, d->ignoreNotUsed, applicationFlag(vynappswitch::DeleteBillItemRecord)};
    beginIgnoreNotUsed();
    setApplicationFlag(vynappswitch::DeleteBillItemRecord, true);
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    if ((guard.pricing = d->pricingItems()))
        guard.pricing->beginBatchDelete();
    if (registry && (guard.references = registry->refBillItemDelegate()))
        guard.references->beginIntercept();
    table->removeRecords(records);
}

void VYNBillItemDelegate::clearElementItems(int billElementId)
{
    IVYNTable *table = d->billItemTable();
    if (!table)
        return;
    const VYNSqlCondition condition = VYNSqlCondition(QStringLiteral("BillElementID"), billElementId)
                                      & !VYNSqlCondition(kItemType, 7) & !VYNSqlCondition(kItemType, 6)
                                      & !VYNSqlCondition(kItemType, 5);
    const IVYNRecordList rows = table->findRecordsByCondition(condition);
    if (!rows.isEmpty())
        table->removeRecords(rows);
}

IVYNRecordPtr VYNBillItemDelegate::masterItem(const IVYNRecordPtr &record)
{
    if (!record)
        return IVYNRecordPtr();
    if (record->isNull(QStringLiteral("MasterItemID")))
        return record;
    return record->table() ? record->table()->findByID(record->asInteger(QStringLiteral("MasterItemID"), true))
                           : IVYNRecordPtr();
}

IVYNRecordList VYNBillItemDelegate::masterGroup(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr master = masterItem(record);
    if (!master || !master->table())
        return IVYNRecordList();
    IVYNRecordList group{master};
    group += master->table()->createRecordList(VYNSqlCondition(QStringLiteral("MasterItemID"), master->id()), true);
    return group;
}

bool VYNBillItemDelegate::dissolveMasterGroup(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr master = masterItem(record);
    if (!master || !master->table())
        return false;
    IVYNTable *table = master->table();
    const IVYNRecordList members = table->createRecordList(VYNSqlCondition(QStringLiteral("MasterItemID"), master->id()), true);
    for (const IVYNRecordPtr &member : members) {
        if (!member || member->id() == master->id())
            continue;
        for (const IVYNRecordPtr &detail : billExpandColumnDetails(member, beexpandcolumn::ecTotal, false)) {
            if (!detail)
                continue;
            detail->setIsNull(QStringLiteral("Value"));
            detail->setIsNull(QStringLiteral("ValueExpr"));
        }
        table->removeRecord(member);
    }
    return false;
}

int VYNBillItemDelegate::itemType(const IVYNRecordPtr &record, bool storedOnly)
{
    if (!record)
        return -1;
    int type = storedTypeOf(*d, record);
    if (storedOnly)
        return type;
    if (type == billitem::biBillSubItem)
        type = billitem::biBillItem;
    IVYNFieldSchema *parentLink = d->itemField(record, VYNBillItemDelegatePrivate::ItemPIDField);
    if (type == billitem::biBillItem && record->table()
        && !(parentLink ? record->isNull(parentLink) : record->isNull(kItemPID))) {
        const int parentId = parentLink ? record->asInteger(parentLink, true) : record->asInteger(kItemPID, true);
        const IVYNRecordPtr parent = record->table()->findByID(parentId);
        if (parent && storedTypeOf(*d, parent) == billitem::biBillItem)
            return billitem::biBillSubItem;
    }
    return type;
}

int VYNBillItemDelegate::itemTypeInTree(const IVYNRecordPtr &record, bool storedOnly)
{
    if (!record)
        return -1;
    int type = record->asInteger(kItemType, true);
    if (storedOnly)
        return type;
    if (type == billitem::biBillSubItem)
        type = billitem::biBillItem;
    if (type != billitem::biBillItem)
        return type;
    QSet<int> visited{record->id()};
    IVYNRecordPtr parent = record->table() ? record->table()->findByID(record->asInteger(kItemPID, true)) : IVYNRecordPtr();
    while (parent && !visited.contains(parent->id())) {
        visited.insert(parent->id());
        if (storedTypeOf(*d, parent) == billitem::biBillItem)
            return billitem::biBillSubItem;
        parent = parent->masterRecord(kItemPID);
    }
    return type;
}

int VYNBillItemDelegate::itemTypeById(int id)
{
    IVYNBillItemDelegate *self = this;
    return self->itemType(self->findBillItemById(id), false);
}

int VYNBillItemDelegate::storedItemType(const IVYNRecordPtr &record)
{
    return storedTypeOf(*d, record);
}

int VYNBillItemDelegate::rateType(const IVYNRecordPtr &record)
{
    if (!record)
        return -1;
    if (IVYNFieldSchema *field = d->itemField(record, VYNBillItemDelegatePrivate::RateTypeField))
        return record->asInteger(field, true);
    return record->asInteger(QStringLiteral("RateType"), true);
}

IVYNRecordList VYNBillItemDelegate::sortInTreeOrder(const IVYNRecordList &records)
{
    QList<QPair<QList<int>, IVYNRecordPtr>> paths;
    for (const IVYNRecordPtr &record : records) {
        if (!record || itemType(record, false) == billitem::biBillSubItem)
            continue;
        QList<int> path;
        QSet<int> visited;
        IVYNRecordPtr x = record;
        while (x && !visited.contains(x->id())) {
            visited.insert(x->id());
            const int type = itemType(x, false);
            if (x != record && (type == billitem::biElementHead || type == billitem::biBillHead))
                break;
            path.prepend(x->recno());
            x = parentItem(x);
        }
        paths.append(qMakePair(path, record));
    }
    std::stable_sort(paths.begin(), paths.end(), [](const auto &a, const auto &b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end());
    });
    IVYNRecordList sorted;
    for (const auto &entry : qAsConst(paths))
        sorted.append(entry.second);
    return sorted;
}

bool VYNBillItemDelegate::isBillItemRecord(const IVYNRecordPtr &record)
{
    // The model's own BillItem table answers without building its name.
    if (record && d->itemField(record, VYNBillItemDelegatePrivate::ItemTypeField))
        return true;
    return record && isSameName(tableNameOf(record), QStringLiteral("BillItem"));
}

bool VYNBillItemDelegate::isElementItemType(int itemType)
{
    return itemType == billitem::biBillHead || itemType == billitem::biElementHead || itemType == billitem::biPageHead;
}

bool VYNBillItemDelegate::isElementRow(const IVYNRecordPtr &record)
{
    return record && isElementItemType(storedTypeOf(*d, record));
}

bool VYNBillItemDelegate::hasElementRowChild(const IVYNRecordPtr &record)
{
    if (!isElementRow(record))
        return false;
    const IVYNRecordList children = childItems(record);
    for (const IVYNRecordPtr &child : children) {
        if (isElementRow(child))
            return true;
    }
    return false;
}

bool VYNBillItemDelegate::isItemType105To107(const IVYNRecordPtr &record)
{
    const int type = storedItemType(record);
    return type >= billitemsummary::bsBillHead && type <= billitemsummary::bsPageHead;
}

bool VYNBillItemDelegate::isFlagged(const IVYNRecordPtr &record)
{
    if (!record || record->isNull(QStringLiteral("Flag")))
        return false;
    const int flag = record->asInteger(QStringLiteral("Flag"), true);
    return flag == 3 || flag == 31;
}

bool VYNBillItemDelegate::isFlaggedById(int id)
{
    return isFlagged(billItemById(id));
}

bool VYNBillItemDelegate::isBillItem(const IVYNRecordPtr &record)
{
    const int type = itemType(record, false);
    return type == billitem::biBillItem || type == billitem::biBillSubItem;
}

bool VYNBillItemDelegate::isUnderNormalRateBillItem(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr outer = outermostBillItem(record);
    return outer && record && outer->id() != record->id() && rateType(outer) == billitem::rtNormal;
}

bool VYNBillItemDelegate::hasHeadingChild(const IVYNRecordPtr &record)
{
    if (storedTypeOf(*d, record) != billitem::biBillItem)
        return false;
    const IVYNRecordList children = childItems(record);
    for (const IVYNRecordPtr &child : children) {
        if (storedTypeOf(*d, child) == billitem::biHeading)
            return true;
    }
    return false;
}

bool VYNBillItemDelegate::hasBillItemBelow(const IVYNRecordPtr &record, bool skipNoteItems)
{
    // Cells ask for the whole tree's answer; the walk runs once per item until the tree changes.
    const bool kept = !skipNoteItems && record && !record->isAlone() && isBillItemRecord(record)
                      && d->tree.listen(model());
    bool below = false;
    if (kept && d->tree.billItemBelow(record->id(), below))
        return below;
    // Most rows are leaves: they need no walk.
    if (!childItems(record).isEmpty()) {
        QSet<int> visited;
        below = hasBillItemInSubtree(*d, record, skipNoteItems, visited);
    }
    if (kept)
        d->tree.keepBillItemBelow(record->id(), below);
    return below;
}

bool VYNBillItemDelegate::isUnderBillItem(const IVYNRecordPtr &record, bool recursive)
{
    QSet<int> visited;
    IVYNRecordPtr current = record;
    while (current && !visited.contains(current->id())) {
        visited.insert(current->id());
        const IVYNRecordPtr parent = parentItem(current);
        if (!parent)
            return false;
        if (itemType(parent, false) == billitem::biBillItem)
            return true;
        if (!recursive)
            return false;
        current = parent;
    }
    return false;
}

bool VYNBillItemDelegate::isChapterNoteWithSections(const IVYNRecordPtr &record)
{
    if (!record || itemType(record, false) != billitem::biNote)
        return false;
    const IVYNRecordPtr element = record->masterRecord(QStringLiteral("BillElementID"));
    IVYNBillElementDelegate *elements = d->billElements();
    if (!element || !elements || elements->getItemType(element) != billelement::beBill)
        return false;
    for (const IVYNRecordPtr &child : elements->getChildElements(element)) {
        if (elements->getItemType(child) == billelement::beElement)
            return true;
    }
    return false;
}

bool VYNBillItemDelegate::isChapterNoteWithSectionsById(int id)
{
    return isChapterNoteWithSections(findBillItemById(id));
}

bool VYNBillItemDelegate::moveItem(const IVYNRecordPtr &record, const IVYNRecordPtr &target, bool after)
{
    if (!record || !target)
        return false;
    if (!isElementRow(record)) {
        IVYNTable *table = d->billItemTable();
        if (!table)
            return false;
        const int from = record->recno();
        const int to = target->recno();
        int destination = to;
        if (after && to < from)
            destination = to + 1;
        else if (!after && from < to)
            destination = to - 1;
        return table->move(from, destination);
    }
    IVYNBillElementDelegate *elements = d->billElements();
    if (!elements)
        return false;
    const IVYNRecordPtr moved = record->masterRecord(QStringLiteral("BillElementID"));
    const IVYNRecordPtr anchor = target->masterRecord(QStringLiteral("BillElementID"));
    if (!moved || !anchor)
        return false;
    return elements->moveBillElement(moved, anchor, after);
}

bool VYNBillItemDelegate::isNotUsed(const IVYNRecordPtr &record)
{
    if (IVYNFieldSchema *field = d->itemField(record, VYNBillItemDelegatePrivate::IsNotUsedField))
        return record->asBool(field);
    return record && record->hasField(QStringLiteral("IsNotUsed")) && record->asBool(QStringLiteral("IsNotUsed"));
}

bool VYNBillItemDelegate::isNotUsedById(int id)
{
    return isNotUsed(billItemById(id));
}

void VYNBillItemDelegate::setNotUsed(const IVYNRecordPtr &record, bool notUsed)
{
    if (record)
        record->setAsBool(QStringLiteral("IsNotUsed"), notUsed);
}

void VYNBillItemDelegate::beginIgnoreNotUsed()
{
    d->ignoreNotUsed = true;
}

void VYNBillItemDelegate::endIgnoreNotUsed()
{
    d->ignoreNotUsed = false;
}

int VYNBillItemDelegate::childItemKind(const IVYNRecordPtr &record)
{
    // Value rows of expand columns have no child items.
    if (!record || !isBillItemRecord(record))
        return 0;
    const bool kept = !record->isAlone() && d->tree.listen(model());
    int result = 0;
    if (kept && d->tree.childKind(record->id(), result))
        return result;
    const int own = storedTypeOf(*d, record);
    const IVYNRecordList children = childItems(record);
    for (const IVYNRecordPtr &child : children) {
        const int type = storedTypeOf(*d, child);
        if ((own == billitem::biBillItem && (type == billitem::biNote || type == billitem::biHeading)
             && hasBillItemBelow(child, false))
            || type == billitem::biBillItem || type == billitem::biBillSubItem || type == billitem::biCompositeItem) {
            result = 1;
            break;
        }
        if (type == billitem::biUnitRateSubItem)
            result = 2;
    }
    if (kept)
        d->tree.keepChildKind(record->id(), result);
    return result;
}

bool VYNBillItemDelegate::hasPrintedBillItemBelow(const IVYNRecordPtr &record)
{
    for (const IVYNRecordPtr &row : allDescendants(record)) {
        if (storedTypeOf(*d, row) == billitem::biBillItem && row->asBool(QStringLiteral("PrintToReport")))
            return true;
    }
    return false;
}

void VYNBillItemDelegate::moveBillItemsToElement(int fromBillElementId, int toBillElementId)
{
    IVYNBillElementDelegate *elements = d->billElements();
    IVYNTable *table = d->billItemTable();
    if (!elements || !table)
        return;
    const IVYNRecordPtr sourceRoot = elements->getHeadBillItemById(fromBillElementId);
    const IVYNRecordPtr targetRoot = elements->getHeadBillItemById(toBillElementId);
    if (!sourceRoot || !targetRoot) {
        VYN_LOG_WARN(QStringLiteral("Bill items of element %1 not moved: an element has no row").arg(fromBillElementId));
        return;
    }
    QSet<int> stay;
    for (const IVYNRecordPtr &row : elements->getLeadingNoteItems(fromBillElementId)) {
        if (row)
            stay.insert(row->id());
    }
    const IVYNRecordList rows = table->createRecordList(QStringLiteral("BillElementID"), fromBillElementId, true);
    for (const IVYNRecordPtr &row : rows) {
        if (!row || itemType(row, false) == billitem::biBillHead || stay.contains(row->id()))
            continue;
        row->setAsInteger(QStringLiteral("BillElementID"), toBillElementId);
        if (row->asInteger(kItemPID, true) == sourceRoot->id())
            row->setAsInteger(kItemPID, targetRoot->id());
    }
}

void VYNBillItemDelegate::moveBillItemSummariesToElement(int fromBillElementId, int toBillElementId)
{
    IVYNBillElementDelegate *elements = d->billElements();
    IVYNTable *table = findTable(QStringLiteral("BillItemSummary"));
    if (!elements || !table)
        return;
    const IVYNRecordPtr source = elements->getBillElementById(fromBillElementId);
    const IVYNRecordPtr target = elements->getBillElementById(toBillElementId);
    const IVYNRecordPtr sourceRoot = source ? elements->summaryItemOf(source) : IVYNRecordPtr();
    const IVYNRecordPtr targetRoot = target ? elements->summaryItemOf(target) : IVYNRecordPtr();
    if (!sourceRoot || !targetRoot) {
        VYN_LOG_WARN(QStringLiteral("Summary rows of element %1 not moved: an element has no summary row").arg(fromBillElementId));
        return;
    }
    const IVYNRecordList rows = table->createRecordList(QStringLiteral("BillElementID"), fromBillElementId, true);
    for (const IVYNRecordPtr &row : rows) {
        if (!row || storedTypeOf(*d, row) == billitemsummary::bsBillHead)
            continue;
        row->setAsInteger(QStringLiteral("BillElementID"), toBillElementId);
        if (row->asInteger(kItemPID, true) == sourceRoot->id())
            row->setAsInteger(kItemPID, targetRoot->id());
    }
}

void VYNBillItemDelegate::resetRatios(IVYNRecordPtr record)
{
    if (!record)
        return;
    record->setAsDouble(QStringLiteral("AdjRatio"), 1.0);
    record->setAsString(QStringLiteral("AdjRatioExpr"), QStringLiteral("1"));
    record->setAsDouble(QStringLiteral("MarkupRatio"), 1.0);
    record->setAsString(QStringLiteral("MarkupRatioExpr"), QStringLiteral("1"));
    record->setAsDouble(QStringLiteral("NetAmount"), 0.0);
}

IVYNRecordPtr VYNBillItemDelegate::levelOneElementOfItem(const IVYNRecordPtr &item)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = item ? item->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    return element && elements ? elements->getAncestorOfType(element, billelement::beBill) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::levelTwoElementOfItem(const IVYNRecordPtr &item)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = item ? item->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    return element && elements ? elements->getAncestorOfType(element, billelement::beElement) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::levelThreeElementOfItem(const IVYNRecordPtr &item)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = item ? item->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    return element && elements ? elements->getAncestorOfType(element, billelement::bePage) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::levelOneElementOfItemId(int itemId)
{
    return levelOneElementOfItem(findBillItemById(itemId));
}

IVYNRecordPtr VYNBillItemDelegate::levelTwoElementOfItemId(int itemId)
{
    return levelTwoElementOfItem(findBillItemById(itemId));
}

IVYNRecordPtr VYNBillItemDelegate::levelThreeElementOfItemId(int itemId)
{
    return levelThreeElementOfItem(findBillItemById(itemId));
}

IVYNRecordPtr VYNBillItemDelegate::topItemBelowElementRow(const IVYNRecordPtr &item)
{
    if (!item)
        return IVYNRecordPtr();
    IVYNRecordPtr result = item;
    IVYNRecordPtr parent = item->masterRecord(kItemPID);
    QSet<int> visited{item->id()};
    while (parent && !visited.contains(parent->id()) && !isElementItemType(itemType(parent, false))) {
        visited.insert(parent->id());
        result = parent;
        parent = parent->masterRecord(kItemPID);
    }
    return result;
}

IVYNRecordPtr VYNBillItemDelegate::outermostBillItem(const IVYNRecordPtr &record)
{
    IVYNRecordPtr found;
    IVYNRecordPtr current = record;
    QSet<int> visited;
    while (current && !visited.contains(current->id())) {
        visited.insert(current->id());
        if (isBillItem(current))
            found = current;
        current = current->masterRecord(kItemPID);
    }
    return found;
}

bool VYNBillItemDelegate::hasChildItems(int itemId)
{
    IVYNTable *table = d->billItemTable();
    return table && table->findByCondition(VYNSqlCondition(kItemPID, itemId));
}

IVYNRecordPtr VYNBillItemDelegate::parentItem(const IVYNRecordPtr &record)
{
    if (!record || record->isNull(kItemPID))
        return IVYNRecordPtr();
    return findBillItemById(record->asInteger(kItemPID, true));
}

IVYNRecordList VYNBillItemDelegate::childItems(const IVYNRecordPtr &record)
{
    if (!record)
        return IVYNRecordList();
    IVYNTable *items = nullptr;
    IVYNFieldSchema *parentLink = nullptr;
    if (d->itemParentLink(items, parentLink))
        return record->getDetailRecords(parentLink, items, true, true);
    return record->getDetailRecords(kItemPID, QStringLiteral("BillItem"), true, true);
}

IVYNRecordList VYNBillItemDelegate::allDescendants(const IVYNRecordPtr &record)
{
    IVYNRecordList result;
    if (!record)
        return result;
    QSet<int> visited{record->id()};
    // Depth first, each row before its own children.
    QList<IVYNRecordPtr> stack;
    const IVYNRecordList first = childItems(record);
    for (auto it = first.crbegin(); it != first.crend(); ++it)
        stack.append(*it);
    while (!stack.isEmpty()) {
        const IVYNRecordPtr row = stack.takeLast();
        if (!row || visited.contains(row->id()))
            continue;
        visited.insert(row->id());
        result.append(row);
        const IVYNRecordList children = childItems(row);
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.append(*it);
    }
    return result;
}

IVYNRecordList VYNBillItemDelegate::ancestors(const IVYNRecordPtr &record)
{
    IVYNRecordList result;
    QSet<int> visited;
    if (record)
        visited.insert(record->id());
    IVYNRecordPtr parent = parentItem(record);
    while (parent && !visited.contains(parent->id())) {
        visited.insert(parent->id());
        result.append(parent);
        parent = parentItem(parent);
    }
    return result;
}

IVYNRecordList VYNBillItemDelegate::headingAncestors(int billItemId)
{
    IVYNRecordList result;
    for (const IVYNRecordPtr &row : ancestors(findBillItemById(billItemId))) {
        if (storedTypeOf(*d, row) == billitem::biHeading)
            result.prepend(row);
    }
    return result;
}

int VYNBillItemDelegate::headingLevel(const IVYNRecordPtr &record)
{
    if (storedTypeOf(*d, record) != billitem::biHeading)
        return -1;
    int count = 0;
    QSet<int> visited{record->id()};
    IVYNRecordPtr parent = record->masterRecord(kItemPID);
    while (parent && !visited.contains(parent->id()) && !isElementRow(parent)) {
        visited.insert(parent->id());
        parent = parent->masterRecord(kItemPID);
        ++count;
    }
    return count;
}

void VYNBillItemDelegate::collectItemsUnder(const IVYNRecordPtr &record, IVYNRecordList &items)
{
    if (!record)
        return;
    QSet<int> visited;
    std::function<void(const IVYNRecordPtr &)> walk = [&](const IVYNRecordPtr &row) {
        if (!row || visited.contains(row->id()))
            return;
        visited.insert(row->id());
        if (itemType(row, false) == billitem::biPageHead) {
            IVYNBillElementDelegate *elements = d->billElements();
            const IVYNRecordPtr element = row->masterRecord(QStringLiteral("BillElementID"));
            if (elements && element && elements->getItemType(element) == billelement::beSubPage)
                return;
        }
        const IVYNRecordList children = childItems(row);
        for (const IVYNRecordPtr &child : children) {
            if (!isElementRow(child))
                items.append(child);
            walk(child);
        }
    };
    walk(record);
}

QString VYNBillItemDelegate::itemCodeText(const IVYNRecordPtr &record)
{
    const int type = itemType(record, false);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem)
        return QStringLiteral("BQ%1").arg(record->id());
    if (type == billitem::biCompositeItem)
        return QStringLiteral("UR%1").arg(record->id());
    return QString();
}

IVYNRecordPtr VYNBillItemDelegate::findBillItemByCode(const QString &code)
{
    IVYNTable *table = d->billItemTable();
    if (code.isEmpty() || !table)
        return IVYNRecordPtr();
    return table->findByCondition(VYNSqlCondition(QStringLiteral("Code"), code));
}

bool VYNBillItemDelegate::isCodeInUse(const QString &code)
{
    if (code.isEmpty())
        return false;
    if (findBillItemByCode(code))
        return true;
    return static_cast<bool>(findResourceByCode(code, false));
}

void VYNBillItemDelegate::copyFieldValue(IVYNFieldPtr field, const IVYNRecordPtr &record, const QString &fieldName)
{
    if (field && record)
        record->setAsVariant(fieldName, field->asVariant());
}

IVYNRecordList VYNBillItemDelegate::summaryChildrenOfElement(const IVYNRecordPtr &element)
{
    IVYNBillElementDelegate *elements = d->billElements();
    if (!element || !elements || elements->getItemType(element) != billelement::bePage)
        return IVYNRecordList();
    const IVYNRecordPtr summary = elements->summaryItemOf(element);
    if (!summary)
        return IVYNRecordList();
    return summary->getDetailRecords(kItemPID, QStringLiteral("BillItemSummary"), true, true);
}

IVYNRecordPtr VYNBillItemDelegate::precedingFixedAmountItem(const IVYNRecordPtr &item)
{
    if (!item || !item->table())
        return IVYNRecordPtr();
    const VYNSqlCondition condition =
        VYNSqlCondition(kItemPID, item->asVariant(kItemPID)) & VYNSqlCondition(QStringLiteral("RateType"), billitem::rtFixedAmount);
    IVYNRecordList rows = item->table()->findRecordsByCondition(condition);
    std::sort(rows.begin(), rows.end(), [](const IVYNRecordPtr &a, const IVYNRecordPtr &b) { return a->recno() < b->recno(); });
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if ((*it)->recno() < item->recno() && !isNotUsed(*it))
            return *it;
    }
    return IVYNRecordPtr();
}

void VYNBillItemDelegate::clearNetAmount(const IVYNRecordPtr &item)
{
    if (!item)
        return;
    item->setIsNull(QStringLiteral("NetAmountExpr"));
    item->setIsNull(QStringLiteral("NetAmount"));
}

void VYNBillItemDelegate::clearDependentNetAmounts(const IVYNRecordPtr &item, bool onlyAfter)
{
    if (!item || !item->table())
        return;
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = item->masterRecord(QStringLiteral("BillElementID"));
    if (!elements || !element || !elements->isProvisionalSums(element))
        return;
    IVYNTableSchema *schema = item->table()->getTableSchema();
    if (!schema || !schema->hasRecnoField())
        return;
    const VYNSqlCondition condition = VYNSqlCondition(kItemPID, item->asVariant(kItemPID))
                                      & VYNSqlCondition(kItemType, billitem::biBillItem)
                                      & VYNSqlCondition(QStringLiteral("RateType"), billitem::rtProvisionalPrice);
    for (const IVYNRecordPtr &row : item->table()->findRecordsByCondition(condition)) {
        if (onlyAfter && row->recno() <= item->recno())
            continue;
        clearNetAmount(row);
    }
}

bool VYNBillItemDelegate::setItemType(IVYNRecordPtr, int)
{
    d->notBuiltYet("setItemType");
    return false;
}

bool VYNBillItemDelegate::canSetItemType(IVYNRecordPtr, int, QString &)
{
    d->notBuiltYet("canSetItemType");
    return false;
}

void VYNBillItemDelegate::setRateType(IVYNRecordPtr, const int &, const QString &)
{
    d->notBuiltYet("setRateType");
}

void VYNBillItemDelegate::ensureDescriptionLine(const IVYNRecordPtr &, const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    d->notBuiltYet("ensureDescriptionLine");
}

void VYNBillItemDelegate::setPrintToReport(const IVYNRecordList &, bool, bool)
{
    d->notBuiltYet("setPrintToReport");
}

void VYNBillItemDelegate::resetPrintToReport(const IVYNRecordPtr &)
{
    d->notBuiltYet("resetPrintToReport");
}
