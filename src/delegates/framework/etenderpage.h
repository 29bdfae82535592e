#pragma once

#include "vynbusinessdelegates_global.h"

// Pages of a tender document ("ETenderPage" rows).
namespace etenderpage {

// "PageType": 2, 7 and 8 are summary pages, 7 to 9 town-house pages.
enum VYNPageType : int {
    ptNone = 0,
    ptBill = 1,
    ptSummary = 2,
    ptColumnTownHouse = 7,
    ptBottomTownHouse = 8,
    ptTownHouse = 9,
};

VYNBUSINESSDELEGATES_EXPORT bool isSummaryPageType(VYNPageType type);
VYNBUSINESSDELEGATES_EXPORT bool isNormalSummaryPageType(VYNPageType type);
VYNBUSINESSDELEGATES_EXPORT bool isTownHousePageType(VYNPageType type);
// The two town-house summary layouts, 7 and 8.
VYNBUSINESSDELEGATES_EXPORT bool isValidTownHousePageType(VYNPageType type);
VYNBUSINESSDELEGATES_EXPORT bool isColumnTownHousePageType(VYNPageType type);
VYNBUSINESSDELEGATES_EXPORT bool isBottomTownHousePageType(VYNPageType type);

} // namespace etenderpage
