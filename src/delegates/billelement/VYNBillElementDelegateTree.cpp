// The tree of bills, elements and pages: insertion with head rows, types, kinds
// and flags, and the queries over the tree.
#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSubConDelegate.h"
#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNBillItemColumnOrderDelegate.h"
#include "VYNCommandLinePreambleFlag.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billelement.h"
#include "billitem.h"
#include "billitemsummary.h"
#include "vynappswitch.h"
#include "vynbillelementutils.h"

#include <QHash>

#include <functional>

using namespace vynbillelementutils;

namespace {

const QString kBillElement = QStringLiteral("BillElement");
const QString kBillItem = QStringLiteral("BillItem");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kItemType = QStringLiteral("ItemType");
const QString kItemTypeEx = QStringLiteral("ItemTypeEx");
const QString kItemKind = QStringLiteral("ItemKind");
const QString kBillElementID = QStringLiteral("BillElementID");
// The bit of "ItemTypeEx" that marks a preamble bill; no other bit has a meaning.
constexpr int kPreambleBit = 1;

// Depth first, each row before its descendants; skip says which children are
// left out with everything below them, stop which are taken without descending.
void walkDepthFirst(const IVYNRecordPtr &record, const std::function<bool(int)> &skip,
                    const std::function<bool(int)> &stop, QSet<int> &seen, IVYNRecordList &out)
{
    const IVYNRecordList children = record->getDetailRecords(kItemPID, QString(), true, true);
    for (const IVYNRecordPtr &child : children) {
        if (seen.contains(child->id()))
            continue;
        seen.insert(child->id());
        const int type = child->asInteger(kItemType, true);
        if (skip(type))
            continue;
        out.append(child);
        if (!stop(type))
            walkDepthFirst(child, skip, stop, seen, out);
    }
}

// The distinct results of `map` over the elements of the bill items, in first-seen order.
template <typename Map>
QList<int> mappedElementIdsOfBillItems(const IVYNRecordList &billItems, Map map)
{
    QHash<int, int> mapped;
    QList<int> result;
    for (const IVYNRecordPtr &item : billItems) {
        if (!item)
            continue;
        const int elementId = item->asInteger(kBillElementID, true);
        if (!mapped.contains(elementId))
            mapped.insert(elementId, map(elementId));
        const int id = mapped.value(elementId);
        if (!result.contains(id))
            result.append(id);
    }
    return result;
}

} // namespace

