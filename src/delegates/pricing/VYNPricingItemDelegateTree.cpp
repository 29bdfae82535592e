// Finding, walking and classifying pricing items and their references.

#include "VYNPricingItemDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNSqlCondition.h"
#include "pricingitem.h"
#include "projectdbconsts.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <functional>

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kRefPricingItemID = QStringLiteral("RefPricingItemID");
const QString kRefBasePricingItemID = QStringLiteral("RefBasePricingItemID");

bool isBaseOrCompositeResource(int type)
{
    return type == 2 || type == 3 || type == 4 || type == 5 || type == 6 || type == 14;
}

} // namespace

IVYNRecordPtr VYNPricingItemDelegate::pricingListOfBillItemId(int billItemId)
{
    IVYNBillItemDelegate *bills = billItemDelegate();
    return bills ? bills->pricingItemOf(billItemId) : IVYNRecordPtr();
}

int VYNPricingItemDelegate::insertPosition(const IVYNRecordPtr &target, int itemType)
{
    const int type = itemTypeOf(target);
    if (type == -1 || itemType == -1)
        return 0;
    if (itemType == type)
        return 2;
    if (type == 1)
        return 1;
    if ((type == 3 && itemType == 2) || (type == 14 && itemType == 4))
        return 1;
    if (isBaseOrCompositeResource(type) && isBaseOrCompositeResource(itemType)) {
        const int parentType = itemTypeOf(target->masterRecord(kItemPID));
        if ((type == 2 && parentType == 3) || (type == 4 && parentType == 14))
            return 0;
        return 2;
    }
    return 0;
}

int VYNPricingItemDelegate::siblingInsertRow(IVYNRecordPtr target, int itemType)
{
    return insertPosition(target, itemType) == 2 ? target->recno() + 1 : -1;
}

IVYNRecordPtr VYNPricingItemDelegate::insertParentFor(IVYNRecordPtr target, IVYNRecordList path, int itemType)
{
    IVYNRecordPtr current = target;
    QSet<int> visited;
    while (true) {
        const int position = insertPosition(current, itemType);
        if (position == 1)
            return current ? current->masterRecord(kRefPricingItemID) : IVYNRecordPtr();
        if (position == 2)
            return !path.isEmpty() ? path.takeFirst() : current->masterRecord(kItemPID);
        if (!current || visited.contains(current->id()))
            return IVYNRecordPtr();
        visited.insert(current->id());
        current = !path.isEmpty() ? path.takeFirst() : current->masterRecord(kItemPID);
    }
}

IVYNRecordPtr VYNPricingItemDelegate::dividerOf(IVYNRecordPtr item)
{
    const IVYNRecordPtr source = item ? sourceRecord(item) : IVYNRecordPtr();
    IVYNRecordPtr row = source ? source->masterRecord(kItemPID) : IVYNRecordPtr();
    QSet<int> visited;
    while (row && !isDividerType(intOf(row, QStringLiteral("ItemType")))) {
        if (visited.contains(row->id()))
            return IVYNRecordPtr();
        visited.insert(row->id());
        row = row->masterRecord(kItemPID);
    }
    return row;
}

IVYNRecordPtr VYNPricingItemDelegate::dividerOfElement(const int &pricingElementId)
{
    const IVYNRecordPtr element = findRecordById(QStringLiteral("PricingElement"), pricingElementId);
    const int elementType = element ? intOf(element, QStringLiteral("ItemType")) : -1;
    int dividerType = -1;
    switch (elementType) {
    case 1:
        dividerType = 9;
        break;
    case 2:
        dividerType = 10;
        break;
    case 3:
        dividerType = 11;
        break;
    default:
        return IVYNRecordPtr();
    }
    if (!pricingItemTable)
        return IVYNRecordPtr();
    return pricingItemTable->findByCondition(
        VYNSqlCondition(QStringLiteral("PricingElementID"), QVariant(pricingElementId))
        & VYNSqlCondition(QStringLiteral("ItemType"), QVariant(dividerType)));
}

IVYNRecordList VYNPricingItemDelegate::childItems(IVYNRecordPtr item, const bool &recursive)
{
    IVYNRecordList result;
    if (!item)
        return result;
    QSet<int> visited{item->id()};
    const std::function<void(const IVYNRecordPtr &)> walk = [&](const IVYNRecordPtr &parent) {
        const IVYNRecordList children = parent->getDetailRecords(kItemPID, kPricingItem, true, true);
        for (const IVYNRecordPtr &child : children) {
            if (!child || visited.contains(child->id()))
                continue;
            visited.insert(child->id());
            result.append(child);
            if (recursive)
                walk(child);
        }
    };
    walk(item);
    return result;
}

IVYNRecordPtr VYNPricingItemDelegate::findItemByCode(const QString &code, bool libraryOnly)
{
    if (code.isEmpty() || !pricingItemTable)
        return IVYNRecordPtr();
    VYNSqlCondition condition(QStringLiteral("Code"), code);
    if (libraryOnly)
        condition = condition & VYNSqlCondition(QStringLiteral("ItemFrom"), QVariant(2));
    return pricingItemTable->findByCondition(condition);
}

