#pragma once

#include "VYNAbstractTableViewPrivate.h"
#include "VYNExpandColumnCommandData.h"

class VYNHeaderView;
class VYNMultiHeaderView;

// State of a cross grid; the bill item grid derives its own from it.
class VYNDBCONTROL_EXPORT VYNCrossTableViewPrivate : public VYNAbstractTableViewPrivate
{
public:
    VYNCrossTableViewPrivate();
    ~VYNCrossTableViewPrivate() override;

    // Handed to the view, which then owns them.
    VYNMultiHeaderView *horizontalHeader = nullptr;
    VYNHeaderView *verticalHeader = nullptr;
    // One-shot: off, the next horizontal-record notification is ignored.
    bool needEventHandler = true;
    // Every expand-column entry undone or redone in the current step.
    VYNExpandColumnCommandData stepData;
};
