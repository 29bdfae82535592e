#include "delegatetesthelpers.h"

#include "IVYNFieldSchema.h"
#include "IVYNTableSchema.h"
#include "VYNJOVDelegate.h"
#include "VYNSqlCondition.h"

using delegatetest::ProjectFixture;
using delegatetest::RegistryFixture;

namespace {

std::unique_ptr<IVYNProjectDelegates> makeRegistry(IVYNSQLiteModel *model, const QString &guid = QString(),
                                                   bool calculators = false)
{
    return std::unique_ptr<IVYNProjectDelegates>(CreateProjectDelegates(model, guid, false, calculators));
}

} // namespace

using ProjectRegistryTest = RegistryFixture;

TEST_F(ProjectRegistryTest, HandsOutOneObjectPerIdAndNullForDelegatesItCannotMake)
{
    VYNJOVDelegate *jov = m_delegates->jovDelegate();
    ASSERT_NE(jov, nullptr);
    EXPECT_EQ(m_delegates->jovDelegate(), jov);
    EXPECT_EQ(jov->projectInfoRecord(), m_delegates->projectInfoRecord());
    EXPECT_EQ(m_delegates->model(), m_model.get());
    // Ids whose delegate class is not in this library give null, every time.
    EXPECT_EQ(m_delegates->sorItemReferenceMarkDelegate(), nullptr);
    EXPECT_EQ(m_delegates->sorItemReferenceMarkDelegate(), nullptr);
}

TEST_F(ProjectFixture, BindsTheProjectInfoRowOnce)
{
    // The template holds one ProjectInfo row (ID 1).
    EXPECT_EQ(makeRegistry(m_model.get())->projectInfoRecord()->id(), 1);

    const IVYNRecordPtr second = addRow("ProjectInfo", {{"ProjectGuid", "{second}"}, {"ProjectType", 5}});
    EXPECT_EQ(makeRegistry(m_model.get())->projectInfoRecord()->id(), 1);
    EXPECT_EQ(makeRegistry(m_model.get(), "{second}")->projectInfoRecord(), second);
    EXPECT_FALSE(makeRegistry(m_model.get(), "{missing}")->projectInfoRecord());

    auto registry = makeRegistry(m_model.get());
    ASSERT_TRUE(table("ProjectInfo")->deleteRecord(1));
    // Bound at construction and never looked up again.
    EXPECT_EQ(registry->projectInfoRecord()->id(), 1);
    // Two rows, neither with ID 1.
    addRow("ProjectInfo", {{"ProjectGuid", "{third}"}});
    EXPECT_FALSE(makeRegistry(m_model.get())->projectInfoRecord());
}

TEST_F(ProjectRegistryTest, SingleRowRecordsAreCachedOnceFound)
{
    EXPECT_FALSE(m_delegates->tenderDocumentInfoRecord());
    EXPECT_FALSE(m_delegates->tenderDocumentInfoRecord());
    const IVYNRecordPtr row = addRow("TenderDocumentInfo", {});
    EXPECT_EQ(m_delegates->tenderDocumentInfoRecord(), row);
    ASSERT_TRUE(table("TenderDocumentInfo")->removeRecord(row));
    EXPECT_EQ(m_delegates->tenderDocumentInfoRecord(), row);

    const IVYNRecordPtr contract = addRow("ContractProjectDetailInfo", {});
    EXPECT_EQ(m_delegates->contractProjectDetailInfoRecord(), contract);
}

TEST_F(ProjectRegistryTest, ComparesModelsByIdentity)
{
    EXPECT_FALSE(m_delegates->isSameModel(nullptr));
    auto second = makeRegistry(m_model.get());
    EXPECT_TRUE(m_delegates->isSameModel(second.get()));

    vyntest::VYNTestProject otherProject;
    std::unique_ptr<IVYNSQLiteModel> otherModel(CreateDBModel(otherProject.path(), false, QString(), QString()));
    auto other = makeRegistry(otherModel.get());
    EXPECT_FALSE(m_delegates->isSameModel(other.get()));
    other.reset();
}

TEST_F(ProjectFixture, InstallsTheCalculatedBillItemFields)
{
    auto registry = makeRegistry(m_model.get(), QString(), true);
    IVYNTableSchema *schema = table("BillItem")->getTableSchema();
    const QStringList virtualFields{"VirtualColumnMaterialRate", "VirtualColumnAllInRate",
                                    "VirtualColumnOtherRateAmount", "SORCode", "TradeQty"};
    for (const QString &name : virtualFields) {
        IVYNFieldSchema *field = schema->findFieldSchema(name);
        ASSERT_TRUE(field) << name.toStdString();
        EXPECT_EQ(field->getFieldType(), ftCalc) << name.toStdString();
        EXPECT_EQ(field->getFieldAttrType(), faVirtual) << name.toStdString();
        EXPECT_TRUE(field->getCalculator()) << name.toStdString();
    }
    EXPECT_EQ(schema->findFieldSchema("SORCode")->getFieldDataType(), QVariant::String);
    struct Case
    {
        const char *table;
        const char *field;
        VYNFieldType type;
    };
    const Case cases[] = {{"BillItem", "Rate", ftNullCalc},       {"BillItem", "Qty", ftNullCalc},
                          {"BillItem", "AdjAmount", ftCalc},      {"BillItem", "MarkupRate", ftNullCalc},
                          {"BillItem", "Amount", ftCalc},         {"BEExpandColumnDetail", "Value", ftNullCalc},
                          {"BERateExpandColumnDetail", "Rate", ftNullCalc}};
    for (const Case &c : cases) {
        IVYNFieldSchema *field = table(c.table)->getTableSchema()->findFieldSchema(c.field);
        ASSERT_TRUE(field) << c.field;
        EXPECT_EQ(field->getFieldType(), c.type) << c.table << "." << c.field;
        EXPECT_EQ(field->getFieldAttrType(), faNormal) << c.table << "." << c.field;
        EXPECT_TRUE(field->getCalculator()) << c.table << "." << c.field;
    }

    // A stored rate is read as stored; a second registry without calculators leaves them in place.
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}, {"Rate", 12.5}});
    EXPECT_DOUBLE_EQ(item->asDouble("Rate"), 12.5);
    IVYNFieldCalculator *installed = schema->findFieldSchema("Rate")->getCalculator();
    makeRegistry(m_model.get());
    EXPECT_EQ(schema->findFieldSchema("Rate")->getCalculator(), installed);

    // Once their registry is gone the calculated fields answer nothing.
    item->setIsNull("Rate");
    registry.reset();
    EXPECT_FALSE(item->asVariant("Rate").isValid());
    EXPECT_FALSE(item->asVariant("Amount").isValid());
}