IVYNRecordPtr VYNPricingItemDelegate::findItemById(int id)
{
    return pricingItemTable ? pricingItemTable->findByID(id) : IVYNRecordPtr();
}

int VYNPricingItemDelegate::itemTypeById(int id)
{
    return itemTypeOf(findItemById(id));
}

int VYNPricingItemDelegate::itemTypeOf(IVYNRecordPtr item)
{
    return item ? item->asInteger(QStringLiteral("ItemType"), true) : -1;
}

int VYNPricingItemDelegate::headingLevel(IVYNRecordPtr item)
{
    if (!isHeadingItem(item))
        return -1;
    IVYNRecordPtr row = item->masterRecord(kItemPID);
    int level = 0;
    QSet<int> visited{item->id()};
    while (row && !isDivider(row) && !visited.contains(row->id())) {
        visited.insert(row->id());
        row = row->masterRecord(kItemPID);
        ++level;
    }
    return level;
}

bool VYNPricingItemDelegate::isHeadingItem(IVYNRecordPtr item)
{
    return item && itemTypeOf(item) == 8;
}

bool VYNPricingItemDelegate::isDescendantOrSelf(const IVYNRecordPtr &candidate, const IVYNRecordPtr &item)
{
    QSet<int> visited;
    for (IVYNRecordPtr row = candidate; row && !visited.contains(row->id()); row = row->masterRecord(kItemPID)) {
        if (row->id() == item->id())
            return true;
        visited.insert(row->id());
    }
    return false;
}

void VYNPricingItemDelegate::movePricingItem(IVYNRecordPtr item, IVYNRecordPtr newParent, int position)
{
    if (!item || !newParent)
        return;
    const IVYNRecordPtr parent = resolvedPricingItem(newParent);
    // A row under itself or its own descendants would leave the tree.
    if (!parent || isDescendantOrSelf(parent, item))
        return;
    const IVYNRecordPtr oldParent = findRecordById(kPricingItem, intOf(item, kItemPID));
    item->setAsInteger(kItemPID, parent->id());
    if (item->recno() < position && item->table())
        item->table()->move(item->recno(), position);
    clearOwnRate(oldParent);
    clearOwnRate(parent);
    clearOwnRate(item);
}

void VYNPricingItemDelegate::movePricingItemInto(IVYNRecordPtr item, IVYNRecordPtr newParent, int position)
{
    if (!item || !newParent)
        return;
    const IVYNRecordPtr parent = resolvedPricingItem(newParent);
    if (!parent || isDescendantOrSelf(parent, item))
        return;
    if (!parent->isNull(QStringLiteral("Rate")) || !parent->isNull(QStringLiteral("RateExpr"))) {
        parent->setIsNull(QStringLiteral("Rate"));
        parent->setIsNull(QStringLiteral("RateExpr"));
    }
    item->setAsInteger(kItemPID, parent->id());
    if (item->recno() < position && item->table())
        item->table()->move(item->recno(), position);
    clearOwnRate(parent);
    clearOwnRate(item);
}

IVYNRecordPtr VYNPricingItemDelegate::enclosingItemInBillItem(IVYNRecordPtr billItem, IVYNRecordPtr item)
{
    if (!billItem || !item || item->isNull(kItemPID))
        return IVYNRecordPtr();
    const IVYNRecordPtr parent = item->masterRecord(kItemPID);
    if (!parent || itemTypeOf(parent) == 0)
        return IVYNRecordPtr();
    QSet<int> visited;
    return findEnclosingItem(pricingItemOfBillItem(billItem), item->id(), visited);
}

IVYNRecordPtr VYNPricingItemDelegate::findEnclosingItem(const IVYNRecordPtr &item, int id, QSet<int> &visited)
{
    if (!item || visited.contains(item->id()))
        return IVYNRecordPtr();
    visited.insert(item->id());
    const IVYNRecordList children = buildUpLines(item);
    for (const IVYNRecordPtr &child : children) {
        if (child->id() == id)
            return item;
        if (hasChildItems(child)) {
            if (const IVYNRecordPtr found = findEnclosingItem(child, id, visited))
                return found;
        }
    }
    return IVYNRecordPtr();
}

bool VYNPricingItemDelegate::collectItemsOfType(IVYNRecordPtr item, int itemType, IVYNRecordList &items)
{
    QSet<int> visited;
    const std::function<bool(const IVYNRecordPtr &)> walk = [&](const IVYNRecordPtr &row) {
        if (!row || visited.contains(row->id()))
            return false;
        visited.insert(row->id());
        bool added = false;
        if (itemTypeOf(row) == itemType) {
            items.append(row);
            added = true;
        }
        for (const IVYNRecordPtr &child : buildUpLines(row))
            added = walk(child) || added;
        return added;
    };
    return walk(item);
}

