#include "etenderpageentifyschema.h"

namespace etenderpageentifyschema {

bool bNeedConvertToNegativeNum(VYNItemType type)
{
    switch (static_cast<int>(type)) {
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 14:
    case 16:
    case 19:
    case 20:
    case 25:
    case 26:
        return true;
    default:
        return false;
    }
}

} // namespace etenderpageentifyschema
