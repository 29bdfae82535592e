#include "VYNUpgradeHelper.h"

#include "VYNAppInfo.h"
#include "VYNCollaborator.h"
#include "VYNException.h"
#include "VYNLog.h"
#include "VYNProjectFileMgr.h"
#include "VYNUpgradeDialog.h"
#include "VYNUpgradeTask.h"
#include "VYNUpgradeThread.h"
#include "vynfileutils.h"
#include "vynupgradesql.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <memory>

using vynupgradesql::quoteName;

namespace {

const char kDatabaseInfo[] = "DatabaseInfo";
const char kBackupName[] = "backup.db";

int versionPart(const QStringList &parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(index).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Closes the connection and forgets it once no handle is left.
void closeConnection(QSqlDatabase &db)
{
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

// A backup left by an earlier run may be the only good copy of a project whose restore
// failed: it moves aside to the first free "backup.N.db" instead of being overwritten.
bool keepEarlierBackup(const QString &backup)
{
    if (!QFileInfo::exists(backup))
        return true;
    const QFileInfo info(backup);
    for (int n = 1;; ++n) {
        const QString kept = info.absolutePath() + QDir::separator() + QStringLiteral("%1.%2.%3")
                                                                       .arg(info.completeBaseName())
                                                                       .arg(n)
                                                                       .arg(info.suffix());
        if (QFileInfo::exists(kept))
            continue;
        if (!QFile::rename(backup, kept)) {
            VYN_LOG_ERROR(QStringLiteral("The earlier backup %1 cannot be kept as %2; the upgrade does not run")
                              .arg(backup, kept));
            return false;
        }
        VYN_LOG_WARN(QStringLiteral("An earlier backup was found and kept as %1").arg(kept));
        return true;
    }
}

bool sameContent(const QString &left, const QString &right)
{
    QFile a(left);
    QFile b(right);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 Chunk = 1 << 20;
    while (!a.atEnd()) {
        if (a.read(Chunk) != b.read(Chunk))
            return false;
    }
    return true;
}

// The backup goes only once the file is known to be the backup again.
void restoreBackup(const QString &file, const QString &backup)
{
    QFile::remove(file);
    if (QFile::copy(backup, file) && sameContent(file, backup)) {
        QFile::remove(backup);
        return;
    }
    VYN_LOG_ERROR(QStringLiteral("The database %1 could not be put back after a failed upgrade; its copy %2 is kept")
                      .arg(file, backup));
}

} // namespace

VYNUpgradeHelper::VYNUpgradeHelper() = default;

VYNUpgradeHelper::~VYNUpgradeHelper() = default;

VYNUpgradeHelper::VYNVerComResult VYNUpgradeHelper::compareTaskVersionStr(const QString &left, const QString &right,
                                                                          bool withFirstPart)
{
    static const QString newest = QStringLiteral("0.0.0.0");
    if (left.isEmpty())
        return VerLower;
    if (right.isEmpty() || left == newest)
        return VerHigher;
    if (right == newest)
        return VerLower;
    const QStringList a = left.split(QLatin1Char('.'));
    const QStringList b = right.split(QLatin1Char('.'));
    // Most significant part first: "2.0.1.0" is above "2.0.0.5".
    for (int index = withFirstPart ? 0 : 1; index < 4; ++index) {
        const int x = versionPart(a, index);
        const int y = versionPart(b, index);
        if (x != y)
            return x < y ? VerLower : VerHigher;
    }
    return VerEqual;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::upgradeProjecDB(const QString &file,
                                                                     dbUpgrade::VYNUpgradeType type)
{
    m_showDialog = false;
    m_useThread = true;
    const QString program = VYNAppInfo::getInstance()->appInfoData(aitExePath);
    if (program.isEmpty())
        return UpgradeFailed;
    return doUpgrade(file, program + QStringLiteral("dbFile/project.db"), type);
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::upgradeUserInfoDB(const QString &file)
{
    m_showDialog = false;
    m_useThread = false;
    const QString templateFile = VYNAppInfo::getInstance()->appInfoData(aitUserInfoDBTemplate);
    if (templateFile.isEmpty())
        return UpgradeFailed;
    return doUpgrade(file, templateFile, dbUpgrade::UpgradeUserInfoDB);
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::upgradeLibraryProjecDB(const QString &file)
{
    m_showDialog = true;
    m_useThread = true;
    return upgradeArchiveDB(file, VYNAppInfo::getInstance()->appInfoData(aitLibraryProjectGuid));
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::upgradeInnerRLProjecDB(const QString &file,
                                                                            const QString &libraryId)
{
    m_showDialog = true;
    m_useThread = true;
    return upgradeArchiveDB(file, libraryId);
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::upgradeArchiveDB(const QString &file, const QString &libraryId)
{
    const QString program = VYNAppInfo::getInstance()->appInfoData(aitExePath);
    // The identifier names a file of the program folder and nothing outside it.
    if (program.isEmpty() || !isPlainFileName(libraryId)) {
        VYN_LOG_ERROR(QStringLiteral("No template archive for the library %1").arg(libraryId));
        return UpgradeFailed;
    }
    const QString archive = program + QStringLiteral("dbFile/") + libraryId + QStringLiteral(".VYN");
    const QString folder = createTempDirectory(QString());
    if (folder.isEmpty())
        return UpgradeFailed;
    VYNUpgradeResult result = UpgradeFailed;
    try {
        VYNProjectFileMgr manager(archive, slash(folder));
        if (manager.open() == VYNProjectFileMgr::pfsOpened) {
            const QString templateFile = manager.projectDbFile();
            if (!templateFile.isEmpty())
                result = doUpgrade(file, templateFile, dbUpgrade::UpgradeProjectDB);
        }
        manager.close();
    } catch (const VYNException &error) {
        VYN_LOG_ERROR(QStringLiteral("The template archive %1 cannot be opened: %2")
                          .arg(archive, QString::fromLocal8Bit(error.what())));
        result = UpgradeFailed;
    }
    ForceDelDirectory(folder);
    return result;
}

void VYNUpgradeHelper::registUpgradeTask(VYNUpgradeTask *task)
{
    if (!task)
        return;
    for (dbUpgrade::VYNUpgradeType type :
         {dbUpgrade::UpgradeUserInfoDB, dbUpgrade::UpgradeProjectDB, dbUpgrade::UpgradeTenderSourceDB}) {
        if (task->getUpgradeTypes().testFlag(type))
            getTaskList(type).append(task);
    }
}

void VYNUpgradeHelper::unregistUpgradeTask(VYNUpgradeTask *task)
{
    if (!task)
        return;
    for (dbUpgrade::VYNUpgradeType type :
         {dbUpgrade::UpgradeUserInfoDB, dbUpgrade::UpgradeProjectDB, dbUpgrade::UpgradeTenderSourceDB}) {
        if (task->getUpgradeTypes().testFlag(type))
            getTaskList(type).removeAll(task);
    }
}

QList<VYNUpgradeTask *> &VYNUpgradeHelper::getTaskList(dbUpgrade::VYNUpgradeType type)
{
    switch (type) {
    case dbUpgrade::UpgradeUserInfoDB:
        return m_userInfoTasks;
    case dbUpgrade::UpgradeProjectDB:
        return m_projectTasks;
    case dbUpgrade::UpgradeTenderSourceDB:
        return m_tenderSourceTasks;
    }
    static QList<VYNUpgradeTask *> none;
    none.clear();
    return none;
}

QString VYNUpgradeHelper::getDBVersion(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(kDatabaseInfo))) || !query.next())
        return QString();
    return query.value(QStringLiteral("DBVersion")).toString();
}

bool VYNUpgradeHelper::InitDataBase(QSqlDatabase &db, const QString &file)
{
    // A name of the run's own, so that no connection of the caller's is replaced.
    static std::atomic<int> count{0};
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                   QStringLiteral("VYNUpgradeHelper/%1/%2").arg(++count).arg(file));
    db.setDatabaseName(file);
    if (!db.open())
        return false;
    // Rebuilding a table drops its old copy, which must not take rows of other tables with it.
    return vynupgradesql::exec(db, QStringLiteral("PRAGMA foreign_keys = OFF"), nullptr);
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::updateVersion(const QSqlDatabase &db, const QString &version)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kDatabaseInfo))))
        return UpgradeFailed;
    query.prepare(QStringLiteral("INSERT INTO %1(DBVersion,ReleaseDate) VALUES(?,date())").arg(QLatin1String(kDatabaseInfo)));
    query.addBindValue(version);
    return query.exec() ? UpgradeSuccess : UpgradeFailed;
}

