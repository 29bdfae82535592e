#pragma once

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelMgr.h"
#include "VYNLocalStore.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Every test starts on an empty local data folder with no database attached.
class LocalStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        detachDatabase();
        QDir(folder()).removeRecursively();
    }

    void TearDown() override { detachDatabase(); }

    static QString folder() { return VYNLocalStore::dataFolder(); }
    static QString databasePath() { return folder() + QStringLiteral("VYNServerDB.db"); }

    // Forgets the attached database, as a new process would.
    static void detachDatabase()
    {
        IVYNSQLiteModel *model = SQLiteModelMgr()->findModel(QStringLiteral("VYNServerDB.db"));
        SQLiteModelMgr()->removeModel(QStringLiteral("VYNServerDB.db"));
        delete model;
    }
};
