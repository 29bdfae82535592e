#include "VYNUpgradeThread.h"

#include "VYNLog.h"
#include "VYNUpgradeHelper.h"
#include "VYNUpgradeTask.h"

namespace {

// A connection of the worker's own on the file of the caller's connection: a Qt SQL
// connection is only used in the thread that made it.
class WorkerConnection
{
public:
    WorkerConnection(const QSqlDatabase &source, const QString &role, const void *owner)
        : m_name(QStringLiteral("VYNUpgradeThread/%1/%2").arg(role).arg(quintptr(owner), 0, 16))
    {
        m_db = QSqlDatabase::addDatabase(source.driverName(), m_name);
        m_db.setDatabaseName(source.databaseName());
        m_db.setConnectOptions(source.connectOptions());
        m_db.open();
    }
    ~WorkerConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase &db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace

VYNUpgradeThread::VYNUpgradeThread(const QSqlDatabase &db, const QSqlDatabase &templateDb,
                                   const QList<VYNUpgradeTask *> &tasks, const QString &lowVersion,
                                   dbUpgrade::VYNUpgradeType type)
    : m_db(db), m_templateDB(templateDb), m_lstUpgrades(tasks), m_lowVersion(lowVersion), m_upgradeType(type)
{
}

VYNUpgradeThread::~VYNUpgradeThread() = default;

bool VYNUpgradeThread::isSucceeded() const
{
    return m_succeeded;
}

void VYNUpgradeThread::run()
{
    m_succeeded = true;
    VYN_LOG_INFO(QStringLiteral("m_lstUpgrades.Count is %1").arg(m_lstUpgrades.size()));
    VYN_LOG_INFO(QStringLiteral("m_lowVersion is ") + m_lowVersion);
    WorkerConnection db(m_db, QStringLiteral("db"), this);
    WorkerConnection templateDb(m_templateDB, QStringLiteral("template"), this);
    if (!db.db().isOpen() || !templateDb.db().isOpen()) {
        VYN_LOG_ERROR(QStringLiteral("VYNUpgradeThread: the databases cannot be opened: %1").arg(m_db.databaseName()));
        m_succeeded = false;
        return;
    }
    m_succeeded = runSteps(db.db(), templateDb.db());
}

bool VYNUpgradeThread::runSteps(const QSqlDatabase &db, const QSqlDatabase &templateDb)
{
    bool succeeded = true;
    for (VYNUpgradeTask *task : qAsConst(m_lstUpgrades)) {
        VYN_LOG_INFO(QStringLiteral("pUpgrade->version() is ") + task->version());
        if (VYNUpgradeHelper::compareTaskVersionStr(m_lowVersion, task->version(), true) != VYNUpgradeHelper::VerLower)
            continue;
        task->loadDatabase(db, templateDb);
        task->setCurUpgradeTypes(VYNFlags<dbUpgrade::VYNUpgradeType>(m_upgradeType));
        succeeded = task->upgradeFile(db, templateDb);
        task->releaseDatabase();
        if (!succeeded)
            break;
    }
    return succeeded;
}
