#include "pricingtesthelpers.h"

#include "VYNSqlCondition.h"

using pricingtest::PricingFixture;

namespace {

class PricingResources : public PricingFixture
{
};

} // namespace

TEST_F(PricingResources, ResourcesOfATypeLeaveABillItem)
{
    IVYNRecordPtr bill;
    const IVYNRecordPtr top = topItem(&bill);
    const IVYNRecordPtr material = item({{"ItemType", 2}, {"ItemPID", top->id()}});
    const IVYNRecordPtr composite = item({{"ItemType", 3}, {"ItemPID", top->id()}});
    const IVYNRecordPtr equipment = item({{"ItemType", 5}, {"ItemPID", top->id()}});
    const IVYNRecordPtr labourRate = item({{"ItemType", 1}, {"ItemFrom", 2}});
    const IVYNRecordPtr onlyLabour = item({{"ItemType", 4}, {"ItemPID", labourRate->id()}});
    const IVYNRecordPtr mixedRate = item({{"ItemType", 1}, {"ItemFrom", 2}});
    const IVYNRecordPtr labour = item({{"ItemType", 4}, {"ItemPID", mixedRate->id()}});
    const IVYNRecordPtr kept = item({{"ItemType", 5}, {"ItemPID", mixedRate->id()}});
    const IVYNRecordPtr labourLine = line(top, labourRate);
    const IVYNRecordPtr mixedLine = line(top, mixedRate);

    pricing()->removeBillItemResources(bill, 0);
    EXPECT_FALSE(exists(material));
    EXPECT_FALSE(exists(composite)) << "material takes composite material with it";
    EXPECT_TRUE(exists(equipment));

    pricing()->removeBillItemResources(bill, 1);
    EXPECT_FALSE(exists(onlyLabour));
    EXPECT_FALSE(exists(labourLine)) << "a unit rate line that lost its last row goes too";
    EXPECT_FALSE(exists(labour));
    EXPECT_TRUE(exists(kept));
    EXPECT_TRUE(exists(mixedLine));

    pricing()->removeBillItemResources(bill, 7);
    EXPECT_TRUE(exists(equipment)) << "no resource type: nothing matches";
    pricing()->removeAllResourceItems(top);
    EXPECT_FALSE(exists(equipment));
    EXPECT_FALSE(exists(kept));
    EXPECT_FALSE(exists(mixedLine));
    EXPECT_TRUE(exists(top));
}

TEST_F(PricingResources, ItemsOfALibraryEntryGoInOneCall)
{
    // Any row can stand for the entry: only its ID is read.
    const IVYNRecordPtr entry = billItem();
    const IVYNRecordPtr first = item({{"ItemType", 2}, {"ItemFrom", 2}, {"RefBasePricingItemID", entry->id()}});
    const IVYNRecordPtr second = item({{"ItemType", 2}, {"ItemFrom", 2}, {"RefBasePricingItemID", entry->id()}});
    const IVYNRecordPtr other = item({{"ItemType", 2}, {"ItemFrom", 2}});
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr firstLine = line(top, first);
    const IVYNRecordPtr otherLine = line(top, other);
    EXPECT_EQ(pricing()->pricingItemsOfBaseItem(entry), (IVYNRecordList{first, second}));

    pricing()->beginBatchDelete();
    pricing()->deleteItemsOfBaseItem(entry);
    EXPECT_FALSE(exists(first)) << "not collected, even in a batch";
    EXPECT_FALSE(exists(second));
    EXPECT_FALSE(exists(firstLine));
    EXPECT_TRUE(exists(otherLine));
    pricing()->endBatchDelete();
}

