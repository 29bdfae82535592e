#pragma once

#include "vynbusinessdelegates_global.h"

// E-tender pages ("ETenderPage"."PageType").
namespace etenderpage {

enum VYNPageType : int {
    ptNone = 0,
    ptBill = 1,
    ptSummary = 2,
    ptColumnTownHouse = 7,
    ptBottomTownHouse = 8,
    ptTownHouse = 9,
};

// 2, 7 and 8.
VYNBUSINESSDELEGATES_EXPORT bool isSummaryPageType(VYNPageType type);
// 2.
VYNBUSINESSDELEGATES_EXPORT bool isNormalSummaryPageType(VYNPageType type);
// 7, 8 and 9.
VYNBUSINESSDELEGATES_EXPORT bool isTownHousePageType(VYNPageType type);
// 7 and 8.
VYNBUSINESSDELEGATES_EXPORT bool isValidTownHousePageType(VYNPageType type);
VYNBUSINESSDELEGATES_EXPORT bool isColumnTownHousePageType(VYNPageType type);
VYNBUSINESSDELEGATES_EXPORT bool isBottomTownHousePageType(VYNPageType type);

} // namespace etenderpage
