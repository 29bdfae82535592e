#pragma once

#include "IVYNSQLiteModelMgr.h"

#include <QMap>

class VYNSQLITE_EXPORT VYNSQLiteModelMgr final : public IVYNSQLiteModelMgr
{
public:
    static VYNSQLiteModelMgr *getInstance();
    // Also runs at process exit; the next getInstance makes an empty registry.
    static void delInstance();

    void addModel(const QString &databaseFile, bool withCommandLog, const QString &third, const QString &fourth,
                  const QString &name) override;
    void addModel(IVYNSQLiteModel *model, const QString &name) override;
    void removeModel(const QString &name) override;
    IVYNSQLiteModel *findModel(const QString &name) override;

private:
    VYNSQLiteModelMgr();
    ~VYNSQLiteModelMgr();
    void clear();

    QMap<QString, IVYNSQLiteModel *> m_models;
};
