#include "pricintElement.h"

#include "projectdbconsts.h"

namespace pricintElement {

VYNItemKind defaultCategoryKindToNormal(VYNItemKind kind)
{
    if (kind >= pkDefaultUnitRate && kind <= pkDefaultOthers)
        return static_cast<VYNItemKind>(kind - pkDefaultUnitRate + pkUnitRate);
    if (kind == pkDefaultCompositeLabour)
        return pkCompositeLabour;
    return pkNone;
}

bool isLargeCategoryKind(VYNItemKind kind)
{
    return (kind >= pkLarge && kind <= pkOthers) || kind == pkCompositeLabour;
}

bool isDefaultCategoryKind(VYNItemKind kind)
{
    return (kind >= pkDefaultUnitRate && kind <= pkDefaultOthers) || kind == pkDefaultCompositeLabour;
}

bool isBaseCategoryKind(VYNItemKind kind)
{
    switch (kind) {
    case pkDefaultMaterial:
    case pkMaterial:
    case pkDefaultLabour:
    case pkLabour:
    case pkDefaultEquipment:
    case pkEquipment:
    case pkDefaultOthers:
    case pkOthers:
        return true;
    default:
        return false;
    }
}

bool isCompositeCategoryKind(VYNItemKind kind)
{
    switch (kind) {
    case pkDefaultUnitRate:
    case pkUnitRate:
    case pkDefaultCompositeMaterial:
    case pkCompositeMaterial:
    case pkDefaultCompositeLabour:
    case pkCompositeLabour:
        return true;
    default:
        return false;
    }
}

bool isCompositeBaseKind(VYNItemKind kind)
{
    return isCompositeBaseMainKind(kind) || isCompositeBaseDefaultKind(kind);
}

bool isCompositeBaseMainKind(VYNItemKind kind)
{
    return kind == pkCompositeMaterial || kind == pkCompositeLabour;
}

bool isCompositeBaseDefaultKind(VYNItemKind kind)
{
    return kind == pkDefaultCompositeMaterial || kind == pkDefaultCompositeLabour;
}

bool isCompositeLabor(VYNItemKind kind)
{
    return kind == pkCompositeLabour || kind == pkDefaultCompositeLabour;
}

pricingitem::VYNItemType getCompositeBaseType(VYNItemKind kind)
{
    return pricingitem::getCompositeBaseType(projectdbconsts::toPricingItemType(kind));
}

} // namespace pricintElement
