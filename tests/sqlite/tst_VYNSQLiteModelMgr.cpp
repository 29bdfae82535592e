#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelMgr.h"
#include "VYNSQLiteModel.h"
#include "VYNSQLiteModelMgr.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class VYNSQLiteModelMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        VYNSQLiteModelMgr::delInstance();
    }
    void TearDown() override { VYNSQLiteModelMgr::delInstance(); }

    std::unique_ptr<IVYNSQLiteModel> open(const QString &fileName)
    {
        return std::unique_ptr<IVYNSQLiteModel>(CreateSQLiteModel(m_dir.filePath(fileName), false, QString(), QString()));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VYNSQLiteModelMgrTest, FindsOpenModelsByTheNameTheyWereRegisteredUnder)
{
    auto userInfo = open(QStringLiteral("UserInfo.db"));
    ASSERT_NE(userInfo, nullptr);
    SQLiteModelMgr()->addModel(userInfo.get(), QStringLiteral("UserInfo.db"));
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("UserInfo.db")), userInfo.get());
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("userinfo.db")), nullptr);
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("SysInfo.db")), nullptr);

    // Whoever closes a model takes it out first; it is not found afterwards.
    SQLiteModelMgr()->removeModel(QStringLiteral("UserInfo.db"));
    userInfo.reset();
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("UserInfo.db")), nullptr);
    SQLiteModelMgr()->removeModel(QStringLiteral("UserInfo.db"));
}

TEST_F(VYNSQLiteModelMgrTest, EmptyNameRegistersUnderTheBaseName)
{
    auto userInfo = open(QStringLiteral("UserInfo.db"));
    ASSERT_NE(userInfo, nullptr);
    SQLiteModelMgr()->addModel(userInfo.get(), QString());
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("UserInfo")), userInfo.get());
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("UserInfo.db")), nullptr);
}

TEST_F(VYNSQLiteModelMgrTest, SecondModelReplacesTheFirstWhichStaysOpen)
{
    auto first = open(QStringLiteral("first.db"));
    auto second = open(QStringLiteral("second.db"));
    ASSERT_TRUE(first && second);
    SQLiteModelMgr()->addModel(first.get(), QStringLiteral("LocalInfo.db"));
    SQLiteModelMgr()->addModel(second.get(), QStringLiteral("LocalInfo.db"));
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("LocalInfo.db")), second.get());
    EXPECT_TRUE(first->hasTable(QStringLiteral("Missing")) == false);
    EXPECT_EQ(first->getDBFileName(), m_dir.filePath(QStringLiteral("first.db")));
}

TEST_F(VYNSQLiteModelMgrTest, OpensAndRegistersByFileAndRegistersNothingThatDoesNotOpen)
{
    SQLiteModelMgr()->addModel(m_dir.filePath(QStringLiteral("SysInfo.db")), false, QString(), QString(),
                               QStringLiteral("SysInfo.db"));
    IVYNSQLiteModel *opened = SQLiteModelMgr()->findModel(QStringLiteral("SysInfo.db"));
    ASSERT_NE(opened, nullptr);
    SQLiteModelMgr()->removeModel(QStringLiteral("SysInfo.db"));
    delete opened;

    SQLiteModelMgr()->addModel(QString(), false, QString(), QString(), QStringLiteral("Empty"));
    SQLiteModelMgr()->addModel(m_dir.filePath(QStringLiteral("no/such/folder/x.db")), false, QString(), QString(),
                               QStringLiteral("Broken"));
    SQLiteModelMgr()->addModel(nullptr, QStringLiteral("Null"));
    for (const QString &name : {QStringLiteral("Empty"), QStringLiteral("Broken"), QStringLiteral("Null"), QString()})
        EXPECT_EQ(SQLiteModelMgr()->findModel(name), nullptr) << name.toStdString();
}

TEST_F(VYNSQLiteModelMgrTest, DeletedInstanceIsMadeAnewAndEmpty)
{
    auto model = open(QStringLiteral("a.db"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(VYNSQLiteModelMgr::getInstance(), VYNSQLiteModelMgr::getInstance());
    SQLiteModelMgr()->addModel(model.get(), QStringLiteral("a"));
    VYNSQLiteModelMgr::delInstance();
    VYNSQLiteModelMgr::delInstance();
    EXPECT_EQ(SQLiteModelMgr()->findModel(QStringLiteral("a")), nullptr);
    // The registry never owned the model.
    EXPECT_EQ(model->getDBFileName(), m_dir.filePath(QStringLiteral("a.db")));
}
