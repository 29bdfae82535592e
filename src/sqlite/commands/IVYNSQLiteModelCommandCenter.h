#pragma once

#include "vynsqlite_global.h"

#include "VYNUndoRedoState.h"

#include <QString>
#include <QStringList>

class IVYNSQLiteModelCommand;
class IVYNSQLiteModelCommandCenterNotifier;
class IVYNSQLiteModelCommandFile;

// The undo/redo command centre of a model. The commands of one user action
// gather in a pending group; logCommand turns it into one undo step.
class VYNSQLITE_EXPORT IVYNSQLiteModelCommandCenter
{
public:
    IVYNSQLiteModelCommandCenter() = default;
    IVYNSQLiteModelCommandCenter(const IVYNSQLiteModelCommandCenter &) = default;
    IVYNSQLiteModelCommandCenter &operator=(const IVYNSQLiteModelCommandCenter &) = default;
    virtual ~IVYNSQLiteModelCommandCenter() = default;

    // Whether the file is a command log holding at least one readable undo step.
    static bool hasLog(const QString &path);

    virtual void logCommand(const QString &description) = 0;
    virtual bool hasCommand(const QString &description) = 0;
    virtual bool logCommandEnabled() = 0;
    virtual void addCommand(IVYNSQLiteModelCommand *command) = 0;
    virtual void clearCacheCommand() = 0;
    virtual bool hasCacheCommand() = 0;
    virtual void clearCommands() = 0;
    virtual void undoAllAndClear() = 0;
    virtual int undoCount() = 0;
    virtual void undo(int step, bool rollback) = 0;
    virtual void removeLastUndoCommand() = 0;
    virtual void removeLastRedoCommand() = 0;
    virtual QString undoDescription(int index) = 0;
    virtual int redoCount() = 0;
    virtual void redo(int step) = 0;
    virtual QString redoDescription(int index) = 0;
    virtual bool inUndoRedo() = 0;
    virtual void registerNotifier(IVYNSQLiteModelCommandCenterNotifier *notifier) = 0;
    virtual void unregisterNotifier(IVYNSQLiteModelCommandCenterNotifier *notifier) = 0;
    virtual bool restoreFromLogFile(IVYNSQLiteModelCommandFile *file, bool keepCommands) = 0;
    virtual QString logFileName() = 0;
    virtual void setLogFileName(const QString &fileName) = 0;
    virtual void flushLogFile() = 0;
    virtual void setUndoRedoState(VYNUndoRedoState state) = 0;
    virtual void resetUndoRedoState() = 0;
    virtual VYNUndoRedoState undoRedoState() = 0;
    virtual void loadCommandsFromFile(IVYNSQLiteModelCommandFile *file) = 0;
    virtual QStringList processedDescriptions() = 0;
};
