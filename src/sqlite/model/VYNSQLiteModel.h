#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModel.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <memory>

class QThread;
struct sqlite3;
class IVYNRecord;
class IVYNSQLiteModelCommand;
class VYNTable;
class VYNModelEventList;
class VYNModelTaskExecutor;
class VYNSQLiteModelCommandCenter;

// The record model over one SQLite database reached through Qt's "QSQLITE"
// driver. It hands out one table object per database table, runs the
// statements and transactions of its tables, owns the command centre and the
// paused event list, and passes inserts and removals requested on other
// threads to the thread that made it.
class VYNSQLITE_EXPORT VYNSQLiteModel : public IVYNSQLiteModel
{
public:
    // The factories pass a connection they have opened.
    VYNSQLiteModel(QSqlDatabase database, const QString &commandLogFileName);
    ~VYNSQLiteModel() override;

    // Adds an SQLite connection for the database and opens it. When the connection name is
    // taken already (the file is open in another model) or empty, the new connection gets a
    // name of its own, so the other model keeps its connection. An invalid database, with the
    // connection removed again, when it cannot be opened.
    static QSqlDatabase openConnection(const QString &connectionName, const QString &databaseName);

    QStringList getTableNames() override;
    IVYNTable *findTable(const QString &tableName) override;
    bool hasTable(const QString &tableName) override;
    void reloadTables() override;
    void reloadTable(const QString &tableName) override;
    bool isMemoryDB() override;
    bool beginTransaction() override;
    bool rollback() override;
    bool commit() override;
    IVYNSQLiteModelCommandCenter *commandCenter() override;
    void beginPauseEvent() override;
    void endPauseEvent() override;
    void delTabelView(IVYNTableView *view) override;
    bool inPauseEvent() override;
    QString getDBFileName() override;
    bool saveToFile(const QString &fileName) override;
    void setIDGenerator(IVYNSQLiteIDGenerator *generator) override;
    void attachBeforeInsertRecordEventHandler(IVYNTableEventHandler *handler) override;
    void detachBeforeInsertRecordEventHandler(IVYNTableEventHandler *handler) override;
    QVector<IVYNTableEventHandler *> beforeInsertRecordEvents() override;
    void resetCalculatorFieldData() override;
    bool copyFromModel(IVYNSQLiteModel *source) override;
    bool copyFromFile(const QString &fileName, const QString &second) override;
    bool isCacheCalculatorValue() override;
    void setAllowCloseDatabase(bool allow) override;
    void printEventHandler() override;

    QSqlDatabase getDatabase();
    // The SQLite connection under the Qt one; null when there is none.
    sqlite3 *connectionHandle() const;
    // Queue an insert or a removal for the model's thread; the answer only means queued.
    bool exec_insertRecord(IVYNTable *table, int index, std::shared_ptr<IVYNRecord> record);
    bool exec_removeRecords(IVYNTable *table, QList<std::shared_ptr<IVYNRecord>> records);
    void addCommand(IVYNSQLiteModelCommand *command);
    // Run a statement; a failure is logged and answered with false.
    bool execQuery(QSqlQuery &query, const QString &sql, bool prepare, const QSqlRecord &values,
                   const QSqlRecord &filterValues);
    bool execQuery(QSqlQuery &query, const QString &sql);
    // Asks the model-wide before-insert handlers in attach order.
    bool canInsertRecord(std::shared_ptr<IVYNRecord> record);
    bool getCacheCalculatorValue();
    void setCacheCalculatorValue(bool on);
    void showSqlError(QSqlError error);
    // False when the database file was opened read-only (the file is write-protected).
    bool isWritable() const;
    // The failure of the database's storage met since the last call (read-only
    // file or folder, full disk, I/O error, damaged file), forgotten by the call;
    // empty when there was none. A change it refused is not in the database.
    QString takeStorageFailure();

    // The thread the model belongs to.
    QThread *ownerThread() const;
    // Whether the connection is inside a transaction (or savepoint).
    bool inTransaction() const;
    // Counts how often table objects were dropped; cached references to tables
    // are built again when it changes.
    int tablesGeneration() const { return m_tablesGeneration; }
    QString nextSavepointName();

protected:
    // Loads a database file into the model's connection; false when the file
    // cannot be read or holds no tables, and the model's database is unchanged then.
    bool copyDatabase(const QString &fileName, const QString &second);
    // 0 on success; -1 without a usable SQLite handle, -2 when it is null;
    // otherwise the SQLite result of the load.
    int copyDatabaseEx(const QString &fileName, const QString &second);
    // One online backup between the connection and a database file (UTF-8
    // path): the connection into the file when isSave is not 0, the file into
    // the connection otherwise. 0 on success, else the SQLite result.
    int loadOrSaveDb(sqlite3 *connection, const char *fileName, int isSave);
    void loadTables();
    void deleteTables();
    void flushUiEvents();
    VYNModelEventList *pausedEventList();
    virtual IVYNTable *doCreateTable(const QString &tableName);

private:
    IVYNTable *createTable(const QString &tableName);
    void dropTable(VYNTable *table);
    void noteStorageFailure(const QSqlError &error);

    QSqlDatabase m_database;
    // The connection's handle, found once: the connection stays open as long as the model.
    mutable sqlite3 *m_handle = nullptr;
    VYNSQLiteModelCommandCenter *m_commandCenter;
    QMap<QString, VYNTable *> m_tables;
    QVector<IVYNTableEventHandler *> m_beforeInsertHandlers;
    bool m_cacheCalculatorValue = true;
    VYNModelEventList *m_pausedEventList;
    VYNModelTaskExecutor *m_taskExecutor;
    bool m_allowCloseDatabase = true;
    int m_tablesGeneration = 0;
    int m_savepointCounter = 0;
    const void *m_pendingMarkGroup = nullptr;
    int m_pendingMark = 0;
    QString m_storageFailure;

    friend class VYNTableEvent;
    friend class VYNTable;
    friend class VYNTableView;
};

// Opens the database file on a connection of its own and makes a model on it,
// with the command log "<file>.log" when withCommandLog is true. Null when the
// file cannot be opened. The last two arguments are not used.
extern "C" VYNSQLITE_EXPORT IVYNSQLiteModel *CreateSQLiteModel(const QString &fileName, bool withCommandLog,
                                                               const QString &third, const QString &fourth);

// Opens a database in memory on a connection of its own (named connectionName
// unless that name is taken or empty) and makes a model on it with the given
// command log (none when empty). Null when the database cannot be opened.
extern "C" VYNSQLITE_EXPORT IVYNSQLiteModel *CreateSQLiteMemoryModel(const QString &connectionName,
                                                                     const QString &commandLogFileName);
