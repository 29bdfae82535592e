#pragma once

class VYNAbstractCellInfo;

// The frame's hook for copying the details of one cell onto another when cell
// details are pasted.
class IVYNTableViewCellCopyDelegate
{
public:
    virtual void copyCellInfo(VYNAbstractCellInfo *source, VYNAbstractCellInfo *target) = 0;
    virtual void beforePasteCellDetails() {}
    virtual void afterPasteCellDetails() {}
};
