#include "VYNBillItemAnalyzeDelegate.h"

VYNBillItemAnalyzeDelegate::VYNBillItemAnalyzeDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNAnalyzeDelegate(model, owner)
{
}

VYNBillItemAnalyzeDelegate::~VYNBillItemAnalyzeDelegate() = default;
