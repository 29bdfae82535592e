#pragma once

#include "IVYNBillElementMgr.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNBillItemExpandColMgr.h"
#include "VYNBillItemMgr.h"
#include "VYNProjectModel.h"
#include "VYNTestProject.h"
#include "vyntestprint.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace ormtest {

using ModelPtr = std::unique_ptr<IVYNSQLiteModel>;

inline ModelPtr openProject(const QString &path)
{
    return ModelPtr(CreateDBModel(path, false, QString(), QString()));
}

inline VYNSQLiteModel *sqliteModel(const ModelPtr &model)
{
    return dynamic_cast<VYNSQLiteModel *>(model.get());
}

inline IVYNBillElementMgr *elements(const ModelPtr &model)
{
    auto *project = dynamic_cast<IVYNProjectModel *>(model.get());
    return project ? project->billElementMgr() : nullptr;
}

// Runs statements on a database file over a connection of the test's own, closed afterwards.
inline void runSql(const QString &path, const QStringList &statements)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open()) << database.lastError().text().toStdString();
        QSqlQuery query(database);
        for (const QString &statement : statements)
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": "
                                               << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// A project model that also makes the typed bill item and expand column
// tables, which the product's project model leaves plain.
class TypedProjectModel : public VYNProjectModel
{
public:
    using VYNProjectModel::VYNProjectModel;

    // The product model's own choice of table class for a name; the caller owns the result.
    IVYNTable *productTableFor(const QString &tableName) { return VYNProjectModel::doCreateTable(tableName); }

    static ModelPtr open(const QString &path)
    {
        QSqlDatabase database = VYNSQLiteModeEx::openConnection(path, path);
        if (!database.isValid())
            return ModelPtr();
        return ModelPtr(new TypedProjectModel(database, QString()));
    }

protected:
    IVYNTable *doCreateTable(const QString &tableName) override
    {
        if (tableName == IVYNBillItemMgr::tableName())
            return new VYNBillItemMgr(this);
        if (tableName == IVYNBillItemExpandColMgr::tableName())
            return new VYNBillItemExpandColMgr(this);
        return VYNProjectModel::doCreateTable(tableName);
    }
};

} // namespace ormtest
