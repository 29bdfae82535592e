#include "beexpandcolumn.h"

namespace beexpandcolumn {

bool isSpecialExpandCol(const VYNItemType &type)
{
    return type >= ecSubConRate && type <= ecNetAmount;
}

} // namespace beexpandcolumn
