#include "VYNSQLiteModeEx.h"

#include "VYNLog.h"

#include <QSqlError>
#include <QUuid>

VYNSQLiteModeEx::VYNSQLiteModeEx(QSqlDatabase database, const QString &commandLogFileName)
    : VYNSQLiteModel(database, commandLogFileName)
{
}

VYNSQLiteModeEx::~VYNSQLiteModeEx() = default;

QSqlDatabase VYNSQLiteModeEx::openConnection(const QString &connectionName, const QString &databaseName)
{
    // Adding a connection under a name in use would replace the connection of
    // the model that already works on it.
    QString name = connectionName;
    if (QSqlDatabase::contains(name))
        name = connectionName + QLatin1Char('#') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(databaseName);
        if (database.open())
            return database;
        VYN_LOG_ERROR(QStringLiteral("Cannot open the database [%1]: %2")
                          .arg(databaseName, database.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
    return QSqlDatabase();
}

IVYNSQLiteModel *CreateVYNSQLiteModel(const QString &fileName, bool withCommandLog, const QString &third,
                                      const QString &fourth)
{
    Q_UNUSED(third)
    Q_UNUSED(fourth)
    QSqlDatabase database = VYNSQLiteModeEx::openConnection(fileName, fileName);
    if (!database.isValid())
        return nullptr;
    return new VYNSQLiteModeEx(database, withCommandLog ? fileName + QStringLiteral(".log") : QString());
}

IVYNSQLiteModel *CreateVYNSQLiteModelEx(QSqlDatabase *database, QString commandLogFileName)
{
    if (!database)
        return nullptr;
    return new VYNSQLiteModeEx(*database, commandLogFileName);
}

IVYNSQLiteModel *CreateVYNSQLiteMemoryModel(const QString &connectionName, const QString &commandLogFileName)
{
    QSqlDatabase database = VYNSQLiteModeEx::openConnection(connectionName, QStringLiteral(":memory:"));
    if (!database.isValid())
        return nullptr;
    return new VYNSQLiteModeEx(database, commandLogFileName);
}
