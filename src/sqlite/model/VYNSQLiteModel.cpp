#include "VYNSQLiteModel.h"

#include "IVYNTableEventHandler.h"
#include "VYNDatabaseCopier.h"
#include "VYNInsertRecordEvent.h"
#include "VYNModelEventList.h"
#include "VYNModelTaskExecutor.h"
#include "VYNOwnTransaction.h"
#include "VYNRemoveRecordListEvent.h"
#include "VYNSQLiteModelCommandCenter.h"
#include "VYNSavepoint.h"
#include "VYNTable.h"
#include "VYNTableRecordStore.h"

#include "VYNLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

sqlite3 *sqliteHandle(const QSqlDatabase &database)
{
    if (!database.isValid() || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    // The type is the driver's; its id is found by name once, since that look-up locks.
    static std::atomic<int> handleType{QMetaType::UnknownType};
    int type = handleType.load(std::memory_order_relaxed);
    if (type == QMetaType::UnknownType && handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        type = handle.userType();
        handleType.store(type, std::memory_order_relaxed);
    }
    if (!handle.isValid() || type == QMetaType::UnknownType || handle.userType() != type)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

// The temporary file of a save, and the journal SQLite may have left beside it.
void removeTemporary(const QString &path)
{
    if (QFileInfo(path).isFile())
        QFile::remove(path);
    const QString journal = path + QStringLiteral("-journal");
    if (QFileInfo(journal).isFile())
        QFile::remove(journal);
}

// Replaces target by source in one step (rename over an existing file).
bool replaceFile(const QString &source, const QString &target, QString *error)
{
#ifdef Q_OS_WIN
    const bool replaced = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(source).utf16()),
                                      reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced)
        *error = QStringLiteral("error %1").arg(GetLastError());
    return replaced;
#else
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#endif
}

} // namespace

VYNSQLiteModel::VYNSQLiteModel(QSqlDatabase database, const QString &commandLogFileName)
    : m_database(database)
    , m_commandCenter(nullptr)
    , m_pausedEventList(nullptr)
    , m_taskExecutor(nullptr)
{
    m_commandCenter = new VYNSQLiteModelCommandCenter(this, commandLogFileName);
    m_taskExecutor = new VYNModelTaskExecutor;
    m_pausedEventList = new VYNModelEventList;
}

