#pragma once

#include "vynbusinessdelegates_global.h"

#include <QString>

// Base pricing items, the rows of the resource library ("BasePricingItem").
namespace basepricingitem {

// 10 and 11 are stored and compared as numbers only.
enum VYNItemType : int {
    bpNone = -1,
    bpMaterial = 2,
    bpLabour = 4,
    bpEquipment = 5,
    bpOthers = 6,
    bpResource = 8,
    // The group entry of a library, which pricing items do not take.
    bpGroup = 13,
};

// "RM", "RL", "RE", "RO"; empty for every other type.
VYNBUSINESSDELEGATES_EXPORT QString getDefaultCodePrefix(VYNItemType type);

} // namespace basepricingitem
