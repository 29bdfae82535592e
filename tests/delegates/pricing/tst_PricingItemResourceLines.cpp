#include "pricingtesthelpers.h"

#include "VYNJOVDelegate.h"
#include "VYNSqlCondition.h"

using pricingtest::PricingFixture;

namespace {

// A bill item priced by lines that use resource-list items of each kind of code.
class PricingResourceLines : public PricingFixture
{
protected:
    void SetUp() override
    {
        PricingFixture::SetUp();
        if (HasFatalFailure())
            return;
        const IVYNRecordPtr group = addRow("BasePricingItem", {{"ItemType", 2}, {"Code", "GRP"}});
        const IVYNRecordPtr member = addRow("BasePricingItem", {{"ItemType", 2}, {"Code", "M1"}, {"GroupID", group->id()}});
        const IVYNRecordPtr brick = addRow("BasePricingItem", {{"ItemType", 2}, {"Code", "B2"}});
        unitRate = item({{"ItemType", 1}, {"ItemFrom", 2}, {"Code", "UR1"}});
        material = item({{"ItemType", 2}, {"ItemFrom", 2}, {"RefBasePricingItemID", brick->id()}});
        grouped = item({{"ItemType", 2}, {"ItemFrom", 2}, {"RefBasePricingItemID", member->id()}});
        orphan = item({{"ItemType", 4}, {"ItemFrom", 2}});
        ownItem = item({{"ItemType", 1}, {"ItemFrom", 0}, {"Code", "OWN"}});
        top = topItem(&bill);
    }

    QStringList codes(bool *flag = nullptr)
    {
        bool refers = false;
        const QStringList result = pricing()->resourceCodesOfBillItem(bill, refers);
        if (flag)
            *flag = refers;
        return result;
    }

    IVYNRecordPtr bill;
    IVYNRecordPtr top;
    IVYNRecordPtr unitRate;
    IVYNRecordPtr material;
    IVYNRecordPtr grouped;
    IVYNRecordPtr orphan;
    IVYNRecordPtr ownItem;
};

} // namespace

TEST_F(PricingResourceLines, CodesOfTheLinesOfABillItem)
{
    EXPECT_TRUE(pricing()->resourceCodesOfBillItem(billItem()).isEmpty()) << "an item without pricing";
    line(top, unitRate);
    line(top, material);
    line(top, material);
    line(top, grouped);
    line(top, orphan);
    item({{"ItemPID", top->id()}, {"ItemType", 2}});

    bool refers = true;
    EXPECT_EQ(codes(&refers), (QStringList{"UR1", "B2", "B2", "GRP"}))
        << "own codes, base codes and group codes, duplicates kept; no code without a base item";
    EXPECT_FALSE(refers);
    EXPECT_EQ(pricing()->resourceCodesOfBillItem(bill), codes());
    EXPECT_FALSE(pricing()->hasOwnItemLine(bill));

    line(top, ownItem);
    EXPECT_EQ(codes(&refers).size(), 4) << "an item made for a bill item has no code";
    EXPECT_TRUE(refers);
    EXPECT_TRUE(pricing()->hasOwnItemLine(bill));
}

TEST_F(PricingResourceLines, KeepingOneCodeDropsEveryOtherResourceLine)
{
    const IVYNRecordPtr first = line(top, unitRate);
    const IVYNRecordPtr brick = line(top, material);
    const IVYNRecordPtr second = line(top, unitRate);
    const IVYNRecordPtr own = line(top, ownItem);
    const IVYNRecordPtr bare = item({{"ItemPID", top->id()}, {"ItemType", 2}});

    EXPECT_TRUE(pricing()->keepOnlyResourceCode(bill, "ur1"));
    EXPECT_TRUE(exists(first)) << "the first line of the code, in any letter case";
    EXPECT_FALSE(exists(brick));
    EXPECT_FALSE(exists(second));
    EXPECT_TRUE(exists(own)) << "not a resource-list line";
    EXPECT_TRUE(exists(bare));
    EXPECT_FALSE(pricing()->keepOnlyResourceCode(billItem(), "UR1")) << "no pricing to keep a line of";
}

