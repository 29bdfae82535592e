#include "VYNPricingElementDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNOwnTransaction.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "basepricingitem.h"
#include "pricingitem.h"
#include "pricintElement.h"
#include "projectdbconsts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString kElements = QStringLiteral("PricingElement");
const QString kBaseItems = QStringLiteral("BasePricingItem");
const QString kPricingItems = QStringLiteral("PricingItem");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kItemType = QStringLiteral("ItemType");
const QString kItemKind = QStringLiteral("ItemKind");
const QString kPricingElementID = QStringLiteral("PricingElementID");

constexpr int kSubcategory = 3;

pricintElement::VYNItemKind kindOf(int value)
{
    return static_cast<pricintElement::VYNItemKind>(value);
}

int typeOf(const IVYNRecordPtr &element)
{
    return element ? element->asInteger(kItemType, true) : -1;
}

int kindOfRecord(const IVYNRecordPtr &element)
{
    return element ? element->asInteger(kItemKind, true) : -1;
}

bool isPricingItemKind(int kind)
{
    return pricintElement::isCompositeCategoryKind(kindOf(kind));
}

bool isBaseResourceKind(int kind)
{
    return pricintElement::isBaseCategoryKind(kindOf(kind));
}

// The default kind of a main kind: 1 to 6 give 10 to 15, 16 gives 17.
int defaultKindOf(int kind)
{
    if (kind >= pricintElement::pkUnitRate && kind <= pricintElement::pkOthers)
        return kind - pricintElement::pkUnitRate + pricintElement::pkDefaultUnitRate;
    if (kind == pricintElement::pkCompositeLabour)
        return pricintElement::pkDefaultCompositeLabour;
    return -1;
}

// The kind and item type of the element a default subcategory belongs under.
bool parentOfDefaultKind(int kind, int &parentKind, int &parentType)
{
    if (kind >= pricintElement::pkDefaultUnitRate && kind <= pricintElement::pkDefaultOthers) {
        parentKind = pricintElement::defaultCategoryKindToNormal(kindOf(kind));
        parentType = kind == pricintElement::pkDefaultUnitRate ? 1 : 2;
        return true;
    }
    if (kind == pricintElement::pkDefaultCompositeLabour) {
        parentKind = pricintElement::pkCompositeLabour;
        parentType = 2;
        return true;
    }
    return false;
}

} // namespace

VYNPricingElementDelegate::VYNPricingElementDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
}

VYNPricingElementDelegate::~VYNPricingElementDelegate() = default;

IVYNRecordList VYNPricingElementDelegate::childElements(const IVYNRecordPtr &element)
{
    return element ? element->getDetailRecords(kItemPID, QString(), true, true) : IVYNRecordList();
}

IVYNRecordPtr VYNPricingElementDelegate::createElement(const QString &description, int itemType, int itemKind,
                                                       int parentId, bool moveParentItems, int position,
                                                       int dividerPosition)
{
    VYNRecordListItem values(kElements);
    values.setAsString(QStringLiteral("Description"), description);
    values.setAsInteger(kItemPID, parentId);
    values.setAsInteger(kItemType, itemType);
    values.setAsInteger(kItemKind, itemKind);
    const IVYNRecordPtr element = insertRecordItem(position, values);
    if (!element)
        return IVYNRecordPtr();

    IVYNProjectDelegates *registry = projectDelegatesInterface();
    if (isBaseResourceKind(itemKind)) {
        if (IVYNBasePricingItemDelegate *base = registry ? registry->basePricingItemDelegate() : nullptr) {
            const IVYNRecordPtr parentDivider = base->findDividerItem(parentId);
            base->insertBareItem(basepricingitem::bpSubcategoryDivider, dividerPosition, element->id(),
                                 parentDivider ? parentDivider->id() : -1);
        }
    } else if (isPricingItemKind(itemKind)) {
        if (IVYNPricingItemDelegate *pricing = registry ? registry->pricingItemDelegate() : nullptr) {
            const IVYNRecordPtr parentDivider = pricing->dividerOfElement(parentId);
            pricing->insertNewItem(pricingitem::piDivider3, dividerPosition, element->id(),
                                   parentDivider ? parentDivider->id() : -1);
        }
    }

    if (moveParentItems) {
        const IVYNRecordPtr parent = findRecordById(kElements, parentId);
        const IVYNRecordList siblings = childElements(parent);
        if (parent && siblings.size() == 1 && siblings.first()->id() == element->id())
            moveItemsIntoNewElement(parent, element);
    }
    return element;
}

