#include "pricingtesthelpers.h"

#include "IVYNBillItemDelegate.h"
#include "VYNSqlCondition.h"

using pricingtest::PricingFixture;

namespace {

class PricingCopy : public PricingFixture
{
protected:
    IVYNRecordList children(const IVYNRecordPtr &row)
    {
        return table("PricingItem")->createRecordList(VYNSqlCondition(QStringLiteral("ItemPID"), row->id()), true);
    }

    IVYNRecordList detailRows(const char *tableName, const IVYNRecordPtr &owner)
    {
        return table(tableName)->createRecordList(VYNSqlCondition(QStringLiteral("PricingItemID"), owner->id()), true);
    }

    IVYNRecordPtr used(const IVYNRecordPtr &line)
    {
        return table("PricingItem")->findByID(line->asInteger(QStringLiteral("RefPricingItemID"), true));
    }
};

using BillItemBuildUpRemoval = PricingCopy;

} // namespace

TEST_F(PricingCopy, ABuildUpIsCopiedWithOwnItemsDuplicatedAndLibraryItemsShared)
{
    IVYNRecordPtr source;
    const IVYNRecordPtr top = topItem(&source);
    const IVYNRecordPtr own = item({{"ItemType", 4}, {"ItemFrom", 0}, {"Description", "Mason"}, {"Rate", 20}});
    const IVYNRecordPtr library = item({{"ItemType", 2}, {"ItemFrom", 2}, {"Description", "Cement"}, {"Rate", 5}});
    const IVYNRecordPtr ownLine = line(top, own, {{"Qty", 3}});
    line(top, library, {{"Qty", 2}});
    addRow("PricingItemQtyDetail", {{"PricingItemID", ownLine->id()}, {"Description", "first"}, {"Length", 1.5}});
    addRow("PricingItemQtyDetail", {{"PricingItemID", ownLine->id()}, {"Description", "second"}, {"Length", 2.5}});
    addRow("PricingItemRateDetail", {{"PricingItemID", ownLine->id()}, {"CalcExpr", "2*10"}, {"Rate", 20}});
    const IVYNRecordPtr target = billItem();
    const int itemsBefore = count("PricingItem");

    ASSERT_TRUE(pricing()->copyBillItemPricing(source, target));

    const IVYNRecordPtr targetTop = pricing()->pricingItemOfBillItem(target);
    ASSERT_TRUE(targetTop) << "a bill item without pricing gets its top item and relation first";
    EXPECT_NE(targetTop->id(), top->id());
    const IVYNRecordList lines = children(targetTop);
    ASSERT_EQ(lines.size(), 2);
    const IVYNRecordPtr ownCopy = used(lines.at(0));
    ASSERT_TRUE(ownCopy);
    EXPECT_NE(ownCopy->id(), own->id()) << "an own item is duplicated";
    EXPECT_EQ(ownCopy->asString(QStringLiteral("Description")), QStringLiteral("Mason"));
    EXPECT_DOUBLE_EQ(ownCopy->asDouble(QStringLiteral("Rate")), 20);
    EXPECT_DOUBLE_EQ(lines.at(0)->asDouble(QStringLiteral("Qty")), 3);
    EXPECT_EQ(used(lines.at(1)), library) << "a library item is shared, never duplicated";
    EXPECT_DOUBLE_EQ(lines.at(1)->asDouble(QStringLiteral("Qty")), 2);
    EXPECT_EQ(count("PricingItem"), itemsBefore + 4) << "top, two lines and the own item";

    const IVYNRecordList quantities = detailRows("PricingItemQtyDetail", lines.at(0));
    ASSERT_EQ(quantities.size(), 2);
    EXPECT_EQ(quantities.at(0)->asString(QStringLiteral("Description")), QStringLiteral("first"));
    EXPECT_EQ(quantities.at(1)->asString(QStringLiteral("Description")), QStringLiteral("second"));
    ASSERT_EQ(detailRows("PricingItemRateDetail", lines.at(0)).size(), 1);
    EXPECT_EQ(detailRows("PricingItemRateDetail", lines.at(0)).first()->asString(QStringLiteral("CalcExpr")),
              QStringLiteral("2*10"));
    EXPECT_EQ(detailRows("PricingItemQtyDetail", ownLine).size(), 2) << "the source keeps its rows";
}

TEST_F(PricingCopy, NothingToCopyIsNoFailureButNoSourceIs)
{
    const IVYNRecordPtr unpriced = billItem();
    const IVYNRecordPtr target = billItem();
    EXPECT_TRUE(pricing()->copyBillItemPricing(unpriced, target));
    EXPECT_FALSE(pricing()->pricingItemOfBillItem(target)) << "no build-up, nothing made";
    EXPECT_FALSE(pricing()->copyBillItemPricing(IVYNRecordPtr(), target));
}