IVYNRecordPtr VYNBillElementDelegate::insertBillElement(int kind, int type, int parentId, int index)
{
    VYNRecordListItem item(kBillElement);
    item.setAsInteger(kItemKind, kind);
    item.setAsInteger(kItemType, type);
    if (type == billelement::beBill)
        item.setAsString(QStringLiteral("Description"), tr("章"));
    else if (type == billelement::beElement)
        item.setAsString(QStringLiteral("Description"), tr("节"));
    else
        item.setAsString(QStringLiteral("Description"), QString());
    const IVYNRecordPtr root = getRootElement();
    bool parentWritten = false;
    if (type == billelement::beBill) {
        // A bill hangs under the project's root; without one nothing is made.
        if (!root)
            return IVYNRecordPtr();
        item.setAsInteger(kItemPID, root->id());
        parentWritten = true;
    } else if ((type == billelement::beElement || type == billelement::bePage) && parentId != -1) {
        item.setAsInteger(kItemPID, parentId);
        parentWritten = true;
    }
    if (parentWritten && root)
        item.setAsInteger(QStringLiteral("ProjectID"), root->asInteger(QStringLiteral("ProjectID"), true));
    item.setAsInteger(QStringLiteral("ItemFrom"), 0);

    const IVYNRecordPtr predecessor = index != -1 ? findRecordByRecno(kBillElement, index - 1) : IVYNRecordPtr();
    const IVYNRecordPtr record = insertRecordItem(index, item);
    if (!isStored(record))
        return IVYNRecordPtr();
    if (type == billelement::beRoot)
        return record;

    int headIndex = -1;
    int summaryIndex = -1;
    if (predecessor) {
        if (const IVYNRecordPtr head = getHeadBillItem(predecessor))
            headIndex = head->recno() + 1;
        if (const IVYNRecordPtr summary = summaryItemOf(predecessor))
            summaryIndex = summary->recno() + 1;
    }
    IVYNBillItemDelegate *items = billItemsOf(*this);
    if (type == billelement::beBill) {
        if (items) {
            items->createBillItem(record->id(), -1, billitem::biBillHead, headIndex);
            items->createSummaryItem(record->id(), -1, billitemsummary::bsBillHead, summaryIndex);
        }
        if (vynappswitch::isOn(vynappswitch::CoulumnSortSwitch))
            d->columnOrder->initColumnOrder(record);
        appendBillAmountUnits(record->id(), -1);
    } else if (type == billelement::beElement) {
        const IVYNRecordPtr bill = d->tree.billOf(record);
        const IVYNRecordPtr billHead = getHeadBillItem(bill);
        const IVYNRecordPtr billSummary = summaryItemOf(bill);
        if (items && billHead)
            items->createBillItem(record->id(), billHead->id(), billitem::biElementHead, headIndex);
        if (items && billSummary)
            items->createSummaryItem(record->id(), billSummary->id(), billitemsummary::bsElementHead, summaryIndex);
        // The items of the parent move to the new element only when both have head rows.
        if (items && getHeadBillItemById(parentId) && getHeadBillItem(record))
            items->moveBillItemsToElement(parentId, record->id());
    } else if (type == billelement::bePage) {
        const IVYNRecordPtr parent = record->masterRecord(kItemPID);
        const IVYNRecordPtr parentHead = getHeadBillItem(parent);
        const IVYNRecordPtr parentSummary = summaryItemOf(parent);
        if (items && parentHead)
            items->createBillItem(record->id(), parentHead->id(), billitem::biPageHead, headIndex);
        if (items && parentSummary)
            items->createSummaryItem(record->id(), parentSummary->id(), billitemsummary::bsPageHead, summaryIndex);
    }
    return record;
}

IVYNRecordPtr VYNBillElementDelegate::appendBillAmountUnits(int billId, int columnId)
{
    VYNRecordListItem item(QStringLiteral("BillAmountUnits"));
    item.setAsInteger(QStringLiteral("BillID"), billId);
    if (columnId >= 0)
        item.setAsInteger(QStringLiteral("BEExpandColumnID"), columnId);
    item.setAsString(QStringLiteral("UnitsExpr"), QStringLiteral("1"));
    item.setAsBool(QStringLiteral("Used"), false);
    return appendRecordItem(item);
}

int VYNBillElementDelegate::getItemType(int id)
{
    return getItemType(getBillElementById(id));
}

int VYNBillElementDelegate::getItemType(const IVYNRecordPtr &record)
{
    if (!record)
        return -1;
    const int type = record->asInteger(kItemType, true);
    if (type != billelement::bePage)
        return type;
    // A page under a page reports 4, a page under that one 3 again: the parity of
    // the run of page ancestors decides.
    QSet<int> seen{record->id()};
    IVYNRecordPtr current = record;
    int pagesAbove = 0;
    while (true) {
        IVYNTable *owner = current->table();
        const IVYNRecordPtr parent = owner ? owner->findByID(current->asInteger(kItemPID, true)) : IVYNRecordPtr();
        if (!parent || parent->asInteger(kItemType, true) != billelement::bePage || seen.contains(parent->id()))
            break;
        seen.insert(parent->id());
        current = parent;
        ++pagesAbove;
    }
    return pagesAbove % 2 == 1 ? billelement::beSubPage : billelement::bePage;
}

void VYNBillElementDelegate::addItemTypeEx(int id, int bits)
{
    addItemTypeEx(getBillElementById(id), bits);
}

void VYNBillElementDelegate::addItemTypeEx(const IVYNRecordPtr &record, int bits)
{
    if (!record)
        return;
    const int flags = record->asInteger(kItemTypeEx, true);
    if ((flags & bits) == 0)
        record->setAsInteger(kItemTypeEx, flags | bits);
}