void VYNPricingElementDelegate::moveItemsIntoNewElement(const IVYNRecordPtr &parent, const IVYNRecordPtr &element)
{
    const IVYNRecordPtr parentDivider = dividerItem(parent);
    const IVYNRecordPtr newDivider = dividerItem(element);
    if (!parentDivider || !newDivider)
        return;
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    const int kind = kindOfRecord(element);
    IVYNRecordList direct;
    IVYNRecordList below;
    bool pricingItems = false;
    if (kind == pricintElement::pkMaterial || kind == pricintElement::pkLabour || kind == pricintElement::pkEquipment
        || kind == pricintElement::pkOthers) {
        IVYNBasePricingItemDelegate *base = registry ? registry->basePricingItemDelegate() : nullptr;
        if (!base)
            return;
        direct = base->itemsUnder(parentDivider, false);
        for (const IVYNRecordPtr &item : direct) {
            if (item->id() != newDivider->id())
                item->setAsInteger(kItemPID, newDivider->id());
        }
        below = base->itemsUnder(parentDivider, true);
    } else if (kind == pricintElement::pkUnitRate || kind == pricintElement::pkCompositeMaterial
               || kind == pricintElement::pkCompositeLabour) {
        IVYNPricingItemDelegate *pricing = registry ? registry->pricingItemDelegate() : nullptr;
        if (!pricing)
            return;
        direct = pricing->childItems(parentDivider, false);
        for (const IVYNRecordPtr &item : direct) {
            if (item->id() != newDivider->id())
                item->setAsInteger(kItemPID, newDivider->id());
        }
        below = pricing->childItems(parentDivider, true);
        pricingItems = true;
    } else {
        return;
    }
    for (const IVYNRecordPtr &item : below) {
        if (item->id() == newDivider->id())
            continue;
        if (pricingItems && item->isNull(kPricingElementID))
            continue;
        item->setAsInteger(kPricingElementID, element->id());
    }
}

int VYNPricingElementDelegate::itemType(const IVYNRecordPtr &element)
{
    return typeOf(element);
}

int VYNPricingElementDelegate::itemKind(const IVYNRecordPtr &element, bool ofRoot)
{
    if (!element)
        return -1;
    if (!ofRoot)
        return kindOfRecord(element);
    IVYNRecordPtr top = element;
    QSet<int> seen{top->id()};
    while (const IVYNRecordPtr parent = top->masterRecord(kItemPID)) {
        if (seen.contains(parent->id()))
            break;
        seen.insert(parent->id());
        top = parent;
    }
    return kindOfRecord(top);
}

