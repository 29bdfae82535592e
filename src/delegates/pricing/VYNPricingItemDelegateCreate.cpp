// Creating pricing items, linking build-up lines to resources, library
// resources and resource codes, and the detail rows of pricing items.

#include "VYNPricingItemDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNTable.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "pricintElement.h"
#include "projectdbconsts.h"
#include "vynnames.h"
#include "vynpricingfields.h"
#include "vynrecordtable.h"

#include <QCoreApplication>

using vynnames::isSameName;
using vynpricingfields::intOf;
using vynrecordtable::tableNameOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");
const char *const kContext = "VYNPricingItemDelegate";

} // namespace

IVYNRecordPtr VYNPricingItemDelegate::createPricingItem(int itemType, int pricingElementId, int index,
                                                        IVYNRecordPtr parent, IVYNRecordPtr referencedItem,
                                                        QString code, bool generateCode)
{
    VYNRecordListItem item = d->builder.newItemDefaults(itemType);
    if (pricingElementId != -1 && pricingElementId != 0) {
        item.setAsInteger(QStringLiteral("PricingElementID"), pricingElementId);
        IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
        const IVYNRecordPtr divider = elements ? elements->dividerItem(pricingElementId) : IVYNRecordPtr();
        if (divider && findItemById(divider->id()))
            item.setAsInteger(QStringLiteral("ItemPID"), divider->id());
    }
    const QString prefix = pricingitem::getDefaultCodePrefix(pricingitem::VYNItemType(itemType));
    bool mayGenerate = !prefix.isEmpty();
    if (parent)
        item.setAsInteger(QStringLiteral("ItemPID"), parent->id());
    if (referencedItem) {
        item.setAsInteger(QStringLiteral("RefPricingItemID"), referencedItem->id());
        mayGenerate = false;
    }
    const IVYNRecordPtr created = insertRecordItem(index, item);
    if (!created || !created->table() || !created->table()->findByID(created->id()))
        return IVYNRecordPtr();
    if (mayGenerate && generateCode) {
        QString generated = code;
        if (generated.isEmpty())
            generated = prefix + QString::number(created->id());
        created->setAsString(QStringLiteral("Code"), generateResourceCode(generated));
    }
    return created;
}

IVYNRecordPtr VYNPricingItemDelegate::createFromBasePricingItem(IVYNRecordPtr baseItem)
{
    if (!baseItem)
        return IVYNRecordPtr();
    int type = itemTypeOf(baseItem);
    if (type == basepricingitem::bpGroup) {
        const IVYNRecordList members = baseItem->getDetailRecords(QStringLiteral("GroupID"), QString(), true, true);
        if (!members.isEmpty() && members.first()) {
            baseItem = members.first();
            type = itemTypeOf(baseItem);
        }
    }
    const int pricingType = projectdbconsts::toPricingItemType(basepricingitem::VYNItemType(type));
    if (pricingType == pricingitem::piNone)
        return IVYNRecordPtr();
    const IVYNRecordPtr source = isPricingItemRecord(baseItem) ? sourceRecord(baseItem) : baseItem;
    if (!source)
        return IVYNRecordPtr();
    const IVYNRecordPtr created =
        createPricingItem(pricingType, -1, -1, IVYNRecordPtr(), IVYNRecordPtr(), QString(), true);
    if (!created)
        return created;
    created->setAsInteger(QStringLiteral("RefBasePricingItemID"), source->id());
    created->setIsNull(QStringLiteral("Code"));
    return created;
}

IVYNRecordPtr VYNPricingItemDelegate::createItemForBillItem(int itemType, IVYNRecordPtr billItem, IVYNRecordPtr parent,
                                                            int pricingElementId, int index, QString code,
                                                            bool generateCode)
{
    if (!billItem)
        return IVYNRecordPtr();
    const IVYNRecordPtr item =
        createPricingItem(itemType, pricingElementId, index, IVYNRecordPtr(), IVYNRecordPtr(), code, generateCode);
    if (!item)
        return IVYNRecordPtr();
    item->setAsInteger(QStringLiteral("ItemFrom"), 0);
    item->setIsNull(QStringLiteral("PricingElementID"));
    IVYNRecordPtr target = resolvedPricingItem(parent);
    if (!target)
        target = obtainPricingListOfBillItem(billItem);
    const IVYNRecordPtr line = insertReferenceItem(target, item, index, pricingitem::piNoResource);
    // Without its line the new item would stay behind, used by nothing.
    if (!line)
        deleteItem(item);
    return line;
}

