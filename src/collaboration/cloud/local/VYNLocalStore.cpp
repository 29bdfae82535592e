#include "VYNLocalStore.h"

#include "IVYNSQLiteModel.h"
#include "IVYNFieldSchema.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModelMgr.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNLog.h"
#include "kvdcommon.h"
#include "vynserverdbschema.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

QMutex &storeMutex()
{
    static QMutex mutex;
    return mutex;
}

// Runs the compiled-in statements on the database file through a connection of
// its own, closed again before the record model opens the file.
bool createTables(const QString &databaseFile)
{
    const QString connection = QStringLiteral("VYNServerDB-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databaseFile);
        if (database.open()) {
            ok = true;
            QSqlQuery query(database);
            const QStringList statements = QString::fromUtf8(vynserverdbschema::statements).split(QLatin1Char(';'));
            for (const QString &statement : statements) {
                QString sql;
                for (const QString &line : statement.split(QLatin1Char('\n'))) {
                    if (!line.trimmed().startsWith(QLatin1String("--")))
                        sql += line + QLatin1Char('\n');
                }
                if (sql.trimmed().isEmpty())
                    continue;
                if (!query.exec(sql)) {
                    VYN_LOG_ERROR(QStringLiteral("VYNServerDB.db: %1").arg(query.lastError().text()));
                    ok = false;
                    break;
                }
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

namespace VYNLocalStore {

QString serverDatabaseName()
{
    return QStringLiteral("VYNServerDB.db");
}

QString dataFolder()
{
    const QString common = getCommonDocumentsPath();
    // Never a folder relative to the working folder.
    if (common.isEmpty())
        return QString();
    const QString path = common + QStringLiteral("Veltrane/ZUR ED/Client/Local/");
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString storePath(const QString &serverFile)
{
    const int cut = std::max(serverFile.lastIndexOf(QLatin1Char('/')), serverFile.lastIndexOf(QLatin1Char('\\')));
    const QString name = serverFile.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0)))
        return QString();
    const QString folder = dataFolder();
    if (folder.isEmpty())
        return QString();
    const QString path = folder + name;
    if (!QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/')))
        return QString();
    if (QFileInfo(path).isSymLink())
        return QString();
    return path;
}

IVYNSQLiteModel *serverDatabase()
{
    QMutexLocker locker(&storeMutex());
    if (IVYNSQLiteModel *model = SQLiteModelMgr()->findModel(serverDatabaseName()))
        return model;
    static bool failureLogged = false;
    const QString folder = dataFolder();
    const QString path = folder + serverDatabaseName();
    if (!folder.isEmpty() && createTables(path))
        SQLiteModelMgr()->addModel(path, true, QString(), QString(), serverDatabaseName());
    IVYNSQLiteModel *model = SQLiteModelMgr()->findModel(serverDatabaseName());
    if (!model && !failureLogged) {
        failureLogged = true;
        VYN_LOG_ERROR(QStringLiteral("VYNLocalCollaboration: the local server database %1 cannot be opened").arg(path));
    }
    return model;
}

QJsonObject rowToJson(IVYNTable *table, const std::shared_ptr<IVYNRecord> &row)
{
    QJsonObject object;
    IVYNTableSchema *schema = table->getTableSchema();
    for (int i = 0; i < schema->fieldCount(); ++i) {
        const QString name = schema->getFieldSchema(i)->getFieldName();
        object.insert(name, QJsonValue::fromVariant(row->asVariant(name)));
    }
    return object;
}

bool writeJsonToRow(IVYNTable *table, const std::shared_ptr<IVYNRecord> &row, const QJsonObject &object)
{
    bool written = true;
    IVYNTableSchema *schema = table->getTableSchema();
    for (int i = 0; i < schema->fieldCount(); ++i) {
        IVYNFieldSchema *field = schema->getFieldSchema(i);
        const QString name = field->getFieldName();
        if (i == schema->getKeyFieldIndex() || (schema->hasRecnoField() && i == schema->getRecnoFieldIndex()))
            continue;
        const auto value = object.constFind(name);
        if (value == object.constEnd())
            continue;
        const QVariant wanted = value->toVariant();
        row->setAsVariant(name, wanted);
        // The record model answers nothing; a refused write leaves the old value.
        const QVariant stored = row->asVariant(name);
        if (stored != wanted && stored.toString() != wanted.toString())
            written = false;
    }
    return written;
}

std::shared_ptr<IVYNRecord> findRow(IVYNTable *table, const QString &column, const QString &value)
{
    const int count = table->recordsCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<IVYNRecord> row = table->getRecord(i);
        if (row && row->asVariant(column).toString() == value)
            return row;
    }
    return nullptr;
}

bool beginWrite(IVYNSQLiteModel *model)
{
    return model->beginTransaction();
}

bool endWrite(IVYNSQLiteModel *model, const QString &tableName, bool ownTransaction, bool succeeded)
{
    if (!ownTransaction)
        return succeeded;
    if (succeeded && model->commit())
        return true;
    model->rollback();
    model->reloadTable(tableName);
    return false;
}

} // namespace VYNLocalStore