IVYNRecordPtr VYNPricingItemDelegate::linkedTenderCell(IVYNRecordPtr item)
{
    const IVYNRecordPtr used = resolvedPricingItem(item);
    if (!used || itemFromOf(used) != 1)
        return IVYNRecordPtr();
    IVYNTable *cells = findTable(QStringLiteral("XLSTenderCellDetail"));
    return cells ? cells->findByID(intOf(used, QStringLiteral("LinkID"))) : IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::findPricingItemByItemId(int itemId)
{
    return itemId > 0 ? findItemById(itemId) : IVYNRecordPtr();
}

QList<QPair<int, int>> VYNPricingItemDelegate::referenceLinksOfBillItem(int billItemId)
{
    IVYNBillItemDelegate *bills = billItemDelegate();
    const IVYNRecordPtr relation = bills ? bills->pricingItemRelation(billItemId) : IVYNRecordPtr();
    if (!relation || !pricingItemTable)
        return {};
    QSet<int> visited;
    return collectReferenceLinks(IVYNRecordPtr(),
                                 pricingItemTable->findByID(intOf(relation, QStringLiteral("PricingItemID"))), visited);
}

QList<QPair<int, int>> VYNPricingItemDelegate::collectReferenceLinks(const IVYNRecordPtr &parent,
                                                                     const IVYNRecordPtr &item, QSet<int> &visited)
{
    QList<QPair<int, int>> result;
    if (!item)
        return result;
    IVYNRecordPtr current = item;
    if (const IVYNRecordPtr used = findPricingItemByItemId(intOf(item, kRefPricingItemID))) {
        result.append(qMakePair(item->id(), parent ? parent->id() : -1));
        current = used;
    }
    if (visited.contains(current->id()))
        return result;
    visited.insert(current->id());
    const IVYNRecordList children = current->getDetailRecords(kItemPID, QString(), true, true);
    for (const IVYNRecordPtr &child : children)
        result.append(collectReferenceLinks(item, child, visited));
    visited.remove(current->id());
    return result;
}

int VYNPricingItemDelegate::itemFromOf(IVYNRecordPtr item)
{
    return item ? intOf(resolvedPricingItem(item), QStringLiteral("ItemFrom")) : 0;
}

IVYNRecordPtr VYNPricingItemDelegate::resolvedPricingItem(IVYNRecordPtr item)
{
    if (!item)
        return IVYNRecordPtr();
    const int referenceId = intOf(item, kRefPricingItemID);
    IVYNTable *table = referenceId > 0 ? pricingTableOf(item) : nullptr;
    const IVYNRecordPtr used = table ? table->findByID(referenceId) : IVYNRecordPtr();
    return used ? used : item;
}

IVYNRecordList VYNPricingItemDelegate::resourceItemsOfBillItem(IVYNRecordPtr billItem, const int &itemType)
{
    IVYNRecordList result;
    const IVYNRecordPtr top = buildUpTopOf(billItem);
    if (!top)
        return result;
    QSet<int> visited{top->id()};
    for (const IVYNRecordPtr &line : top->getDetailRecords(kItemPID, QString(), true, true))
        result.append(collectResourceItems(line, itemType, visited));
    return result;
}

IVYNRecordList VYNPricingItemDelegate::collectResourceItems(const IVYNRecordPtr &item, int itemType, QSet<int> &visited)
{
    IVYNRecordList result;
    if (!item)
        return result;
    const IVYNRecordPtr used = item->masterRecord(kRefPricingItemID);
    if (itemTypeOf(item) == itemType && used)
        result.append(item);
    result.append(collectUnitRateResourceItems(used, itemType));
    if (used && !visited.contains(used->id())) {
        visited.insert(used->id());
        for (const IVYNRecordPtr &line : used->getDetailRecords(kItemPID, QString(), true, true))
            result.append(collectResourceItems(line, itemType, visited));
        visited.remove(used->id());
    }
    return result;
}

IVYNRecordList VYNPricingItemDelegate::collectUnitRateResourceItems(const IVYNRecordPtr &item, int itemType)
{
    IVYNRecordList result;
    if (!item)
        return result;
    const int type = itemTypeOf(item);
    if (type == 3 && itemFromOf(item) == 2 && (itemType == 2 || itemType == 3)) {
        result.append(item);
    } else if (type == 1) {
        for (const IVYNRecordPtr &child : item->getDetailRecords(kItemPID, QString(), true, true)) {
            if (itemFromOf(child) != 3)
                break;
            if (itemTypeOf(child) == itemType)
                result.append(child);
        }
    }
    return result;
}

IVYNRecordList VYNPricingItemDelegate::topPricingItemsOfBillItem(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = buildUpTopOf(billItem);
    return top ? top->getDetailRecords(kItemPID, QString(), true, true) : IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::allPricingItemsOfBillItem(IVYNRecordPtr billItem)
{
    IVYNRecordList result;
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return result;
    QSet<int> visited;
    collectDescendants(top, result, visited);
    return result;
}

void VYNPricingItemDelegate::collectDescendants(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &visited)
{
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    if (!resolved || visited.contains(resolved->id()))
        return;
    visited.insert(resolved->id());
    for (const IVYNRecordPtr &child : resolved->getDetailRecords(kItemPID, QString(), true, true)) {
        result.append(child);
        collectDescendants(child, result, visited);
    }
    visited.remove(resolved->id());
}

IVYNRecordPtr VYNPricingItemDelegate::parentPricingItem(IVYNRecordPtr item)
{
    return item ? findRecordById(kPricingItem, intOf(item, kItemPID)) : IVYNRecordPtr();
}

IVYNRecordList VYNPricingItemDelegate::buildUpLines(IVYNRecordPtr item)
{
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    if (!resolved || !pricingItemTable)
        return IVYNRecordList();
    return pricingItemTable->createRecordList(kItemPID, resolved->id(), true);
}

IVYNRecordPtr VYNPricingItemDelegate::sourceRecord(IVYNRecordPtr item)
{
    IVYNRecordPtr result = item;
    QSet<int> visited;
    while (result && tableNameOf(result) == kPricingItem) {
        const int type = itemTypeOf(result);
        const bool referring = !result->isNull(kRefPricingItemID);
        IVYNTable *table = pricingTableOf(result);
        if (type == 1 || pricingitem::isComposite(pricingitem::VYNItemType(type)))
            return referring && table ? table->findByID(intOf(result, kRefPricingItemID)) : result;
        if (!referring) {
            if (result->isNull(kRefBasePricingItemID))
                return result;
            return findRecordById(QStringLiteral("BasePricingItem"), intOf(result, kRefBasePricingItemID));
        }
        if (visited.contains(result->id()))
            return IVYNRecordPtr();
        visited.insert(result->id());
        result = table ? table->findByID(intOf(result, kRefPricingItemID)) : IVYNRecordPtr();
    }
    return result;
}

QString VYNPricingItemDelegate::sourceCode(IVYNRecordPtr item)
{
    const IVYNRecordPtr source = sourceRecord(item);
    return source ? source->asString(QStringLiteral("Code")) : QString();
}

IVYNRecordPtr VYNPricingItemDelegate::insertFromSource(IVYNRecordPtr source, IVYNRecordPtr parent, int position)
{
    if (!source || !parent)
        return IVYNRecordPtr();
    const IVYNRecordPtr target = resolvedPricingItem(parent);
    const int type = itemTypeOf(source);
    IVYNRecordPtr line;
    if (type == 1 || pricingitem::isComposite(pricingitem::VYNItemType(type))) {
        line = createPricingItem(type, -1, position, target, source, QString(), true);
    } else if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(type))) {
        const IVYNRecordPtr resource =
            createPricingItem(type, -1, -1, IVYNRecordPtr(), IVYNRecordPtr(), QString(), false);
        if (!resource)
            return IVYNRecordPtr();
        const IVYNRecordPtr base = isPricingItemRecord(source) ? sourceRecord(source) : source;
        if (base)
            resource->setAsInteger(kRefBasePricingItemID, base->id());
        line = createPricingItem(type, -1, position, target, resource, QString(), true);
    }
    if (line)
        line->setIsNull(QStringLiteral("PricingElementID"));
    return line;
}