IVYNRecordPtr VYNPricingItemDelegate::createTopItem(int billItemId)
{
    VYNRecordListItem item = d->builder.newItemDefaults(pricingitem::piPricingList);
    item.setAsInteger(QStringLiteral("ItemFrom"), 0);
    item.setAsInteger(QStringLiteral("BillItemID"), billItemId);
    return insertRecordItem(-1, item);
}

IVYNRecordPtr VYNPricingItemDelegate::insertReferenceItem(IVYNRecordPtr parent, IVYNRecordPtr referencedItem, int index,
                                                          int itemType)
{
    if (!parent)
        return IVYNRecordPtr();
    VYNRecordListItem item(kPricingItem);
    item.setAsInteger(QStringLiteral("ItemFrom"), intOf(parent, QStringLiteral("ItemFrom")));
    item.setAsInteger(QStringLiteral("ItemPID"), parent->id());
    if (referencedItem) {
        item.setAsInteger(QStringLiteral("ItemType"), itemTypeOf(referencedItem));
        item.setAsInteger(QStringLiteral("RefPricingItemID"), referencedItem->id());
    } else {
        item.setAsInteger(QStringLiteral("ItemType"), itemType);
    }
    item.setAsFloat(QStringLiteral("Qty"), 1.0);
    item.setAsFloat(QStringLiteral("Wastage"), 0.0);
    item.setAsFloat(QStringLiteral("PctProfit"), 0.0);
    const IVYNRecordPtr created = insertRecordItem(index, item);
    return created && created->table() && created->table()->findByID(created->id()) ? created : IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::insertNewItem(int itemType, int index, int pricingElementId, int parentId)
{
    VYNRecordListItem item = d->builder.newItemDefaults(itemType);
    if (parentId > 0)
        item.setAsInteger(QStringLiteral("ItemPID"), parentId);
    if (pricingElementId > 0)
        item.setAsInteger(QStringLiteral("PricingElementID"), pricingElementId);
    return insertRecordItem(index, item);
}

bool VYNPricingItemDelegate::applyLibraryItemToBillItem(IVYNRecordPtr billItem, const QString &code,
                                                        IVYNRecordPtr libraryItem)
{
    const IVYNRecordPtr top = pricingItemOfBillItem(billItem);
    bool found = false;
    if (top) {
        for (const IVYNRecordPtr &line : top->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, true)) {
            const IVYNRecordPtr used = line->masterRecord(QStringLiteral("RefPricingItemID"));
            if (!used || intOf(used, QStringLiteral("ItemFrom")) != 2)
                continue;
            IVYNRecordPtr library = used;
            if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(itemTypeOf(used))))
                library = used->masterRecord(QStringLiteral("RefBasePricingItemID"));
            if (library && libraryItem && library->id() == libraryItem->id() && !found) {
                found = true;
                continue;
            }
            deleteItem(line);
        }
    }
    if (found)
        return true;
    const IVYNRecordPtr line =
        createItemForBillItem(itemTypeOf(libraryItem), billItem, IVYNRecordPtr(), -1, -1, QString(), true);
    IVYNRecordPtr replacing;
    return enterCode(line, code, replacing, libraryItem);
}