void VYNBillElementDelegate::removeItemTypeEx(int id, int bits)
{
    removeItemTypeEx(getBillElementById(id), bits);
}

void VYNBillElementDelegate::removeItemTypeEx(const IVYNRecordPtr &record, int bits)
{
    if (!record)
        return;
    const int flags = record->asInteger(kItemTypeEx, true);
    if ((bits & flags) > 0)
        record->setAsInteger(kItemTypeEx, flags & ~bits);
}

bool VYNBillElementDelegate::hasItemTypeEx(int id, int bits)
{
    return hasItemTypeEx(getBillElementById(id), bits);
}

bool VYNBillElementDelegate::hasItemTypeEx(const IVYNRecordPtr &record, int bits)
{
    return record && (bits & record->asInteger(kItemTypeEx, true)) > 0;
}

int VYNBillElementDelegate::getItemKind(int id)
{
    return getItemKind(getBillElementById(id));
}

int VYNBillElementDelegate::getItemKind(const IVYNRecordPtr &record)
{
    return integer(record, kItemKind);
}

bool VYNBillElementDelegate::deleteBillElement(int id)
{
    IVYNTable *elements = findTable(kBillElement);
    return elements && elements->deleteRecord(id);
}

bool VYNBillElementDelegate::isFirstChild(const IVYNRecordPtr &record)
{
    if (!record || record->isNull(kItemPID))
        return false;
    const IVYNRecordPtr parent = getBillElementById(record->asInteger(kItemPID, true));
    if (!parent)
        return false;
    const IVYNRecordList children = d->tree.childrenOf(parent);
    return !children.isEmpty() && children.first() == record;
}

bool VYNBillElementDelegate::isFirstElement(int id)
{
    const IVYNRecordPtr record = getBillElementById(id);
    return getItemType(record) == billelement::beElement && isFirstChild(record);
}

bool VYNBillElementDelegate::isFirstElementAfterBillNotes(int id)
{
    const IVYNRecordPtr record = getBillElementById(id);
    if (!record || record->isNull(kItemPID))
        return false;
    if (getBillNoteItems(record->asInteger(kItemPID, true), false).isEmpty())
        return false;
    return isFirstElement(id);
}

IVYNRecordPtr VYNBillElementDelegate::getLastDescendant(int id)
{
    const IVYNRecordPtr record = getBillElementById(id);
    if (!record)
        return IVYNRecordPtr();
    const IVYNRecordList descendants = getDescendantsById(id);
    return descendants.isEmpty() ? IVYNRecordPtr() : descendants.last();
}

bool VYNBillElementDelegate::isPreliminaries(const IVYNRecordPtr &record)
{
    return record && record->asInteger(kItemKind, true) == billelement::bkPreliminaries;
}

bool VYNBillElementDelegate::isProvisionalSums(int id)
{
    return isProvisionalSums(getBillElementById(id));
}

bool VYNBillElementDelegate::isProvisionalSums(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr bill = getAncestorOfType(record, billelement::beBill);
    return bill && bill->asInteger(kItemKind, true) == billelement::bkProvisionalSums;
}

bool VYNBillElementDelegate::isPreambleBill(int id)
{
    return isPreambleBill(getBillElementById(id));
}

bool VYNBillElementDelegate::isPreambleBill(const IVYNRecordPtr &record)
{
    return VYNCommandLinePreambleFlag::isActivated() && hasItemTypeEx(record, kPreambleBit);
}

void VYNBillElementDelegate::setPreambleBill(int id, bool on)
{
    setPreambleBill(getBillElementById(id), on);
}

void VYNBillElementDelegate::setPreambleBill(const IVYNRecordPtr &record, bool on)
{
    if (getItemType(record) != billelement::beBill)
        return;
    if (on)
        addItemTypeEx(record, kPreambleBit);
    else
        removeItemTypeEx(record, kPreambleBit);
}

IVYNRecordPtr VYNBillElementDelegate::getBillElementById(const int &id)
{
    IVYNTable *elements = findTable(kBillElement);
    return elements ? elements->findByID(id) : IVYNRecordPtr();
}