IVYNRecordPtr VYNPricingItemDelegate::obtainPricingListOfBillItem(IVYNRecordPtr billItem)
{
    IVYNBillItemDelegate *bills = billItemDelegate();
    if (!billItem || !bills)
        return IVYNRecordPtr();
    const IVYNRecordPtr relation = bills->obtainPricingItemRelation(billItem->id());
    if (!relation)
        return IVYNRecordPtr();
    IVYNRecordPtr list = relation->masterRecord(QStringLiteral("PricingItemID"));
    if (!list) {
        list = createTopItem(billItem->id());
        if (list)
            relation->setAsInteger(QStringLiteral("PricingItemID"), list->id());
    }
    return list;
}

bool VYNPricingItemDelegate::isResourceItem(IVYNRecordPtr item)
{
    return item
           && projectdbconsts::toBasePricingItemType(pricingitem::VYNItemType(itemTypeOf(item)))
                  != basepricingitem::bpNone;
}

IVYNRecordList VYNPricingItemDelegate::pricingListsUsing(IVYNRecordPtr item)
{
    IVYNRecordList result;
    for (const IVYNRecordPtr &line : itemsReferencing(item)) {
        const IVYNRecordPtr parent = parentItem(line);
        if (parent && isPricingList(parent))
            result.append(parent);
    }
    return result;
}

IVYNRecordList VYNPricingItemDelegate::usersOfSource(IVYNRecordPtr item, bool firstLevel)
{
    IVYNRecordList result;
    QSet<int> visited;
    const std::function<void(const IVYNRecordPtr &, bool)> walk = [&](const IVYNRecordPtr &row, bool first) {
        for (const IVYNRecordPtr &line : referencingItems(sourceRecord(row), true)) {
            if (!line || line->isNull(kItemPID))
                continue;
            const IVYNRecordPtr parent = line->masterRecord(kItemPID);
            if (!parent || itemTypeOf(parent) == 0 || visited.contains(parent->id()))
                continue;
            if (!first && itemFromOf(parent) != 2)
                continue;
            visited.insert(parent->id());
            result.append(parent);
            walk(parent, false);
        }
    };
    if (item)
        walk(item, firstLevel);
    return result;
}