TEST_F(PricingResources, RelationsBetweenItems)
{
    const IVYNRecordPtr used = item({{"ItemType", 4}, {"ItemFrom", 2}});
    const IVYNRecordPtr free = item({{"ItemType", 4}, {"RefPricingItemID", used->id()}});
    const IVYNRecordPtr otherFree = item({{"ItemType", 4}, {"RefPricingItemID", used->id()}});
    const IVYNRecordPtr top = topItem();
    line(top, used);
    EXPECT_EQ(pricing()->otherTopItemWithSameReference(free), otherFree) << "never itself, never a child";
    EXPECT_FALSE(pricing()->otherTopItemWithSameReference({}));
    const IVYNRecordPtr appended = pricing()->appendItemWithSameReference(free);
    EXPECT_EQ(appended->asInteger("RefPricingItemID", true), used->id());
    EXPECT_EQ(appended->asInteger("ItemType", true), 4);
    EXPECT_EQ(pricing()->appendItemWithSameReference(used)->asInteger("RefPricingItemID", false), 0);
    EXPECT_FALSE(pricing()->billItemOf(used));

    // A line for a resource given as a pricing item: added under the parent, no resource made.
    const int before = count("PricingItem");
    EXPECT_FALSE(pricing()->addResourceItem(4, {}, top, used, true, -1)) << "always false";
    EXPECT_EQ(count("PricingItem"), before + 1);
}

TEST_F(PricingResources, ChangingTheTypeOfAReferencedItem)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemFrom", 0}, {"Rate", 5}, {"RateExpr", "5"}});
    const IVYNRecordPtr usingLine = line(top, unitRate);
    addRow("PricingItemRateDetail", {{"PricingItemID", usingLine->id()}, {"Rate", 1.5}});
    EXPECT_TRUE(pricing()->changeReferencedItemType(usingLine, 2));
    EXPECT_EQ(unitRate->asInteger("ItemType", true), 2);
    EXPECT_EQ(usingLine->asInteger("ItemType", true), 2);
    EXPECT_TRUE(unitRate->isNull("RateExpr")) << "a rate item became a basic resource";
    EXPECT_EQ(count("PricingItemRateDetail"), 0);

    unitRate->setAsDouble("Rate", 7);
    EXPECT_TRUE(pricing()->changeReferencedItemType(usingLine, 4));
    EXPECT_DOUBLE_EQ(unitRate->asDouble("Rate"), 7) << "between basic resources only the types change";
    EXPECT_FALSE(pricing()->changeReferencedItemType(top, 4));
}

TEST_F(PricingResources, DetailRowsOfPricingItems)
{
    const IVYNRecordPtr source = item({{"ItemType", 2}});
    const IVYNRecordPtr target = item({{"ItemType", 2}});
    for (int i = 1; i <= 3; ++i)
        addRow("PricingItemQtyDetail", {{"PricingItemID", source->id()}, {"Length", i}});
    for (int i = 1; i <= 2; ++i)
        addRow("PricingItemQtyDetail", {{"PricingItemID", target->id()}, {"Length", 10 * i}});
    addRow("PricingItemRateDetail", {{"PricingItemID", source->id()}, {"CalcExpr", "2*3"}});
    IVYNTable *details = table("PricingItemQtyDetail");
    const auto lengthsOf = [&](const IVYNRecordPtr &row) {
        QList<int> lengths;
        for (const IVYNRecordPtr &detail :
             details->createRecordList(VYNSqlCondition("PricingItemID", QVariant(row->id())), true))
            lengths.append(detail->asInteger("Length", true));
        return lengths;
    };
    pricing()->copyQtyDetails(source, target);
    EXPECT_EQ(lengthsOf(target), (QList<int>{10, 20, 1, 2, 3}));
    pricing()->replaceQtyDetails(source, target);
    EXPECT_EQ(lengthsOf(target), (QList<int>{1, 2, 3}));
    pricing()->replaceQtyDetails(target, target);
    EXPECT_EQ(lengthsOf(target), (QList<int>{1, 2, 3})) << "replacing rows by themselves keeps them";
    pricing()->copyRateDetails(source, target);
    EXPECT_EQ(count("PricingItemRateDetail"), 2);
    pricing()->removeRateDetails(target);
    EXPECT_EQ(count("PricingItemRateDetail"), 1);
    pricing()->removeQtyDetails(source);
    EXPECT_TRUE(lengthsOf(source).isEmpty());
    EXPECT_EQ(lengthsOf(target).size(), 3);
}
