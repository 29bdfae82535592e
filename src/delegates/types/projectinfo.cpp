#include "projectinfo.h"

namespace projectinfo {

bool isNormalProject(VYNProjectKind kind)
{
    return kind == pkProject || kind == pkRateLibrary;
}

} // namespace projectinfo