IVYNRecordPtr VYNPricingItemDelegate::addRecordAsOthersResource(const VYNOthersResourceRequest &request)
{
    Q_UNUSED(request)
    // The base pricing item delegate's creation request is not defined yet.
    d->notBuiltYet("addRecordAsOthersResource");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::defaultPricingElementOf(int itemType)
{
    const pricintElement::VYNItemKind kind = d->builder.elementKindOfItemType(itemType);
    if (kind == pricintElement::pkNone)
        return IVYNRecordPtr();
    const IVYNRecordPtr info = projectInfoRecord();
    IVYNTable *elements = findTable(QStringLiteral("PricingElement"));
    if (!info || !elements)
        return IVYNRecordPtr();
    const IVYNRecordPtr root =
        elements->findByCondition(VYNSqlCondition(QStringLiteral("ItemType"), QVariant(0))
                                  & VYNSqlCondition(QStringLiteral("ProjectID"), QVariant(info->id())));
    if (!root)
        return IVYNRecordPtr();
    const auto childOfKind = [elements](const IVYNRecordPtr &parent, int childKind) {
        return elements->findByCondition(VYNSqlCondition(QStringLiteral("ItemPID"), QVariant(parent->id()))
                                         & VYNSqlCondition(QStringLiteral("ItemKind"), QVariant(childKind)));
    };
    if (kind == pricintElement::pkUnitRate)
        return childOfKind(root, pricintElement::pkUnitRate);
    const IVYNRecordPtr group = childOfKind(root, pricintElement::pkLarge);
    return group ? childOfKind(group, kind) : IVYNRecordPtr();
}

bool VYNPricingItemDelegate::hasLibraryRateItems()
{
    return !libraryRateItems(false, IVYNRecordPtr()).isEmpty();
}

IVYNRecordList VYNPricingItemDelegate::libraryRateItems(bool sorted, IVYNRecordPtr pricingElement)
{
    return d->builder.libraryRateRows(sorted, pricingElement, {});
}

IVYNRecordList VYNPricingItemDelegate::libraryUnitRates(bool sorted, IVYNRecordPtr pricingElement)
{
    return d->builder.libraryRateRows(sorted, pricingElement,
                                      {pricingitem::piCompositeMaterial, pricingitem::piCompositeLabour});
}

IVYNRecordList VYNPricingItemDelegate::libraryCompositeMaterials(bool sorted, IVYNRecordPtr pricingElement)
{
    return d->builder.libraryRateRows(sorted, pricingElement,
                                      {pricingitem::piUnitRate, pricingitem::piCompositeLabour});
}

IVYNRecordList VYNPricingItemDelegate::libraryCompositeLabours(bool sorted, IVYNRecordPtr pricingElement)
{
    return d->builder.libraryRateRows(sorted, pricingElement,
                                      {pricingitem::piUnitRate, pricingitem::piCompositeMaterial});
}

IVYNRecordList VYNPricingItemDelegate::libraryRateItemsOfType(bool sorted, int itemType)
{
    IVYNRecordList result;
    IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
    if (!elements)
        return result;
    IVYNRecordPtr top;
    if (itemType == pricingitem::piUnitRate)
        top = elements->findElement(1, pricintElement::pkUnitRate);
    else if (itemType == pricingitem::piCompositeMaterial)
        top = elements->findElement(2, pricintElement::pkCompositeMaterial);
    else if (itemType == pricingitem::piCompositeLabour)
        top = elements->findElement(2, pricintElement::pkCompositeLabour);
    if (!top)
        return result;
    for (const IVYNRecordPtr &leaf : elements->leafElements(top)) {
        if (itemType == pricingitem::piUnitRate)
            result.append(libraryUnitRates(sorted, leaf));
        else if (itemType == pricingitem::piCompositeMaterial)
            result.append(libraryCompositeMaterials(sorted, leaf));
        else
            result.append(libraryCompositeLabours(sorted, leaf));
    }
    return result;
}

IVYNRecordList VYNPricingItemDelegate::itemsOfElement(IVYNRecordPtr pricingElement, bool flag)
{
    Q_UNUSED(flag)
    IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
    if (!pricingElement || !elements)
        return IVYNRecordList();
    const IVYNRecordPtr divider = elements->dividerItem(pricingElement->id());
    if (!divider)
        return IVYNRecordList();
    if (tableNameOf(divider) == QLatin1String("BasePricingItem")) {
        return divider->table()->createRecordList(
            VYNSqlCondition(QStringLiteral("ItemPID"), QVariant(divider->id()))
                & !VYNSqlCondition(QStringLiteral("ItemType"), QVariant(basepricingitem::bpGroup)),
            true);
    }
    return divider->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, true);
}

