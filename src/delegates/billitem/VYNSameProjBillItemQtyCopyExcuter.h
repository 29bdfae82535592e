#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemQtyCopyExcuter.h"

// Copies a quantity between two bill items of one project; the bill item delegate copies the quantity
// sources itself.
class VYNBUSINESSDELEGATES_EXPORT VYNSameProjBillItemQtyCopyExcuter : public IVYNBillItemQtyCopyExcuter
{
public:
    using IVYNBillItemQtyCopyExcuter::IVYNBillItemQtyCopyExcuter;

    bool copyWithDetails(const IVYNRecordPtr &source, const IVYNRecordPtr &target) override;
    // The source is a bill item or an expand-column detail; the values are read before the sources are
    // copied and written after them.
    virtual bool copyQtyToExpandDetail(const IVYNRecordPtr &source, const IVYNRecordPtr &targetDetail);
    virtual bool copyQtyToBillItem(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool withSources);
    // A null detail stands for the bill item's own quantity.
    virtual bool copyQtySources(const IVYNRecordPtr &sourceItem, const IVYNRecordPtr &sourceDetail,
                                const IVYNRecordPtr &targetItem, const IVYNRecordPtr &targetDetail);
};
