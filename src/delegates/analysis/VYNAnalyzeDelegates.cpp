#include "VYNAnalyzeDelegates.h"

#include "VYNBillItemAnalyzeDelegate.h"

VYNAnalyzeDelegates::VYNAnalyzeDelegates(IVYNSQLiteModel *model)
    : VYNBusinessDelegates(model)
{
}

VYNAnalyzeDelegates::~VYNAnalyzeDelegates() = default;

IVYNBillItemAnalyzeDelegate *VYNAnalyzeDelegates::billItemAnalyzeDelegate()
{
    return dynamic_cast<IVYNBillItemAnalyzeDelegate *>(delegate(0));
}

VYNBusinessDelegate *VYNAnalyzeDelegates::createDelegate(int id)
{
    if (id == 0)
        return new VYNBillItemAnalyzeDelegate(model(), this);
    return VYNBusinessDelegates::createDelegate(id);
}

IVYNAnalyzeDelegates *CreateAnalyzeDelegates(IVYNSQLiteModel *model)
{
    return new VYNAnalyzeDelegates(model);
}
