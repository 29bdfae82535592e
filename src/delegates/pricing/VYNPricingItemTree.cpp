#include "VYNPricingItemTree.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "pricingitem.h"
#include "vynnames.h"
#include "vynpricingfields.h"
#include "vynrecordtable.h"

using vynnames::isSameName;
using vynpricingfields::intOf;
using vynrecordtable::tableNameOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");
const QString kRefPricingItemID = QStringLiteral("RefPricingItemID");

bool isBaseOrCompositeResource(int type)
{
    const auto itemType = pricingitem::VYNItemType(type);
    return pricingitem::isBaseLMMOItemType(itemType) || pricingitem::isComposite(itemType);
}

} // namespace

VYNPricingItemTree::VYNPricingItemTree(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

IVYNRecordList VYNPricingItemTree::itemsReferencing(const IVYNRecordPtr &item)
{
    if (!item || !d.pricingItemTable)
        return IVYNRecordList();
    return d.pricingItemTable->createRecordList(kRefPricingItemID, item->id(), false);
}

IVYNRecordList VYNPricingItemTree::itemsReferencingInOrder(const IVYNRecordPtr &item)
{
    if (!item || !d.pricingItemTable)
        return IVYNRecordList();
    return d.pricingItemTable->createRecordList(QStringLiteral("RefPricingItemID"), item->id(), true);
}

IVYNRecordList VYNPricingItemTree::referrersOfItemId(int id)
{
    const IVYNRecordPtr item = q.findItemById(id);
    if (!item)
        return IVYNRecordList();
    return d.pricingItemTable->createRecordList(kRefPricingItemID, item->id(), true);
}

IVYNRecordPtr VYNPricingItemTree::parentItem(const IVYNRecordPtr &item)
{
    const int parentId = intOf(item, kItemPID);
    return parentId > 0 ? q.findItemById(parentId) : IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemTree::buildUpTopOf(const IVYNRecordPtr &billItem, IVYNRecordPtr *relationOut)
{
    IVYNBillItemDelegate *bills = d.billItemDelegate();
    const IVYNRecordPtr relation = billItem && bills ? bills->pricingItemRelation(billItem->id()) : IVYNRecordPtr();
    if (relationOut)
        *relationOut = relation;
    return relation ? q.findItemById(intOf(relation, QStringLiteral("PricingItemID"))) : IVYNRecordPtr();
}

bool VYNPricingItemTree::isPricingList(const IVYNRecordPtr &record)
{
    return record && intOf(record, QStringLiteral("ItemType")) == pricingitem::piPricingList;
}

bool VYNPricingItemTree::isOfBaseType(const IVYNRecordPtr &record, int itemType)
{
    return pricingitem::isSameBaseType(pricingitem::VYNItemType(itemType),
                                       pricingitem::VYNItemType(q.itemTypeOf(record)));
}

QVariant VYNPricingItemTree::comparableFieldValue(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record)
        return QVariant();
    if (tableNameOf(record) == QLatin1String("BasePricingItem")) {
        IVYNBasePricingItemDelegate *base = d.basePricingItemDelegate();
        if (base && isSameName(fieldName, QStringLiteral("Code")))
            return QVariant(base->codeOf(record));
        if (base && isSameName(fieldName, QStringLiteral("Description")))
            return QVariant(base->descriptionOf(record));
    }
    return record->asVariant(fieldName);
}

bool VYNPricingItemTree::resourceListCode(const IVYNRecordPtr &resource, QString &code)
{
    const int type = q.itemTypeOf(resource);
    if (type == pricingitem::piUnitRate || pricingitem::isComposite(pricingitem::VYNItemType(type))) {
        code = resource->asString(QStringLiteral("Code"));
        return true;
    }
    const IVYNRecordPtr base = resource->masterRecord(QStringLiteral("RefBasePricingItemID"));
    IVYNBasePricingItemDelegate *bases = d.basePricingItemDelegate();
    if (!base || !bases) {
        code.clear();
        return false;
    }
    code = bases->codeOf(base);
    return true;
}

int VYNPricingItemTree::insertPosition(const IVYNRecordPtr &target, int itemType)
{
    const int type = q.itemTypeOf(target);
    if (type == pricingitem::piNone || itemType == pricingitem::piNone)
        return 0;
    if (itemType == type)
        return 2;
    if (type == pricingitem::piUnitRate)
        return 1;
    if ((type == pricingitem::piCompositeMaterial && itemType == pricingitem::piMaterial)
        || (type == pricingitem::piCompositeLabour && itemType == pricingitem::piLabour))
        return 1;
    if (isBaseOrCompositeResource(type) && isBaseOrCompositeResource(itemType)) {
        const int parentType = q.itemTypeOf(target->masterRecord(kItemPID));
        if ((type == pricingitem::piMaterial && parentType == pricingitem::piCompositeMaterial)
            || (type == pricingitem::piLabour && parentType == pricingitem::piCompositeLabour))
            return 0;
        return 2;
    }
    return 0;
}

bool VYNPricingItemTree::isDescendantOrSelf(const IVYNRecordPtr &candidate, const IVYNRecordPtr &item)
{
    QSet<int> visited;
    for (IVYNRecordPtr row = candidate; row && !visited.contains(row->id()); row = row->masterRecord(kItemPID)) {
        if (row->id() == item->id())
            return true;
        visited.insert(row->id());
    }
    return false;
}

IVYNRecordPtr VYNPricingItemTree::findEnclosingItem(const IVYNRecordPtr &item, int id, QSet<int> &visited)
{
    if (!item || visited.contains(item->id()))
        return IVYNRecordPtr();
    visited.insert(item->id());
    const IVYNRecordList children = q.buildUpLines(item);
    for (const IVYNRecordPtr &child : children) {
        if (child->id() == id)
            return item;
        if (q.hasChildItems(child)) {
            if (const IVYNRecordPtr found = findEnclosingItem(child, id, visited))
                return found;
        }
    }
    return IVYNRecordPtr();
}

QList<QPair<int, int>> VYNPricingItemTree::collectReferenceLinks(const IVYNRecordPtr &parent, const IVYNRecordPtr &item,
                                                                 QSet<int> &visited)
{
    QList<QPair<int, int>> result;
    if (!item)
        return result;
    IVYNRecordPtr current = item;
    if (const IVYNRecordPtr used = q.findPricingItemByItemId(intOf(item, kRefPricingItemID))) {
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

IVYNRecordList VYNPricingItemTree::collectResourceItems(const IVYNRecordPtr &item, int itemType, QSet<int> &visited)
{
    IVYNRecordList result;
    if (!item)
        return result;
    const IVYNRecordPtr used = item->masterRecord(kRefPricingItemID);
    if (q.itemTypeOf(item) == itemType && used)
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

void VYNPricingItemTree::collectDescendants(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &visited)
{
    const IVYNRecordPtr resolved = q.resolvedPricingItem(item);
    if (!resolved || visited.contains(resolved->id()))
        return;
    visited.insert(resolved->id());
    for (const IVYNRecordPtr &child : resolved->getDetailRecords(kItemPID, QString(), true, true)) {
        result.append(child);
        collectDescendants(child, result, visited);
    }
    visited.remove(resolved->id());
}

bool VYNPricingItemTree::subtreeHasItemType(const IVYNRecordPtr &item, int type, QSet<int> &visited)
{
    const IVYNRecordList lines = q.buildUpLines(item);
    if (lines.isEmpty())
        return q.itemTypeOf(item) == type;
    const IVYNRecordPtr resolved = q.resolvedPricingItem(item);
    if (visited.contains(resolved->id()))
        return false;
    visited.insert(resolved->id());
    for (const IVYNRecordPtr &line : lines) {
        if (subtreeHasItemType(line, type, visited))
            return true;
    }
    return false;
}

bool VYNPricingItemTree::hasDirectResourceChild(const IVYNRecordPtr &item)
{
    if (q.itemTypeOf(item) != pricingitem::piPricingList)
        return false;
    for (const IVYNRecordPtr &child : item->getDetailRecords(kItemPID, QString(), true, false)) {
        const int type = q.itemTypeOf(child);
        if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(type))
            || pricingitem::isComposite(pricingitem::VYNItemType(type)) || type == pricingitem::piUnitRate
            || type == 12)
            return true;
    }
    return false;
}

bool VYNPricingItemTree::hasPriceItemBuildUp(const IVYNRecordPtr &item, IVYNRecordList &rows)
{
    if (q.itemTypeOf(item) != pricingitem::piUnitRate)
        return false;
    const IVYNRecordPtr resolved = q.resolvedPricingItem(item);
    rows = resolved->getDetailRecords(kItemPID, QString(), true, false);
    for (const IVYNRecordPtr &row : qAsConst(rows)) {
        if (q.itemFromOf(row) == 3)
            return true;
    }
    return false;
}

double VYNPricingItemTree::priceItemMarkup(const IVYNRecordPtr &item, const IVYNRecordList &rows)
{
    const IVYNRecordPtr resolved = q.resolvedPricingItem(item);
    if (!resolved->isNull(QStringLiteral("PctProfit"))) {
        double sum = 0;
        for (const IVYNRecordPtr &row : rows)
            sum += q.numericValue(row, QStringLiteral("MarkupAmount"));
        return q.numericValue(resolved, QStringLiteral("PctProfit")) / 100 * sum;
    }
    if (!resolved->isNull(QStringLiteral("FixProfit")))
        return q.numericValue(resolved, QStringLiteral("FixProfit"));
    return 0;
}

IVYNRecordList VYNPricingItemTree::collectUnitRateResourceItems(const IVYNRecordPtr &item, int itemType)
{
    IVYNRecordList result;
    if (!item)
        return result;
    const int type = q.itemTypeOf(item);
    if (type == pricingitem::piCompositeMaterial && q.itemFromOf(item) == 2
        && (itemType == pricingitem::piMaterial || itemType == pricingitem::piCompositeMaterial)) {
        result.append(item);
    } else if (type == pricingitem::piUnitRate) {
        for (const IVYNRecordPtr &child : item->getDetailRecords(kItemPID, QString(), true, true)) {
            if (q.itemFromOf(child) != 3)
                break;
            if (q.itemTypeOf(child) == itemType)
                result.append(child);
        }
    }
    return result;
}
