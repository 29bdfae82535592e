#include "calctesthelpers.h"

#include "IVYNFieldSchema.h"
#include "IVYNTableSchema.h"
#include "VYNBillItemFieldCalCulator.h"
#include "VYNManualQtyFieldCalCulator.h"

using calctest::CalculatedProjectFixture;
using delegatetest::ProjectFixture;

namespace {

IVYNFieldSchema *fieldSchema(IVYNSQLiteModel *model, const char *table, const char *field)
{
    IVYNTable *found = model->findTable(QString::fromLatin1(table));
    return found ? found->getTableSchema()->findFieldSchema(QString::fromLatin1(field)) : nullptr;
}

} // namespace

using BillItemCalculatedFieldsTest = CalculatedProjectFixture;

TEST_F(BillItemCalculatedFieldsTest, ContractAndManualQuantityFieldsAreCalculated)
{
    const struct {
        const char *table;
        const char *field;
    } fields[] = {{"ContractBillItem", "ContractRate"}, {"ContractBillItem", "ContractAmount"},
                  {"ManualQtyDetail", "Value"}};
    for (const auto &f : fields) {
        IVYNFieldSchema *schema = fieldSchema(m_model.get(), f.table, f.field);
        ASSERT_TRUE(schema) << f.table << "." << f.field;
        EXPECT_EQ(schema->getFieldType(), ftNullCalc) << f.table << "." << f.field;
        EXPECT_TRUE(schema->getCalculator()) << f.table << "." << f.field;
    }
    EXPECT_TRUE(dynamic_cast<VYNManualQtyFieldCalCulator *>(
        fieldSchema(m_model.get(), "ManualQtyDetail", "Value")->getCalculator()));
}

TEST_F(BillItemCalculatedFieldsTest, CalculatorsAnswerNothingWithoutRowFieldOrDelegate)
{
    VYNBillItemFieldCalCulator amount(m_delegates.get(), "Amount");
    EXPECT_FALSE(amount.calculate(table("BillItem"), IVYNRecordPtr()).isValid());
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}});
    VYNBillItemFieldCalCulator missing(m_delegates.get(), "NoSuchField");
    EXPECT_FALSE(missing.calculate(table("BillItem"), item).isValid());
    VYNBillItemFieldCalCulator copy(amount);
    EXPECT_EQ(copy.projectDelegates(), m_delegates.get());
    // A copy reaches the same registry; without a registry nothing is worked out.
    const IVYNRecordPtr priced = addRow("BillItem", {{"ItemType", 1}, {"Qty", 2.0}, {"Rate", 3.0}, {"AdjRatio", 1.0}, {"MarkupRatio", 1.0}});
    EXPECT_EQ(copy.calculate(table("BillItem"), priced).toDouble(), 6.0);
    EXPECT_FALSE(VYNBillItemFieldCalCulator(nullptr, "Amount").calculate(table("BillItem"), priced).isValid());

    VYNManualQtyFieldCalCulator value(m_delegates.get(), "Value");
    EXPECT_FALSE(value.calculate(table("ManualQtyDetail"), IVYNRecordPtr()).isValid());
    VYNManualQtyFieldCalCulator otherField(m_delegates.get(), "ValueExpr");
    const IVYNRecordPtr root = addRow("ManualQtyDetail", {{"Type", 4}, {"BillItemID", item->id()}});
    EXPECT_FALSE(otherField.calculate(table("ManualQtyDetail"), root).isValid());
    EXPECT_EQ(value.calculate(table("ManualQtyDetail"), root), QVariant(0.0));
}

TEST_F(ProjectFixture, AModelOutlivingItsRegistryNoLongerCallsIt)
{
    std::unique_ptr<IVYNProjectDelegates> registry(CreateProjectDelegates(m_model.get(), QString(), false, true));
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}, {"Rate", 2.5}});
    const IVYNRecordPtr root = addRow("ManualQtyDetail", {{"Type", 4}, {"BillItemID", item->id()}});
    EXPECT_EQ(root->asVariant("Value"), QVariant(0.0));

    // A second registry without calculators leaves the first one's in place.
    std::unique_ptr<IVYNProjectDelegates>(CreateProjectDelegates(m_model.get(), QString(), false, false));
    EXPECT_TRUE(fieldSchema(m_model.get(), "ManualQtyDetail", "Value")->getCalculator());

    registry.reset();
    // Stored values read as before; calculated ones are empty.
    EXPECT_DOUBLE_EQ(item->asDouble("Rate"), 2.5);
    for (const char *field : {"Amount", "AdjAmount", "Qty", "SORCode"})
        EXPECT_FALSE(item->asVariant(field).isValid()) << field;
    EXPECT_TRUE(root->asVariant("Value").isNull());
}

TEST_F(BillItemCalculatedFieldsTest, StoredValuesWinUntilTheyAreCleared)
{
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}, {"Rate", 12.5}, {"AdjRatio", 1.0}, {"MarkupRatio", 1.0}, {"Amount", 99}});
    EXPECT_DOUBLE_EQ(item->asDouble("Rate"), 12.5);
    EXPECT_FALSE(item->isValueCached("Rate"));
    item->setIsNull("Rate");
    item->asVariant("Rate");
    EXPECT_TRUE(item->isValueCached("Rate"));
    // "Amount" is always worked out, whatever the row holds.
    item->setAsDouble("Rate", 12.5);
    item->setAsDouble("Qty", 2.0);
    EXPECT_DOUBLE_EQ(item->asDouble("Amount"), 25.0);
    EXPECT_TRUE(item->isValueCached("Amount"));
}
