#pragma once

#include "vynsqlite_global.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Copies the schema and the rows of one connection's database into another's
// through SQL. The caller runs it inside a transaction and rolls back when a
// step fails.
class VYNSQLITE_EXPORT VYNDatabaseCopier
{
public:
    VYNDatabaseCopier(const QSqlDatabase &source, const QSqlDatabase &destination);

    // Tables and indexes; stops at the first statement the destination refuses.
    bool copySchema();
    // Every table copySchema created; true only when all of them were copied.
    bool copyData();
    // After the rows, so that no trigger fires while they are copied.
    bool copyTriggers();
    // The AUTOINCREMENT counters of the copied tables, so ids given out
    // before are not given out again.
    bool copySequences();
    bool copyTable(const QString &tableName);

    QStringList copiedTableNames() const { return m_copiedTableNames; }

private:
    // The sql texts of sqlite_master's entries of one kind, in the source's order.
    bool runMasterStatements(const QString &type);
    QString quoted(const QString &name) const;

    QSqlDatabase m_source;
    QSqlDatabase m_destination;
    QStringList m_copiedTableNames;
};
