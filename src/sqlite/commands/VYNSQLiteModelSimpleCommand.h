#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModelCommand.h"

class IVYNSQLiteModel;
class IVYNTable;

// The base of every leaf command: no children.
class VYNSQLITE_EXPORT VYNSQLiteModelSimpleCommand : public IVYNSQLiteModelCommand
{
public:
    int count() override { return 0; }
    bool add(IVYNSQLiteModelCommand *command) override { return false; }
    IVYNSQLiteModelCommand *get(int index) override { return nullptr; }

protected:
    static IVYNTable *findTable(IVYNSQLiteModel *model, const QString &tableName);
};
