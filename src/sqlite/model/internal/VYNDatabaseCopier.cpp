#include "VYNDatabaseCopier.h"

#include "vynsqltext.h"

#include "VYNLog.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <QVector>

namespace {

void logFailure(const QString &sql, const QSqlError &error)
{
    VYN_LOG_ERROR(QStringLiteral("SqlError: %1 [%2]").arg(error.text(), sql));
}

bool hasSequenceTable(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ?"));
    query.addBindValue(QStringLiteral("table"));
    query.addBindValue(QStringLiteral("sqlite_sequence"));
    return query.exec() && query.next();
}

bool run(QSqlQuery &query, const QString &sql)
{
    if (query.exec(sql))
        return true;
    logFailure(sql, query.lastError());
    return false;
}

} // namespace

VYNDatabaseCopier::VYNDatabaseCopier(const QSqlDatabase &source, const QSqlDatabase &destination)
    : m_source(source)
    , m_destination(destination)
{
}

QString VYNDatabaseCopier::quoted(const QString &name) const
{
    return vynsqltext::identifier(m_destination.driver(), name);
}

bool VYNDatabaseCopier::copySchema()
{
    QSqlQuery tables(m_source);
    tables.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT tbl_name, sql FROM sqlite_master WHERE type = ?");
    tables.prepare(sql);
    tables.addBindValue(QStringLiteral("table"));
    // A schema that cannot be read is a failed copy, not an empty one.
    if (!tables.exec()) {
        logFailure(sql, tables.lastError());
        return false;
    }
    QSqlQuery create(m_destination);
    while (tables.next()) {
        const QString tableName = tables.value(0).toString();
        if (tableName == QLatin1String("sqlite_sequence"))
            continue;
        if (!run(create, tables.value(1).toString()))
            return false;
        m_copiedTableNames.append(tableName);
    }
    return runMasterStatements(QStringLiteral("index"));
}

bool VYNDatabaseCopier::copyTriggers()
{
    return runMasterStatements(QStringLiteral("trigger"));
}

bool VYNDatabaseCopier::runMasterStatements(const QString &type)
{
    QSqlQuery statements(m_source);
    statements.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ?");
    statements.prepare(sql);
    statements.addBindValue(type);
    if (!statements.exec()) {
        logFailure(sql, statements.lastError());
        return false;
    }
    QSqlQuery destination(m_destination);
    while (statements.next()) {
        // The indexes SQLite makes for keys have no statement.
        const QString statement = statements.value(0).toString();
        if (statement.trimmed().isEmpty())
            continue;
        if (!run(destination, statement))
            return false;
    }
    return true;
}

bool VYNDatabaseCopier::copyData()
{
    bool copied = true;
    for (const QString &tableName : qAsConst(m_copiedTableNames)) {
        if (!copyTable(tableName))
            copied = false;
    }
    return copied;
}

bool VYNDatabaseCopier::copyTable(const QString &tableName)
{
    QSqlQuery select(m_source);
    select.setForwardOnly(true);
    if (!run(select, QStringLiteral("SELECT * FROM ") + quoted(tableName)))
        return false;
    const int columns = select.record().count();
    if (columns == 0)
        return false;

    QString sql = QStringLiteral("INSERT INTO ") + quoted(tableName) + QStringLiteral(" VALUES(?");
    for (int i = 1; i < columns; ++i)
        sql += QStringLiteral(", ?");
    sql += QLatin1Char(')');
    QSqlQuery insert(m_destination);
    if (!insert.prepare(sql)) {
        logFailure(sql, insert.lastError());
        return false;
    }

    QVector<QVariantList> values(columns);
    while (select.next()) {
        const QSqlRecord row = select.record();
        for (int j = 0; j < columns; ++j)
            values[j].append(row.isGenerated(j) ? row.value(j) : QVariant());
    }
    if (values.first().isEmpty())
        return true;
    for (const QVariantList &column : qAsConst(values))
        insert.addBindValue(column, QSql::In);
    if (insert.execBatch(QSqlQuery::ValuesAsRows))
        return true;
    logFailure(sql, insert.lastError());
    return false;
}

bool VYNDatabaseCopier::copySequences()
{
    if (!hasSequenceTable(m_source) || !hasSequenceTable(m_destination))
        return true;
    QSqlQuery sequences(m_source);
    sequences.setForwardOnly(true);
    if (!run(sequences, QStringLiteral("SELECT name, seq FROM sqlite_sequence")))
        return false;
    QSqlQuery update(m_destination);
    QSqlQuery insert(m_destination);
    const QString updateSql = QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?");
    const QString insertSql = QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)");
    while (sequences.next()) {
        const QString name = sequences.value(0).toString();
        if (!m_copiedTableNames.contains(name))
            continue;
        update.prepare(updateSql);
        update.addBindValue(sequences.value(1));
        update.addBindValue(name);
        if (!update.exec()) {
            logFailure(updateSql, update.lastError());
            return false;
        }
        if (update.numRowsAffected() > 0)
            continue;
        insert.prepare(insertSql);
        insert.addBindValue(name);
        insert.addBindValue(sequences.value(1));
        if (!insert.exec()) {
            logFailure(insertSql, insert.lastError());
            return false;
        }
    }
    return true;
}
