#pragma once

#include "vynbusinessdelegates_global.h"

// Bill summary rows ("BillItemSummary").
namespace billitemsummary {

enum VYNItemType : int {
    bsNone = -1,
    bsLine = 104,        // a line of a summary page, and each further link of it
    bsBillHead = 105,
    bsElementHead = 106,
    bsPageHead = 107,
    bsBottomArea1 = 108, // 108 to 110: the bottom area of a town-house summary page
    bsBottomArea2 = 109,
    bsBottomArea3 = 110,
};

VYNBUSINESSDELEGATES_EXPORT bool isBottomTownHouseSumamryAreaItem(VYNItemType type);

} // namespace billitemsummary
