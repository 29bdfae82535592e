#include "vynupgradesql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace vynupgradesql {

QString quoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString quoteNames(const QStringList &names)
{
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString &name : names)
        quoted.append(quoteName(name));
    return quoted.join(QLatin1Char(','));
}

QStringList columnNames(const QSqlDatabase &db, const QString &table, QString *error)
{
    QStringList names;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)))) {
        if (error)
            *error = query.lastError().text();
        return names;
    }
    while (query.next())
        names.append(query.value(1).toString());
    return names;
}

QString tableDefinition(const QSqlDatabase &db, const QString &table, bool *ok)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND tbl_name = ?"));
    query.addBindValue(table);
    const bool done = query.exec();
    if (ok)
        *ok = done;
    return done && query.next() ? query.value(0).toString() : QString();
}

bool exec(QSqlDatabase db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

bool renameTable(QSqlDatabase db, const QString &from, const QString &to, QString *error)
{
    // Since SQLite 3.26 a rename also rewrites the foreign keys, views and triggers
    // that name the table, which would leave them on the copy that is dropped next.
    QSqlQuery query(db);
    const bool legacy = query.exec(QStringLiteral("PRAGMA legacy_alter_table")) && query.next()
                        && query.value(0).toInt() != 0;
    query.finish();
    if (!legacy)
        exec(db, QStringLiteral("PRAGMA legacy_alter_table = ON"), nullptr);
    const bool renamed
        = exec(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(from), quoteName(to)), error);
    if (!legacy)
        exec(db, QStringLiteral("PRAGMA legacy_alter_table = OFF"), nullptr);
    return renamed;
}

bool copyCommonColumns(QSqlDatabase db, const QString &target, const QStringList &targetColumns,
                       const QString &source, const QStringList &sourceColumns, QString *error)
{
    QStringList into;
    QStringList from;
    for (const QString &column : targetColumns) {
        for (const QString &old : sourceColumns) {
            if (old.compare(column, Qt::CaseInsensitive) == 0) {
                into.append(column);
                from.append(old);
                break;
            }
        }
    }
    if (into.isEmpty()) {
        if (error)
            *error = QStringLiteral("no common column between %1 and %2").arg(target, source);
        return false;
    }
    return exec(db,
                QStringLiteral("INSERT INTO %1(%2) SELECT %3 FROM %4")
                    .arg(quoteName(target), quoteNames(into), quoteNames(from), quoteName(source)),
                error);
}

} // namespace vynupgradesql