IVYNRecordPtr VYNPricingElementDelegate::findElement(int itemType, int itemKind)
{
    if (pricintElement::isDefaultCategoryKind(kindOf(itemKind)))
        return defaultSubcategory(kindOf(itemKind), true);
    IVYNTable *table = findTable(kElements);
    return table ? table->findByCondition(VYNSqlCondition(kItemType, itemType) & VYNSqlCondition(kItemKind, itemKind))
                 : IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingElementDelegate::elementOfItem(const IVYNRecordPtr &item)
{
    if (!item || !item->table())
        return IVYNRecordPtr();
    const QString &name = item->table()->getTableName();
    if (name != kBaseItems && name != kPricingItems)
        return IVYNRecordPtr();
    return findRecordById(kElements, item->asInteger(kPricingElementID, true));
}

IVYNRecordPtr VYNPricingElementDelegate::dividerItem(int elementId)
{
    const IVYNRecordPtr element = findRecordById(kElements, elementId);
    return element ? dividerItem(element) : IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingElementDelegate::dividerItem(const IVYNRecordPtr &element)
{
    if (!element)
        return IVYNRecordPtr();
    const int kind = kindOfRecord(element);
    const int type = typeOf(element);
    QString tableName = kPricingItems;
    int dividerType = pricingitem::piDivider3;
    if (kind == pricintElement::pkUnitRate && type != kSubcategory) {
        dividerType = pricingitem::piDivider;
    } else if ((kind == pricintElement::pkCompositeMaterial || kind == pricintElement::pkCompositeLabour)
               && type != kSubcategory) {
        dividerType = pricingitem::piDivider2;
    } else if (!isPricingItemKind(kind)) {
        tableName = kBaseItems;
        dividerType = basepricingitem::bpSubcategoryDivider;
    }
    IVYNTable *table = findTable(tableName);
    return table ? table->findByCondition(VYNSqlCondition(kPricingElementID, element->id())
                                          & VYNSqlCondition(kItemType, dividerType))
                 : IVYNRecordPtr();
}

bool VYNPricingElementDelegate::isDefaultSubcategory(int elementId)
{
    const IVYNRecordPtr element = findRecordById(kElements, elementId);
    return element && isDefaultSubcategory(element);
}

bool VYNPricingElementDelegate::isDefaultSubcategory(const IVYNRecordPtr &element)
{
    return element && pricintElement::isDefaultCategoryKind(kindOf(kindOfRecord(element)));
}

bool VYNPricingElementDelegate::isPricingItemSubcategory(const IVYNRecordPtr &element)
{
    return element && isPricingItemSubcategory(typeOf(element), kindOfRecord(element));
}

bool VYNPricingElementDelegate::isPricingItemSubcategory(int itemType, int itemKind)
{
    return itemType == kSubcategory && isPricingItemKind(itemKind);
}

bool VYNPricingElementDelegate::isUnitRateSubcategory(const IVYNRecordPtr &element)
{
    return element && isUnitRateSubcategory(typeOf(element), kindOfRecord(element));
}

bool VYNPricingElementDelegate::isUnitRateSubcategory(int itemType, int itemKind)
{
    return itemType == kSubcategory
           && (itemKind == pricintElement::pkUnitRate || itemKind == pricintElement::pkDefaultUnitRate);
}

bool VYNPricingElementDelegate::isCompositeMaterialSubcategory(const IVYNRecordPtr &element)
{
    return element && isCompositeMaterialSubcategory(typeOf(element), kindOfRecord(element));
}

bool VYNPricingElementDelegate::isCompositeMaterialSubcategory(int itemType, int itemKind)
{
    return itemType == kSubcategory
           && (itemKind == pricintElement::pkCompositeMaterial
               || itemKind == pricintElement::pkDefaultCompositeMaterial);
}

bool VYNPricingElementDelegate::isCompositeLabourSubcategory(const IVYNRecordPtr &element)
{
    return element && isCompositeLabourSubcategory(typeOf(element), kindOfRecord(element));
}

bool VYNPricingElementDelegate::isCompositeLabourSubcategory(int itemType, int itemKind)
{
    return itemType == kSubcategory && pricintElement::isCompositeLabor(kindOf(itemKind));
}

bool VYNPricingElementDelegate::isBaseResourceSubcategory(const IVYNRecordPtr &element)
{
    return element && isBaseResourceSubcategory(typeOf(element), kindOfRecord(element));
}

bool VYNPricingElementDelegate::isBaseResourceSubcategory(int itemType, int itemKind)
{
    return itemType == kSubcategory && isBaseResourceKind(itemKind);
}

bool VYNPricingElementDelegate::isBuiltInElement(const IVYNRecordPtr &element)
{
    if (!element)
        return true;
    return typeOf(element) != kSubcategory || pricintElement::isDefaultCategoryKind(kindOf(kindOfRecord(element)));
}

void VYNPricingElementDelegate::collectDescendants(const IVYNRecordPtr &element, IVYNRecordList &list,
                                                   QSet<int> &seen)
{
    const IVYNRecordList children = childElements(element);
    for (const IVYNRecordPtr &child : children) {
        if (seen.contains(child->id()))
            continue;
        seen.insert(child->id());
        list.append(child);
        collectDescendants(child, list, seen);
    }
}

IVYNRecordList VYNPricingElementDelegate::descendants(const IVYNRecordPtr &element)
{
    IVYNRecordList list;
    if (!element)
        return list;
    QSet<int> seen{element->id()};
    collectDescendants(element, list, seen);
    return list;
}

void VYNPricingElementDelegate::collectLeaves(const IVYNRecordPtr &element, IVYNRecordList &list, QSet<int> &seen)
{
    const IVYNRecordList children = childElements(element);
    if (children.isEmpty()) {
        list.append(element);
        return;
    }
    for (const IVYNRecordPtr &child : children) {
        if (seen.contains(child->id()))
            continue;
        seen.insert(child->id());
        collectLeaves(child, list, seen);
    }
}

IVYNRecordList VYNPricingElementDelegate::leafElements(const IVYNRecordPtr &element)
{
    IVYNRecordList list;
    if (!element)
        return list;
    QSet<int> seen{element->id()};
    collectLeaves(element, list, seen);
    return list;
}

IVYNRecordPtr VYNPricingElementDelegate::defaultSubcategory(pricingitem::VYNItemType type, bool create)
{
    return defaultSubcategory(projectdbconsts::toDefaultSubcategoryKind(type), create);
}

IVYNRecordPtr VYNPricingElementDelegate::defaultSubcategory(basepricingitem::VYNItemType type, bool create)
{
    return defaultSubcategory(projectdbconsts::toDefaultSubcategoryKind(projectdbconsts::toPricingItemType(type)),
                              create);
}

IVYNRecordPtr VYNPricingElementDelegate::defaultSubcategory(pricintElement::VYNItemKind kind, bool create)
{
    int parentKind = -1;
    int parentType = -1;
    IVYNTable *table = findTable(kElements);
    if (!table || !parentOfDefaultKind(kind, parentKind, parentType))
        return IVYNRecordPtr();
    const IVYNRecordPtr found =
        table->findByCondition(VYNSqlCondition(kItemKind, int(kind)) & VYNSqlCondition(kItemType, kSubcategory));
    if (found || !create)
        return found;

    const IVYNRecordPtr parent =
        table->findByCondition(VYNSqlCondition(kItemKind, parentKind) & VYNSqlCondition(kItemType, parentType));
    const IVYNRecordList siblings = childElements(parent);
    const IVYNRecordPtr first = siblings.isEmpty() ? IVYNRecordPtr() : siblings.first();
    const IVYNRecordPtr firstDivider = first ? dividerItem(first) : IVYNRecordPtr();
    // Placed before the first sibling, its divider before the sibling's.
    const IVYNRecordPtr element = createElement(
        QCoreApplication::translate("VYNPricingElementDelegate", "Default Subcategory"), kSubcategory, int(kind),
        parent ? parent->id() : -1, false, first ? first->recno() : -1, firstDivider ? firstDivider->recno() : -1);
    if (element && parent)
        element->setAsVariant(QStringLiteral("ProjectID"), parent->asVariant(QStringLiteral("ProjectID")));
    return element;
}

IVYNRecordList VYNPricingElementDelegate::itemsOf(const IVYNRecordPtr &element)
{
    IVYNRecordList items;
    if (!element)
        return items;
    IVYNRecordList elements = descendants(element);
    if (elements.isEmpty())
        elements.append(element);
    for (const IVYNRecordPtr &e : qAsConst(elements)) {
        const bool pricingItems = isPricingItemSubcategory(e);
        IVYNTable *table = findTable(pricingItems ? kPricingItems : kBaseItems);
        if (!table)
            continue;
        const int divider = pricingItems ? int(pricingitem::piDivider3) : int(basepricingitem::bpSubcategoryDivider);
        items.append(table->createRecordList(
            VYNSqlCondition(kPricingElementID, e->id()) & !VYNSqlCondition(kItemType, divider), true));
    }
    return items;
}

void VYNPricingElementDelegate::removeElement(const IVYNRecordPtr &element)
{
    if (element && element->table())
        element->table()->removeRecord(element);
}

void VYNPricingElementDelegate::removeElements(const IVYNRecordList &elements)
{
    for (const IVYNRecordPtr &element : elements)
        removeElement(element);
}

bool VYNPricingElementDelegate::hasUserSubcategories()
{
    IVYNTable *table = findTable(kElements);
    if (!table)
        return false;
    const IVYNRecordList rows = table->createRecordList(VYNSqlCondition(kItemType, kSubcategory), false);
    return std::any_of(rows.cbegin(), rows.cend(), [](const IVYNRecordPtr &row) {
        return !pricintElement::isDefaultCategoryKind(kindOf(kindOfRecord(row)));
    });
}

IVYNRecordPtr VYNPricingElementDelegate::ancestorOfType(int itemType, const IVYNRecordPtr &element)
{
    if (!element)
        return IVYNRecordPtr();
    QSet<int> seen{element->id()};
    IVYNRecordPtr current = element->masterRecord(kItemPID);
    while (current && !seen.contains(current->id())) {
        if (typeOf(current) == itemType)
            return current;
        seen.insert(current->id());
        current = current->masterRecord(kItemPID);
    }
    return IVYNRecordPtr();
}

void VYNPricingElementDelegate::copyElementValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!source || !target)
        return;
    IVYNRecord::copyRecordValue(source, target,
                                {{QStringLiteral("Description"), QStringLiteral("Description")},
                                 {kItemType, kItemType},
                                 {kItemKind, kItemKind}});
}

