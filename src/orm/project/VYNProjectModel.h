#pragma once

#include "vynprojectorm_global.h"

#include "IVYNProjectModel.h"
#include "VYNSQLiteModeEx.h"

// The record model of a project database: "BillElement" and "Report" are
// typed tables, every other table is a plain table of the record model.
class VYNPROJECTORM_EXPORT VYNProjectModel : public VYNSQLiteModeEx, public IVYNProjectModel
{
public:
    VYNProjectModel(QSqlDatabase database, const QString &commandLogFileName);
    ~VYNProjectModel() override;

    IVYNBillElementMgr *billElementMgr() override;

protected:
    // Table names are compared without regard to letter case, as SQLite does.
    IVYNTable *doCreateTable(const QString &tableName) override;
};

// Opens a project's database file on a connection of its own (a file already
// open in another model keeps that model's connection); the command log is
// "<file>.log" when withCommandLog is true. Null when the file cannot be
// opened. The last two arguments are not read.
extern "C" VYNPROJECTORM_EXPORT IVYNSQLiteModel *CreateDBModel(const QString &fileName, bool withCommandLog,
                                                               const QString &third, const QString &fourth);
// A project model over a connection the caller has opened; null for a null connection.
extern "C" VYNPROJECTORM_EXPORT IVYNSQLiteModel *CreateDBModel2(QSqlDatabase *database,
                                                                QString commandLogFileName);
// A project model over a new in-memory database; the caller fills it.
extern "C" VYNPROJECTORM_EXPORT IVYNSQLiteModel *CreateDBMemoryModel(const QString &connectionName,
                                                                     const QString &commandLogFileName);
