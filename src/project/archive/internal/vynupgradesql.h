#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// SQL pieces shared by the upgrade run and its steps. Table and column names come
// from databases, so they reach SQL only as quoted identifiers.
namespace vynupgradesql {

QString quoteName(const QString &name);
QString quoteNames(const QStringList &names);

// The table's column names in declaration order; empty with the error text when
// the table cannot be read.
QStringList columnNames(const QSqlDatabase &db, const QString &table, QString *error);

// The CREATE statement of the table; empty when there is none or it cannot be read.
QString tableDefinition(const QSqlDatabase &db, const QString &table, bool *ok);

// Renames without touching what other tables, views and triggers say of the old name:
// the table is about to be replaced by a new one of that name.
bool renameTable(QSqlDatabase db, const QString &from, const QString &to, QString *error);

// Copies every column of source whose name the target also has (ignoring letter
// case, as SQLite does) into target; false when they share no column.
bool copyCommonColumns(QSqlDatabase db, const QString &target, const QStringList &targetColumns,
                       const QString &source, const QStringList &sourceColumns, QString *error);

bool exec(QSqlDatabase db, const QString &sql, QString *error);

} // namespace vynupgradesql