namespace {

// Where a row at `from` goes to land right after (or before) the row at `to`.
int destinationOf(int from, int to, bool after)
{
    if (after && to < from)
        return to + 1;
    if (!after && from < to)
        return to - 1;
    return to;
}

} // namespace

bool VYNPricingElementDelegate::moveElement(const IVYNRecordPtr &element, const IVYNRecordPtr &target, bool after)
{
    IVYNTable *table = findTable(kElements);
    if (!element || !target || !table)
        return false;
    const IVYNRecordPtr divider = dividerItem(element);
    const IVYNRecordPtr targetDivider = dividerItem(target);
    if (!divider || !targetDivider || divider->table() != targetDivider->table())
        return false;
    VYNOwnTransaction transaction(model());
    if (!table->move(element->recno(), destinationOf(element->recno(), target->recno(), after)))
        return false;
    IVYNTable *items = divider->table();
    if (!items->move(divider->recno(), destinationOf(divider->recno(), targetDivider->recno(), after))) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

int VYNPricingElementDelegate::level(const IVYNRecordPtr &element)
{
    int count = 0;
    if (element) {
        QSet<int> seen{element->id()};
        IVYNRecordPtr parent = element->masterRecord(kItemPID);
        while (parent && typeOf(parent) != 0 && !seen.contains(parent->id())) {
            ++count;
            seen.insert(parent->id());
            parent = parent->masterRecord(kItemPID);
        }
    }
    const int kind = kindOfRecord(element);
    return kind == pricintElement::pkUnitRate || kind == pricintElement::pkDefaultUnitRate ? count : count - 1;
}

int VYNPricingElementDelegate::heightOf(const IVYNRecordPtr &element, QSet<int> &path)
{
    int highest = 0;
    path.insert(element->id());
    const IVYNRecordList children = childElements(element);
    for (const IVYNRecordPtr &child : children) {
        if (!path.contains(child->id()))
            highest = std::max(highest, heightOf(child, path));
    }
    path.remove(element->id());
    return 1 + highest;
}

int VYNPricingElementDelegate::subtreeHeight(const IVYNRecordPtr &element)
{
    if (!element)
        return 0;
    QSet<int> path;
    return heightOf(element, path);
}

IVYNRecordList VYNPricingElementDelegate::subcategories()
{
    IVYNTable *table = findTable(kElements);
    return table ? table->createRecordList(VYNSqlCondition(kItemType, kSubcategory), true) : IVYNRecordList();
}

IVYNRecordList VYNPricingElementDelegate::subcategoriesOfKind(int itemKind)
{
    IVYNTable *table = findTable(kElements);
    if (!table)
        return IVYNRecordList();
    return table->createRecordList(VYNSqlCondition(kItemType, kSubcategory)
                                       & (VYNSqlCondition(kItemKind, itemKind)
                                          | VYNSqlCondition(kItemKind, defaultKindOf(itemKind))),
                                   true);
}

bool VYNPricingElementDelegate::hasSubcategoriesOfKind(int itemKind)
{
    return !subcategoriesOfKind(itemKind).isEmpty();
}
