#pragma once

#include "vyncollaboration_global.h"

#include <QObject>

class IVYNSimpleTable;

// Shared tables kept on the server (the trade table among them) and the
// common resource package.
class VYNCOLLABORATION_EXPORT VYNCWCommon : public QObject
{
    Q_OBJECT

public:
    VYNCWCommon();
    ~VYNCWCommon() override;

    virtual bool updateTable(IVYNSimpleTable *table, int notifyOthers) = 0;
    virtual IVYNSimpleTable *getTable(const QString &tableName) = 0;
    virtual IVYNSimpleTable *cachedTable(const QString &tableName) = 0;
    virtual void recordActivity() = 0;
    virtual int comResourceVersion(const QString &host, int port, QString &version) = 0;
    virtual int downloadComResource(const QString &host, const QString &localFile, int port) = 0;
    virtual IVYNSimpleTable *getAllTrades() = 0;

signals:
    void commitFinish(const QString &tableName);
    void tableChanged(const QString &tableName);
};
