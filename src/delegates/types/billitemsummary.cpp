#include "billitemsummary.h"

namespace billitemsummary {

bool isBottomTownHouseSumamryAreaItem(VYNItemType type)
{
    return type >= bsBottomArea1 && type <= bsBottomArea3;
}

} // namespace billitemsummary
