#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNSQLiteModelCommandCenterNotifier.h"

#include <QtPlugin>

struct VYNSelectRecordCommandData;

// Receives the selection of an undone or redone selection command.
class VYNDBCONTROL_EXPORT IVYNSelectRecordObserver : public IVYNSQLiteModelCommandCenterNotifier
{
public:
    ~IVYNSelectRecordObserver() override = default;

    virtual void undo(VYNSelectRecordCommandData &data) = 0;
    virtual void redo(VYNSelectRecordCommandData &data) = 0;
    virtual void clear() {}
};

Q_DECLARE_INTERFACE(IVYNSelectRecordObserver, "vyn.dbcontrol.IVYNSelectRecordObserver")