bool VYNUpgradeHelper::allowedUpgrade(const QSqlDatabase &db, const QSqlDatabase &templateDb)
{
    if (compareTaskVersionStr(getDBVersion(templateDb), QStringLiteral("2.0.0.34"), true) != VerHigher)
        return true;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT ProductRuleType FROM ProjectInfo LIMIT 1")) || !query.next())
        return true;
    const int ruleType = query.value(0).toInt();
    if (ruleType != 1 && ruleType != 8)
        return true;
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM BEExpandColumn WHERE Formula IS NOT NULL AND ItemType = 2"))
        || !query.next())
        return true;
    return query.value(0).toInt() == 0;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::doUpgrade(const QString &file, const QString &templateFile,
                                                               dbUpgrade::VYNUpgradeType type)
{
    if (!QFileInfo(file).isFile() || !QFileInfo(templateFile).isFile())
        return UpgradeFailed;
    QSqlDatabase db;
    QSqlDatabase templateDb;
    QString backup;
    VYNUpgradeResult result = UpgradeFailed;
    if (InitDataBase(db, file) && InitDataBase(templateDb, templateFile)) {
        const QString dbVersion = getDBVersion(db);
        const QString templateVersion = getDBVersion(templateDb);
        const VYNVerComResult order = compareTaskVersionStr(templateVersion, dbVersion, true);
        if (order == VerEqual) {
            result = UpgradeNotNeeded;
        } else if (order == VerLower) {
            result = UpgradeDBNewer;
        } else if (!allowedUpgrade(db, templateDb)) {
            result = UpgradeNotAllowed;
        } else {
            const QString candidate = QFileInfo(file).absolutePath() + QDir::separator() + QLatin1String(kBackupName);
            if (!keepEarlierBackup(candidate)) {
                result = UpgradeFailed;
            } else if (QFile::copy(file, candidate)) {
                backup = candidate;
                result = upgradeTablesSchema(db, templateDb) == UpgradeSuccess ? UpgradeSuccess : UpgradeFailed;
                if (result == UpgradeSuccess)
                    result = runSteps(db, templateDb, type, dbVersion);
                if (result == UpgradeSuccess)
                    result = updateVersion(db, templateVersion);
            } else {
                VYN_LOG_ERROR(QStringLiteral("No backup of %1 can be made").arg(file));
            }
        }
    }
    closeConnection(db);
    closeConnection(templateDb);
    if (!backup.isEmpty()) {
        if (result == UpgradeFailed)
            restoreBackup(file, backup);
        else
            QFile::remove(backup);
    }
    return result;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::runSteps(const QSqlDatabase &db, const QSqlDatabase &templateDb,
                                                              dbUpgrade::VYNUpgradeType type, const QString &dbVersion)
{
    QList<VYNUpgradeTask *> &tasks = getTaskList(type);
    std::stable_sort(tasks.begin(), tasks.end(), [](VYNUpgradeTask *a, VYNUpgradeTask *b) {
        return compareTaskVersionStr(a->version(), b->version(), true) == VerLower;
    });
    if (m_useThread)
        return doUpgradeInThread(db, templateDb, tasks, dbVersion, type);
    for (VYNUpgradeTask *task : qAsConst(tasks)) {
        if (compareTaskVersionStr(dbVersion, task->version(), true) != VerLower)
            continue;
        task->loadDatabase(db, templateDb);
        const bool done = task->upgrade(db, templateDb);
        task->releaseDatabase();
        if (!done)
            return UpgradeFailed;
    }
    return UpgradeSuccess;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::doUpgradeInThread(const QSqlDatabase &db,
                                                                       const QSqlDatabase &templateDb,
                                                                       const QList<VYNUpgradeTask *> &tasks,
                                                                       const QString &lowVersion,
                                                                       dbUpgrade::VYNUpgradeType type)
{
    std::unique_ptr<VYNUpgradeThread> thread(new VYNUpgradeThread(db, templateDb, tasks, lowVersion, type));
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        // No event loop to wait in.
        thread->start(QThread::InheritPriority);
        thread->wait();
        return thread->isSucceeded() ? UpgradeSuccess : UpgradeFailed;
    }
    // A window needs a widget application.
    const bool dialog = VYNCollaborator::getCollaborationType() != 1 && QThread::currentThread() == app->thread()
                        && m_showDialog && qobject_cast<QApplication *>(app);
    return dialog ? doUpgradeWithDialog(thread.get()) : doUpgradeWithoutDialog(thread.get());
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::doUpgradeWithDialog(VYNUpgradeThread *thread)
{
    VYNUpgradeDialog dialog(nullptr);
    QObject::connect(thread, &QThread::finished, &dialog, &QDialog::accept);
    thread->start(QThread::InheritPriority);
    const int answer = dialog.exec();
    // The dialog may have been ended from elsewhere: the steps are done only when the thread is.
    thread->wait();
    return answer == QDialog::Accepted && thread->isSucceeded() ? UpgradeSuccess : UpgradeFailed;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::doUpgradeWithoutDialog(VYNUpgradeThread *thread)
{
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start(QThread::InheritPriority);
    loop.exec();
    thread->wait();
    return thread->isSucceeded() ? UpgradeSuccess : UpgradeFailed;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::upgradeTablesSchema(const QSqlDatabase &db,
                                                                         const QSqlDatabase &templateDb)
{
    const QStringList present = db.tables(QSql::Tables);
    for (const QString &table : templateDb.tables(QSql::Tables)) {
        if (!present.contains(table, Qt::CaseInsensitive)) {
            if (table.toLower() == QLatin1String("sqlite_sequence"))
                continue;
            if (createNewTable(table, db, templateDb) != UpgradeSuccess)
                return UpgradeFailed;
        } else if (!isSameFields(table, db, templateDb)) {
            const VYNUpgradeResult result = upgradeTableSchema(table, db, templateDb);
            if (result != UpgradeSuccess)
                return result;
        }
    }
    return UpgradeSuccess;
}

QStringList VYNUpgradeHelper::getFields(const QString &table, const QSqlDatabase &db)
{
    QSqlQuery query(db);
    QStringList fields;
    if (!query.exec(QStringLiteral("PRAGMA TABLE_INFO (%1) ").arg(quoteName(table)))) {
        VYN_LOG_ERROR(table + QLatin1Char(' ') + query.lastError().text());
        VYN_LOG_ERROR(table + QLatin1Char(' ') + query.lastError().nativeErrorCode());
        return fields;
    }
    while (query.next())
        fields.append(query.value(QStringLiteral("name")).toString());
    return fields;
}

bool VYNUpgradeHelper::isSameFields(const QString &table, const QSqlDatabase &db, const QSqlDatabase &templateDb)
{
    const QStringList fields = getFields(table, db);
    for (const QString &field : getFields(table, templateDb)) {
        if (!fields.contains(field, Qt::CaseSensitive))
            return false;
    }
    return true;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::createNewTable(const QString &table, const QSqlDatabase &db,
                                                                    const QSqlDatabase &templateDb)
{
    bool ok = false;
    const QString definition = vynupgradesql::tableDefinition(templateDb, table, &ok);
    if (!ok || definition.isEmpty())
        return UpgradeFailed;
    QString error;
    if (vynupgradesql::exec(db, definition, &error))
        return UpgradeSuccess;
    VYN_LOG_ERROR(QStringLiteral("The table %1 cannot be made: %2").arg(table, error));
    return UpgradeFailed;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::upgradeTableSchema(const QString &table, const QSqlDatabase &db,
                                                                        const QSqlDatabase &templateDb)
{
    if (table.isEmpty() || !db.isOpen() || !templateDb.isOpen())
        return UpgradeFailed;
    const QString temp = table + QStringLiteral("_temp");
    QString error;
    if (!vynupgradesql::renameTable(db, table, temp, &error)) {
        VYN_LOG_ERROR(QStringLiteral("The table %1 cannot be renamed: %2").arg(table, error));
        return UpgradeFailed;
    }
    if (createNewTable(table, db, templateDb) != UpgradeSuccess)
        return UpgradeFailed;
    const QStringList oldFields = getFields(temp, db);
    const QStringList newFields = getFields(table, db);
    if (!vynupgradesql::copyCommonColumns(db, table, newFields, temp, oldFields, &error)
        || !vynupgradesql::exec(db, QStringLiteral("drop table %1").arg(quoteName(temp)), &error)) {
        VYN_LOG_ERROR(QStringLiteral("The table %1 cannot be rebuilt: %2").arg(table, error));
        return UpgradeFailed;
    }
    return UpgradeSuccess;
}

VYNUpgradeHelper::VYNUpgradeResult VYNUpgradeHelper::copyData(const QString &table, const QSqlDatabase &db,
                                                              const QSqlDatabase &sourceDb)
{
    const QStringList fields = getFields(table, sourceDb);
    if (fields.isEmpty())
        return UpgradeFailed;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("ATTACH DATABASE ? AS SrcDB"));
    query.addBindValue(sourceDb.databaseName());
    if (!query.exec())
        return UpgradeFailed;
    const QString columns = vynupgradesql::quoteNames(fields);
    const bool copied = query.exec(QStringLiteral("INSERT INTO %1(%2) SELECT %2 FROM SrcDB.%1").arg(quoteName(table), columns));
    query.exec(QStringLiteral("DETACH DATABASE SrcDB"));
    return copied ? UpgradeSuccess : UpgradeFailed;
}
