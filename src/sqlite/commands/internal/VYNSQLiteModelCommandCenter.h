#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModelCommandCenter.h"

#include <QList>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVector>

class VYNSQLiteModel;
class VYNSQLiteModelGroupCommand;
class VYNSQLiteModelCommandFileWriter;

// The command centre of one model. A centre made with a log file path records
// (and mirrors its history into that file); one made without records nothing.
//
// Threads: the model's thread runs every operation and alone changes the members;
// the log writer's thread only reads m_undoStack, m_redoStack and the commands in
// them (VYNSQLiteModelCommandFileWriter::serialize). m_mutex guards those two
// stacks: the model's thread changes them only under it and may read them without
// it. Every other member is the model's thread's alone.
class VYNSQLITE_EXPORT VYNSQLiteModelCommandCenter : public IVYNSQLiteModelCommandCenter
{
public:
    VYNSQLiteModelCommandCenter(VYNSQLiteModel *model, const QString &logFileName);
    VYNSQLiteModelCommandCenter(const VYNSQLiteModelCommandCenter &) = delete;
    VYNSQLiteModelCommandCenter &operator=(const VYNSQLiteModelCommandCenter &) = delete;
    ~VYNSQLiteModelCommandCenter() override;

    void logCommand(const QString &description) override;
    bool hasCommand(const QString &description) override;
    bool logCommandEnabled() override;
    void addCommand(IVYNSQLiteModelCommand *command) override;
    void clearCacheCommand() override;
    bool hasCacheCommand() override;
    void clearCommands() override;
    void undoAllAndClear() override;
    int undoCount() override;
    void undo(int step, bool rollback) override;
    void removeLastUndoCommand() override;
    void removeLastRedoCommand() override;
    QString undoDescription(int index) override;
    int redoCount() override;
    void redo(int step) override;
    QString redoDescription(int index) override;
    bool inUndoRedo() override;
    void registerNotifier(IVYNSQLiteModelCommandCenterNotifier *notifier) override;
    void unregisterNotifier(IVYNSQLiteModelCommandCenterNotifier *notifier) override;
    bool restoreFromLogFile(IVYNSQLiteModelCommandFile *file, bool keepCommands) override;
    QString logFileName() override;
    void setLogFileName(const QString &fileName) override;
    void flushLogFile() override;
    void setUndoRedoState(VYNUndoRedoState state) override;
    void resetUndoRedoState() override;
    VYNUndoRedoState undoRedoState() override;
    void loadCommandsFromFile(IVYNSQLiteModelCommandFile *file) override;
    QStringList processedDescriptions() override;

    // The pending group as it stands, and dropping what was added to it since;
    // the model uses them when it rolls a transaction back.
    const void *pendingGroup() const;
    int pendingCount() const;
    void truncatePending(const void *group, int count);

private:
    void notifyChanged();
    void notifyBegin(VYNUndoRedoState kind);
    void notifyEnd(VYNUndoRedoState kind);
    void deleteStacks();

    bool m_logCommandEnabled;
    bool m_undoIdle = true;
    // Recursive: a handler reached from an undo step may ask the centre again.
    QRecursiveMutex m_mutex;
    QVector<IVYNSQLiteModelCommand *> m_redoStack;
    QVector<IVYNSQLiteModelCommand *> m_undoStack;
    VYNSQLiteModel *m_model;
    VYNUndoRedoState m_undoRedoState = None;
    VYNSQLiteModelGroupCommand *m_pendingGroup = nullptr;
    QList<IVYNSQLiteModelCommandCenterNotifier *> m_notifiers;
    VYNSQLiteModelCommandFileWriter *m_writer = nullptr;
    QStringList m_processedDescriptions;

    friend class VYNSQLiteModelCommandFileWriter;
};
