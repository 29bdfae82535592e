#include "VYNPricingItemBuilder.h"

#include "IVYNTable.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "pricingitem.h"
#include "pricintElement.h"
#include "vynpricingfields.h"
#include "vynrecordtable.h"

using vynpricingfields::intOf;
using vynrecordtable::tableNameOf;

namespace {

const QString kPricingItem = QStringLiteral("PricingItem");

} // namespace

VYNPricingItemBuilder::VYNPricingItemBuilder(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

VYNRecordListItem VYNPricingItemBuilder::newItemDefaults(int itemType)
{
    VYNRecordListItem item(kPricingItem);
    item.setAsInteger(QStringLiteral("ItemType"), itemType);
    item.setAsFloat(QStringLiteral("Factor"), 1.0);
    if (itemType != pricingitem::piUnitRate) {
        item.setAsFloat(QStringLiteral("Qty"), 1.0);
        item.setAsFloat(QStringLiteral("Wastage"), 0.0);
        item.setAsFloat(QStringLiteral("PctProfit"), 0.0);
    }
    item.setAsInteger(QStringLiteral("ItemFrom"), 2);
    if (const IVYNRecordPtr element = q.defaultPricingElementOf(itemType))
        item.setAsInteger(QStringLiteral("PricingElementID"), element->id());
    return item;
}

void VYNPricingItemBuilder::linkLineToResource(const IVYNRecordPtr &line, const IVYNRecordPtr &resource)
{
    if (!line)
        return;
    const IVYNRecordPtr parent = line->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return;
    line->setAsInteger(QStringLiteral("ItemFrom"), intOf(parent, QStringLiteral("ItemFrom")));
    line->setAsInteger(QStringLiteral("ItemPID"), parent->id());
    if (resource) {
        line->setAsInteger(QStringLiteral("ItemType"), q.itemTypeOf(resource));
        line->setAsInteger(QStringLiteral("RefPricingItemID"), resource->id());
    } else {
        line->setAsInteger(QStringLiteral("ItemType"), pricingitem::piNoResource);
    }
}

void VYNPricingItemBuilder::copyResourceFields(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    if (!source || !target)
        return;
    const bool fromLibrary = tableNameOf(source) == QLatin1String("BasePricingItem");
    IVYNRecordPtr described = source;
    if (fromLibrary && source->hasField(QStringLiteral("GroupID")) && !source->isNull(QStringLiteral("GroupID"))) {
        // A group member is described by its group; a missing group leaves the member's own text.
        if (const IVYNRecordPtr group = source->masterRecord(QStringLiteral("GroupID")))
            described = group;
    }
    const auto copy = [&](const char *name, const IVYNRecordPtr &from) {
        const QString field = QLatin1String(name);
        if (from->hasField(field) && !from->isNull(field))
            target->setAsVariant(field, from->asVariant(field));
    };
    copy("Unit", source);
    copy("Description", described);
    for (const char *name :
         {"Rate", "RateExpr", "RateDecimal", "RateFormulaMode", "Brand", "Supplier", "State", "Remark"})
        copy(name, source);
    if (fromLibrary) {
        for (const char *name : {"Factor", "FactorExpr", "FactorDecimal", "FactorFormulaMode"})
            copy(name, source);
    }
}

pricintElement::VYNItemKind VYNPricingItemBuilder::elementKindOfItemType(int itemType) const
{
    switch (itemType) {
    case pricingitem::piUnitRate:
        return pricintElement::pkUnitRate;
    case pricingitem::piCompositeMaterial:
        return pricintElement::pkCompositeMaterial;
    case pricingitem::piCompositeLabour:
        return pricintElement::pkCompositeLabour;
    default:
        return pricintElement::pkNone;
    }
}

IVYNRecordList VYNPricingItemBuilder::libraryRateRows(bool sorted, const IVYNRecordPtr &pricingElement,
                                                      std::initializer_list<int> leftOut)
{
    if (!d.pricingItemTable)
        return IVYNRecordList();
    VYNSqlCondition condition =
        pricingElement ? VYNSqlCondition(QStringLiteral("PricingElementID"), QVariant(pricingElement->id()))
                       : !VYNSqlCondition(QStringLiteral("PricingElementID"), QVariant());
    condition = condition & !VYNSqlCondition(QStringLiteral("ItemType"), QVariant(pricingitem::piDivider3))
                & VYNSqlCondition(QStringLiteral("ItemFrom"), QVariant(2))
                & !VYNSqlCondition(QStringLiteral("ItemType"), QVariant(pricingitem::piDivider2))
                & !VYNSqlCondition(QStringLiteral("ItemType"), QVariant(pricingitem::piDivider));
    for (int type : leftOut)
        condition = condition & !VYNSqlCondition(QStringLiteral("ItemType"), QVariant(type));
    condition = condition & VYNSqlCondition(QStringLiteral("RefBasePricingItemID"), QVariant())
                & VYNSqlCondition(QStringLiteral("RefPricingItemID"), QVariant());
    return d.pricingItemTable->createRecordList(condition, sorted);
}