IVYNRecordPtr VYNPricingItemDelegate::addBaseItemLine(IVYNRecordPtr parent, IVYNRecordPtr baseItem)
{
    const IVYNRecordPtr resource = createFromBasePricingItem(baseItem);
    if (!resource)
        return IVYNRecordPtr();
    const IVYNRecordPtr line = insertReferenceItem(parent, resource, -1, pricingitem::piNoResource);
    stampCreated(line, QString(), 1, QString());
    return line;
}

bool VYNPricingItemDelegate::enterCode(IVYNRecordPtr line, const QString &code, IVYNRecordPtr &replacingLine,
                                       IVYNRecordPtr resource)
{
    if (!isOwnField(line, QStringLiteral("Code")))
        return false;
    return d->textEntry.setCode(line, code, replacingLine, resource);
}

bool VYNPricingItemDelegate::changeLineCode(IVYNRecordPtr line, IVYNRecordPtr resource, const QString &code)
{
    if (!isOwnField(line, QStringLiteral("Code")))
        return false;
    const auto relink = [&](const IVYNRecordPtr &target) {
        d->builder.linkLineToResource(line, target);
        stampModified(line, QString());
        beginRateRefreshBatch();
        line->setIsNull(QStringLiteral("Rate"));
        endRateRefreshBatch();
        return true;
    };
    if (isBuildUpLine(line)) {
        if (resource && !isBuildUpLine(resource)) {
            IVYNRecordPtr target = resource;
            if (!isPricingItemRecord(target))
                target = createFromBasePricingItem(target);
            if (itemTypeOf(target) == 12)
                target->setAsInteger(QStringLiteral("ItemFrom"), 2);
            return relink(target);
        }
        if (!resource && itemTypeOf(line) != 12) {
            const IVYNRecordPtr current = sourceRecord(line);
            if (!current)
                return false;
            QString currentCode = current->asString(QStringLiteral("Code"));
            if (current->hasField(QStringLiteral("GroupID")) && !current->isNull(QStringLiteral("GroupID"))) {
                if (const IVYNRecordPtr group = current->masterRecord(QStringLiteral("GroupID")))
                    currentCode = group->asString(QStringLiteral("Code"));
            }
            if (!currentCode.isEmpty() && !code.isEmpty() && !isSameName(currentCode, code)) {
                const int type = itemTypeOf(current);
                IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
                const IVYNRecordPtr element =
                    elements ? elements->defaultSubcategory(pricingitem::VYNItemType(type), true) : IVYNRecordPtr();
                if (!element)
                    return false;
                IVYNRecordPtr created;
                if (isPricingItemRecord(current)) {
                    created =
                        createPricingItem(type, element->id(), -1, IVYNRecordPtr(), IVYNRecordPtr(), QString(), true);
                    if (!created)
                        return false;
                    created->setAsString(QStringLiteral("Code"), code);
                    stampCreated(created, QString(), 1, QString());
                    d->builder.copyResourceFields(current, created);
                } else {
                    IVYNBasePricingItemDelegate *base = d->basePricingItemDelegate();
                    const IVYNRecordPtr library = base ? base->insertItemOfType(projectdbconsts::toBasePricingItemType(
                                                                                    pricingitem::VYNItemType(type)),
                                                                                element->id(), -1, false, -1, -1)
                                                       : IVYNRecordPtr();
                    if (!library)
                        return false;
                    library->setAsString(QStringLiteral("Code"), code);
                    created = createFromBasePricingItem(library);
                    stampCreated(library, QString(), 1, QString());
                    d->builder.copyResourceFields(current, library);
                }
                return relink(created);
            }
        }
    }
    const IVYNRecordPtr current = sourceRecord(line);
    if (current && isSameName(tableNameOf(current), QStringLiteral("BasePricingItem"))) {
        IVYNBasePricingItemDelegate *base = d->basePricingItemDelegate();
        const bool written = base && base->setFieldTextByName(current, QStringLiteral("Code"), code);
        stampModified(line, QString());
        return written;
    }
    const IVYNRecordPtr used = resolvedPricingItem(line);
    used->setAsString(QStringLiteral("Code"), code);
    stampModified(line, QString());
    stampModified(used, QString());
    return true;
}