TEST_F(PricingResourceLines, RemovingLinesByCodeTakesTheLastOnesFirst)
{
    const IVYNRecordPtr first = line(top, material);
    const IVYNRecordPtr middle = line(top, material);
    const IVYNRecordPtr last = line(top, material);
    const IVYNRecordPtr rate = line(top, unitRate);

    struct Case
    {
        QStringList codes;
        bool result;
        IVYNRecordList left;
    };
    const Case cases[] = {
        {{}, true, {first, middle, last, rate}},
        {{"b2"}, true, {first, middle, last, rate}},
        {{"B2", "B2"}, true, {first, rate}},
        {{"UR1", "B2", "B2"}, true, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pricing()->removeResourceLinesByCode(bill, c.codes), c.result) << c.codes.join('+').toStdString();
        IVYNRecordList left;
        for (const IVYNRecordPtr &row : {first, middle, last, rate}) {
            if (exists(row))
                left.append(row);
        }
        EXPECT_EQ(left, c.left) << c.codes.join('+').toStdString();
    }
    EXPECT_FALSE(pricing()->removeResourceLinesByCode(billItem(), {"B2"})) << "no pricing";
    EXPECT_TRUE(pricing()->removeResourceLinesByCode(billItem(), {})) << "nothing to remove";
}

TEST_F(PricingResourceLines, TheTradeCodeOfTheFirstUnitRateThatHasOne)
{
    EXPECT_TRUE(pricing()->unitRateTradeCode(bill).isEmpty());
    line(top, material);
    line(top, unitRate);
    const IVYNRecordPtr coded = item({{"ItemType", 1}, {"ItemFrom", 2}, {"Code", "UR2"}, {"TradeCodeCustom", "T-9"}});
    line(top, coded);
    EXPECT_EQ(pricing()->unitRateTradeCode(bill), "T-9") << "a unit rate without a trade code is passed over";
}

TEST_F(PricingResourceLines, ScheduleItemsThatTheReferenceMapHolds)
{
    vyntest::VYNTestProject schedule;
    std::unique_ptr<IVYNSQLiteModel> scheduleModel(CreateDBModel(schedule.path(), false, QString(), QString()));
    std::unique_ptr<IVYNProjectDelegates> scheduleDelegates(
        CreateProjectDelegates(scheduleModel.get(), QString(), false, false));
    scheduleDelegates->projectInfoRecord()->setAsString("ProjectGuid", "{schedule}");
    IVYNProjectDelegate *asking = scheduleDelegates->jovDelegate();

    EXPECT_TRUE(pricing()->sorPricingItemIds(QString(), asking).isEmpty());
    EXPECT_EQ(count("ExternalProject"), 0) << "no GUID: nothing is looked up";
    EXPECT_TRUE(pricing()->sorPricingItemIds("{schedule}", nullptr).isEmpty());

    EXPECT_TRUE(pricing()->sorPricingItemIds("{schedule}", asking).isEmpty());
    ASSERT_EQ(count("ExternalProject"), 1) << "a project asking for the first time is recorded";
    const int external = table("ExternalProject")->firstRecord()->id();
    addRow("SORAndRLReferenceMap", {{"SORProjectID", external}, {"SORPricingitemID", 7}});
    addRow("SORAndRLReferenceMap", {{"SORProjectID", external + 1}, {"SORPricingitemID", 8}});
    addRow("SORAndRLReferenceMap", {{"SORProjectID", external}, {"SORPricingitemID", 7}});
    EXPECT_EQ(pricing()->sorPricingItemIds("{schedule}", asking), (QList<int>{7, 7}));
    scheduleDelegates.reset();
}
