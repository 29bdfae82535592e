#pragma once

// What the command centre is doing; the tables stop recording in every state but None.
enum VYNUndoRedoState {
    Restore = 0, // a log file is replayed and its commands become the history
    Undo = 1,
    Redo = 2,    // also a replay whose commands are not kept (another user's changes)
    None = 3     // normal editing
};
