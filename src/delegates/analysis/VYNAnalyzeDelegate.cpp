#include "VYNAnalyzeDelegate.h"

VYNAnalyzeDelegate::VYNAnalyzeDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNBusinessDelegate(model, owner)
{
}

VYNAnalyzeDelegate::~VYNAnalyzeDelegate() = default;
