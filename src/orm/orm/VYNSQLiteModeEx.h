#pragma once

#include "vynorm_global.h"

#include "IVYNSQLiteModelEx.h"
#include "VYNSQLiteModel.h"

#include <QSqlDatabase>
#include <QString>

// The record model as owner of typed tables. It adds no behaviour of its own.
class VYNORM_EXPORT VYNSQLiteModeEx : public VYNSQLiteModel, public IVYNSQLiteModelEx
{
public:
    // An empty command log name means no command log.
    VYNSQLiteModeEx(QSqlDatabase database, const QString &commandLogFileName);
    ~VYNSQLiteModeEx() override;
};

// Opens the database file on a connection of its own; the command log is
// "<file>.log" when withCommandLog is true. Null when the file cannot be opened.
// The last two arguments are not read.
VYNORM_EXPORT IVYNSQLiteModel *CreateVYNSQLiteModel(const QString &fileName, bool withCommandLog,
                                                    const QString &third, const QString &fourth);
// A model over a connection the caller has opened; null for a null connection.
VYNORM_EXPORT IVYNSQLiteModel *CreateVYNSQLiteModelEx(QSqlDatabase *database, QString commandLogFileName);
// A model over a new in-memory database.
VYNORM_EXPORT IVYNSQLiteModel *CreateVYNSQLiteMemoryModel(const QString &connectionName,
                                                          const QString &commandLogFileName);
