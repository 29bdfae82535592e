#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBusinessDelegate.h"

// A delegate of the analysis registry.
class VYNBUSINESSDELEGATES_EXPORT IVYNAnalyzeDelegate : public virtual IVYNBusinessDelegate
{
public:
    IVYNAnalyzeDelegate() = default;
    IVYNAnalyzeDelegate(const IVYNAnalyzeDelegate &) = default;
    IVYNAnalyzeDelegate &operator=(const IVYNAnalyzeDelegate &) = default;
};
