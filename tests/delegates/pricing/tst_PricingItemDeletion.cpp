#include "pricingtesthelpers.h"

#include <QCoreApplication>

using pricingtest::PricingFixture;

namespace {

class PricingDeletion : public PricingFixture
{
protected:
    // A top item with three lines: two use an own item each, one a resource-list item.
    void SetUp() override
    {
        PricingFixture::SetUp();
        if (HasFatalFailure())
            return;
        top = topItem(&bill);
        ownFirst = item({{"ItemType", 4}, {"ItemFrom", 0}, {"Rate", 2}, {"Factor", 1}});
        ownSecond = item({{"ItemType", 5}, {"ItemFrom", 0}, {"Rate", 3}, {"Factor", 1}});
        library = item({{"ItemType", 2}, {"ItemFrom", 2}, {"Rate", 4}, {"Factor", 1}});
        lines = {line(top, ownFirst, {{"Qty", 1}}), line(top, ownSecond, {{"Qty", 1}}),
                 line(top, library, {{"Qty", 1}})};
    }

    void TearDown() override
    {
        QCoreApplication::instance()->setProperty("DeleteBillItemRecord", QVariant());
        PricingFixture::TearDown();
    }

    IVYNRecordPtr bill;
    IVYNRecordPtr top;
    IVYNRecordPtr ownFirst;
    IVYNRecordPtr ownSecond;
    IVYNRecordPtr library;
    IVYNRecordList lines;
};

} // namespace

TEST_F(PricingDeletion, BatchDeletesATopItemWithItsLinesAndTheirOwnItems)
{
    QCoreApplication::instance()->setProperty("DeleteBillItemRecord", true);
    pricing()->beginBatchDelete();
    EXPECT_TRUE(pricing()->isCollectingDeletes());
    pricing()->deleteItem(top);
    EXPECT_TRUE(exists(top)) << "only collected";
    EXPECT_TRUE(pricing()->endBatchDelete());
    EXPECT_FALSE(pricing()->isCollectingDeletes());
    for (const IVYNRecordPtr &row : {top, lines.at(0), lines.at(1), lines.at(2), ownFirst, ownSecond})
        EXPECT_FALSE(exists(row));
    EXPECT_TRUE(exists(library));
}

TEST_F(PricingDeletion, BatchesNestAndTheOutermostEndDeletesOncePerRow)
{
    pricing()->beginBatchDelete();
    pricing()->beginBatchDelete();
    pricing()->deleteItem(lines.at(0));
    pricing()->deleteItem(lines.at(0));
    EXPECT_TRUE(pricing()->endBatchDelete());
    EXPECT_TRUE(exists(lines.at(0))) << "an inner end deletes nothing";
    EXPECT_TRUE(pricing()->isCollectingDeletes());
    table("PricingItem")->removeRecord(lines.at(1));
    pricing()->deleteItem(lines.at(1));
    EXPECT_TRUE(pricing()->endBatchDelete());
    EXPECT_FALSE(exists(lines.at(0)));
    EXPECT_FALSE(exists(ownFirst));
    EXPECT_FALSE(exists(ownSecond)) << "the hooks of the earlier removal queued it";
    EXPECT_EQ(count("PricingItem"), 3) << "the top item, the third line and its library item";

    // An end without a begin deletes nothing and keeps later batches working.
    EXPECT_TRUE(pricing()->endBatchDelete());
    pricing()->beginBatchDelete();
    pricing()->deleteItem(lines.at(2));
    EXPECT_TRUE(pricing()->endBatchDelete());
    EXPECT_FALSE(exists(lines.at(2)));
}

TEST_F(PricingDeletion, BatchWithoutDeleteBillItemPropagatesToTheParent)
{
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"Factor", 1}});
    const IVYNRecordPtr first = line(unitRate, library, {{"Qty", 2}, {"Wastage", 0}, {"PctProfit", 0}});
    line(unitRate, library, {{"Qty", 1}, {"Wastage", 0}, {"PctProfit", 0}});
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 12);

    QCoreApplication::instance()->setProperty("DeleteBillItemRecord", true);
    pricing()->beginBatchDelete();
    pricing()->deleteItem(first);
    pricing()->endBatchDelete();
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 12) << "deleting bill items recalculates nothing";

    QCoreApplication::instance()->setProperty("DeleteBillItemRecord", false);
    const IVYNRecordPtr second = line(unitRate, library, {{"Qty", 5}, {"Wastage", 0}, {"PctProfit", 0}});
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 24);
    pricing()->beginBatchDelete();
    pricing()->deleteItem(second);
    pricing()->endBatchDelete();
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 4);
}

