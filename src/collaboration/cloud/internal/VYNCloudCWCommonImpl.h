#pragma once

#include "VYNCWCommon.h"

#include <QHash>
#include <QMutex>
#include <QTime>

class IVYNSimpleTable;

// Shared tables through the data API's "/tables/" resource, falling back to the
// "Dict" tables of "SysInfo.db" when the service has no rows, and the user's
// working time reported in five-minute steps.
class VYNCloudCWCommonImpl : public VYNCWCommon
{
public:
    VYNCloudCWCommonImpl();
    // Destroys every table it holds.
    ~VYNCloudCWCommonImpl() override;

    // On success the service owns the table.
    bool updateTable(IVYNSimpleTable *table, int notifyOthers) override;
    // The table stays the service's; a later read of the same name destroys it.
    IVYNSimpleTable *getTable(const QString &tableName) override;
    IVYNSimpleTable *cachedTable(const QString &tableName) override;
    void recordActivity() override;
    int comResourceVersion(const QString &host, int port, QString &version) override;
    int downloadComResource(const QString &host, const QString &localFile, int port) override;
    IVYNSimpleTable *getAllTrades() override;

    // The local dictionary table name + "Dict" of "SysInfo.db" copied under the
    // name, without its "rowid" and "ID" columns; null when there is none.
    static IVYNSimpleTable *localDictionaryTable(const QString &tableName);

protected:
    // Counts one activity at the given time of day.
    void recordActivityAt(const QTime &now);
    virtual void reportWorkingTime(int minutes);

private:
    QHash<QString, IVYNSimpleTable *> m_tables;
    QTime m_lastActivity;
    int m_activeSeconds = 0;
    QMutex m_activityLock;
};
