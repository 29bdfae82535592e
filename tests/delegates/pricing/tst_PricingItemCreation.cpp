#include "pricingtesthelpers.h"

using pricingtest::PricingFixture;

namespace {

class PricingCreation : public PricingFixture
{
};

} // namespace

TEST_F(PricingCreation, NewItemsCarryTheDefaultsOfTheirType)
{
    const IVYNRecordPtr unitRate = pricing()->createPricingItem(1, -1, -1, {}, {}, QString(), false);
    ASSERT_TRUE(unitRate);
    EXPECT_EQ(unitRate->asInteger("ItemFrom", true), 2);
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Factor"), 1);
    for (const char *field : {"Qty", "Wastage", "PctProfit"})
        EXPECT_TRUE(unitRate->isNull(field)) << field;
    const IVYNRecordPtr material = pricing()->createPricingItem(2, 0, -1, unitRate, {}, QString(), false);
    EXPECT_DOUBLE_EQ(material->asDouble("Qty"), 1);
    EXPECT_DOUBLE_EQ(material->asDouble("Wastage"), 0);
    EXPECT_DOUBLE_EQ(material->asDouble("PctProfit"), 0);
    EXPECT_EQ(material->asInteger("ItemPID", true), unitRate->id());
    EXPECT_TRUE(material->isNull("PricingElementID")) << "element 0 keeps the default, and there is none";

    const IVYNRecordPtr added = pricing()->insertNewItem(6, -1, 0, 0);
    EXPECT_TRUE(added->isNull("ItemPID"));
    EXPECT_TRUE(added->isNull("Code")) << "no code is generated";
    EXPECT_EQ(pricing()->insertNewItem(6, -1, 0, unitRate->id())->asInteger("ItemPID", true), unitRate->id());
}

TEST_F(PricingCreation, GeneratedCodes)
{
    const IVYNRecordPtr first = pricing()->createPricingItem(1, -1, -1, {}, {}, QString(), true);
    EXPECT_EQ(first->asString("Code"), "UR" + QString::number(first->id()));
    EXPECT_EQ(pricing()->createPricingItem(3, -1, -1, {}, {}, "MIX", true)->asString("Code"), "MIX");
    EXPECT_EQ(pricing()->createPricingItem(3, -1, -1, {}, {}, "MIX", true)->asString("Code"), "MIX_1")
        << "a taken code gets a free variant";
    EXPECT_TRUE(pricing()->createPricingItem(4, -1, -1, {}, first, QString(), true)->isNull("Code"))
        << "an item that refers to another never gets a code";
    EXPECT_TRUE(pricing()->createPricingItem(7, -1, -1, {}, {}, QString(), true)->isNull("Code"))
        << "type 7 has no code prefix";
    EXPECT_TRUE(pricing()->createPricingItem(2, -1, -1, {}, {}, "X", false)->isNull("Code"));
}

TEST_F(PricingCreation, TopItemsAndReferenceLines)
{
    const IVYNRecordPtr bill = billItem();
    const IVYNRecordPtr top = pricing()->createTopItem(bill->id());
    EXPECT_EQ(top->asInteger("ItemType", false), 0);
    EXPECT_EQ(top->asInteger("ItemFrom", false), 0);
    EXPECT_EQ(top->asInteger("BillItemID", false), bill->id());
    EXPECT_EQ(pricing()->billItemOf(top), bill);
    EXPECT_EQ(count("BillItemPricingItemRelation"), 0) << "the relation row is made elsewhere";

    const IVYNRecordPtr resource = item({{"ItemType", 5}, {"ItemFrom", 2}});
    const IVYNRecordPtr line = pricing()->insertReferenceItem(top, resource, -1, 7);
    EXPECT_EQ(line->asInteger("ItemType", true), 5);
    EXPECT_EQ(line->asInteger("RefPricingItemID", true), resource->id());
    EXPECT_EQ(line->asInteger("ItemFrom", false), 0) << "the parent's origin";
    EXPECT_DOUBLE_EQ(line->asDouble("Qty"), 1);
    EXPECT_FALSE(line->hasField("Factor") && !line->isNull("Factor"));
    EXPECT_EQ(pricing()->insertReferenceItem(top, {}, -1, 7)->asInteger("ItemType", true), 7);
    EXPECT_FALSE(pricing()->insertReferenceItem({}, resource, -1, 7)) << "a line needs its parent";

    EXPECT_FALSE(pricing()->createItemForBillItem(2, {}, top, -1, -1, QString(), true));
    const IVYNRecordPtr byParent = pricing()->createItemForBillItem(2, bill, line, -1, -1, QString(), true);
    ASSERT_TRUE(byParent);
    EXPECT_EQ(byParent->asInteger("ItemPID", true), resource->id()) << "under what the parent line uses";
    const IVYNRecordPtr own = byParent->masterRecord("RefPricingItemID");
    EXPECT_EQ(own->asInteger("ItemFrom", false), 0);
    EXPECT_TRUE(own->isNull("PricingElementID"));
    EXPECT_EQ(own->asString("Code"), "RM" + QString::number(own->id()));
}

TEST_F(PricingCreation, NoLibraryOrCategoryWithoutTheirTables)
{
    EXPECT_FALSE(pricing()->createFromBasePricingItem({}));
    for (int type : {1, 3, 14, 2})
        EXPECT_FALSE(pricing()->defaultPricingElementOf(type)) << type;
    EXPECT_FALSE(pricing()->hasLibraryRateItems());
    const IVYNRecordPtr unitRate = pricing()->createPricingItem(1, -1, -1, {}, {}, QString(), false);
    EXPECT_FALSE(pricing()->hasLibraryRateItems()) << "a row without category is never listed";
    unitRate->setAsInteger("PricingElementID", 5);
    EXPECT_EQ(pricing()->libraryRateItems(false, {}), IVYNRecordList{unitRate});
    EXPECT_EQ(pricing()->libraryUnitRates(true, {}), IVYNRecordList{unitRate});
    EXPECT_TRUE(pricing()->libraryCompositeMaterials(true, {}).isEmpty());
    unitRate->setAsInteger("RefPricingItemID", 1);
    EXPECT_FALSE(pricing()->hasLibraryRateItems()) << "a row that refers to another is no library row";
}
