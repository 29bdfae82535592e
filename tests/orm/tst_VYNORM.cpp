#include "ormtesthelpers.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTableEx.h"
#include "VYNFieldCalCulator.h"
#include "VYNFieldEx.h"
#include "VYNRecordEx.h"
#include "VYNSQLiteModeEx.h"
#include "VYNSqlCondition.h"
#include "VYNTableEx.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace ormtest;

namespace {

// Answers "calc" followed by the record's id.
class IdCalculator : public VYNFieldCalCulator
{
public:
    QVariant calculate(IVYNTable *, const std::shared_ptr<IVYNRecord> &record) override
    {
        return QStringLiteral("calc%1").arg(record ? record->id() : -1);
    }
};

QString connectionOf(IVYNSQLiteModel *model)
{
    return dynamic_cast<VYNSQLiteModel *>(model)->getDatabase().connectionName();
}

} // namespace

TEST(VYNORMFactories, FileModelCommandLogFollowsTheFlag)
{
    vyntest::VYNTestProject project;
    ASSERT_TRUE(project.isValid());
    for (bool withLog : {false, true}) {
        ModelPtr model(CreateVYNSQLiteModel(project.path(), withLog, QString(), QString()));
        ASSERT_TRUE(model);
        EXPECT_NE(dynamic_cast<IVYNSQLiteModelEx *>(model.get()), nullptr);
        EXPECT_EQ(model->commandCenter()->logFileName(), withLog ? project.path() + ".log" : QString());
        EXPECT_NE(model->findTable("BillElement"), nullptr);
    }
}

TEST(VYNORMFactories, FileThatCannotBeOpenedGivesNullAndLeavesNoConnection)
{
    vyntest::VYNTestProject project;
    const QString missing = project.dir() + "/no/such/folder/project.db";
    EXPECT_EQ(CreateVYNSQLiteModel(missing, false, QString(), QString()), nullptr);
    EXPECT_EQ(CreateDBModel(missing, false, QString(), QString()), nullptr);
    EXPECT_FALSE(QSqlDatabase::contains(missing));
}

TEST(VYNORMFactories, ModelOverGivenConnectionUsesItUnopened)
{
    EXPECT_EQ(CreateVYNSQLiteModelEx(nullptr, QString()), nullptr);

    vyntest::VYNTestProject project;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(project.path());
        ASSERT_TRUE(database.open());
        ModelPtr model(CreateVYNSQLiteModelEx(&database, "given.log"));
        ASSERT_TRUE(model);
        EXPECT_EQ(connectionOf(model.get()), name);
        EXPECT_EQ(model->commandCenter()->logFileName(), "given.log");
        EXPECT_EQ(model->findTable("DatabaseInfo")->firstRecord()->asString("DBVersion"), "2.0.0.130");
        model->setAllowCloseDatabase(false);
    }
    QSqlDatabase::removeDatabase(name);
}

// A second model on a file that is open already gets its own connection; the
// first keeps working after the second is gone, and its changes reach the file.
TEST(VYNORMFactories, SecondModelOnAnOpenFileKeepsTheFirstModelsConnection)
{
    using Factory = IVYNSQLiteModel *(*)(const QString &, bool, const QString &, const QString &);
    for (Factory factory : {Factory(&CreateVYNSQLiteModel), Factory(&CreateDBModel)}) {
        vyntest::VYNTestProject project;
        ModelPtr first(factory(project.path(), false, QString(), QString()));
        ModelPtr second(factory(project.path(), false, QString(), QString()));
        ASSERT_TRUE(first && second);
        EXPECT_NE(connectionOf(first.get()), connectionOf(second.get()));
        second.reset();

        IVYNTable *table = first->findTable("BillElement");
        ASSERT_NE(table, nullptr);
        IVYNRecordPtr record = table->newRecord();
        record->setAsInteger("ItemType", 1);
        record->setAsInteger("ItemPID", 1);
        ASSERT_TRUE(table->appendRecord(record));
        const int id = record->id();
        first.reset();

        ModelPtr reopened = openProject(project.path());
        ASSERT_TRUE(reopened);
        EXPECT_NE(reopened->findTable("BillElement")->findByID(id), nullptr);
    }
}

