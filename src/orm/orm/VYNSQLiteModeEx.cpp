#include "VYNSQLiteModeEx.h"

VYNSQLiteModeEx::VYNSQLiteModeEx(QSqlDatabase database, const QString &commandLogFileName)
    : VYNSQLiteModel(database, commandLogFileName)
{
}

VYNSQLiteModeEx::~VYNSQLiteModeEx() = default;

IVYNSQLiteModel *CreateVYNSQLiteModel(const QString &fileName, bool withCommandLog, const QString &third,
                                      const QString &fourth)
{
    Q_UNUSED(third)
    Q_UNUSED(fourth)
    QSqlDatabase database = VYNSQLiteModel::openConnection(fileName, fileName);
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
    QSqlDatabase database = VYNSQLiteModel::openConnection(connectionName, QStringLiteral(":memory:"));
    if (!database.isValid())
        return nullptr;
    return new VYNSQLiteModeEx(database, commandLogFileName);
}
