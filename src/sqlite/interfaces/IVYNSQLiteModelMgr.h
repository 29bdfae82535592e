#pragma once

#include "vynsqlite_global.h"

#include <QString>

class IVYNSQLiteModel;

// The process-wide registry of open models by name ("SysInfo.db", "UserInfo.db",
// "LocalInfo.db"). It never owns a model: whoever opened one removes it here
// before deleting it.
class VYNSQLITE_EXPORT IVYNSQLiteModelMgr
{
public:
    // Opens the database and registers the model; nothing when it does not open.
    virtual void addModel(const QString &databaseFile, bool withCommandLog, const QString &third,
                          const QString &fourth, const QString &name) = 0;
    // An empty name registers the model under its database file's base name.
    virtual void addModel(IVYNSQLiteModel *model, const QString &name) = 0;
    virtual void removeModel(const QString &name) = 0;
    // Case-sensitive; null when nothing is registered under the name.
    virtual IVYNSQLiteModel *findModel(const QString &name) = 0;
};

VYNSQLITE_EXPORT IVYNSQLiteModelMgr *SQLiteModelMgr();
