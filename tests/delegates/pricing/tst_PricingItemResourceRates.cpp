#include "pricingtesthelpers.h"

using pricingtest::PricingFixture;

namespace {

const char *const kColumns[] = {"VirtualColumnMaterialRate", "VirtualColumnLaborRate", "VirtualColumnEquipRate",
                                "VirtualColumnOtherRate", "VirtualColumnAllInRate"};

class PricingResourceRates : public PricingFixture
{
protected:
    // Enters a rate as the bill item delegate does: the edit mode first, then the rate.
    bool enter(const IVYNRecordPtr &bill, int resourceType, const QString &text, int *mode = nullptr,
               int itemFrom = 0)
    {
        IVYNPricingItemDelegate::VYNResourceRateRequest request;
        request.billItem = bill;
        request.resourceType = resourceType;
        request.input.columnName = QString::fromLatin1(kColumns[resourceType]);
        request.input.text = text;
        request.input.itemFrom = itemFrom;
        if (itemFrom == 1)
            request.input.tenderCell = addRow("XLSTenderCellDetail", {{"Value", 1}});
        request.editMode = pricing()->resourceRateEditMode(bill, resourceType, request.targetItem);
        if (mode)
            *mode = request.editMode;
        return pricing()->setBillItemResourceRate(request);
    }

    IVYNRecordList children(const IVYNRecordPtr &parent)
    {
        return parent->getDetailRecords("ItemPID", QString(), true, false);
    }

    // A line whose values pass a resource's rate through unchanged.
    IVYNRecordPtr plainLine(const IVYNRecordPtr &parent, const IVYNRecordPtr &used)
    {
        return line(parent, used, {{"Qty", 1}, {"Wastage", 0}, {"Factor", 1}, {"PctProfit", 0}, {"FixProfit", 0}});
    }
};

} // namespace

TEST_F(PricingResourceRates, ATypedRateMakesOrEditsTheResourceLine)
{
    IVYNRecordPtr bill;
    const IVYNRecordPtr top = topItem(&bill);
    int mode = -1;
    EXPECT_TRUE(enter(bill, 1, "=2*3", &mode));
    EXPECT_EQ(mode, 0) << "no labour yet";
    const IVYNRecordList lines = children(top);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first()->asInteger("ItemType", true), 4);
    const IVYNRecordPtr labour = lines.first()->masterRecord("RefPricingItemID");
    ASSERT_TRUE(labour);
    EXPECT_DOUBLE_EQ(labour->asDouble("Rate"), 6);
    EXPECT_FALSE(pricing()->takeLastRateNegative());

    // The one plain labour line takes the next rate itself.
    EXPECT_TRUE(enter(bill, 1, "-4", &mode));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(children(top), lines);
    EXPECT_DOUBLE_EQ(labour->asDouble("Rate"), -4);
    EXPECT_TRUE(pricing()->takeLastRateNegative()) << "the last rate taken is kept as text";

    // With a factor it no longer passes the rate through: a new line replaces it.
    lines.first()->setAsDouble("Factor", 1.5);
    EXPECT_TRUE(enter(bill, 1, "9", &mode));
    EXPECT_EQ(mode, 2);
    const IVYNRecordList replaced = children(top);
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_NE(replaced.first(), lines.first());
    EXPECT_DOUBLE_EQ(replaced.first()->masterRecord("RefPricingItemID")->asDouble("Rate"), 9);
}

TEST_F(PricingResourceRates, RefusedRatesChangeNothing)
{
    IVYNRecordPtr bill;
    const IVYNRecordPtr top = topItem(&bill);
    plainLine(top, item({{"ItemType", 2}, {"Rate", 3}}));
    const int rows = count("PricingItem");
    EXPECT_FALSE(enter(bill, 0, "3*"));
    EXPECT_FALSE(enter(bill, 2, "5", nullptr, 1)) << "a rate from a tender cell is not linked yet";
    EXPECT_EQ(count("PricingItem"), rows);
    EXPECT_EQ(count("XLSTenderCellDetail"), 1);
    IVYNPricingItemDelegate::VYNResourceRateRequest empty;
    EXPECT_FALSE(pricing()->setBillItemResourceRate(empty));
}

TEST_F(PricingResourceRates, ClearingAColumnRemovesItsResources)
{
    IVYNRecordPtr bill;
    const IVYNRecordPtr top = topItem(&bill);
    const IVYNRecordPtr material = plainLine(top, item({{"ItemType", 2}}));
    const IVYNRecordPtr composite = plainLine(top, item({{"ItemType", 3}}));
    const IVYNRecordPtr labour = plainLine(top, item({{"ItemType", 4}}));
    // A unit rate of materials only, and one that also holds a nested unit rate of materials.
    const IVYNRecordPtr onlyMaterials = item({{"ItemType", 1}});
    plainLine(onlyMaterials, item({{"ItemType", 2}}));
    const IVYNRecordPtr emptied = plainLine(top, onlyMaterials);
    const IVYNRecordPtr nested = item({{"ItemType", 1}});
    const IVYNRecordPtr nestedMaterial = plainLine(nested, item({{"ItemType", 2}}));
    const IVYNRecordPtr outer = item({{"ItemType", 1}});
    plainLine(outer, item({{"ItemType", 2}}));
    const IVYNRecordPtr inner = plainLine(outer, nested);
    const IVYNRecordPtr kept = plainLine(top, outer);

    EXPECT_TRUE(enter(bill, 0, QString()));
    EXPECT_EQ(children(top), IVYNRecordList({labour, kept}));
    for (const IVYNRecordPtr &gone : {material, composite, emptied, nestedMaterial})
        EXPECT_FALSE(exists(gone));
    EXPECT_EQ(children(outer), IVYNRecordList({inner})) << "a unit rate deeper down stays, emptied";

    // Clearing the all-in rate takes the whole build-up with its link row.
    EXPECT_TRUE(enter(bill, 4, QString()));
    EXPECT_FALSE(exists(top));
    EXPECT_FALSE(exists(labour));
    EXPECT_EQ(count("BillItemPricingItemRelation"), 0);
    EXPECT_TRUE(enter(bill, 1, QString())) << "nothing left to clear";
}