bool VYNPricingItemDelegate::linkToBaseItem(IVYNRecordPtr line, IVYNRecordPtr baseItem)
{
    if (!isOwnField(line, QStringLiteral("Code")) || !line || !baseItem)
        return false;
    const IVYNRecordPtr resource = createFromBasePricingItem(baseItem);
    if (!resource)
        return false;
    resource->setAsInteger(QStringLiteral("ItemFrom"), 2);
    d->builder.linkLineToResource(line, resource);
    stampModified(line, QString());
    beginRateRefreshBatch();
    line->setIsNull(QStringLiteral("Rate"));
    endRateRefreshBatch();
    return true;
}

bool VYNPricingItemDelegate::changeLineType(IVYNRecordPtr line, int itemType)
{
    if (!isBuildUpLine(line))
        return false;
    IVYNRecordPtr created;
    const IVYNRecordPtr used = referencedItem(line);
    if (!used || used.get() == line.get()) {
        IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
        const IVYNRecordPtr element =
            elements ? elements->defaultSubcategory(pricingitem::VYNItemType(itemType), true) : IVYNRecordPtr();
        if (!element)
            return false;
        if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(itemType))) {
            IVYNBasePricingItemDelegate *base = d->basePricingItemDelegate();
            created =
                base
                    ? base->insertItemOfType(projectdbconsts::toBasePricingItemType(pricingitem::VYNItemType(itemType)),
                                             element->id(), -1, false, -1, -1)
                    : IVYNRecordPtr();
        } else if (pricingitem::isComUnitRateItemType(pricingitem::VYNItemType(itemType))) {
            created =
                createPricingItem(itemType, element->id(), -1, IVYNRecordPtr(), IVYNRecordPtr(), QString(), false);
        } else {
            return false;
        }
        stampCreated(created, QString(), 1, QString());
    }
    if (!created)
        return false;
    const IVYNRecordPtr resource = isPricingItemRecord(created) ? created : createFromBasePricingItem(created);
    d->builder.linkLineToResource(line, resource);
    stampCreated(line, QString(), 1, QString());
    if (!line->isNull(QStringLiteral("Code"))) {
        created->setAsString(QStringLiteral("Code"), line->asString(QStringLiteral("Code")));
        line->setIsNull(QStringLiteral("Code"));
    }
    propagateRateChange(line);
    return true;
}

bool VYNPricingItemDelegate::changeReferencedItemType(IVYNRecordPtr line, int itemType)
{
    if (!isOwnField(line, QStringLiteral("ItemType")))
        return false;
    const IVYNRecordPtr used = line->masterRecord(QStringLiteral("RefPricingItemID"));
    if (!used)
        return false;
    const int oldType = intOf(used, QStringLiteral("ItemType"));
    used->setAsInteger(QStringLiteral("ItemType"), itemType);
    line->setAsInteger(QStringLiteral("ItemType"), itemType);
    if (oldType == pricingitem::piUnitRate)
        line->setIsNull(QStringLiteral("AdjustQty"));
    if ((pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(itemType))
         && pricingitem::isComUnitRateItemType(pricingitem::VYNItemType(oldType)))
        || (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(oldType))
            && pricingitem::isComUnitRateItemType(pricingitem::VYNItemType(itemType)))) {
        used->setIsNull(QStringLiteral("Rate"));
        used->setIsNull(QStringLiteral("RateExpr"));
        removeRateDetails(line);
    }
    propagateRateChange(line);
    return true;
}

