#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNBillItemQtyCopyer.h"

// The executer of a quantity copy for one project relation, made and destroyed by the quantity copier
// for one copy. Every step is false when a part of the copy could not be written.
class VYNBUSINESSDELEGATES_EXPORT IVYNBillItemQtyCopyExcuter : public VYNBillItemQtyCopyer
{
public:
    using VYNBillItemQtyCopyer::VYNBillItemQtyCopyer;

    // By mode: clear the target, copy the values only, or the executer's full copy.
    virtual bool execute(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                         IVYNBillItemDelegate::VYNCopyMode mode);
    virtual bool copyWithDetails(const IVYNRecordPtr &source, const IVYNRecordPtr &target);

    // Empties the target's quantity and removes its quantity sources.
    bool clearTargetQty(const IVYNRecordPtr &target);
    bool copyQtyValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target);
    // One quantity value (a bill item's or an expand-column detail's), without its sources.
    bool copyQtyValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target);

protected:
    // The target's detail of the column, made when missing; logged when it cannot be made.
    IVYNRecordPtr obtainTargetDetail(const IVYNRecordPtr &target, const IVYNRecordPtr &column);
};
