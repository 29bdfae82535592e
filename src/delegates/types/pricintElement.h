#pragma once

#include "vynbusinessdelegates_global.h"

#include "pricingitem.h"

// Pricing categories ("PricingElement" rows): large categories, each with a
// default subcategory.
namespace pricintElement {

enum VYNItemKind : int {
    pkNone = -1,
    pkLarge = 0, // a large category without a pricing item type
    pkUnitRate = 1,
    pkMaterial = 2,
    pkCompositeMaterial = 3,
    pkLabour = 4,
    pkEquipment = 5,
    pkOthers = 6,
    pkDefaultUnitRate = 10,
    pkDefaultMaterial = 11,
    pkDefaultCompositeMaterial = 12,
    pkDefaultLabour = 13,
    pkDefaultEquipment = 14,
    pkDefaultOthers = 15,
    pkCompositeLabour = 16,
    pkDefaultCompositeLabour = 17,
};

// The ordinary kind of a default subcategory kind (10 to 15 give 1 to 6, 17
// gives 16); -1 for a kind that is no default subcategory kind.
VYNBUSINESSDELEGATES_EXPORT VYNItemKind defaultCategoryKindToNormal(VYNItemKind kind);

VYNBUSINESSDELEGATES_EXPORT bool isLargeCategoryKind(VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT bool isDefaultCategoryKind(VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT bool isBaseCategoryKind(VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT bool isCompositeCategoryKind(VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT bool isCompositeBaseKind(VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT bool isCompositeBaseMainKind(VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT bool isCompositeBaseDefaultKind(VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT bool isCompositeLabor(VYNItemKind kind);
// 3 and 12 give 2, 16 and 17 give 4, anything else -1.
VYNBUSINESSDELEGATES_EXPORT pricingitem::VYNItemType getCompositeBaseType(VYNItemKind kind);

} // namespace pricintElement