QString VYNPricingItemDelegate::itemTypeName(int itemType, IVYNRecordPtr item)
{
    switch (itemType) {
    case pricingitem::piPricingList:
    case pricingitem::piUnitRate:
        return QCoreApplication::translate(kContext, "组价清单");
    case pricingitem::piMaterial:
        return QCoreApplication::translate(kContext, "计价材料");
    case pricingitem::piCompositeMaterial:
        return QCoreApplication::translate(kContext, "配比材料");
    case pricingitem::piLabour:
        return QCoreApplication::translate(kContext, "人工");
    case pricingitem::piEquipment:
        return QCoreApplication::translate(kContext, "机械");
    case pricingitem::piOthers:
        return QCoreApplication::translate(kContext, "其它");
    case pricingitem::piHeading:
        return QCoreApplication::translate(kContext, "Heading %1").arg(headingLevel(item) + 1);
    case pricingitem::piDivider3:
        return QCoreApplication::translate("VYNBasePricingItemDelegate", "Subcategory");
    case pricingitem::piCompositeLabour:
        return QCoreApplication::translate(kContext, "Composite Labor");
    default:
        return QString();
    }
}

void VYNPricingItemDelegate::convertToLibraryResource(IVYNRecordPtr item, bool &codeChanged, const bool &includeLinked)
{
    const IVYNRecordPtr used = resolvedPricingItem(item);
    if (!used)
        return;
    const int from = intOf(used, QStringLiteral("ItemFrom"));
    if (from == 2 || (from == 1 && !includeLinked))
        return;
    item->setAsInteger(QStringLiteral("ItemFrom"), 2);
    used->setAsInteger(QStringLiteral("ItemFrom"), 2);
    QString code = used->asString(QStringLiteral("Code"));
    const int type = intOf(used, QStringLiteral("ItemType"));
    IVYNPricingElementDelegate *elements = d->pricingElementDelegate();
    IVYNRecordPtr library;
    if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(type))) {
        const IVYNRecordPtr element =
            elements ? elements->defaultSubcategory(pricingitem::VYNItemType(type), true) : IVYNRecordPtr();
        IVYNBasePricingItemDelegate *base = d->basePricingItemDelegate();
        if (!element || !base)
            return;
        library = base->insertItemOfType(type, element->id(), -1, false, -1, -1);
        if (!library)
            return;
        stampCreated(library, QString(), 2, QString());
        library->setAsDouble(QStringLiteral("Rate"), used->asDouble(QStringLiteral("Rate")));
        library->setAsString(QStringLiteral("Description"), used->asString(QStringLiteral("Description")));
        library->setAsString(QStringLiteral("Unit"), used->asString(QStringLiteral("Unit")));
        library->setAsString(QStringLiteral("RateExpr"), used->asString(QStringLiteral("RateExpr")));
        used->setAsInteger(QStringLiteral("RefBasePricingItemID"), library->id());
        used->setIsNull(QStringLiteral("RateExpr"));
    } else if (pricingitem::isComUnitRateItemType(pricingitem::VYNItemType(type))) {
        library = used;
        const IVYNRecordPtr element =
            elements ? elements->defaultSubcategory(pricingitem::VYNItemType(type), true) : IVYNRecordPtr();
        if (!element)
            return;
        if (const IVYNRecordPtr divider = elements->dividerItem(element->id())) {
            const IVYNRecordList rows = divider->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, true);
            if (!rows.isEmpty() && library->recno() < rows.last()->recno() && library->table())
                library->table()->move(library->recno(), rows.last()->recno());
            library->setAsInteger(QStringLiteral("ItemPID"), divider->id());
        }
        library->setAsInteger(QStringLiteral("PricingElementID"), element->id());
        stampCreated(library, QString(), 2, QString());
        stampCreatedItems(library->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, true), QString(), 2,
                          QString());
    } else {
        // Other rows have no library record to take the code.
        return;
    }
    if (code.isEmpty())
        code = pricingitem::getDefaultCodePrefix(pricingitem::VYNItemType(itemTypeOf(library)))
               + QString::number(library->id());
    used->setIsNull(QStringLiteral("Code"));
    codeChanged = isResourceCodeUsed(code, true);
    if (codeChanged)
        code = uniqueResourceCode(code);
    library->setAsString(QStringLiteral("Code"), code);
}