IVYNRecordList VYNPricingItemDelegate::referencingItems(IVYNRecordPtr item, bool inTableOrder)
{
    IVYNRecordList result;
    const IVYNRecordPtr source = sourceRecord(item);
    if (!source || !pricingItemTable)
        return result;
    const QString table = tableNameOf(source);
    if (table == kPricingItem)
        return pricingItemTable->createRecordList(kRefPricingItemID, source->id(), inTableOrder);
    if (table == QLatin1String("BasePricingItem")) {
        const IVYNRecordList resources =
            pricingItemTable->createRecordList(kRefBasePricingItemID, source->id(), inTableOrder);
        for (const IVYNRecordPtr &resource : resources)
            result.append(pricingItemTable->createRecordList(kRefPricingItemID, resource->id(), inTableOrder));
    }
    return result;
}

IVYNRecordPtr VYNPricingItemDelegate::referencedItem(IVYNRecordPtr item)
{
    if (!item)
        return IVYNRecordPtr();
    const int referenceId = intOf(item, kRefPricingItemID);
    return referenceId != 0 ? findItemById(referenceId) : item;
}

bool VYNPricingItemDelegate::hasLibraryReference(IVYNRecordPtr item)
{
    const int type = itemTypeOf(item);
    if (type == 1 || pricingitem::isComposite(pricingitem::VYNItemType(type)))
        return !item->isNull(kRefPricingItemID) && findItemById(intOf(item, kRefPricingItemID));
    if (!pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(type)) || item->isNull(kRefPricingItemID))
        return false;
    const IVYNRecordPtr resource = findItemById(intOf(item, kRefPricingItemID));
    return resource && !resource->isNull(kRefBasePricingItemID)
           && findRecordById(QStringLiteral("BasePricingItem"), intOf(resource, kRefBasePricingItemID));
}

bool VYNPricingItemDelegate::isBuildUpLine(IVYNRecordPtr record)
{
    if (!record || isDivider(record) || isPriceItem(record))
        return false;
    IVYNTable *table = pricingTableOf(record);
    if (!table)
        return false;
    const IVYNRecordPtr parent = table->findByID(intOf(record, kItemPID));
    if (parent && !isDivider(parent) && itemTypeOf(parent) != 8)
        return true;
    // Base pricing items refer to nothing.
    return record->hasField(kRefPricingItemID) && table->findByID(intOf(record, kRefPricingItemID));
}

bool VYNPricingItemDelegate::isLocalRateItem(IVYNRecordPtr record)
{
    const int type = itemTypeOf(record);
    if (type != 1 && !pricingitem::isComposite(pricingitem::VYNItemType(type)))
        return false;
    IVYNTable *table = pricingTableOf(record);
    const IVYNRecordPtr parent = table ? table->findByID(intOf(record, kItemPID)) : IVYNRecordPtr();
    if (!parent || (!isDivider(parent) && itemTypeOf(parent) != 8))
        return false;
    return record->isNull(kRefBasePricingItemID) && record->isNull(kRefPricingItemID)
           && !record->isNull(QStringLiteral("PricingElementID"));
}

IVYNRecordPtr VYNPricingItemDelegate::basePricingItemOf(IVYNRecordPtr record)
{
    QSet<int> visited;
    for (IVYNRecordPtr row = record; row; row = row->masterRecord(kRefPricingItemID)) {
        if (visited.contains(row->id()))
            break;
        visited.insert(row->id());
        if (const IVYNRecordPtr base = row->masterRecord(kRefBasePricingItemID))
            return base;
    }
    return IVYNRecordPtr();
}

bool VYNPricingItemDelegate::isDividerType(int itemType)
{
    return itemType == 9 || itemType == 10 || itemType == 11;
}

bool VYNPricingItemDelegate::isDivider(IVYNRecordPtr record)
{
    return record && isDividerType(intOf(record, QStringLiteral("ItemType")));
}

bool VYNPricingItemDelegate::isDefaultCategoryDivider(IVYNRecordPtr record)
{
    if (!isDivider(record))
        return false;
    IVYNPricingElementDelegate *elements = pricingElementDelegate();
    return elements && elements->isDefaultSubcategory(intOf(record, QStringLiteral("PricingElementID")));
}

QString VYNPricingItemDelegate::descriptionOf(IVYNRecordPtr record)
{
    if (!record)
        return QString();
    if (isDivider(record)) {
        const IVYNRecordPtr element = record->masterRecord(QStringLiteral("PricingElementID"));
        return element ? element->asString(QStringLiteral("Description")) : QString();
    }
    return record->asString(QStringLiteral("Description"));
}

void VYNPricingItemDelegate::setDescriptionOf(IVYNRecordPtr record, const QString &text)
{
    if (!record)
        return;
    if (isDivider(record)) {
        if (const IVYNRecordPtr element = record->masterRecord(QStringLiteral("PricingElementID")))
            element->setAsString(QStringLiteral("Description"), text);
        return;
    }
    record->setAsString(QStringLiteral("Description"), text);
}

