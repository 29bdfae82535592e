#include "VYNSplitTextUtilsIntf.h"

bool VYNSplitTextUtilsIntf::splitText(const VYNSplitTextParam &param, VYNSplitTextResult &result)
{
    return doSplitText(param, result);
}