int VYNBillElementDelegate::getParentElementId(int id)
{
    const IVYNRecordPtr record = getBillElementById(id);
    if (!record || record->isNull(kItemPID))
        return -1;
    return record->asInteger(kItemPID, true);
}

bool VYNBillElementDelegate::hasChildElements(int id)
{
    IVYNTable *elements = findTable(kBillElement);
    return elements && elements->findByCondition(VYNSqlCondition(kItemPID, id));
}

int VYNBillElementDelegate::getBillId(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr bill = d->tree.billOf(record);
    return bill ? bill->id() : -1;
}

int VYNBillElementDelegate::getBillIdById(int id)
{
    return getBillId(getBillElementById(id));
}

IVYNRecordPtr VYNBillElementDelegate::getAncestorOfType(const IVYNRecordPtr &record, int type)
{
    QSet<int> seen;
    IVYNRecordPtr current = record;
    while (current && !seen.contains(current->id())) {
        seen.insert(current->id());
        const int reported = getItemType(current);
        if (reported < type)
            return IVYNRecordPtr();
        if (reported == type)
            return current;
        IVYNTable *owner = current->table();
        current = owner ? owner->findByID(current->asInteger(kItemPID, true)) : IVYNRecordPtr();
    }
    return IVYNRecordPtr();
}

int VYNBillElementDelegate::getElementIdOf(const IVYNRecordPtr &record)
{
    QSet<int> seen;
    IVYNRecordPtr current = record;
    while (current && !seen.contains(current->id())) {
        seen.insert(current->id());
        switch (getItemType(current)) {
        case billelement::beElement:
            return current->id();
        case billelement::bePage:
            return current->asInteger(kItemPID, true);
        case billelement::beSubPage:
            current = getBillElementById(current->asInteger(kItemPID, true));
            break;
        default:
            return -1;
        }
    }
    return -1;
}

int VYNBillElementDelegate::getElementIdById(int id)
{
    int current = id;
    QSet<int> seen;
    while (!seen.contains(current)) {
        seen.insert(current);
        switch (getItemType(current)) {
        case billelement::bePage:
            return getParentElementId(current);
        case billelement::beSubPage:
            current = getParentElementId(current);
            break;
        default:
            return current;
        }
    }
    return current;
}

int VYNBillElementDelegate::getTopPageId(int id)
{
    return getItemType(id) == billelement::beSubPage ? getParentElementId(id) : id;
}

IVYNRecordPtr VYNBillElementDelegate::getHeadBillItem(const IVYNRecordPtr &element)
{
    const int headType = d->tree.headItemTypeOf(element);
    IVYNTable *items = findTable(kBillItem);
    if (headType < 0 || !items)
        return IVYNRecordPtr();
    return items->findByCondition(VYNSqlCondition(kBillElementID, element->id()) & VYNSqlCondition(kItemType, headType));
}

IVYNRecordPtr VYNBillElementDelegate::getHeadBillItemById(int id)
{
    return getHeadBillItem(getBillElementById(id));
}

