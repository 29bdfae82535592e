#include "pricingtesthelpers.h"

#include "IVYNFieldSchema.h"
#include "IVYNTableSchema.h"
#include "VYNPricingItemFieldCalculator.h"
#include "VYNSqlCondition.h"

#include <QCoreApplication>

using pricingtest::PricingFixture;

namespace {

class PricingCascade : public PricingFixture
{
protected:
    // A labour resource of the resource list used by a line in each of two bill items.
    void SetUp() override
    {
        PricingFixture::SetUp();
        if (HasFatalFailure())
            return;
        resource = item({{"ItemType", 4}, {"ItemFrom", 2}, {"Code", "L1"}, {"Rate", 10}, {"Factor", 1}});
        firstTop = topItem();
        secondTop = topItem();
        firstLine = line(firstTop, resource, {{"Qty", 2}, {"Wastage", 0}, {"PctProfit", 0}});
        secondLine = line(secondTop, resource, {{"Qty", 3}, {"Wastage", 0}, {"PctProfit", 10}});
    }

    IVYNRecordPtr resource;
    IVYNRecordPtr firstTop;
    IVYNRecordPtr secondTop;
    IVYNRecordPtr firstLine;
    IVYNRecordPtr secondLine;
};

} // namespace

TEST_F(PricingCascade, RegistryInstallsTheCalculatedFields)
{
    ASSERT_TRUE(pricing());
    EXPECT_EQ(m_delegates->pricingItemDelegate(), pricing()) << "made once and kept";
    IVYNTableSchema *schema = table("PricingItem")->getTableSchema();
    for (const char *name : {"AdjustQty", "AdjustAmount", "MarkupAmount"})
        EXPECT_EQ(schema->findFieldSchema(name)->getFieldType(), ftCalc) << name;
    for (const char *name : {"Rate", "PctProfit", "FixProfit"})
        EXPECT_EQ(schema->findFieldSchema(name)->getFieldType(), ftNullCalc) << name;
    EXPECT_EQ(schema->findFieldSchema("Qty")->getFieldType(), ftNormal);

    // The calculators go with the delegate: reading afterwards finds no value, not a dead delegate.
    const IVYNRecordPtr row = firstLine;
    m_delegates.reset();
    EXPECT_FALSE(schema->findFieldSchema("MarkupAmount")->getCalculator());
    EXPECT_TRUE(row->asVariant("MarkupAmount").isNull());
}

TEST_F(PricingCascade, ColdReadsAndTypedEditsReachEveryBillItem)
{
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 20);
    EXPECT_DOUBLE_EQ(secondTop->asDouble("MarkupAmount"), 33);

    // A new rate of the resource reaches both bill items, through every cached value.
    EXPECT_TRUE(pricing()->setRecordFieldText(resource, "Rate", "15"));
    EXPECT_DOUBLE_EQ(firstLine->asDouble("Rate"), 15);
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 30);
    EXPECT_DOUBLE_EQ(secondTop->asDouble("MarkupAmount"), 49.5);

    // A quantity typed on a line changes its own bill item only.
    EXPECT_TRUE(pricing()->setRecordFieldText(firstLine, "Qty", "2*2"));
    EXPECT_EQ(firstLine->asString("QtyExpr"), "2*2");
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 60);
    EXPECT_DOUBLE_EQ(secondTop->asDouble("MarkupAmount"), 49.5);

    // Wastage and a fixed profit follow too.
    EXPECT_TRUE(pricing()->setRecordFieldText(secondLine, "Wastage", "10"));
    EXPECT_DOUBLE_EQ(secondLine->asDouble("AdjustQty"), 3.3);
    EXPECT_TRUE(pricing()->setRecordFieldText(secondLine, "FixProfit", "5"));
    EXPECT_TRUE(secondLine->isNull("PctProfit")) << "a fixed profit replaces the percentage";
    EXPECT_DOUBLE_EQ(secondTop->asDouble("MarkupAmount"), 15 * 3.3 + 5);
}