TEST_F(PricingCopy, OneResourceTypeIsTakenOutOfUnitRateItems)
{
    IVYNRecordPtr source;
    const IVYNRecordPtr top = topItem(&source);
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemFrom", 0}, {"Description", "Wall"}});
    line(top, unitRate, {{"Qty", 1}});
    const IVYNRecordPtr labour = item({{"ItemType", 4}, {"ItemFrom", 0}, {"Description", "Bricklayer"}, {"Rate", 30}});
    const IVYNRecordPtr material = item({{"ItemType", 2}, {"ItemFrom", 0}, {"Description", "Bricks"}, {"Rate", 8}});
    line(unitRate, labour, {{"Qty", 2}});
    line(unitRate, material, {{"Qty", 50}});
    IVYNRecordPtr target;
    const IVYNRecordPtr targetTop = topItem(&target);
    targetTop->setAsDouble(QStringLiteral("Rate"), 99);

    ASSERT_TRUE(pricing()->copyBillItemResources(source, target, 1));

    const IVYNRecordList lines = children(targetTop);
    ASSERT_EQ(lines.size(), 1) << "only the labour line, without the unit-rate item around it";
    const IVYNRecordPtr copied = used(lines.first());
    ASSERT_TRUE(copied);
    EXPECT_NE(copied->id(), labour->id());
    EXPECT_EQ(copied->asString(QStringLiteral("Description")), QStringLiteral("Bricklayer"));
    EXPECT_DOUBLE_EQ(lines.first()->asDouble(QStringLiteral("Qty")), 2);
    EXPECT_TRUE(targetTop->isNull(QStringLiteral("Rate"))) << "the top item follows its lines again";
}

TEST_F(PricingCopy, CopiesLandUnderTheParentAndRingsEnd)
{
    IVYNRecordPtr target;
    const IVYNRecordPtr targetTop = topItem(&target);
    const IVYNRecordPtr loose = item({{"ItemType", 5}, {"ItemFrom", 0}, {"Description", "Crane"}});
    ASSERT_TRUE(pricing()->copyPricingItemInto(loose, targetTop));
    ASSERT_EQ(children(targetTop).size(), 1);
    EXPECT_EQ(children(targetTop).first()->asString(QStringLiteral("Description")), QStringLiteral("Crane"));

    // A line that refers to nothing is copied as a row of its own.
    IVYNRecordPtr source;
    const IVYNRecordPtr top = topItem(&source);
    line(top, IVYNRecordPtr(), {{"ItemType", 6}, {"ItemFrom", 0}, {"Description", "Sundries"}, {"Rate", 7}});
    IVYNRecordPtr other;
    topItem(&other);
    ASSERT_TRUE(pricing()->copyBillItemPricing(source, other));
    const IVYNRecordList copied = children(pricing()->pricingItemOfBillItem(other));
    ASSERT_EQ(copied.size(), 1);
    EXPECT_EQ(copied.first()->asString(QStringLiteral("Description")), QStringLiteral("Sundries"));
    EXPECT_DOUBLE_EQ(copied.first()->asDouble(QStringLiteral("Rate")), 7);

    // A unit-rate item whose build-up uses the item itself.
    const IVYNRecordPtr ring = item({{"ItemType", 1}, {"ItemFrom", 0}, {"Description", "Ring"}});
    line(ring, ring, {{"Qty", 1}});
    EXPECT_FALSE(pricing()->copyPricingItemInto(ring, targetTop));
}

TEST_F(BillItemBuildUpRemoval, ClearingKeepsOrRemovesTheTopAndDeletingRemovesAtOnce)
{
    IVYNRecordPtr bill;
    const IVYNRecordPtr top = topItem(&bill);
    const IVYNRecordPtr own = item({{"ItemType", 4}, {"ItemFrom", 0}, {"Rate", 2}});
    const IVYNRecordPtr first = line(top, own, {{"Qty", 1}});
    const IVYNRecordPtr relation =
        table("BillItemPricingItemRelation")->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), bill->id()));
    ASSERT_TRUE(relation);

    pricing()->beginBatchDelete();
    pricing()->clearBillItemPricing(bill, false, true, true);
    EXPECT_TRUE(exists(first)) << "collected while deletions are collected";
    pricing()->endBatchDelete();
    EXPECT_FALSE(exists(first));
    EXPECT_TRUE(exists(top));
    EXPECT_TRUE(exists(relation));

    line(top, own, {{"Qty", 1}});
    pricing()->clearBillItemPricing(bill, true, true, true);
    EXPECT_FALSE(exists(top));
    EXPECT_FALSE(exists(relation));

    IVYNRecordPtr other;
    const IVYNRecordPtr otherTop = topItem(&other);
    pricing()->beginBatchDelete();
    pricing()->deleteBillItemPricing(other);
    EXPECT_FALSE(exists(otherTop)) << "deleting never waits for the collection";
    pricing()->endBatchDelete();
    EXPECT_FALSE(pricing()->pricingItemOfBillItem(other));
}
