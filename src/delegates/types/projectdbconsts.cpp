#include "projectdbconsts.h"

namespace projectdbconsts {

pricingitem::VYNItemType toPricingItemType(pricintElement::VYNItemKind kind)
{
    // Kinds 1 to 6 carry the numbers of their item types.
    if (kind >= pricintElement::pkUnitRate && kind <= pricintElement::pkOthers)
        return static_cast<pricingitem::VYNItemType>(static_cast<int>(kind));
    if (kind >= pricintElement::pkDefaultUnitRate && kind <= pricintElement::pkDefaultOthers)
        return toPricingItemType(pricintElement::defaultCategoryKindToNormal(kind));
    if (kind == pricintElement::pkCompositeLabour || kind == pricintElement::pkDefaultCompositeLabour)
        return pricingitem::piCompositeLabour;
    return pricingitem::piNone;
}

pricintElement::VYNItemKind toBasePriceItemKind(pricintElement::VYNItemKind kind)
{
    if (kind >= pricintElement::pkUnitRate && kind <= pricintElement::pkOthers)
        return kind;
    if (kind >= pricintElement::pkDefaultUnitRate && kind <= pricintElement::pkDefaultOthers)
        return pricintElement::defaultCategoryKindToNormal(kind);
    if (kind == pricintElement::pkCompositeLabour || kind == pricintElement::pkDefaultCompositeLabour)
        return pricintElement::pkCompositeLabour;
    return pricintElement::pkNone;
}

basepricingitem::VYNItemType toBasePricingItemType(pricintElement::VYNItemKind kind)
{
    switch (kind) {
    case pricintElement::pkMaterial:
    case pricintElement::pkDefaultMaterial:
        return basepricingitem::bpMaterial;
    case pricintElement::pkLabour:
    case pricintElement::pkDefaultLabour:
        return basepricingitem::bpLabour;
    case pricintElement::pkEquipment:
    case pricintElement::pkDefaultEquipment:
        return basepricingitem::bpEquipment;
    case pricintElement::pkOthers:
    case pricintElement::pkDefaultOthers:
        return basepricingitem::bpOthers;
    default:
        return basepricingitem::bpNone;
    }
}

pricintElement::VYNItemKind toDefaultSubcategoryKind(pricingitem::VYNItemType type)
{
    if (type >= pricingitem::piUnitRate && type <= pricingitem::piOthers)
        return static_cast<pricintElement::VYNItemKind>(type - pricingitem::piUnitRate
                                                        + pricintElement::pkDefaultUnitRate);
    if (type == pricingitem::piCompositeLabour)
        return pricintElement::pkDefaultCompositeLabour;
    return pricintElement::pkNone;
}

basepricingitem::VYNItemType toBasePricingItemType(pricingitem::VYNItemType type)
{
    switch (type) {
    case pricingitem::piMaterial:
    case pricingitem::piLabour:
    case pricingitem::piEquipment:
    case pricingitem::piOthers:
        return static_cast<basepricingitem::VYNItemType>(static_cast<int>(type));
    default:
        return basepricingitem::bpNone;
    }
}

basepricingitem::VYNItemType toBasePricingItemType(historypricingitem::VYNItemType type)
{
    return toBasePricingItemType(static_cast<pricingitem::VYNItemType>(static_cast<int>(type)));
}

pricingitem::VYNItemType toPricingItemType(basepricingitem::VYNItemType type)
{
    switch (type) {
    case basepricingitem::bpMaterial:
    case basepricingitem::bpLabour:
    case basepricingitem::bpEquipment:
    case basepricingitem::bpOthers:
    case basepricingitem::bpResource:
        return static_cast<pricingitem::VYNItemType>(static_cast<int>(type));
    default:
        return pricingitem::piNone;
    }
}

pricingitem::VYNItemType toPricingItemType(historypricingitem::VYNItemType type)
{
    return static_cast<pricingitem::VYNItemType>(static_cast<int>(type));
}

historypricingitem::VYNItemType toHistoryItemType(pricingitem::VYNItemType type)
{
    return static_cast<historypricingitem::VYNItemType>(static_cast<int>(type));
}

historypricingitem::VYNItemType toHistoryItemType(basepricingitem::VYNItemType type)
{
    return toHistoryItemType(toPricingItemType(type));
}

billitemsummary::VYNItemType toSummaryItemType(billitem::VYNItemType type)
{
    switch (type) {
    case billitem::biBillHead:
        return billitemsummary::bsBillHead;
    case billitem::biElementHead:
        return billitemsummary::bsElementHead;
    case billitem::biPageHead:
        return billitemsummary::bsPageHead;
    default:
        return billitemsummary::bsNone;
    }
}

} // namespace projectdbconsts