IVYNRecordPtr VYNPricingItemDelegate::pricingElementOf(IVYNRecordPtr record)
{
    QSet<int> visited;
    for (IVYNRecordPtr row = record; row && !visited.contains(row->id()); row = row->masterRecord(kItemPID)) {
        visited.insert(row->id());
        if (const IVYNRecordPtr element = row->masterRecord(QStringLiteral("PricingElementID")))
            return element;
    }
    return IVYNRecordPtr();
}

bool VYNPricingItemDelegate::isPriceItem(IVYNRecordPtr record)
{
    return record && record->hasField(QStringLiteral("ItemFrom")) && intOf(record, QStringLiteral("ItemFrom")) == 3;
}

bool VYNPricingItemDelegate::hasBuildUpChildren(IVYNRecordPtr record)
{
    if (!record || !pricingItemTable)
        return false;
    for (const IVYNRecordPtr &child : pricingItemTable->createRecordList(kItemPID, record->id(), false)) {
        if (intOf(child, QStringLiteral("ItemFrom")) != 3)
            return true;
    }
    return false;
}

IVYNRecordPtr VYNPricingItemDelegate::addPriceItem(IVYNRecordPtr parent, int itemType)
{
    if (!parent)
        return IVYNRecordPtr();
    VYNRecordListItem item(kPricingItem);
    item.setAsInteger(QStringLiteral("ItemType"), itemType);
    item.setAsInteger(QStringLiteral("ItemFrom"), 3);
    item.setAsInteger(kItemPID, parent->id());
    item.setAsFloat(QStringLiteral("Factor"), 1.0);
    item.setAsFloat(QStringLiteral("Qty"), 1.0);
    item.setAsFloat(QStringLiteral("Wastage"), 0.0);
    item.setAsFloat(QStringLiteral("PctProfit"), 0.0);
    return insertRecordItem(-1, item);
}

bool VYNPricingItemDelegate::isPriceItemLine(IVYNRecordPtr record)
{
    return record && itemFromOf(record) == 3;
}

int VYNPricingItemDelegate::unitRateBuildUpState(IVYNRecordPtr record)
{
    if (!record || itemTypeOf(record) != 1 || !pricingItemTable)
        return 0;
    const IVYNRecordPtr resolved = resolvedPricingItem(record);
    const IVYNRecordList children = pricingItemTable->createRecordList(kItemPID, resolved->id(), false);
    if (children.isEmpty())
        return 0;
    return intOf(children.first(), QStringLiteral("ItemFrom")) == 3 ? 1 : 2;
}

int VYNPricingItemDelegate::compositeBuildUpState(IVYNRecordPtr record)
{
    if (!record || !pricingitem::isComposite(pricingitem::VYNItemType(itemTypeOf(record))) || !pricingItemTable)
        return 0;
    const IVYNRecordPtr resolved = resolvedPricingItem(record);
    return pricingItemTable->createRecordList(kItemPID, resolved->id(), false).isEmpty() ? 0 : 2;
}

bool VYNPricingItemDelegate::billItemHasResourceItems(IVYNRecordPtr billItem, const int &resourceKind)
{
    const IVYNRecordPtr top = buildUpTopOf(billItem);
    if (!top)
        return false;
    const auto has = [&](int type) {
        QSet<int> visited;
        return subtreeHasItemType(top, type, visited);
    };
    switch (resourceKind) {
    case 0:
        return has(2) || has(3);
    case 1:
        return has(4) || has(14);
    case 2:
        return has(5);
    case 3:
        return has(6);
    case 4:
        return hasDirectResourceChild(top);
    default:
        return false;
    }
}

bool VYNPricingItemDelegate::subtreeHasItemType(const IVYNRecordPtr &item, int type, QSet<int> &visited)
{
    const IVYNRecordList lines = buildUpLines(item);
    if (lines.isEmpty())
        return itemTypeOf(item) == type;
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    if (visited.contains(resolved->id()))
        return false;
    visited.insert(resolved->id());
    for (const IVYNRecordPtr &line : lines) {
        if (subtreeHasItemType(line, type, visited))
            return true;
    }
    return false;
}

bool VYNPricingItemDelegate::hasDirectResourceChild(const IVYNRecordPtr &item)
{
    if (itemTypeOf(item) != 0)
        return false;
    for (const IVYNRecordPtr &child : item->getDetailRecords(kItemPID, QString(), true, false)) {
        const int type = itemTypeOf(child);
        if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(type))
            || pricingitem::isComposite(pricingitem::VYNItemType(type)) || type == 1 || type == 12)
            return true;
    }
    return false;
}

IVYNRecordPtr VYNPricingItemDelegate::otherTopItemWithSameReference(IVYNRecordPtr item)
{
    if (!item || !item->table())
        return IVYNRecordPtr();
    const VYNSqlCondition condition = (!VYNSqlCondition(QStringLiteral("ItemID"), QVariant(item->id())))
                                      & VYNSqlCondition(kRefPricingItemID, item->asVariant(kRefPricingItemID))
                                      & VYNSqlCondition(kItemPID, QVariant());
    return item->table()->findByCondition(condition);
}

IVYNRecordPtr VYNPricingItemDelegate::billItemOf(IVYNRecordPtr item)
{
    return item ? item->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
}

