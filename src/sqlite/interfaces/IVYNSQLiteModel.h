#pragma once

#include "vynsqlite_global.h"

#include <QString>
#include <QStringList>
#include <QVector>

class IVYNTable;
class IVYNTableView;
class IVYNTableEventHandler;
class IVYNSQLiteIDGenerator;
class IVYNSQLiteModelCommandCenter;

// The record model over one SQLite database: one table object per database
// table, transactions, the undo/redo command centre and the event pause.
class VYNSQLITE_EXPORT IVYNSQLiteModel
{
public:
    IVYNSQLiteModel() = default;
    IVYNSQLiteModel(const IVYNSQLiteModel &) = default;
    IVYNSQLiteModel &operator=(const IVYNSQLiteModel &) = default;
    virtual ~IVYNSQLiteModel() = default;

    virtual QStringList getTableNames() = 0;
    // Null, with an error in the log, for a table the database does not have.
    virtual IVYNTable *findTable(const QString &tableName) = 0;
    // Whether the database has the table, without making it or logging.
    virtual bool hasTable(const QString &tableName) = 0;
    virtual void reloadTables() = 0;
    virtual void reloadTable(const QString &tableName) = 0;
    virtual bool isMemoryDB() = 0;
    // Opens a transaction unless one is open already; true only when this call opened it.
    virtual bool beginTransaction() = 0;
    virtual bool rollback() = 0;
    virtual bool commit() = 0;
    virtual IVYNSQLiteModelCommandCenter *commandCenter() = 0;
    virtual void beginPauseEvent() = 0;
    virtual void endPauseEvent() = 0;
    virtual void delTabelView(IVYNTableView *view) = 0;
    virtual bool inPauseEvent() = 0;
    virtual QString getDBFileName() = 0;
    // Memory models only: writes the database beside the file and renames it
    // over the file, which stays as it was when anything fails.
    virtual bool saveToFile(const QString &fileName) = 0;
    virtual void setIDGenerator(IVYNSQLiteIDGenerator *generator) = 0;
    virtual void attachBeforeInsertRecordEventHandler(IVYNTableEventHandler *handler) = 0;
    virtual void detachBeforeInsertRecordEventHandler(IVYNTableEventHandler *handler) = 0;
    virtual QVector<IVYNTableEventHandler *> beforeInsertRecordEvents() = 0;
    virtual void resetCalculatorFieldData() = 0;
    // Adds the other model's tables, rows, indexes and triggers; all or nothing.
    virtual bool copyFromModel(IVYNSQLiteModel *source) = 0;
    // Replaces the database by a file's and loads the tables again; false, with
    // nothing changed, when the file is missing, no database or has no tables.
    // The second argument is not used.
    virtual bool copyFromFile(const QString &fileName, const QString &second) = 0;
    virtual bool isCacheCalculatorValue() = 0;
    virtual void setAllowCloseDatabase(bool allow) = 0;
    virtual void printEventHandler() = 0;
};
