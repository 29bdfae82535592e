#pragma once

#include "VYNCWCommon.h"

#include <QHash>

class IVYNSQLiteModel;

// Shared tables (lists all projects use, such as "Unit") kept in the local
// server database; a table without rows is read from its "Dict" table.
class VYNLocalCWCommonImpl : public VYNCWCommon
{
    Q_OBJECT

public:
    VYNLocalCWCommonImpl();
    ~VYNLocalCWCommonImpl() override;

    // Replaces the database table's rows in one transaction; false, with the
    // table and the cache as they were, when that fails.
    bool updateTable(IVYNSimpleTable *table, int notifyOthers) override;
    IVYNSimpleTable *getTable(const QString &tableName) override;
    IVYNSimpleTable *cachedTable(const QString &tableName) override;
    void recordActivity() override;
    int comResourceVersion(const QString &host, int port, QString &version) override;
    int downloadComResource(const QString &host, const QString &localFile, int port) override;
    IVYNSimpleTable *getAllTrades() override;

private:
    IVYNSimpleTable *readTable(const QString &databaseTable, const QString &name) const;

    // Owned; an entry may hold no table.
    QHash<QString, IVYNSimpleTable *> m_cache;
    IVYNSQLiteModel *m_database = nullptr;
};
