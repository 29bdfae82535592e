// The bill items of an element: its top-level items, its leading notes and
// what kinds of items it holds.
#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNSqlCondition.h"
#include "billitem.h"
#include "vynbillelementutils.h"

#include <algorithm>

using namespace vynbillelementutils;

namespace {

const QString kBillItem = QStringLiteral("BillItem");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kItemType = QStringLiteral("ItemType");
const QString kBillElementID = QStringLiteral("BillElementID");

// The items right under the bill's head row that belong to the element, head rows left out.
IVYNRecordList topLevelBillItems(IVYNBillElementDelegate &elements, int id)
{
    const IVYNRecordPtr head = elements.getBillHeadBillItem(elements.getBillElementById(id));
    IVYNTable *items = elements.findTable(kBillItem);
    if (!head || !items)
        return IVYNRecordList();
    const VYNSqlCondition condition = VYNSqlCondition(kBillElementID, id)
                                      & !VYNSqlCondition(kItemType, billitem::biBillHead)
                                      & !VYNSqlCondition(kItemType, billitem::biElementHead)
                                      & VYNSqlCondition(kItemPID, head->id());
    return items->createRecordList(condition, true);
}

// The row and everything below it when all of it are notes; ok tells whether they were.
void collectNoteTree(IVYNBillItemDelegate *items, const IVYNRecordPtr &row, bool &ok, IVYNRecordList &out)
{
    if (!row || !items)
        return;
    if (items->itemType(row, false) != billitem::biNote) {
        ok = false;
        return;
    }
    ok = true;
    out.append(row);
    const IVYNRecordList children = row->getDetailRecords(kItemPID, QString(), true, true);
    for (const IVYNRecordPtr &child : children) {
        IVYNRecordList fresh;
        collectNoteTree(items, child, ok, fresh);
        if (!ok)
            break;
        out.append(fresh);
    }
}

// Whether the element or one below it has an item priced as a provisional sum.
bool provisionalPriceItemsBelow(const IVYNRecordPtr &element, QSet<int> &seen)
{
    if (!element || !element->table() || seen.contains(element->id()))
        return false;
    seen.insert(element->id());
    IVYNTable *items = element->table()->model()->findTable(kBillItem);
    if (items && items->findByCondition(VYNSqlCondition(kBillElementID, element->id())
                                        & VYNSqlCondition(QStringLiteral("RateType"), billitem::rtProvisionalPrice)))
        return true;
    const IVYNRecordList children = element->getDetailRecords(kItemPID, QString(), true, true);
    for (const IVYNRecordPtr &child : children) {
        if (provisionalPriceItemsBelow(child, seen))
            return true;
    }
    return false;
}

} // namespace

bool VYNBillElementDelegate::hasBillItems(int elementId)
{
    IVYNTable *items = findTable(kBillItem);
    if (!items)
        return false;
    const IVYNRecordList rows = items->createRecordList(kBillElementID, elementId, false);
    return std::any_of(rows.begin(), rows.end(), [](const IVYNRecordPtr &row) {
        const int type = row->asInteger(kItemType, false);
        return type != billitem::biBillHead && type != billitem::biElementHead;
    });
}

IVYNRecordList VYNBillElementDelegate::getBillNoteItems(int billId, bool sortByRow)
{
    IVYNBillItemDelegate *items = billItemsOf(*this);
    if (!items)
        return IVYNRecordList();
    IVYNRecordList result;
    const IVYNRecordList topLevel = topLevelBillItems(*this, billId);
    for (const IVYNRecordPtr &row : topLevel) {
        const IVYNRecordList descendants = row->getDetailRecords(kItemPID, QString(), false, true);
        if (!items->isChapterNoteWithSections(row))
            break;
        const bool allNotes = std::all_of(descendants.begin(), descendants.end(), [items](const IVYNRecordPtr &d) {
            return items->itemType(d, false) == billitem::biNote;
        });
        if (!allNotes)
            break;
        result.append(row);
        result.append(descendants);
    }
    if (sortByRow)
        std::stable_sort(result.begin(), result.end(),
                         [](const IVYNRecordPtr &a, const IVYNRecordPtr &b) { return a->recno() < b->recno(); });
    return result;
}

IVYNRecordList VYNBillElementDelegate::getLeadingNoteItems(int elementId)
{
    if (!getBillElementById(elementId))
        return IVYNRecordList();
    IVYNBillItemDelegate *items = billItemsOf(*this);
    IVYNRecordList result;
    const IVYNRecordList topLevel = topLevelBillItems(*this, elementId);
    for (const IVYNRecordPtr &row : topLevel) {
        IVYNRecordList fresh;
        bool ok = false;
        collectNoteTree(items, row, ok, fresh);
        if (!ok)
            break;
        result.append(fresh);
    }
    return result;
}

bool VYNBillElementDelegate::hasContentItems(int elementId)
{
    IVYNTable *itemsTable = findTable(kBillItem);
    IVYNBillItemDelegate *items = billItemsOf(*this);
    if (!itemsTable || !items)
        return false;
    const IVYNRecordPtr first = itemsTable->findByCondition(VYNSqlCondition(kBillElementID, elementId));
    if (!first)
        return false;
    const IVYNRecordList children = first->getDetailRecords(kItemPID, QString(), true, true);
    return std::any_of(children.begin(), children.end(), [items](const IVYNRecordPtr &child) {
        return items->itemType(child, false) != billitem::biNote && !items->isElementRow(child);
    });
}

bool VYNBillElementDelegate::hasProvisionalPriceItems(int elementId)
{
    return hasProvisionalPriceItems(getBillElementById(elementId));
}

bool VYNBillElementDelegate::hasProvisionalPriceItems(const IVYNRecordPtr &element)
{
    QSet<int> seen;
    return provisionalPriceItemsBelow(element, seen);
}

bool VYNBillElementDelegate::hasProvisionalPriceItems(const IVYNRecordList &elements)
{
    return std::any_of(elements.begin(), elements.end(),
                       [this](const IVYNRecordPtr &element) { return hasProvisionalPriceItems(element); });
}
