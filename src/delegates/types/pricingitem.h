#pragma once

#include "vynbusinessdelegates_global.h"

#include <QString>

// Pricing items ("PricingItem" rows).
namespace pricingitem {

// 8 is shared one to one with base pricing items and is a heading among pricing
// items; 9, 10 and 11 are divider rows; 12 is stored and compared as a number only.
enum VYNItemType : int {
    piNone = -1,
    // The top item of a bill item's build-up.
    piPricingList = 0,
    piUnitRate = 1,
    piMaterial = 2,
    piCompositeMaterial = 3,
    piLabour = 4,
    piEquipment = 5,
    piOthers = 6,
    // A line that stands for no resource.
    piNoResource = 7,
    piResource = 8,
    piHeading = piResource,
    piDivider = 9,
    piDivider2 = 10,
    piDivider3 = 11,
    piCompositeLabour = 14,
};

// The resource column of a rate build-up.
enum VYNResourceType : int {
    rtNone = -1,
    rtMaterial = 0,
    rtLabour = 1,
    rtEquipment = 2,
    rtOthers = 3,
    rtAllInRate = 4,
};

VYNBUSINESSDELEGATES_EXPORT bool isLabor(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isMaterial(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isComposite(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isComUnitRateItemType(VYNItemType type);
// The types that have a composite form: material and labour.
VYNBUSINESSDELEGATES_EXPORT bool isBaseHasCompositeType(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isBaseLMMOItemType(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isDividerItem(const VYNItemType &type);
VYNBUSINESSDELEGATES_EXPORT VYNItemType getBaseCompositeType(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT VYNItemType getCompositeBaseType(VYNItemType type);
// Not symmetric: a base type matches its composite form, not the other way round.
VYNBUSINESSDELEGATES_EXPORT bool isSameBaseType(VYNItemType a, VYNItemType b);
VYNBUSINESSDELEGATES_EXPORT QString getDefaultCodePrefix(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT QString resourceTypeToFieldName(VYNResourceType resourceType);
VYNBUSINESSDELEGATES_EXPORT VYNItemType resourceTypeToItemType(VYNResourceType resourceType);
// Exact, case-sensitive names.
VYNBUSINESSDELEGATES_EXPORT VYNItemType virtualFieldNameToItemType(const QString &name);
VYNBUSINESSDELEGATES_EXPORT VYNResourceType virtualFieldNameToResourceType(const QString &name);

} // namespace pricingitem
