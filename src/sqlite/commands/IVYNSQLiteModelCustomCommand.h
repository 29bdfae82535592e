#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModelCommand.h"

// Base of undoable commands defined outside the record model (kind numbers of
// 1000 and above): a single step that takes part in undo and redo but is never
// written to a stream.
class VYNSQLITE_EXPORT IVYNSQLiteModelCustomCommand : public IVYNSQLiteModelCommand
{
public:
    IVYNSQLiteModelCustomCommand() = default;
    IVYNSQLiteModelCustomCommand(const IVYNSQLiteModelCustomCommand &) = default;
    IVYNSQLiteModelCustomCommand(IVYNSQLiteModelCustomCommand &&) = default;
    IVYNSQLiteModelCustomCommand &operator=(const IVYNSQLiteModelCustomCommand &) = default;
    IVYNSQLiteModelCustomCommand &operator=(IVYNSQLiteModelCustomCommand &&) = default;
    ~IVYNSQLiteModelCustomCommand() override = default;

    int count() override { return 0; }
    bool add(IVYNSQLiteModelCommand *command) override { return false; }
    IVYNSQLiteModelCommand *get(int index) override { return nullptr; }
    bool undo(IVYNSQLiteModel *model) override = 0;
    bool redo(IVYNSQLiteModel *model) override = 0;
    unsigned int cmdID() override = 0;
    void saveToStream(QDataStream &stream) override {}
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override { return nullptr; }
};
