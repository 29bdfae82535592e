#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNAnalyzeDelegate.h"
#include "VYNBusinessDelegate.h"

class VYNBUSINESSDELEGATES_EXPORT VYNAnalyzeDelegate : public VYNBusinessDelegate, public virtual IVYNAnalyzeDelegate
{
public:
    VYNAnalyzeDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNAnalyzeDelegate() override;
};
