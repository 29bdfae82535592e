#pragma once

#include "vynbusinessdelegates_global.h"

#include <QString>

// Base pricing items, the rows of the resource library ("BasePricingItem").
namespace basepricingitem {

// 8 is shared one to one with pricing items and is a heading in the library.
enum VYNItemType : int {
    bpNone = -1,
    bpMaterial = 2,
    bpLabour = 4,
    bpEquipment = 5,
    bpOthers = 6,
    bpResource = 8,
    bpHeading = bpResource,
    // The divider rows that stand for a category and for a subcategory among the items.
    bpCategoryDivider = 10,
    bpSubcategoryDivider = 11,
    // The group entry of a library, which pricing items do not take.
    bpGroup = 13,
};

// "RM", "RL", "RE", "RO"; empty for every other type.
VYNBUSINESSDELEGATES_EXPORT QString getDefaultCodePrefix(VYNItemType type);

} // namespace basepricingitem