TEST_F(PricingCascade, RatesOfUnitRatesReachTheLinesUsingThem)
{
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemFrom", 2}, {"Code", "UR1"}, {"Factor", 1}});
    line(unitRate, resource, {{"Qty", 4}, {"Wastage", 0}, {"PctProfit", 0}});
    const IVYNRecordPtr usingLine = line(firstTop, unitRate, {{"Qty", 1}, {"PctProfit", 0}});
    EXPECT_DOUBLE_EQ(usingLine->asDouble("Rate"), 40);
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 60);

    // The resource changes inside the unit rate: the unit rate, its user and the top item follow.
    EXPECT_TRUE(pricing()->setRecordFieldText(resource, "Rate", "20"));
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 80);
    EXPECT_DOUBLE_EQ(usingLine->asDouble("Rate"), 80);
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 40 + 80);
}

TEST_F(PricingCascade, SuspendedUpdatesClearNothing)
{
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 20);
    EXPECT_EQ(pricing()->beginSuspendUpdates(), 1);
    EXPECT_EQ(pricing()->beginSuspendUpdates(), 2);
    EXPECT_EQ(pricing()->endSuspendUpdates(), 1);
    EXPECT_TRUE(pricing()->isUpdateSuspended());
    firstLine->setAsDouble("Qty", 5);
    EXPECT_DOUBLE_EQ(firstLine->asDouble("AdjustQty"), 2) << "the cached value stays while suspended";
    EXPECT_EQ(pricing()->endSuspendUpdates(), 0);
    firstLine->setAsDouble("Qty", 6);
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 60);

    // An unmatched end goes below 0; the next begin only brings it back to 0.
    EXPECT_EQ(pricing()->endSuspendUpdates(), -1);
    EXPECT_FALSE(pricing()->isUpdateSuspended());
    EXPECT_EQ(pricing()->beginSuspendUpdates(), 0);
}

TEST_F(PricingCascade, ProfitsExcludeEachOther)
{
    const IVYNRecordPtr own =
        item({{"ItemType", 2}, {"Qty", 1}, {"Factor", 1}, {"Rate", 100}, {"PctProfit", 10}, {"PctProfitExpr", "5*2"}});
    EXPECT_DOUBLE_EQ(own->asDouble("MarkupAmount"), 110);
    own->setAsDouble("FixProfit", 7);
    EXPECT_TRUE(own->isNull("PctProfit"));
    EXPECT_TRUE(own->isNull("PctProfitExpr"));
    EXPECT_DOUBLE_EQ(own->asDouble("MarkupAmount"), 107);

    // Clearing the fixed profit leaves no profit: the mark-up is worked out again.
    own->setIsNull("FixProfit");
    EXPECT_DOUBLE_EQ(own->asDouble("MarkupAmount"), 100);
}

TEST_F(PricingCascade, OwnResourceLinesDropTheirStaleAmount)
{
    const IVYNRecordPtr own = item({{"ItemType", 2},
                                    {"ItemPID", firstTop->id()},
                                    {"Qty", 2},
                                    {"Wastage", 0},
                                    {"Factor", 1},
                                    {"Rate", 10},
                                    {"PctProfit", 50}});
    EXPECT_DOUBLE_EQ(own->asDouble("AdjustAmount"), 20);
    EXPECT_DOUBLE_EQ(own->asDouble("MarkupAmount"), 30);
    own->setAsDouble("Rate", 15);
    EXPECT_DOUBLE_EQ(own->asDouble("AdjustAmount"), 30);
    EXPECT_DOUBLE_EQ(own->asDouble("MarkupAmount"), 45);
    own->setAsDouble("Factor", 2);
    EXPECT_DOUBLE_EQ(own->asDouble("MarkupAmount"), 90);
    EXPECT_DOUBLE_EQ(firstTop->asDouble("MarkupAmount"), 20 + 90);
}

