#pragma once

#include "vynsqlite_global.h"

#include "VYNUndoRedoState.h"

class IVYNSQLiteModelCommandCenter;

// Told when the history of a command centre changes and around undo and redo.
class VYNSQLITE_EXPORT IVYNSQLiteModelCommandCenterNotifier
{
public:
    IVYNSQLiteModelCommandCenterNotifier() = default;
    IVYNSQLiteModelCommandCenterNotifier(const IVYNSQLiteModelCommandCenterNotifier &) = default;
    IVYNSQLiteModelCommandCenterNotifier &operator=(const IVYNSQLiteModelCommandCenterNotifier &) = default;
    virtual ~IVYNSQLiteModelCommandCenterNotifier() = default;

    // The spelling is the one the view libraries override.
    virtual void NofifyUndoRedoChanged(IVYNSQLiteModelCommandCenter *center) {}
    virtual void beginUndoRedo(const VYNUndoRedoState &kind) {}
    virtual void endUndoRedo(const VYNUndoRedoState &kind) {}
};