VYNSQLiteModel::~VYNSQLiteModel()
{
    delete m_commandCenter;
    m_commandCenter = nullptr;
    deleteTables();
    if (m_database.isValid() && m_allowCloseDatabase) {
        if (m_database.isOpen())
            m_database.close();
        const QString connectionName = m_database.connectionName();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    delete m_pausedEventList;
    delete m_taskExecutor;
}

// ---------------------------------------------------------------- tables

QStringList VYNSQLiteModel::getTableNames()
{
    // SQLite's own tables (sqlite_sequence, ...) are not user tables.
    QStringList names;
    const QStringList all = m_database.tables(QSql::Tables);
    for (const QString &name : all) {
        if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

IVYNTable *VYNSQLiteModel::findTable(const QString &tableName)
{
    const auto it = m_tables.constFind(tableName);
    if (it != m_tables.constEnd())
        return it.value();
    if (!getTableNames().contains(tableName)) {
        VYN_LOG_ERROR(QStringLiteral("Database [%1] has no table [%2].").arg(getDBFileName(), tableName));
        return nullptr;
    }
    return createTable(tableName);
}

bool VYNSQLiteModel::hasTable(const QString &tableName)
{
    return m_tables.contains(tableName) || getTableNames().contains(tableName);
}

IVYNTable *VYNSQLiteModel::doCreateTable(const QString &tableName)
{
    return new VYNTable(this, tableName);
}

IVYNTable *VYNSQLiteModel::createTable(const QString &tableName)
{
    IVYNTable *created = doCreateTable(tableName);
    auto *table = dynamic_cast<VYNTable *>(created);
    if (!table) {
        delete created;
        table = new VYNTable(this, tableName);
    }
    // Registered before it loads, so a table that refers back to it finds it.
    m_tables.insert(tableName, table);
    table->initializeTable();
    return table;
}

void VYNSQLiteModel::loadTables()
{
    const QStringList names = getTableNames();
    for (const QString &name : names)
        findTable(name);
}

void VYNSQLiteModel::dropTable(VYNTable *table)
{
    m_pausedEventList->removeTable(table);
    delete table;
    ++m_tablesGeneration;
}

void VYNSQLiteModel::deleteTables()
{
    const QMap<QString, VYNTable *> tables = m_tables;
    m_tables.clear();
    for (VYNTable *table : tables)
        dropTable(table);
}

void VYNSQLiteModel::reloadTables()
{
    deleteTables();
    loadTables();
}

void VYNSQLiteModel::reloadTable(const QString &tableName)
{
    if (VYNTable *table = m_tables.take(tableName))
        dropTable(table);
    // A table dropped from the database is only forgotten.
    if (hasTable(tableName))
        findTable(tableName);
}

// ---------------------------------------------------------------- database copies

bool VYNSQLiteModel::isMemoryDB()
{
    return m_database.databaseName() == QLatin1String(":memory:");
}

int VYNSQLiteModel::loadOrSaveDb(sqlite3 *connection, const char *fileName, int isSave)
{
    // A load replaces the database under a caller's transaction, which could
    // then neither roll it back nor rely on what it read.
    if (isSave == 0 && sqlite3_get_autocommit(connection) == 0)
        return SQLITE_BUSY;
    // A load never creates the file it reads.
    const int flags = isSave != 0 ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3 *file = nullptr;
    int result = sqlite3_open_v2(fileName, &file, flags, nullptr);
    if (result == SQLITE_OK && isSave == 0) {
        // Checked before anything is copied, so a file that is no database
        // (or an empty one) leaves the model's database as it was.
        sqlite3_stmt *statement = nullptr;
        result = sqlite3_prepare_v2(file, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1,
                                    &statement, nullptr);
        if (result == SQLITE_OK) {
            const int stepped = sqlite3_step(statement);
            if (stepped != SQLITE_ROW)
                result = stepped;
            else if (sqlite3_column_int(statement, 0) == 0)
                result = SQLITE_EMPTY;
        }
        sqlite3_finalize(statement);
    }
    if (result == SQLITE_OK) {
        sqlite3 *source = isSave != 0 ? connection : file;
        sqlite3 *destination = isSave != 0 ? file : connection;
        // Every page in one step; a failed step leaves the destination as it was.
        if (sqlite3_backup *backup = sqlite3_backup_init(destination, "main", source, "main")) {
            const int stepped = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            result = stepped != SQLITE_DONE ? stepped : finished;
        } else {
            result = sqlite3_errcode(destination);
            if (result == SQLITE_OK)
                result = SQLITE_ERROR;
        }
    }
    sqlite3_close(file);
    return result;
}

int VYNSQLiteModel::copyDatabaseEx(const QString &fileName, const QString &second)
{
    Q_UNUSED(second)
    if (!m_database.isValid() || !m_database.driver())
        return -1;
    const QVariant handle = m_database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return -1;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.data());
    if (!connection)
        return -2;
    return loadOrSaveDb(connection, fileName.toUtf8().constData(), 0);
}

bool VYNSQLiteModel::copyDatabase(const QString &fileName, const QString &second)
{
    VYN_LOG_INFO(QStringLiteral("Begin VYNSQLiteModel::copyDatabase"));
    const int result = copyDatabaseEx(fileName, second);
    if (result != 0) {
        VYN_LOG_ERROR(QStringLiteral("copyDatabase [%1] error code is : %2").arg(fileName).arg(result));
        return false;
    }
    const QStringList tables = m_database.tables(QSql::Tables);
    if (m_database.isOpenError() || !m_database.isValid() || tables.isEmpty()) {
        VYN_LOG_ERROR(QStringLiteral("copyDatabase [%1] error code is : %2").arg(fileName, m_database.lastError().text()));
        VYN_LOG_ERROR(tables.join(QString()));
        return false;
    }
    VYN_LOG_INFO(QStringLiteral("End VYNSQLiteModel::copyDatabase"));
    return true;
}

bool VYNSQLiteModel::copyFromFile(const QString &fileName, const QString &second)
{
    if (!copyDatabase(fileName, second))
        return false;
    deleteTables();
    loadTables();
    // The history speaks of rows that are gone. An empty history is left
    // alone, so a command log left by a crash is still there to be read.
    if (m_commandCenter->undoCount() > 0 || m_commandCenter->redoCount() > 0 || m_commandCenter->hasCacheCommand())
        m_commandCenter->clearCommands();
    return true;
}

bool VYNSQLiteModel::copyFromModel(IVYNSQLiteModel *source)
{
    auto *sourceModel = dynamic_cast<VYNSQLiteModel *>(source);
    if (!sourceModel)
        return false;
    // Inside a caller's transaction only the savepoint is ours to roll back.
    VYNOwnTransaction transaction(this);
    VYNSavepoint savepoint(this);
    if (!savepoint.isActive())
        return false;
    VYNDatabaseCopier copier(sourceModel->getDatabase(), m_database);
    const bool copied =
        copier.copySchema() && copier.copyData() && copier.copyTriggers() && copier.copySequences();
    if (!copied) {
        savepoint.rollback();
        transaction.rollback();
        return false;
    }
    if (!savepoint.release() || !transaction.commit()) {
        savepoint.rollback();
        transaction.rollback();
        return false;
    }
    deleteTables();
    loadTables();
    return true;
}

bool VYNSQLiteModel::saveToFile(const QString &fileName)
{
    if (!isMemoryDB())
        return false;
    sqlite3 *connection = connectionHandle();
    if (!connection)
        return false;
    const QFileInfo target(fileName);
    const QString temporary = target.absoluteDir().path() + QLatin1Char('/') + target.baseName()
                              + QStringLiteral("Temp.") + target.suffix();
    // What an earlier save that was cut short left there is not kept.
    removeTemporary(temporary);
    const int result = loadOrSaveDb(connection, temporary.toUtf8().constData(), 1);
    if (result != 0) {
        VYN_LOG_ERROR(QStringLiteral("saveToFile [%1] error code is : %2 (%3)")
                          .arg(fileName)
                          .arg(result)
                          .arg(QString::fromUtf8(sqlite3_errstr(result))));
        removeTemporary(temporary);
        return false;
    }
    // Renamed over the target in one step: the old file stays whole until then.
    QString error;
    if (!replaceFile(temporary, fileName, &error)) {
        VYN_LOG_ERROR(QStringLiteral("saveToFile cannot replace [%1]: %2").arg(fileName, error));
        removeTemporary(temporary);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- transactions

bool VYNSQLiteModel::inTransaction() const
{
    sqlite3 *handle = connectionHandle();
    return handle && sqlite3_get_autocommit(handle) == 0;
}

bool VYNSQLiteModel::beginTransaction()
{
    // Transactions nest: inside an open one this opens nothing, and the caller
    // leaves commit and rollback to whoever opened it.
    if (inTransaction())
        return false;
    if (!m_database.transaction())
        return false;
    m_pendingMarkGroup = m_commandCenter ? m_commandCenter->pendingGroup() : nullptr;
    m_pendingMark = m_commandCenter ? m_commandCenter->pendingCount() : 0;
    return true;
}

bool VYNSQLiteModel::commit()
{
    if (!m_database.commit()) {
        noteStorageFailure(m_database.lastError());
        return false;
    }
    for (VYNTable *table : qAsConst(m_tables))
        table->recordStore()->forgetRemovedRecords();
    return true;
}

bool VYNSQLiteModel::rollback()
{
    if (!m_database.rollback())
        return false;
    // Memory follows the database back, and the commands of the undone changes go.
    if (m_commandCenter)
        m_commandCenter->truncatePending(m_pendingMarkGroup, m_pendingMark);
    for (VYNTable *table : qAsConst(m_tables))
        table->recordStore()->resyncFromDatabase();
    return true;
}

QString VYNSQLiteModel::nextSavepointName()
{
    return QStringLiteral("vyn_step_%1").arg(++m_savepointCounter);
}

// ---------------------------------------------------------------- commands and events

IVYNSQLiteModelCommandCenter *VYNSQLiteModel::commandCenter()
{
    return m_commandCenter;
}

void VYNSQLiteModel::addCommand(IVYNSQLiteModelCommand *command)
{
    m_commandCenter->addCommand(command);
}

void VYNSQLiteModel::beginPauseEvent()
{
    m_pausedEventList->beginPause();
}

void VYNSQLiteModel::endPauseEvent()
{
    m_pausedEventList->endPause();
}

bool VYNSQLiteModel::inPauseEvent()
{
    return m_pausedEventList->isPaused();
}

void VYNSQLiteModel::delTabelView(IVYNTableView *view)
{
    m_pausedEventList->removeView(view);
}

void VYNSQLiteModel::flushUiEvents()
{
    m_pausedEventList->flush();
}

VYNModelEventList *VYNSQLiteModel::pausedEventList()
{
    return m_pausedEventList;
}

void VYNSQLiteModel::attachBeforeInsertRecordEventHandler(IVYNTableEventHandler *handler)
{
    m_beforeInsertHandlers.append(handler);
}

void VYNSQLiteModel::detachBeforeInsertRecordEventHandler(IVYNTableEventHandler *handler)
{
    const int index = m_beforeInsertHandlers.indexOf(handler);
    if (index >= 0)
        m_beforeInsertHandlers.remove(index);
}

QVector<IVYNTableEventHandler *> VYNSQLiteModel::beforeInsertRecordEvents()
{
    return m_beforeInsertHandlers;
}

bool VYNSQLiteModel::canInsertRecord(std::shared_ptr<IVYNRecord> record)
{
    bool accept = true;
    for (IVYNTableEventHandler *handler : qAsConst(m_beforeInsertHandlers)) {
        if (!handler)
            continue;
        handler->BeforeInsertRecordEvent(record, accept);
        if (!accept)
            break;
    }
    return accept;
}

// ---------------------------------------------------------------- threads

QThread *VYNSQLiteModel::ownerThread() const
{
    return m_taskExecutor->thread();
}

bool VYNSQLiteModel::exec_insertRecord(IVYNTable *table, int index, std::shared_ptr<IVYNRecord> record)
{
    m_taskExecutor->postTask(new VYNInsertRecordEvent(table, index, record));
    return true;
}

bool VYNSQLiteModel::exec_removeRecords(IVYNTable *table, QList<std::shared_ptr<IVYNRecord>> records)
{
    m_taskExecutor->postTask(new VYNRemoveRecordListEvent(table, records));
    return true;
}

// ---------------------------------------------------------------- SQL

QSqlDatabase VYNSQLiteModel::getDatabase()
{
    return m_database;
}

sqlite3 *VYNSQLiteModel::connectionHandle() const
{
    if (!m_database.isOpen())
        return nullptr;
    if (!m_handle)
        m_handle = sqliteHandle(m_database);
    return m_handle;
}

bool VYNSQLiteModel::execQuery(QSqlQuery &query, const QString &sql)
{
    if (query.exec(sql))
        return true;
    // The statement's own error: SQLite reports it there, not on the connection.
    showSqlError(query.lastError());
    return false;
}

bool VYNSQLiteModel::execQuery(QSqlQuery &query, const QString &sql, bool prepare, const QSqlRecord &values,
                               const QSqlRecord &filterValues)
{
    if (sql.isEmpty())
        return false;
    if (!prepare) {
        if (query.exec(sql))
            return true;
        showSqlError(query.lastError());
        return false;
    }
    if (!query.prepare(sql)) {
        showSqlError(query.lastError());
        return false;
    }
    for (int i = 0; i < values.count(); ++i) {
        if (values.isGenerated(i))
            query.addBindValue(values.value(i), QSql::In);
    }
    for (int i = 0; i < filterValues.count(); ++i) {
        if (filterValues.isGenerated(i) && !filterValues.isNull(i))
            query.addBindValue(filterValues.value(i), QSql::In);
    }
    if (query.exec())
        return true;
    showSqlError(query.lastError());
    return false;
}

void VYNSQLiteModel::showSqlError(QSqlError error)
{
    if (error.isValid())
        VYN_LOG_ERROR(QStringLiteral("SqlError: %1").arg(error.text()));
    const QSqlError databaseError = m_database.lastError();
    if (databaseError.isValid())
        VYN_LOG_ERROR(QStringLiteral("DataBaseError: %1").arg(databaseError.text()));
    noteStorageFailure(error);
}

void VYNSQLiteModel::noteStorageFailure(const QSqlError &error)
{
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    if (!error.isValid() || !isNumber)
        return;
    switch (code) {
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
        break;
    default:
        return;
    }
    // Kept for the next save, which must not report success over a change the file refused.
    m_storageFailure = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    VYN_LOG_ERROR(QStringLiteral("The database [%1] cannot take the change: %2")
                      .arg(m_database.databaseName(), m_storageFailure));
}

bool VYNSQLiteModel::isWritable() const
{
    sqlite3 *handle = connectionHandle();
    return handle && sqlite3_db_readonly(handle, "main") != 1;
}

QString VYNSQLiteModel::takeStorageFailure()
{
    QString failure;
    failure.swap(m_storageFailure);
    return failure;
}

// ---------------------------------------------------------------- calculated values

bool VYNSQLiteModel::getCacheCalculatorValue()
{
    return m_cacheCalculatorValue;
}

bool VYNSQLiteModel::isCacheCalculatorValue()
{
    return m_cacheCalculatorValue;
}

void VYNSQLiteModel::setCacheCalculatorValue(bool on)
{
    m_cacheCalculatorValue = on;
}

void VYNSQLiteModel::resetCalculatorFieldData()
{
    const bool previous = m_cacheCalculatorValue;
    m_cacheCalculatorValue = false;
    const QMap<QString, VYNTable *> tables = m_tables;
    for (VYNTable *table : tables)
        table->resetCalculatorFieldData(QString());
    m_cacheCalculatorValue = previous;
}

// ---------------------------------------------------------------- other

QString VYNSQLiteModel::getDBFileName()
{
    return m_database.databaseName();
}

void VYNSQLiteModel::setIDGenerator(IVYNSQLiteIDGenerator *generator)
{
}

void VYNSQLiteModel::setAllowCloseDatabase(bool allow)
{
    m_allowCloseDatabase = allow;
}

void VYNSQLiteModel::printEventHandler()
{
    int counter = 1;
    const QStringList names = getTableNames();
    for (const QString &name : names) {
        IVYNTable *table = findTable(name);
        if (!table)
            continue;
        const QMap<QString, QString> info = table->getEventHandlerInfo();
        if (info.isEmpty())
            continue;
        qDebug().nospace() << "(" << counter << ")" << name;
        for (auto it = info.constBegin(); it != info.constEnd(); ++it)
            qDebug().nospace() << it.key() << ":" << it.value();
        ++counter;
    }
}

// ---------------------------------------------------------------- factory

QSqlDatabase VYNSQLiteModel::openConnection(const QString &connectionName, const QString &databaseName)
{
    // A name already in use keeps its connection: the new model gets one of its own.
    QString name = connectionName;
    if (name.isEmpty())
        name = QUuid::createUuid().toString();
    else if (QSqlDatabase::contains(name))
        name = connectionName + QLatin1Char('#') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(databaseName);
        if (database.open())
            return database;
        VYN_LOG_ERROR(QStringLiteral("Cannot open the database [%1]: %2").arg(databaseName, database.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
    return QSqlDatabase();
}

IVYNSQLiteModel *CreateSQLiteModel(const QString &fileName, bool withCommandLog, const QString &third,
                                   const QString &fourth)
{
    Q_UNUSED(third)
    Q_UNUSED(fourth)
    QSqlDatabase database = VYNSQLiteModel::openConnection(fileName, fileName);
    if (!database.isValid())
        return nullptr;
    return new VYNSQLiteModel(database, withCommandLog ? fileName + QStringLiteral(".log") : QString());
}

IVYNSQLiteModel *CreateSQLiteMemoryModel(const QString &connectionName, const QString &commandLogFileName)
{
    QSqlDatabase database = VYNSQLiteModel::openConnection(connectionName, QStringLiteral(":memory:"));
    if (!database.isValid())
        return nullptr;
    return new VYNSQLiteModel(database, commandLogFileName);
}
