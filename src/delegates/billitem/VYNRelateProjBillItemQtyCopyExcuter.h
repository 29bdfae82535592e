#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNSameProjBillItemQtyCopyExcuter.h"

// Copies a quantity between related projects (or within one), re-creating its quantity sources in the
// target project's tables.
class VYNBUSINESSDELEGATES_EXPORT VYNRelateProjBillItemQtyCopyExcuter : public VYNSameProjBillItemQtyCopyExcuter
{
public:
    using VYNSameProjBillItemQtyCopyExcuter::VYNSameProjBillItemQtyCopyExcuter;

    bool copyWithDetails(const IVYNRecordPtr &source, const IVYNRecordPtr &target) override;
    bool copyQtySources(const IVYNRecordPtr &sourceItem, const IVYNRecordPtr &sourceDetail,
                        const IVYNRecordPtr &targetItem, const IVYNRecordPtr &targetDetail) override;
};
