#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNJOVDelegate.h"
#include "VYNProjectDelegate.h"

class IVYNTable;

// The take-off link delegate (id 7): keeps the take-off quantity links of a
// cell consistent when the cell is cleared, copied or moved.
class VYNBUSINESSDELEGATES_EXPORT VYNJOVDelegate : public virtual VYNProjectDelegate, public IVYNJOVDelegate
{
public:
    VYNJOVDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNJOVDelegate() override;

    bool removeJovQuantities(int billItemId, int detailId) override;
    void copyJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                           int targetDetailId) override;
    void moveJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                           int targetDetailId) override;

protected:
    // Missing tables are held as null.
    IVYNTable *m_jovBillItem = nullptr;
    IVYNTable *m_billItemQtyDetail = nullptr;
    IVYNTable *m_jovBillItemQtyDetail = nullptr;
    IVYNTable *m_jovBQClassifyInfo = nullptr;
    IVYNTable *m_jovBQWorkItem = nullptr;
    IVYNTable *m_jovBQSubConditions = nullptr;
};
