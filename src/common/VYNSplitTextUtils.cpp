#include "VYNSplitTextUtils.h"

bool VYNSplitTextUtils::doSplitText(const VYNSplitTextParam &param, VYNSplitTextResult &result)
{
    return splitLines(param, result, true);
}
