#include "etenderpage.h"

namespace etenderpage {

bool isSummaryPageType(VYNPageType type)
{
    return type == ptSummary || type == ptColumnTownHouse || type == ptBottomTownHouse;
}

bool isNormalSummaryPageType(VYNPageType type)
{
    return type == ptSummary;
}

bool isTownHousePageType(VYNPageType type)
{
    return type == ptColumnTownHouse || type == ptBottomTownHouse || type == ptTownHouse;
}

bool isValidTownHousePageType(VYNPageType type)
{
    return type == ptColumnTownHouse || type == ptBottomTownHouse;
}

bool isColumnTownHousePageType(VYNPageType type)
{
    return type == ptColumnTownHouse;
}

bool isBottomTownHousePageType(VYNPageType type)
{
    return type == ptBottomTownHouse;
}

} // namespace etenderpage
