#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNAnalyzeDelegates.h"
#include "VYNBusinessDelegates.h"

// The analysis registry: id 0 is the bill item analysis delegate; other ids
// give the base registry's plain delegate.
class VYNBUSINESSDELEGATES_EXPORT VYNAnalyzeDelegates : public VYNBusinessDelegates, public IVYNAnalyzeDelegates
{
public:
    explicit VYNAnalyzeDelegates(IVYNSQLiteModel *model);
    ~VYNAnalyzeDelegates() override;

    IVYNBillItemAnalyzeDelegate *billItemAnalyzeDelegate() override;

protected:
    VYNBusinessDelegate *createDelegate(int id) override;
};