TEST_F(PricingCascade, DeletedLinesTakeUnusedOwnItemsWithThem)
{
    const IVYNRecordPtr manual = item({{"ItemType", 5}, {"ItemFrom", 0}, {"Rate", 3}, {"Factor", 1}});
    const IVYNRecordPtr one = line(firstTop, manual, {{"Qty", 1}});
    const IVYNRecordPtr two = line(secondTop, manual, {{"Qty", 1}});
    pricing()->deleteItem(one);
    EXPECT_TRUE(exists(manual)) << "still used";
    pricing()->deleteItem(two);
    EXPECT_FALSE(exists(manual));

    pricing()->deleteItem(firstLine);
    pricing()->deleteItem(secondLine);
    EXPECT_TRUE(exists(resource)) << "an item of the resource list stays";
}

TEST_F(PricingCascade, PriceItemCacheFollowsTheTable)
{
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"Factor", 1}});
    EXPECT_FALSE(pricing()->resourceLineOf(unitRate, "LaborUnitQty"));
    const IVYNRecordPtr labour = pricing()->createResourceLine(unitRate, "LaborUnitQty");
    ASSERT_TRUE(labour);
    EXPECT_EQ(pricing()->resourceLineOf(unitRate, "LaborWastage"), labour);
    EXPECT_FALSE(pricing()->resourceLineOf(unitRate, "MaterialUnitQty"));
    EXPECT_FALSE(pricing()->createResourceLine(unitRate, "Labour")) << "no resource column";
    pricing()->deleteItem(labour);
    EXPECT_FALSE(pricing()->resourceLineOf(unitRate, "LaborUnitQty"));

    // Price items present when the project opens are found as well.
    const IVYNRecordPtr material = pricing()->createResourceLine(unitRate, "MaterialBasePrice");
    m_delegates.reset();
    EXPECT_EQ(pricing()->resourceLineOf(unitRate, "MaterialFactor"), material);
}

TEST_F(PricingCascade, RelationCacheIsCheckedAgainstTheRelations)
{
    IVYNRecordPtr bill;
    const IVYNRecordPtr top = topItem(&bill);
    EXPECT_EQ(pricing()->linkedLibraryItemOf(bill), nullptr);
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemFrom", 2}});
    line(top, unitRate);
    EXPECT_EQ(pricing()->linkedLibraryItemOf(bill), unitRate);

    // The relation moves to another bill item: the old bill item has no build-up any more.
    const IVYNRecordPtr relation =
        table("BillItemPricingItemRelation")->findByCondition(VYNSqlCondition("BillItemID", QVariant(bill->id())));
    const IVYNRecordPtr other = billItem();
    relation->setAsInteger("BillItemID", other->id());
    EXPECT_EQ(pricing()->linkedLibraryItemOf(bill), nullptr);
    EXPECT_EQ(pricing()->linkedLibraryItemOf(other), unitRate);
    table("BillItemPricingItemRelation")->removeRecord(relation);
    EXPECT_EQ(pricing()->linkedLibraryItemOf(other), nullptr);
}

TEST_F(PricingCascade, LibraryDatabasesRunWithoutCascade)
{
    for (const char *guid : {"{FB614A65-EA1D-4FA3-800D-22569335A873}", "{ca29577c-c28a-49c7-a42e-1b57df2a5abf}"}) {
        m_delegates.reset();
        m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, false));
        m_delegates->projectInfoRecord()->setAsString("ProjectGuid", guid);
        auto *library = dynamic_cast<VYNPricingItemDelegate *>(m_delegates->pricingItemDelegate());
        ASSERT_TRUE(library);
        const IVYNRecordPtr row = addRow("PricingItem", {{"ItemType", 2}, {"Qty", 2}, {"Wastage", 0}});
        EXPECT_DOUBLE_EQ(row->asDouble("AdjustQty"), 2) << "calculators are installed";
        row->setAsDouble("Qty", 3);
        EXPECT_DOUBLE_EQ(row->asDouble("AdjustQty"), 2) << guid << ": no event handlers";
    }
}
