#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemQtyCopyExcuter.h"

// Copies a quantity into an unrelated project: only the number goes; the target keeps its own quantity
// sources and expand-column values.
class VYNBUSINESSDELEGATES_EXPORT VYNNoRelateProjBillItemQtyCopyExcuter : public IVYNBillItemQtyCopyExcuter
{
public:
    using IVYNBillItemQtyCopyExcuter::IVYNBillItemQtyCopyExcuter;

    bool copyWithDetails(const IVYNRecordPtr &source, const IVYNRecordPtr &target) override;
};