TEST(VYNORMFactories, MemoryModelsWithTheirOwnConnectionsCoexist)
{
    ModelPtr first(CreateVYNSQLiteMemoryModel("orm-memory-a", QString()));
    ModelPtr second(CreateDBMemoryModel("orm-memory-b", "b.log"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(dynamic_cast<IVYNProjectModel *>(second.get()), nullptr);
    EXPECT_EQ(second->commandCenter()->logFileName(), "b.log");
    QSqlQuery query(sqliteModel(first)->getDatabase());
    ASSERT_TRUE(query.exec("CREATE TABLE Only (ItemID INTEGER PRIMARY KEY)"));
    EXPECT_EQ(first->getTableNames(), QStringList{"Only"});
    EXPECT_TRUE(second->getTableNames().isEmpty());

    // The same connection name again must not take over the first memory database.
    ModelPtr again(CreateVYNSQLiteMemoryModel("orm-memory-a", QString()));
    ASSERT_TRUE(again);
    EXPECT_NE(connectionOf(again.get()), connectionOf(first.get()));
    EXPECT_TRUE(again->getTableNames().isEmpty());
    again.reset();
    EXPECT_EQ(first->getTableNames(), QStringList{"Only"});
}

TEST(VYNTableEx, NamesItselfAndRemovesById)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    auto *table = dynamic_cast<VYNTableEx *>(model->findTable("BillElement"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(static_cast<IVYNTableEx *>(table)->name(), "BillElement");

    const int id = elements(model)->insertBill(1, -1)->itemId();
    EXPECT_TRUE(table->remove(id));
    EXPECT_EQ(table->findByID(id), nullptr);
    EXPECT_FALSE(table->remove(id));
}

TEST(VYNTableEx, CalculatedAndNullExpressionFields)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    auto *table = dynamic_cast<VYNTableEx *>(model->findTable("BillElement"));
    ASSERT_NE(table, nullptr);
    table->registerNullExprField("Description", new IdCalculator);
    table->registerCalcField("ItemFrom", new IdCalculator);

    IVYNRecordPtr root = table->findByID(1);
    root->setAsString("Description", "stored");
    EXPECT_EQ(root->asString("Description"), "stored");
    root->setIsNull("Description");
    EXPECT_EQ(root->asString("Description"), "calc1");
    EXPECT_EQ(root->asString("ItemFrom"), "calc1") << "a calculated field ignores the stored 0";

    // A field the table lacks: nothing registered, the calculator stays ours.
    const auto unused = std::make_unique<IdCalculator>();
    table->registerCalcField("NoSuchField", unused.get());
    EXPECT_EQ(table->getTableSchema()->findFieldSchema("NoSuchField"), nullptr);
}

TEST(VYNRecordEx, RecordNumberAndIdAreTheRecordModels)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    IVYNBillElementMgr *manager = elements(model);
    manager->insertBill(1, -1);
    manager->insertBill(1, 1);
    for (const IVYNRecordPtr &record : model->findTable("BillElement")->createRecordList(VYNSqlCondition(), true)) {
        auto *typed = dynamic_cast<IVYNRecordEx *>(record.get());
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->recNo(), record->recno());
        EXPECT_EQ(typed->itemId(), record->id());
    }
}

TEST(VYNFieldEx, TakesItsNameFromTheSqlField)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    IVYNRecordPtr root = model->findTable("BillElement")->findByID(1);
    VYNFieldEx byField(root, QSqlField("ProjectID", QVariant::Int));
    VYNFieldEx byName(root, QStringLiteral("ItemType"));
    EXPECT_EQ(byField.getFieldName(), "ProjectID");
    EXPECT_EQ(byField.asInteger(), 1);
    EXPECT_EQ(byName.asInteger(), 0);
}