IVYNRecordList VYNPricingItemDelegate::pricingItemsOfBaseItem(IVYNRecordPtr baseItem)
{
    if (!baseItem || !pricingItemTable)
        return IVYNRecordList();
    return pricingItemTable->createRecordList(kRefBasePricingItemID, baseItem->id(), true);
}

IVYNRecordPtr VYNPricingItemDelegate::appendItemWithSameReference(IVYNRecordPtr item)
{
    if (!item)
        return IVYNRecordPtr();
    VYNRecordListItem row(kPricingItem);
    row.setAsInteger(QStringLiteral("ItemType"), intOf(item, QStringLiteral("ItemType")));
    row.setAsInteger(kRefPricingItemID, intOf(item, kRefPricingItemID));
    return insertRecordItem(-1, row);
}

IVYNRecordPtr VYNPricingItemDelegate::buildUpTopOf(const IVYNRecordPtr &billItem, IVYNRecordPtr *relationOut)
{
    IVYNBillItemDelegate *bills = billItemDelegate();
    const IVYNRecordPtr relation = billItem && bills ? bills->pricingItemRelation(billItem->id()) : IVYNRecordPtr();
    if (relationOut)
        *relationOut = relation;
    return relation ? findItemById(intOf(relation, QStringLiteral("PricingItemID"))) : IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::pricingItemOfBillItem(const IVYNRecordPtr &billItem)
{
    IVYNTable *own = billItem ? billItem->table() : nullptr;
    IVYNSQLiteModel *db = own ? own->model() : nullptr;
    IVYNTable *relations = db ? db->findTable(QStringLiteral("BillItemPricingItemRelation")) : nullptr;
    IVYNTable *items = db ? db->findTable(kPricingItem) : nullptr;
    if (!relations || !items)
        return IVYNRecordPtr();
    const IVYNRecordPtr relation =
        relations->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), QVariant(billItem->id())));
    return relation ? items->findByID(intOf(relation, QStringLiteral("PricingItemID"))) : IVYNRecordPtr();
}

bool VYNPricingItemDelegate::moveItemNextTo(IVYNRecordPtr item, IVYNRecordPtr target, bool after)
{
    if (!item || !target)
        return false;
    if (isDivider(item)) {
        IVYNPricingElementDelegate *elements = pricingElementDelegate();
        return elements
               && elements->moveElement(item->masterRecord(QStringLiteral("PricingElementID")),
                                        target->masterRecord(QStringLiteral("PricingElementID")), after);
    }
    const int from = item->recno();
    const int to = target->recno();
    int position = to;
    if (after)
        position = from > to ? to + 1 : to;
    else
        position = from < to ? to - 1 : to;
    return item->table() && item->table()->move(from, position);
}

bool VYNPricingItemDelegate::billItemUsesLibraryItems(IVYNRecordPtr billItem, const int &resourceType)
{
    const IVYNRecordList rows = resourceType == 4 ? allPricingItemsOfBillItem(billItem)
                                                  : resourceItemsOfBillItem(billItem, itemTypeOfResource(resourceType));
    for (const IVYNRecordPtr &row : rows) {
        const int from = itemFromOf(row);
        if (from == 2)
            return true;
        if (from == 3) {
            IVYNTable *table = pricingTableOf(row);
            const IVYNRecordPtr parent = table ? table->findByID(intOf(row, kItemPID)) : IVYNRecordPtr();
            if (parent && itemFromOf(parent) == 2)
                return true;
        }
    }
    return false;
}

bool VYNPricingItemDelegate::hasPriceItemUnitRate(IVYNRecordPtr billItem)
{
    if (!billItem)
        return false;
    for (const IVYNRecordPtr &row : allPricingItemsOfBillItem(billItem)) {
        if (itemTypeOf(row) == 1 && unitRateBuildUpState(row) == 1)
            return true;
    }
    return false;
}

IVYNRecordList VYNPricingItemDelegate::ownChildItems(IVYNRecordPtr parent, bool directOnly, bool sorted)
{
    IVYNRecordList result;
    if (!parent)
        return result;
    for (const IVYNRecordPtr &row : parent->getDetailRecords(kItemPID, QString(), directOnly, sorted)) {
        if (!isBuildUpLine(row))
            result.append(row);
    }
    return result;
}

IVYNRecordPtr VYNPricingItemDelegate::topItemBelowDivider(IVYNRecordPtr item)
{
    if (!item || isDivider(item))
        return item;
    IVYNRecordPtr row = item;
    QSet<int> visited{item->id()};
    while (true) {
        const IVYNRecordPtr parent = row->masterRecord(kItemPID);
        if (!parent || isDivider(parent) || visited.contains(parent->id()))
            return row;
        visited.insert(parent->id());
        row = parent;
    }
}