bool VYNPricingItemDelegate::isResourceCodeUsed(const QString &code, bool libraryOnly)
{
    return !code.isEmpty() && findResourceByCode(code, libraryOnly);
}

bool VYNPricingItemDelegate::addResourceItem(int itemType, IVYNRecordPtr billItem, IVYNRecordPtr parent,
                                             IVYNRecordPtr source, bool useParentDirectly, int position)
{
    IVYNRecordPtr target = parent;
    if (!useParentDirectly) {
        target = resolvedPricingItem(parent);
        if (!target)
            target = obtainPricingListOfBillItem(billItem);
    }
    if (source && !isPricingItemRecord(source)) {
        const IVYNRecordPtr resource =
            createPricingItem(itemType, -1, position, IVYNRecordPtr(), IVYNRecordPtr(), QString(), true);
        if (!resource)
            return false;
        resource->setAsInteger(QStringLiteral("ItemFrom"), 2);
        insertReferenceItem(target, resource, position, pricingitem::piNoResource);
        resource->setAsInteger(QStringLiteral("RefBasePricingItemID"), source->id());
        resource->setIsNull(QStringLiteral("Rate"));
    } else {
        insertReferenceItem(target, source, position, pricingitem::piNoResource);
    }
    return false;
}

bool VYNPricingItemDelegate::isSameResource(IVYNRecordPtr first, IVYNRecordPtr second, const int &level)
{
    if (!first || !second)
        return false;
    const QString code = first->asString(QStringLiteral("Code"));
    const bool sameCode = !code.isEmpty() && code == second->asString(QStringLiteral("Code"));
    const bool sameType = intOf(first, QStringLiteral("ItemType")) == intOf(second, QStringLiteral("ItemType"));
    switch (level) {
    case 0:
        return sameCode;
    case 1:
        return sameCode && sameType;
    case 2:
        return sameCode && sameType
               && compareValue(first->asDouble(QStringLiteral("Rate")), second->asDouble(QStringLiteral("Rate")), 1e-12)
                      == EqualsValue;
    default:
        return false;
    }
}

QString VYNPricingItemDelegate::uniqueResourceCode(const QString &code)
{
    for (int n = 1;; ++n) {
        const QString candidate = code + QStringLiteral("_%1").arg(n);
        if (!findResourceByCode(candidate, true))
            return candidate;
    }
}

void VYNPricingItemDelegate::copyQtyDetails(IVYNRecordPtr source, IVYNRecordPtr target)
{
    d->copier.copyDetailRows(QStringLiteral("PricingItemQtyDetail"), source, target);
}

void VYNPricingItemDelegate::copyRateDetails(IVYNRecordPtr source, IVYNRecordPtr target)
{
    d->copier.copyDetailRows(QStringLiteral("PricingItemRateDetail"), source, target);
}

void VYNPricingItemDelegate::removeQtyDetails(IVYNRecordPtr item)
{
    d->copier.clearDetailRows(QStringLiteral("PricingItemQtyDetail"), item);
}

void VYNPricingItemDelegate::removeRateDetails(IVYNRecordPtr item)
{
    d->copier.clearDetailRows(QStringLiteral("PricingItemRateDetail"), item);
}

void VYNPricingItemDelegate::replaceQtyDetails(IVYNRecordPtr source, IVYNRecordPtr target)
{
    // Replacing an item's rows by themselves would only lose them.
    if (!source || !target || (source->id() == target->id() && source->table() == target->table()))
        return;
    d->copier.clearDetailRows(QStringLiteral("PricingItemQtyDetail"), target);
    d->copier.copyDetailRows(QStringLiteral("PricingItemQtyDetail"), source, target);
}
