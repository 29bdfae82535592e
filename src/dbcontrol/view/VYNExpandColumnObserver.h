#pragma once

#include "IVYNExpandColumnObserver.h"

// Held by the expand-column commands instead of the view, so that a command
// that outlives its view does nothing once the view has cleared it.
class VYNDBCONTROL_EXPORT VYNExpandColumnObserver : public IVYNExpandColumnObserver
{
public:
    explicit VYNExpandColumnObserver(IVYNExpandColumnObserver *view);

    void undo(VYNExpandColumnCommandData &data) override;
    void redo(VYNExpandColumnCommandData &data) override;
    void clear();

private:
    IVYNExpandColumnObserver *m_view = nullptr;
};
