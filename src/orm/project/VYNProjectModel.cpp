#include "VYNProjectModel.h"

#include "VYNBillElementMgr.h"
#include "VYNReportAnalyzeMgr.h"

VYNProjectModel::VYNProjectModel(QSqlDatabase database, const QString &commandLogFileName)
    : VYNSQLiteModeEx(database, commandLogFileName)
{
}

VYNProjectModel::~VYNProjectModel() = default;

IVYNBillElementMgr *VYNProjectModel::billElementMgr()
{
    return dynamic_cast<IVYNBillElementMgr *>(findTable(IVYNBillElementMgr::tableName()));
}

IVYNTable *VYNProjectModel::doCreateTable(const QString &tableName)
{
    if (tableName.compare(IVYNBillElementMgr::tableName(), Qt::CaseInsensitive) == 0)
        return new VYNBillElementMgr(this);
    if (tableName.compare(IVYNReportAnalyzeMgr::tableName(), Qt::CaseInsensitive) == 0)
        return new VYNReportAnalyzeMgr(this);
    return nullptr;
}

IVYNSQLiteModel *CreateDBModel(const QString &fileName, bool withCommandLog, const QString &third,
                               const QString &fourth)
{
    Q_UNUSED(third)
    Q_UNUSED(fourth)
    QSqlDatabase database = VYNSQLiteModel::openConnection(fileName, fileName);
    if (!database.isValid())
        return nullptr;
    return new VYNProjectModel(database, withCommandLog ? fileName + QStringLiteral(".log") : QString());
}

IVYNSQLiteModel *CreateDBModel2(QSqlDatabase *database, QString commandLogFileName)
{
    if (!database)
        return nullptr;
    return new VYNProjectModel(*database, commandLogFileName);
}

IVYNSQLiteModel *CreateDBMemoryModel(const QString &connectionName, const QString &commandLogFileName)
{
    QSqlDatabase database = VYNSQLiteModel::openConnection(connectionName, QStringLiteral(":memory:"));
    if (!database.isValid())
        return nullptr;
    return new VYNProjectModel(database, commandLogFileName);
}
