#pragma once

#include "IVYNSelectRecordObserver.h"

class VYNAbstractTableView;

// Held by the selection commands instead of the view, so that a command that
// outlives its view does nothing once the view has cleared it.
class VYNDBCONTROL_EXPORT VYNSelectRecordObserver : public IVYNSelectRecordObserver
{
public:
    explicit VYNSelectRecordObserver(VYNAbstractTableView *view);

    void undo(VYNSelectRecordCommandData &data) override;
    void redo(VYNSelectRecordCommandData &data) override;
    void clear() override;

private:
    VYNAbstractTableView *m_view = nullptr;
};
