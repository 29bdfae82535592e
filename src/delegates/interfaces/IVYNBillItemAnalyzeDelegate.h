#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNAnalyzeDelegate.h"

// The bill item delegate of the analysis registry.
class VYNBUSINESSDELEGATES_EXPORT IVYNBillItemAnalyzeDelegate : public virtual IVYNAnalyzeDelegate
{
public:
    IVYNBillItemAnalyzeDelegate() = default;
    IVYNBillItemAnalyzeDelegate(const IVYNBillItemAnalyzeDelegate &) = default;
    IVYNBillItemAnalyzeDelegate &operator=(const IVYNBillItemAnalyzeDelegate &) = default;
};