TEST_F(PricingDeletion, ItemsNotInUse)
{
    const IVYNRecordPtr unused = item({{"ItemType", 4}, {"ItemFrom", 2}});
    const IVYNRecordPtr user = item({{"ItemType", 1}, {"ItemFrom", 2}});
    const IVYNRecordPtr userLine = line(user, unused);
    IVYNRecordList deleted;
    EXPECT_EQ(pricing()->deleteItemsNotInUse({}, deleted), 0);
    // The library item reaches a bill item through its line; the unit rate is used by nothing.
    EXPECT_EQ(pricing()->deleteItemsNotInUse({library, user}, deleted), 3);
    EXPECT_EQ(deleted, IVYNRecordList{user});
    EXPECT_FALSE(exists(user));
    EXPECT_FALSE(exists(userLine));
    EXPECT_TRUE(exists(library));

    // Used through a unit rate that a bill item uses.
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemFrom", 2}});
    const IVYNRecordPtr deep = item({{"ItemType", 6}, {"ItemFrom", 2}});
    line(unitRate, deep);
    line(top, unitRate);
    deleted.clear();
    EXPECT_EQ(pricing()->deleteItemsNotInUse({deep}, deleted), 2);
    EXPECT_TRUE(deleted.isEmpty());
}

TEST_F(PricingDeletion, HeadingsAreDissolvedOrDeletedLast)
{
    const IVYNRecordPtr divider = item({{"ItemType", 9}});
    const IVYNRecordPtr heading = item({{"ItemType", 8}, {"ItemPID", divider->id()}});
    const IVYNRecordPtr a = item({{"ItemType", 1}, {"ItemPID", heading->id()}});
    const IVYNRecordPtr b = item({{"ItemType", 1}, {"ItemPID", heading->id()}});
    const IVYNRecordPtr after = item({{"ItemType", 1}, {"ItemPID", divider->id()}});
    pricing()->deleteItemsEx({heading, a, a}, true);
    EXPECT_FALSE(exists(heading));
    EXPECT_FALSE(exists(a)) << "a row listed twice is deleted once";
    EXPECT_EQ(b->asInteger("ItemPID", true), divider->id());
    EXPECT_EQ(b->recno() + 1, after->recno()) << "the children take the heading's place";

    const IVYNRecordPtr second = item({{"ItemType", 8}, {"ItemPID", divider->id()}});
    const IVYNRecordPtr child = item({{"ItemType", 1}, {"ItemPID", second->id()}});
    pricing()->deleteItems({second, after});
    EXPECT_FALSE(exists(second));
    EXPECT_FALSE(exists(child)) << "a heading that is not dissolved goes with its rows";
    EXPECT_FALSE(exists(after));
}

TEST_F(PricingDeletion, ClearedLibraryValuesAndReferringLines)
{
    EXPECT_EQ(pricing()->clearLibraryValues({}), 0);
    library->setAsString("Code", "M1");
    EXPECT_EQ(pricing()->clearLibraryValues({library}), 1);
    EXPECT_TRUE(library->isNull("Code"));
    EXPECT_EQ(library->asInteger("ItemFrom", true), 0);

    pricing()->deleteItemWithReferences(ownFirst);
    EXPECT_FALSE(exists(ownFirst));
    EXPECT_FALSE(exists(lines.at(0)));
    pricing()->deleteItemById(lines.at(1)->id());
    EXPECT_FALSE(exists(lines.at(1)));
}

TEST_F(PricingDeletion, ChangesRestrictedByFixedRateBillItems)
{
    EXPECT_TRUE(pricing()->canModifyItem(lines.at(0)));
    bill->setAsInteger("RateType", 3);
    EXPECT_FALSE(pricing()->canModifyItem(lines.at(0))) << "the project type is not 3";
    EXPECT_FALSE(pricing()->canModifyItem(ownFirst));
    const IVYNRecordPtr nested = item({{"ItemType", 1}, {"ItemFrom", 2}});
    const IVYNRecordPtr inner = item({{"ItemType", 6}, {"ItemFrom", 0}});
    line(nested, inner);
    EXPECT_TRUE(pricing()->canModifyItem(inner));
    line(top, nested);
    EXPECT_FALSE(pricing()->canModifyItem(inner)) << "used through a unit rate";
    bill->setAsInteger("RateType", 1);
    EXPECT_TRUE(pricing()->canModifyItem(inner));
    EXPECT_FALSE(pricing()->canModifyItem(IVYNRecordPtr()));
}
