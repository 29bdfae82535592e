#pragma once

#include "vynsqlite_global.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModelCommand.h"

class IVYNSQLiteModel;
class IVYNTable;
class QSqlRecord;
class VYNTable;

// The base of every leaf command: no children.
class VYNSQLITE_EXPORT VYNSQLiteModelSimpleCommand : public IVYNSQLiteModelCommand
{
public:
    int count() override { return 0; }
    bool add(IVYNSQLiteModelCommand *command) override { return false; }
    IVYNSQLiteModelCommand *get(int index) override { return nullptr; }

protected:
    static IVYNTable *findTable(IVYNSQLiteModel *model, const QString &tableName);
    // The record of that id in the model's table; null when either is missing.
    static IVYNRecordPtr findRecord(IVYNSQLiteModel *model, const QString &tableName, int id);
    // Removes the record of that id from the model's table; false when it is not there.
    static bool removeRecord(IVYNSQLiteModel *model, const QString &tableName, int id);
    // A new record of the table holding a stored row again, under its own id; not yet inserted.
    static IVYNRecordPtr restoredRecord(VYNTable *table, const QSqlRecord &row, int id);
};
