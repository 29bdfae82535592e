// Finding, walking and classifying pricing items and their references.

#include "VYNPricingItemDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "pricingitem.h"
#include "projectdbconsts.h"
#include "vynpricingfields.h"
#include "vynrecordtable.h"

#include <functional>

using vynpricingfields::intOf;
using vynrecordtable::tableNameOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kRefPricingItemID = QStringLiteral("RefPricingItemID");
const QString kRefBasePricingItemID = QStringLiteral("RefBasePricingItemID");

} // namespace

IVYNRecordPtr VYNPricingItemDelegate::pricingListOfBillItemId(int billItemId)
{
    IVYNBillItemDelegate *bills = d->billItemDelegate();
    return bills ? bills->pricingItemOf(billItemId) : IVYNRecordPtr();
}

int VYNPricingItemDelegate::siblingInsertRow(IVYNRecordPtr target, int itemType)
{
    return d->tree.insertPosition(target, itemType) == 2 ? target->recno() + 1 : -1;
}

IVYNRecordPtr VYNPricingItemDelegate::insertParentFor(IVYNRecordPtr target, IVYNRecordList path, int itemType)
{
    IVYNRecordPtr current = target;
    QSet<int> visited;
    while (true) {
        const int position = d->tree.insertPosition(current, itemType);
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
        dividerType = pricingitem::piDivider;
        break;
    case 2:
        dividerType = pricingitem::piDivider2;
        break;
    case 3:
        dividerType = pricingitem::piDivider3;
        break;
    default:
        return IVYNRecordPtr();
    }
    if (!d->pricingItemTable)
        return IVYNRecordPtr();
    return d->pricingItemTable->findByCondition(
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
    if (code.isEmpty() || !d->pricingItemTable)
        return IVYNRecordPtr();
    VYNSqlCondition condition(QStringLiteral("Code"), code);
    if (libraryOnly)
        condition = condition & VYNSqlCondition(QStringLiteral("ItemFrom"), QVariant(2));
    return d->pricingItemTable->findByCondition(condition);
}

IVYNRecordPtr VYNPricingItemDelegate::findItemById(int id)
{
    return d->pricingItemTable ? d->pricingItemTable->findByID(id) : IVYNRecordPtr();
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
    return item && itemTypeOf(item) == pricingitem::piHeading;
}

void VYNPricingItemDelegate::movePricingItem(IVYNRecordPtr item, IVYNRecordPtr newParent, int position)
{
    if (!item || !newParent)
        return;
    const IVYNRecordPtr parent = resolvedPricingItem(newParent);
    // A row under itself or its own descendants would leave the tree.
    if (!parent || d->tree.isDescendantOrSelf(parent, item))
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
    if (!parent || d->tree.isDescendantOrSelf(parent, item))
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
    if (!parent || itemTypeOf(parent) == pricingitem::piPricingList)
        return IVYNRecordPtr();
    QSet<int> visited;
    return d->tree.findEnclosingItem(pricingItemOfBillItem(billItem), item->id(), visited);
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
    IVYNBillItemDelegate *bills = d->billItemDelegate();
    const IVYNRecordPtr relation = bills ? bills->pricingItemRelation(billItemId) : IVYNRecordPtr();
    if (!relation || !d->pricingItemTable)
        return {};
    QSet<int> visited;
    return d->tree.collectReferenceLinks(
        IVYNRecordPtr(), d->pricingItemTable->findByID(intOf(relation, QStringLiteral("PricingItemID"))), visited);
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
    IVYNTable *table = referenceId > 0 ? d->pricingTableOf(item) : nullptr;
    const IVYNRecordPtr used = table ? table->findByID(referenceId) : IVYNRecordPtr();
    return used ? used : item;
}

IVYNRecordList VYNPricingItemDelegate::resourceItemsOfBillItem(IVYNRecordPtr billItem, const int &itemType)
{
    IVYNRecordList result;
    const IVYNRecordPtr top = d->tree.buildUpTopOf(billItem);
    if (!top)
        return result;
    QSet<int> visited{top->id()};
    for (const IVYNRecordPtr &line : top->getDetailRecords(kItemPID, QString(), true, true))
        result.append(d->tree.collectResourceItems(line, itemType, visited));
    return result;
}

IVYNRecordList VYNPricingItemDelegate::topPricingItemsOfBillItem(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = d->tree.buildUpTopOf(billItem);
    return top ? top->getDetailRecords(kItemPID, QString(), true, true) : IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::allPricingItemsOfBillItem(IVYNRecordPtr billItem)
{
    IVYNRecordList result;
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return result;
    QSet<int> visited;
    d->tree.collectDescendants(top, result, visited);
    return result;
}

IVYNRecordPtr VYNPricingItemDelegate::parentPricingItem(IVYNRecordPtr item)
{
    return item ? findRecordById(kPricingItem, intOf(item, kItemPID)) : IVYNRecordPtr();
}

IVYNRecordList VYNPricingItemDelegate::buildUpLines(IVYNRecordPtr item)
{
    const IVYNRecordPtr resolved = resolvedPricingItem(item);
    if (!resolved || !d->pricingItemTable)
        return IVYNRecordList();
    return d->pricingItemTable->createRecordList(kItemPID, resolved->id(), true);
}

IVYNRecordPtr VYNPricingItemDelegate::sourceRecord(IVYNRecordPtr item)
{
    IVYNRecordPtr result = item;
    QSet<int> visited;
    while (result && tableNameOf(result) == kPricingItem) {
        const int type = itemTypeOf(result);
        const bool referring = !result->isNull(kRefPricingItemID);
        IVYNTable *table = d->pricingTableOf(result);
        if (type == pricingitem::piUnitRate || pricingitem::isComposite(pricingitem::VYNItemType(type)))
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
    if (type == pricingitem::piUnitRate || pricingitem::isComposite(pricingitem::VYNItemType(type))) {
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
    IVYNBillItemDelegate *bills = d->billItemDelegate();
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
    for (const IVYNRecordPtr &line : d->tree.itemsReferencing(item)) {
        const IVYNRecordPtr parent = d->tree.parentItem(line);
        if (parent && d->tree.isPricingList(parent))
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
            if (!parent || itemTypeOf(parent) == pricingitem::piPricingList || visited.contains(parent->id()))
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
    if (!source || !d->pricingItemTable)
        return result;
    const QString table = tableNameOf(source);
    if (table == kPricingItem)
        return d->pricingItemTable->createRecordList(kRefPricingItemID, source->id(), inTableOrder);
    if (table == QLatin1String("BasePricingItem")) {
        const IVYNRecordList resources =
            d->pricingItemTable->createRecordList(kRefBasePricingItemID, source->id(), inTableOrder);
        for (const IVYNRecordPtr &resource : resources)
            result.append(d->pricingItemTable->createRecordList(kRefPricingItemID, resource->id(), inTableOrder));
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
    if (type == pricingitem::piUnitRate || pricingitem::isComposite(pricingitem::VYNItemType(type)))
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
    IVYNTable *table = d->pricingTableOf(record);
    if (!table)
        return false;
    const IVYNRecordPtr parent = table->findByID(intOf(record, kItemPID));
    if (parent && !isDivider(parent) && itemTypeOf(parent) != pricingitem::piHeading)
        return true;
    // Base pricing items refer to nothing.
    return record->hasField(kRefPricingItemID) && table->findByID(intOf(record, kRefPricingItemID));
}

bool VYNPricingItemDelegate::isLocalRateItem(IVYNRecordPtr record)
{
    const int type = itemTypeOf(record);
    if (type != pricingitem::piUnitRate && !pricingitem::isComposite(pricingitem::VYNItemType(type)))
        return false;
    IVYNTable *table = d->pricingTableOf(record);
    const IVYNRecordPtr parent = table ? table->findByID(intOf(record, kItemPID)) : IVYNRecordPtr();
    if (!parent || (!isDivider(parent) && itemTypeOf(parent) != pricingitem::piHeading))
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
    return pricingitem::isDividerItem(pricingitem::VYNItemType(itemType));
}

bool VYNPricingItemDelegate::isDivider(IVYNRecordPtr record)
{
    return record && isDividerType(intOf(record, QStringLiteral("ItemType")));
}

bool VYNPricingItemDelegate::isDefaultCategoryDivider(IVYNRecordPtr record)
{
    if (!isDivider(record))
        return false;
    IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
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
    if (!record || !d->pricingItemTable)
        return false;
    for (const IVYNRecordPtr &child : d->pricingItemTable->createRecordList(kItemPID, record->id(), false)) {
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
    if (!record || itemTypeOf(record) != pricingitem::piUnitRate || !d->pricingItemTable)
        return 0;
    const IVYNRecordPtr resolved = resolvedPricingItem(record);
    const IVYNRecordList children = d->pricingItemTable->createRecordList(kItemPID, resolved->id(), false);
    if (children.isEmpty())
        return 0;
    return intOf(children.first(), QStringLiteral("ItemFrom")) == 3 ? 1 : 2;
}

int VYNPricingItemDelegate::compositeBuildUpState(IVYNRecordPtr record)
{
    if (!record || !pricingitem::isComposite(pricingitem::VYNItemType(itemTypeOf(record))) || !d->pricingItemTable)
        return 0;
    const IVYNRecordPtr resolved = resolvedPricingItem(record);
    return d->pricingItemTable->createRecordList(kItemPID, resolved->id(), false).isEmpty() ? 0 : 2;
}

bool VYNPricingItemDelegate::billItemHasResourceItems(IVYNRecordPtr billItem, const int &resourceKind)
{
    const IVYNRecordPtr top = d->tree.buildUpTopOf(billItem);
    if (!top)
        return false;
    const auto has = [&](int type) {
        QSet<int> visited;
        return d->tree.subtreeHasItemType(top, type, visited);
    };
    switch (resourceKind) {
    case pricingitem::rtMaterial:
        return has(pricingitem::piMaterial) || has(pricingitem::piCompositeMaterial);
    case pricingitem::rtLabour:
        return has(pricingitem::piLabour) || has(pricingitem::piCompositeLabour);
    case pricingitem::rtEquipment:
        return has(pricingitem::piEquipment);
    case pricingitem::rtOthers:
        return has(pricingitem::piOthers);
    case pricingitem::rtAllInRate:
        return d->tree.hasDirectResourceChild(top);
    default:
        return false;
    }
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
    if (!baseItem || !d->pricingItemTable)
        return IVYNRecordList();
    return d->pricingItemTable->createRecordList(kRefBasePricingItemID, baseItem->id(), true);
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
        IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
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
    const IVYNRecordList rows =
        resourceType == pricingitem::rtAllInRate
            ? allPricingItemsOfBillItem(billItem)
            : resourceItemsOfBillItem(billItem,
                                      pricingitem::resourceTypeToItemType(pricingitem::VYNResourceType(resourceType)));
    for (const IVYNRecordPtr &row : rows) {
        const int from = itemFromOf(row);
        if (from == 2)
            return true;
        if (from == 3) {
            IVYNTable *table = d->pricingTableOf(row);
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
        if (itemTypeOf(row) == pricingitem::piUnitRate && unitRateBuildUpState(row) == 1)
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
    const IVYNRecordPtr top = d->relations.cachedPricingItemOfBillItem(billItem);
    if (!top)
        return IVYNRecordPtr();
    for (const IVYNRecordPtr &line : top->getDetailRecords(kItemPID, QString(), true, true)) {
        const IVYNRecordPtr used = line->masterRecord(kRefPricingItemID);
        if (!used || intOf(used, QStringLiteral("ItemFrom")) != 2)
            continue;
        const int type = itemTypeOf(used);
        if (type == pricingitem::piUnitRate || pricingitem::isComposite(pricingitem::VYNItemType(type)))
            return used;
        if (const IVYNRecordPtr base = used->masterRecord(kRefBasePricingItemID))
            return base;
    }
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::librarySourceOf(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = d->relations.cachedPricingItemOfBillItem(billItem);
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
    return itemTypeOf(item) != pricingitem::piPricingList ? 2 : 0;
}

bool VYNPricingItemDelegate::hasBareUnitRate(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return false;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, false)) {
        if (itemTypeOf(child) == pricingitem::piUnitRate && unitRateBuildUpState(child) == 0)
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
    return itemTypeOf(first) == pricingitem::piUnitRate && unitRateBuildUpState(first) == 0
           && d->resourceSums.isPassThroughItem(first);
}

double VYNPricingItemDelegate::compositeMarkupOfBillItem(IVYNRecordPtr billItem)
{
    const IVYNRecordPtr top = billItem ? pricingListOfBillItemId(billItem->id()) : IVYNRecordPtr();
    if (!top)
        return 0;
    double sum = 0;
    IVYNRecordList rows;
    for (const IVYNRecordPtr &child : top->getDetailRecords(kItemPID, QString(), true, false)) {
        if (d->tree.hasPriceItemBuildUp(child, rows))
            sum += numericValue(child, QStringLiteral("Factor")) * d->tree.priceItemMarkup(child, rows);
    }
    return sum;
}
