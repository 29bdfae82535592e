#include "ormtesthelpers.h"

#include "IVYNReportAnalyzeMgr.h"
#include "VYNBillElement.h"
#include "VYNBillElementMgr.h"
#include "VYNReportAnalyzeMgr.h"

using namespace ormtest;

TEST(ProjectTemplate, OpensAsAWorkingProject)
{
    vyntest::VYNTestProject project;
    ASSERT_TRUE(project.isValid()) << vyntest::templateDatabasePath().toStdString();
    ModelPtr model = openProject(project.path());
    ASSERT_TRUE(model);

    EXPECT_EQ(model->findTable("DatabaseInfo")->firstRecord()->asString("DBVersion"), "2.0.0.130");
    IVYNBillElementMgr *manager = elements(model);
    ASSERT_NE(manager, nullptr);
    const IVYNBillElementPtr root = manager->findRootElement(1);
    ASSERT_TRUE(root.get());
    EXPECT_EQ(root->itemType(), 0);
    EXPECT_EQ(root->itemId(), 1);
    EXPECT_EQ(model->findTable("ProjectInfo")->findByID(root.sharedPtr()->asInteger("ProjectID", false))->id(), 1);
    EXPECT_NE(dynamic_cast<IVYNReportAnalyzeMgr *>(model->findTable(IVYNReportAnalyzeMgr::tableName())), nullptr);
}

TEST(ProjectModel, TypedTablesOnlyForBillElementAndReport)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    EXPECT_NE(dynamic_cast<VYNBillElementMgr *>(model->findTable("BillElement")), nullptr);
    EXPECT_NE(dynamic_cast<VYNReportAnalyzeMgr *>(model->findTable("Report")), nullptr);
    for (const char *plain : {"BillItem", "BEExpandColumn", "ProjectInfo"}) {
        IVYNTable *table = model->findTable(plain);
        ASSERT_NE(table, nullptr) << plain;
        EXPECT_EQ(dynamic_cast<VYNTableEx *>(table), nullptr) << plain;
    }
    EXPECT_NE(dynamic_cast<VYNBillElement *>(model->findTable("BillElement")->findByID(1).get()), nullptr)
        << "rows loaded from the file are typed records";
}

TEST(ProjectModel, TableClassIsChosenWithoutRegardToLetterCase)
{
    vyntest::VYNTestProject project;
    ModelPtr model = TypedProjectModel::open(project.path());
    auto *typed = static_cast<TypedProjectModel *>(model.get());
    const struct {
        const char *name;
        bool billElement;
        bool report;
    } cases[] = {
        {"billelement", true, false}, {"BILLELEMENT", true, false}, {"rePort", false, true},
        {"BillItem", false, false},   {"Reports", false, false},
    };
    for (const auto &c : cases) {
        std::unique_ptr<IVYNTable> table(typed->productTableFor(c.name));
        EXPECT_EQ(dynamic_cast<IVYNBillElementMgr *>(table.get()) != nullptr, c.billElement) << c.name;
        EXPECT_EQ(dynamic_cast<IVYNReportAnalyzeMgr *>(table.get()) != nullptr, c.report) << c.name;
        EXPECT_EQ(table == nullptr, !c.billElement && !c.report) << c.name;
    }
}

TEST(ProjectModel, NoBillElementTableGivesNoManager)
{
    ModelPtr model(CreateDBMemoryModel(QUuid::createUuid().toString(), QString()));
    ASSERT_TRUE(model);
    EXPECT_EQ(elements(model), nullptr);
}

TEST(ProjectModel, ModelOverAnUpgradeConnection)
{
    vyntest::VYNTestProject project;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(project.path());
        ASSERT_TRUE(database.open());
        EXPECT_EQ(CreateDBModel2(nullptr, QString()), nullptr);
        ModelPtr model(CreateDBModel2(&database, QString()));
        ASSERT_TRUE(model);
        model->setAllowCloseDatabase(false);
        EXPECT_NE(elements(model), nullptr);
        model.reset();
        EXPECT_TRUE(database.isOpen()) << "the upgrade steps keep their connection";
    }
    QSqlDatabase::removeDatabase(name);
}

TEST(TypedHandle, EmptyWrongTypeAndAssignment)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    const IVYNBillElementPtr empty;
    EXPECT_TRUE(empty.isNull());
    EXPECT_TRUE(empty == nullptr);
    EXPECT_EQ(empty.get(), nullptr);

    // A record that is not a bill element: the handle holds it but gives no typed record.
    const IVYNBillElementPtr info(model->findTable("ProjectInfo")->findByID(1));
    EXPECT_TRUE(info != nullptr);
    EXPECT_EQ(info.get(), nullptr);

    IVYNBillElementPtr root(model->findTable("BillElement")->findByID(1));
    const IVYNRecordPtr held = root.sharedPtr();
    root = root;
    EXPECT_EQ(root.sharedPtr(), held);
    root = IVYNBillElementPtr(model->findTable("BillElement")->findByID(1));
    EXPECT_EQ(root.sharedPtr(), held);
    EXPECT_EQ(root.get(), dynamic_cast<IVYNBillElement *>(held.get()));
    root = empty;
    EXPECT_TRUE(root.isNull());
}
