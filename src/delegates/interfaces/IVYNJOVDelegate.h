#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"

// Quantities taken from the take-off program, per cell (a bill item id and an
// expand-column detail id). Delegate id 7.
class VYNBUSINESSDELEGATES_EXPORT IVYNJOVDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNJOVDelegate() = default;
    IVYNJOVDelegate(const IVYNJOVDelegate &) = default;
    IVYNJOVDelegate &operator=(const IVYNJOVDelegate &) = default;

    virtual bool removeJovQuantities(int billItemId, int detailId) = 0;
    virtual void copyJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                                   int targetDetailId) = 0;
    virtual void moveJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                                   int targetDetailId) = 0;
};