IVYNRecordPtr VYNBillElementDelegate::getBillHeadBillItem(const IVYNRecordPtr &record)
{
    const IVYNRecordPtr bill = d->tree.billOf(record);
    return bill ? getHeadBillItem(bill) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::getRootElement()
{
    const IVYNRecordPtr info = projectInfoRecord();
    if (!info)
        return IVYNRecordPtr();
    const QString guid = info->asString(QStringLiteral("ProjectGuid"));
    if (guid.isEmpty()) {
        // A project whose GUID is not set yet still has its root row.
        IVYNTable *elements = findTable(kBillElement);
        return elements ? elements->findByCondition(VYNSqlCondition(QStringLiteral("ProjectID"), info->id())
                                                    & VYNSqlCondition(kItemType, billelement::beRoot))
                        : IVYNRecordPtr();
    }
    return getProjectRootElement(guid);
}

IVYNRecordPtr VYNBillElementDelegate::getProjectRootElement(const QString &projectGuid)
{
    const IVYNRecordPtr info = findProjectInfoByGuid(projectGuid);
    IVYNTable *elements = findTable(kBillElement);
    if (!info || !elements)
        return IVYNRecordPtr();
    return elements->findByCondition(VYNSqlCondition(QStringLiteral("ProjectID"), info->id())
                                     & VYNSqlCondition(kItemType, billelement::beRoot));
}

IVYNRecordList VYNBillElementDelegate::getChildElements(const IVYNRecordPtr &record)
{
    return d->tree.childrenOf(record);
}

IVYNRecordList VYNBillElementDelegate::getElementsOfBillById(int id)
{
    IVYNTable *elements = findTable(kBillElement);
    return elements ? elements->createRecordList(VYNSqlCondition(kItemPID, id)
                                                     & VYNSqlCondition(kItemType, billelement::beElement),
                                                 true)
                    : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getElementsOfBill(const IVYNRecordPtr &bill)
{
    return bill ? getElementsOfBillById(bill->id()) : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getDescendants(const IVYNRecordPtr &record)
{
    IVYNRecordList out;
    if (!record)
        return out;
    QSet<int> seen{record->id()};
    walkDepthFirst(record, [](int) { return false; }, [](int) { return false; }, seen, out);
    return out;
}

IVYNRecordList VYNBillElementDelegate::getDescendantsById(int id)
{
    const IVYNRecordPtr record = getBillElementById(id);
    return record ? record->getDetailRecords(kItemPID, QString(), false, true) : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getDescendantBillsAndElements(const IVYNRecordPtr &record)
{
    IVYNRecordList out;
    if (!record)
        return out;
    QSet<int> seen{record->id()};
    walkDepthFirst(
        record, [](int type) { return type == billelement::bePage || type == billelement::beSubPage; },
        [](int type) { return type == billelement::beElement; }, seen, out);
    return out;
}

IVYNRecordList VYNBillElementDelegate::getDescendantsWithoutSubPages(const IVYNRecordPtr &record)
{
    IVYNRecordList out;
    if (!record)
        return out;
    QSet<int> seen{record->id()};
    walkDepthFirst(
        record, [](int type) { return type == billelement::beSubPage; },
        [](int type) { return type == billelement::bePage; }, seen, out);
    return out;
}

IVYNRecordList VYNBillElementDelegate::getTopBills()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    const IVYNRecordPtr info = registry ? registry->projectInfoRecord() : IVYNRecordPtr();
    IVYNTable *elements = findTable(kBillElement);
    if (!info || !elements)
        return IVYNRecordList();
    const IVYNRecordList roots = elements->createRecordList(
        VYNSqlCondition(QStringLiteral("ProjectID"), info->id()) & VYNSqlCondition(kItemType, billelement::beRoot), true);
    return roots.isEmpty() ? IVYNRecordList() : d->tree.childrenOf(roots.first());
}

IVYNRecordList VYNBillElementDelegate::getBillsAndElements()
{
    IVYNTable *elements = findTable(kBillElement);
    return elements ? elements->createRecordList(VYNSqlCondition(kItemType, billelement::beBill)
                                                     | VYNSqlCondition(kItemType, billelement::beElement),
                                                 true)
                    : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getBillsElementsAndPages()
{
    IVYNTable *elements = findTable(kBillElement);
    return elements ? elements->createRecordList(VYNSqlCondition(kItemType, billelement::beBill)
                                                     | VYNSqlCondition(kItemType, billelement::beElement)
                                                     | VYNSqlCondition(kItemType, billelement::bePage),
                                                 true)
                    : IVYNRecordList();
}

bool VYNBillElementDelegate::getBillAndElementIds(QList<int> &billIds, QList<int> &elementIds)
{
    const IVYNRecordList rows = getBillsAndElements();
    for (const IVYNRecordPtr &row : rows) {
        if (row->asInteger(kItemType, true) == billelement::beBill)
            billIds.append(row->id());
        else
            elementIds.append(row->id());
    }
    return true;
}

void VYNBillElementDelegate::getBillElementAndPageIds(QList<int> &billIds, QList<int> &elementIds,
                                                      QList<int> &pageIds)
{
    const IVYNRecordList rows = getBillsElementsAndPages();
    for (const IVYNRecordPtr &row : rows) {
        switch (row->asInteger(kItemType, true)) {
        case billelement::beBill:
            billIds.append(row->id());
            break;
        case billelement::beElement:
            elementIds.append(row->id());
            break;
        default:
            pageIds.append(row->id());
            break;
        }
    }
}

IVYNRecordList VYNBillElementDelegate::filterByItemType(const IVYNRecordList &records, const int &type)
{
    IVYNRecordList result;
    for (const IVYNRecordPtr &record : records) {
        if (getItemType(record) == type)
            result.append(record);
    }
    return result;
}

IVYNRecordList VYNBillElementDelegate::getTopMostElements(const IVYNRecordList &records)
{
    QSet<int> ids;
    for (const IVYNRecordPtr &record : records) {
        if (record)
            ids.insert(record->id());
    }
    IVYNRecordList result;
    for (const IVYNRecordPtr &record : records) {
        if (!record)
            continue;
        const IVYNRecordPtr parent = record->isNull(kItemPID) ? IVYNRecordPtr() : getBillElementById(record->asInteger(kItemPID, true));
        if (!parent || !ids.contains(parent->id()))
            result.append(record);
    }
    return result;
}

QList<int> VYNBillElementDelegate::getTopMostElementIds(QList<int> ids)
{
    const QSet<int> all(ids.begin(), ids.end());
    QList<int> result;
    for (int id : qAsConst(ids)) {
        const int parent = getParentElementId(id);
        if (parent < 0 || !getBillElementById(parent) || !all.contains(parent))
            result.append(id);
    }
    return result;
}

QList<int> VYNBillElementDelegate::getElementIdsOfBillItems(const IVYNRecordList &billItems)
{
    return mappedElementIdsOfBillItems(billItems, [this](int id) { return getElementIdById(id); });
}

QList<int> VYNBillElementDelegate::getTopPageIdsOfBillItems(const IVYNRecordList &billItems)
{
    return mappedElementIdsOfBillItems(billItems, [this](int id) { return getTopPageId(id); });
}

double VYNBillElementDelegate::getExpandColumnDetailNumber(const IVYNRecordPtr &detail, const int &expandColumnType)
{
    IVYNBillItemDelegate *items = billItemsOf(*this);
    if (!detail || !items)
        return 0;
    if (expandColumnType == beexpandcolumn::ecQuantity)
        return items->roundedQty(detail->findField(QStringLiteral("Value")));
    if (expandColumnType == beexpandcolumn::ecRate)
        return items->roundedRate(detail->findField(QStringLiteral("Rate")));
    return 0;
}

int VYNBillElementDelegate::convertPageState(int pageState, bool enter, bool second)
{
    if (enter) {
        if (pageState >= 0 && pageState <= 2)
            return second ? 2 : 1;
        if (pageState >= 3 && pageState <= 5)
            return second ? 4 : 3;
        return pageState;
    }
    if (pageState == 1 || pageState == 2)
        return 0;
    if (pageState == 3 || pageState == 4)
        return 5;
    return pageState;
}

IVYNRecordPtr VYNBillElementDelegate::getBillAncestor(const IVYNRecordPtr &record)
{
    IVYNSubConDelegate *subcons = subConDelegateInterface();
    return record && subcons ? subcons->getTopLevelRecord(record) : IVYNRecordPtr();
}

QMap<int, IVYNRecordList> VYNBillElementDelegate::groupBySubConTopRecord(const IVYNRecordList &records)
{
    QMap<int, IVYNRecordList> groups;
    IVYNSubConDelegate *subcons = subConDelegateInterface();
    if (!subcons)
        return groups;
    for (const IVYNRecordPtr &record : records) {
        if (const IVYNRecordPtr top = subcons->getTopLevelRecord(record))
            groups[top->id()].append(record);
    }
    return groups;
}
