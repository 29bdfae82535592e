#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemAnalyzeDelegate.h"
#include "VYNAnalyzeDelegate.h"

class VYNBUSINESSDELEGATES_EXPORT VYNBillItemAnalyzeDelegate : public virtual VYNAnalyzeDelegate,
                                                                public IVYNBillItemAnalyzeDelegate
{
public:
    VYNBillItemAnalyzeDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNBillItemAnalyzeDelegate() override;
};
