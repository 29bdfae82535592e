#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTable.h"
#include "IVYNSimpleTableSchema.h"
#include "LocalStoreTest.h"
#include "VYNLocalCWCommonImpl.h"
#include "vyntestsqlite.h"

namespace {

// "Unit" with its defaults in "UnitDict", and "Grade" with no rows and no defaults.
class LocalCommon : public LocalStoreTest
{
protected:
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        VYNLocalStore::serverDatabase();
        detachDatabase();
        ASSERT_TRUE(vyntest::runScript(
            databasePath(),
            "CREATE TABLE Unit (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, OrderNumber INTEGER DEFAULT 7);"
            "CREATE TABLE UnitDict (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, OrderNumber INTEGER);"
            "INSERT INTO UnitDict (Name, OrderNumber) VALUES ('m', 1), ('m2', 2);"
            "CREATE TABLE Grade (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT);"));
    }

    static QStringList fields(IVYNSimpleTable *table)
    {
        QStringList result;
        for (int i = 0; i < table->schema()->fieldCount(); ++i)
            result << table->schema()->fields(i);
        return result;
    }

    static QStringList names(IVYNSimpleTable *table)
    {
        QStringList result;
        for (int i = 0; i < table->count(); ++i)
            result << table->records(i)->value(QStringLiteral("Name"))->toString();
        return result;
    }

    static IVYNSimpleTable *units(const QStringList &names)
    {
        IVYNSimpleTable *table = IVYNSimpleTable::create(QStringLiteral("Unit"));
        table->schema()->addField(QStringLiteral("Name"));
        for (const QString &name : names) {
            IVYNSimpleRecord *record = table->newRecord();
            record->setValue(QStringLiteral("Name"), name);
            table->append(record);
        }
        return table;
    }
};

} // namespace

TEST_F(LocalCommon, AnEmptyTableIsReadFromItsDictUnderItsOwnName)
{
    VYNLocalCWCommonImpl common;
    IVYNSimpleTable *table = common.getTable(QStringLiteral("Unit"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name(), QStringLiteral("Unit"));
    EXPECT_EQ(fields(table), QStringList({QStringLiteral("Name"), QStringLiteral("OrderNumber")}));
    EXPECT_EQ(names(table), QStringList({QStringLiteral("m"), QStringLiteral("m2")}));
    EXPECT_EQ(common.cachedTable(QStringLiteral("Unit")), table);
}

TEST_F(LocalCommon, UpdateReplacesTheRowsAndReadingGivesThemBack)
{
    VYNLocalCWCommonImpl common;
    IVYNSimpleTable *written = units({QStringLiteral("kg"), QStringLiteral("t")});
    ASSERT_TRUE(common.updateTable(written, 0));
    EXPECT_EQ(common.cachedTable(QStringLiteral("Unit")), written);

    IVYNSimpleTable *read = common.getTable(QStringLiteral("Unit"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(names(read), QStringList({QStringLiteral("kg"), QStringLiteral("t")}));
    // A column the records do not carry keeps its default.
    EXPECT_EQ(read->records(0)->value(QStringLiteral("OrderNumber"))->toInt(), 7);
}

TEST_F(LocalCommon, UnknownTablesAreNullAndLeaveTheCache)
{
    VYNLocalCWCommonImpl common;
    IVYNSimpleTable *cached = common.getTable(QStringLiteral("Unit"));
    ASSERT_NE(cached, nullptr);

    for (const QString &name : {QStringLiteral("Missing"), QStringLiteral("Unit\"; DROP TABLE Unit; --")})
        EXPECT_EQ(common.getTable(name), nullptr) << name.toStdString();
    EXPECT_EQ(common.cachedTable(QStringLiteral("Unit")), cached);
    EXPECT_TRUE(VYNLocalStore::serverDatabase()->hasTable(QStringLiteral("Unit")));

    // Not in the database: still true, and the cache takes the table.
    IVYNSimpleTable *other = IVYNSimpleTable::create(QStringLiteral("Missing"));
    EXPECT_TRUE(common.updateTable(other, 0));
    EXPECT_EQ(common.cachedTable(QStringLiteral("Missing")), other);
}

TEST_F(LocalCommon, ATableWithoutRowsOrDefaultsIsReadAgainNextTime)
{
    VYNLocalCWCommonImpl common;
    EXPECT_EQ(common.cachedTable(QStringLiteral("Grade")), nullptr);
    ASSERT_TRUE(vyntest::runScript(databasePath(), "INSERT INTO Grade (Name) VALUES ('A');"));
    VYNLocalStore::serverDatabase()->reloadTable(QStringLiteral("Grade"));
    IVYNSimpleTable *table = common.cachedTable(QStringLiteral("Grade"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(names(table), QStringList{QStringLiteral("A")});
}

TEST_F(LocalCommon, AFailedUpdateKeepsTheRowsAndTheCache)
{
    VYNLocalCWCommonImpl common;
    ASSERT_TRUE(common.updateTable(units({QStringLiteral("kg"), QStringLiteral("t")}), 0));
    detachDatabase();
    ASSERT_TRUE(vyntest::runScript(databasePath(), "CREATE TRIGGER no_litre BEFORE INSERT ON Unit WHEN NEW.Name = 'l'"
                                                   " BEGIN SELECT RAISE(ABORT, 'no'); END;"));

    VYNLocalCWCommonImpl reopened;
    IVYNSimpleTable *before = reopened.cachedTable(QStringLiteral("Unit"));
    ASSERT_NE(before, nullptr);
    IVYNSimpleTable *refused = units({QStringLiteral("m"), QStringLiteral("l")});
    EXPECT_FALSE(reopened.updateTable(refused, 0));
    EXPECT_EQ(reopened.cachedTable(QStringLiteral("Unit")), before);
    EXPECT_EQ(names(reopened.getTable(QStringLiteral("Unit"))), QStringList({QStringLiteral("kg"), QStringLiteral("t")}));
    delete refused;
}
