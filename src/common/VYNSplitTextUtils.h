#pragma once

#include "VYNSplitTextUtils_2672.h"

// The current line rules: those of build 2672, with spacing added per line.
class VYNCOMMON_EXPORT VYNSplitTextUtils : public VYNSplitTextUtils_2672
{
protected:
    bool doSplitText(const VYNSplitTextParam &param, VYNSplitTextResult &result) override;
};