IVYNRecordPtr VYNPricingItemDelegate::linkedLibraryItemOf(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = cachedPricingItemOfBillItem(billItem);
    if (!top)
        return IVYNRecordPtr();
    for (const IVYNRecordPtr &line : top->getDetailRecords(kItemPID, QString(), true, true)) {
        const IVYNRecordPtr used = line->masterRecord(kRefPricingItemID);
        if (!used || intOf(used, QStringLiteral("ItemFrom")) != 2)
            continue;
        const int type = itemTypeOf(used);
        if (type == 1 || pricingitem::isComposite(pricingitem::VYNItemType(type)))
            return used;
        if (const IVYNRecordPtr base = used->masterRecord(kRefBasePricingItemID))
            return base;
    }
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::librarySourceOf(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = cachedPricingItemOfBillItem(billItem);
    if (!top)
        return IVYNRecordPtr();
    for (const IVYNRecordPtr &line : top->getDetailRecords(kItemPID, QString(), true, true)) {
        const IVYNRecordPtr source = sourceRecord(line);
        if (!source)
            continue;
        if (tableNameOf(source) == QLatin1String("BasePricingItem") || intOf(source, QStringLiteral("ItemFrom")) == 2)
            return source;
    }
    return IVYNRecordPtr();
}

int VYNPricingItemDelegate::linkKind(IVYNRecordPtr item)
{
    if (isBuildUpLine(item))
        return 1;
    return itemTypeOf(item) != 0 ? 2 : 0;
}

bool VYNPricingItemDelegate::hasBareUnitRate(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return false;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, false)) {
        if (itemTypeOf(child) == 1 && unitRateBuildUpState(child) == 0)
            return true;
    }
    return false;
}

bool VYNPricingItemDelegate::isAllInRateEditable(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return false;
    const IVYNRecordList children = top->getDetailRecords(kItemPID, QString(), true, false);
    if (children.isEmpty())
        return false;
    const IVYNRecordPtr first = children.first();
    return itemTypeOf(first) == 1 && unitRateBuildUpState(first) == 0 && isPassThroughItem(first);
}

double VYNPricingItemDelegate::compositeMarkupOfBillItem(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return 0;
    double sum = 0;
    IVYNRecordList rows;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, false)) {
        if (hasPriceItemBuildUp(child, rows))
            sum += numericValue(child, QStringLiteral("Factor")) * priceItemMarkup(child, rows);
    }
    return sum;
}

bool VYNPricingItemDelegate::hasPriceItemBuildUp(const IVYNRecordPtr &item, IVYNRecordList &rows)
{
    if (itemTypeOf(item) != 1)
        return false;
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    rows = resolved->getDetailRecords(kItemPID, QString(), true, false);
    for (const IVYNRecordPtr &row : qAsConst(rows)) {
        if (itemFromOf(row) == 3)
            return true;
    }
    return false;
}

double VYNPricingItemDelegate::priceItemMarkup(const IVYNRecordPtr &item, const IVYNRecordList &rows)
{
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    if (!resolved->isNull(QStringLiteral("PctProfit"))) {
        double sum = 0;
        for (const IVYNRecordPtr &row : rows)
            sum += numericValue(row, QStringLiteral("MarkupAmount"));
        return numericValue(resolved, QStringLiteral("PctProfit")) / 100 * sum;
    }
    if (!resolved->isNull(QStringLiteral("FixProfit")))
        return numericValue(resolved, QStringLiteral("FixProfit"));
    return 0;
}

IVYNRecordList VYNPricingItemDelegate::itemsReferencing(const IVYNRecordPtr &item)
{
    if (!item || !pricingItemTable)
        return IVYNRecordList();
    return pricingItemTable->createRecordList(kRefPricingItemID, item->id(), false);
}

IVYNRecordPtr VYNPricingItemDelegate::parentItem(const IVYNRecordPtr &item)
{
    const int parentId = intOf(item, kItemPID);
    return parentId > 0 ? findItemById(parentId) : IVYNRecordPtr();
}

bool VYNPricingItemDelegate::isPricingList(const IVYNRecordPtr &record)
{
    return record && intOf(record, QStringLiteral("ItemType")) == 0;
}

QVariant VYNPricingItemDelegate::comparableFieldValue(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record)
        return QVariant();
    if (tableNameOf(record) == QLatin1String("BasePricingItem")) {
        IVYNBasePricingItemDelegate *base = basePricingItemDelegate();
        if (base && isSameName(fieldName, QStringLiteral("Code")))
            return QVariant(base->codeOf(record));
        if (base && isSameName(fieldName, QStringLiteral("Description")))
            return QVariant(base->descriptionOf(record));
    }
    return record->asVariant(fieldName);
}

bool VYNPricingItemDelegate::isBaseResourceType(int type)
{
    return type == 2 || type == 4 || type == 5 || type == 6;
}

bool VYNPricingItemDelegate::isRateItemType(int type)
{
    return type == 1 || type == 3 || type == 14;
}

bool VYNPricingItemDelegate::isOfBaseType(const IVYNRecordPtr &record, int itemType)
{
    const int type = itemTypeOf(record);
    return type == itemType || (itemType == 2 && type == 3) || (itemType == 4 && type == 14);
}

IVYNRecordList VYNPricingItemDelegate::referrersOfItemId(int id)
{
    const IVYNRecordPtr item = findItemById(id);
    if (!item)
        return IVYNRecordList();
    return pricingItemTable->createRecordList(kRefPricingItemID, item->id(), true);
}
