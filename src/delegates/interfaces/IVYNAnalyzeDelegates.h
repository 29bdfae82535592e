#pragma once

#include "vynbusinessdelegates_global.h"

class IVYNBillItemAnalyzeDelegate;
class IVYNSQLiteModel;

// The registry of analysis delegates over one database model.
class VYNBUSINESSDELEGATES_EXPORT IVYNAnalyzeDelegates
{
public:
    IVYNAnalyzeDelegates() = default;
    IVYNAnalyzeDelegates(const IVYNAnalyzeDelegates &) = default;
    IVYNAnalyzeDelegates &operator=(const IVYNAnalyzeDelegates &) = default;
    virtual ~IVYNAnalyzeDelegates() = default;

    virtual IVYNBillItemAnalyzeDelegate *billItemAnalyzeDelegate() = 0;
};

// A new analysis registry over the model, which must outlive it; the caller
// owns the registry and deletes it through the interface.
extern "C" VYNBUSINESSDELEGATES_EXPORT IVYNAnalyzeDelegates *CreateAnalyzeDelegates(IVYNSQLiteModel *model);
