#include "VYNPricingItemOwnFields.h"

#include "VYNPricingItemDelegate.h"
#include "pricingitem.h"
#include "vynnames.h"
#include "vynpricingfields.h"

using vynnames::isOneOf;
using vynnames::isSameName;
using vynpricingfields::intOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");

} // namespace

VYNPricingItemOwnFields::VYNPricingItemOwnFields(VYNPricingItemDelegate &q)
    : q(q)
{
}

bool VYNPricingItemOwnFields::isOwnFieldOfUnitRate(const IVYNRecordPtr &item, const QString &field)
{
    if (isOneOf(field, {"Code", "Description", "Unit", "Factor", "Remark", "Brand", "Supplier", "State", "Rate",
                        "TradeCodeID"}))
        return true;
    if (isSameName(field, QStringLiteral("ItemType")))
        return q.buildUpLines(item).isEmpty() && ownOrigin(item) == 0;
    if (isOneOf(field, {"PctProfit", "FixProfit", "AdjustAmount"}))
        return !q.isBuildUpLine(item) && q.linkKind(item) == 2 && !q.hasBuildUpChildren(item);
    return false;
}

bool VYNPricingItemOwnFields::isOwnFieldOfBaseResource(const IVYNRecordPtr &item, const QString &field, int itemType)
{
    if (isSameName(field, QStringLiteral("ItemFrom")) || isDerivedResourceField(field))
        return false;
    if (isOneOf(field, {"PctProfit", "FixProfit"})) {
        if (item->isNull(kItemPID))
            return true;
        const IVYNRecordPtr parent = q.findItemById(intOf(item, kItemPID));
        return (parent ? q.itemTypeOf(parent) : -1)
               != pricingitem::getBaseCompositeType(pricingitem::VYNItemType(itemType));
    }
    if (isSameName(field, QStringLiteral("ItemType")))
        return ownOrigin(item) == 0;
    if (q.isPricingSourceField(field) || isSameName(field, QStringLiteral("RelatedRL")))
        return false;
    return true;
}

bool VYNPricingItemOwnFields::isOwnFieldOfComposite(const IVYNRecordPtr &item, const QString &field)
{
    if (isSameName(field, QStringLiteral("ItemFrom")) || isDerivedResourceField(field)
        || isSameName(field, QStringLiteral("RelatedRL")))
        return false;
    if (isSameName(field, QStringLiteral("ItemType")))
        return q.buildUpLines(item).isEmpty() && ownOrigin(item) == 0;
    return true;
}

bool VYNPricingItemOwnFields::isOwnFieldOfPlainResource(const IVYNRecordPtr &item, const QString &field)
{
    if (isSameName(field, QStringLiteral("ItemFrom")) || isDerivedResourceField(field))
        return false;
    if (isSameName(field, QStringLiteral("ItemType")))
        return ownOrigin(item) == 0;
    return !q.isPricingSourceField(field) && !isSameName(field, QStringLiteral("RelatedRL"));
}

bool VYNPricingItemOwnFields::isDerivedResourceField(const QString &field)
{
    return isOneOf(field, {"AdjustQty", "MarkupAmount", "AdjustAmount", "Material", "Labour", "Equipment", "Others"});
}

int VYNPricingItemOwnFields::ownOrigin(const IVYNRecordPtr &item)
{
    return intOf(q.resolvedPricingItem(item), QStringLiteral("ItemFrom"));
}
