#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNSQLiteModelCommandCenterNotifier.h"

#include <QtPlugin>

struct VYNExpandColumnCommandData;

// Receives the expand columns of an undone or redone expand-column command.
class VYNDBCONTROL_EXPORT IVYNExpandColumnObserver : public IVYNSQLiteModelCommandCenterNotifier
{
public:
    ~IVYNExpandColumnObserver() override = default;

    virtual void undo(VYNExpandColumnCommandData &data) = 0;
    virtual void redo(VYNExpandColumnCommandData &data) = 0;
};

Q_DECLARE_INTERFACE(IVYNExpandColumnObserver, "vyn.dbcontrol.IVYNExpandColumnObserver")
