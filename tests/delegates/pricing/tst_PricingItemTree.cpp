#include "pricingtesthelpers.h"

using pricingtest::PricingFixture;

namespace {

class PricingTree : public PricingFixture
{
};

} // namespace

TEST_F(PricingTree, WhereANewRowOfATypeGoes)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr composite = item({{"ItemType", 3}, {"ItemPID", top->id()}});
    const IVYNRecordPtr inComposite = item({{"ItemType", 2}, {"ItemPID", composite->id()}});
    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemPID", top->id()}});
    const IVYNRecordPtr inUnitRate = item({{"ItemType", 2}, {"ItemPID", unitRate->id()}});
    const IVYNRecordPtr labour = item({{"ItemType", 4}, {"ItemPID", top->id()}});
    const IVYNRecordPtr heading = item({{"ItemType", 8}});
    const IVYNRecordPtr divider = item({{"ItemType", 9}});
    struct Case
    {
        IVYNRecordPtr target;
        int type;
        bool sibling;
    };
    const Case cases[] = {{labour, 4, true},    {unitRate, 2, false},    {composite, 2, false},
                          {composite, 3, true}, {inComposite, 4, false}, {inUnitRate, 4, true},
                          {heading, 2, false},  {divider, 2, false},     {IVYNRecordPtr(), 2, false}};
    for (const Case &c : cases) {
        const int row = pricing()->siblingInsertRow(c.target, c.type);
        if (c.sibling)
            EXPECT_EQ(row, c.target->recno() + 1) << pricing()->itemTypeOf(c.target) << "/" << c.type;
        else
            EXPECT_EQ(row, -1) << pricing()->itemTypeOf(c.target) << "/" << c.type;
    }

    EXPECT_EQ(pricing()->insertParentFor(inComposite, {}, 2), composite);
    EXPECT_EQ(pricing()->insertParentFor(inComposite, {unitRate}, 2), unitRate) << "the shown path wins";
    // A labour row at a material inside a composite climbs to the composite's level.
    EXPECT_EQ(pricing()->insertParentFor(inComposite, {}, 4), top);
    EXPECT_FALSE(pricing()->insertParentFor(divider, {}, 2));
}

TEST_F(PricingTree, DividersHeadingsAndChildren)
{
    const IVYNRecordPtr outer = item({{"ItemType", 11}});
    const IVYNRecordPtr divider = item({{"ItemType", 9}, {"ItemPID", outer->id()}});
    const IVYNRecordPtr heading = item({{"ItemType", 8}, {"ItemPID", divider->id()}});
    const IVYNRecordPtr subHeading = item({{"ItemType", 8}, {"ItemPID", heading->id()}});
    const IVYNRecordPtr rate = item({{"ItemType", 1}, {"ItemPID", subHeading->id()}});
    const IVYNRecordPtr rateLine = item({{"ItemType", 2}, {"ItemPID", rate->id()}});
    const IVYNRecordPtr second = item({{"ItemType", 1}, {"ItemPID", heading->id()}});

    EXPECT_EQ(pricing()->dividerOf(rate), divider);
    EXPECT_EQ(pricing()->dividerOf(heading), divider);
    EXPECT_EQ(pricing()->dividerOf(divider), outer) << "a divider is never its own";
    EXPECT_FALSE(pricing()->dividerOf(outer));
    EXPECT_EQ(pricing()->headingLevel(heading), 0);
    EXPECT_EQ(pricing()->headingLevel(subHeading), 1);
    EXPECT_EQ(pricing()->headingLevel(rate), -1);
    EXPECT_EQ(pricing()->itemTypeName(8, subHeading), "Heading 2");
    EXPECT_EQ(pricing()->itemTypeName(4, {}), QString::fromUtf8("人工"));
    EXPECT_EQ(pricing()->itemTypeName(13, {}), QString());

    EXPECT_EQ(pricing()->childItems(heading, false), (IVYNRecordList{subHeading, second}));
    EXPECT_EQ(pricing()->childItems(heading, true), (IVYNRecordList{subHeading, rate, rateLine, second}));
    EXPECT_TRUE(pricing()->childItems({}, true).isEmpty());
    EXPECT_EQ(pricing()->topItemBelowDivider(rateLine), heading);
    EXPECT_EQ(pricing()->topItemBelowDivider(divider), divider);
    EXPECT_EQ(pricing()->ownChildItems(rate, true, true), IVYNRecordList{})
        << "the rows of a unit rate are its build-up lines";
    EXPECT_EQ(pricing()->ownChildItems(subHeading, true, true), IVYNRecordList{rate});
}

TEST_F(PricingTree, FindingItems)
{
    const IVYNRecordPtr own = item({{"ItemType", 2}, {"Code", "M1"}, {"ItemFrom", 0}});
    const IVYNRecordPtr library = item({{"ItemType", 2}, {"Code", "M1"}, {"ItemFrom", 2}});
    item({{"ItemType", 2}, {"Code", ""}});
    EXPECT_EQ(pricing()->findItemByCode("M1", false), own);
    EXPECT_EQ(pricing()->findItemByCode("M1", true), library);
    EXPECT_FALSE(pricing()->findItemByCode(QString(), false));
    EXPECT_EQ(pricing()->findItemById(library->id()), library);
    EXPECT_EQ(pricing()->itemTypeById(library->id()), 2);
    EXPECT_EQ(pricing()->itemTypeOf({}), -1);
    EXPECT_EQ(pricing()->itemTypeOf(item({{"Code", "untyped"}})), 0);
    EXPECT_TRUE(pricing()->isResourceCodeUsed("M1", true));
    EXPECT_FALSE(pricing()->isResourceCodeUsed(QString(), false));
    EXPECT_EQ(pricing()->uniqueResourceCode("M1"), "M1_1");
    item({{"ItemType", 2}, {"Code", "M1_1"}, {"ItemFrom", 2}});
    EXPECT_EQ(pricing()->uniqueResourceCode("M1"), "M1_2");
}

TEST_F(PricingTree, ReferenceChainsAndSources)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr far = item({{"ItemType", 4}, {"ItemFrom", 2}, {"Code", "L9"}});
    const IVYNRecordPtr near = item({{"ItemType", 4}, {"ItemFrom", 2}, {"RefPricingItemID", far->id()}});
    const IVYNRecordPtr labourLine = line(top, near);
    EXPECT_EQ(pricing()->sourceRecord(labourLine), far) << "resources follow the chain to its end";
    EXPECT_EQ(pricing()->sourceCode(labourLine), "L9");
    EXPECT_EQ(pricing()->resolvedPricingItem(labourLine), near) << "one step";

    const IVYNRecordPtr deepest = item({{"ItemType", 3}, {"ItemFrom", 2}});
    const IVYNRecordPtr middle = item({{"ItemType", 3}, {"ItemFrom", 2}, {"RefPricingItemID", deepest->id()}});
    const IVYNRecordPtr compositeLine = line(top, middle);
    EXPECT_EQ(pricing()->sourceRecord(compositeLine), middle) << "composites follow one step only";

    const IVYNRecordPtr dangling = item({{"ItemType", 4}, {"RefPricingItemID", 99999}});
    EXPECT_EQ(pricing()->resolvedPricingItem(dangling), dangling);
    EXPECT_FALSE(pricing()->referencedItem(dangling));
    EXPECT_EQ(pricing()->referencedItem(far), far);
    EXPECT_TRUE(pricing()->isBuildUpLine(dangling) == false);

    EXPECT_EQ(pricing()->buildUpLines(compositeLine), IVYNRecordList{}) << "middle has no lines of its own";
    const IVYNRecordPtr part = line(middle, far);
    EXPECT_EQ(pricing()->buildUpLines(compositeLine), IVYNRecordList{part});
    EXPECT_EQ(pricing()->referencingItems(far, true), (IVYNRecordList{near, part}));
    EXPECT_EQ(pricing()->pricingListsUsing(middle), IVYNRecordList{top});
    EXPECT_TRUE(pricing()->hasLibraryReference(compositeLine));
    EXPECT_FALSE(pricing()->hasLibraryReference(labourLine)) << "no library entry behind the resource";
    EXPECT_TRUE(pricing()->isResourceItem(near));
    EXPECT_FALSE(pricing()->isResourceItem(middle));
    EXPECT_EQ(pricing()->basePricingItemOf(labourLine), nullptr);
}

TEST_F(PricingTree, UsersOfASourceClimbThroughLibraryItems)
{
    const IVYNRecordPtr material = item({{"ItemType", 2}, {"ItemFrom", 2}});
    const IVYNRecordPtr first = item({{"ItemType", 3}, {"ItemFrom", 0}});
    line(first, material);
    const IVYNRecordPtr libraryUser = item({{"ItemType", 1}, {"ItemFrom", 2}});
    const IVYNRecordPtr ownUser = item({{"ItemType", 1}, {"ItemFrom", 0}});
    line(libraryUser, first);
    line(ownUser, first);
    // The first level is taken whatever its origin; above it only library items.
    EXPECT_EQ(pricing()->usersOfSource(material, true), (IVYNRecordList{first, libraryUser}));
    EXPECT_EQ(pricing()->usersOfSource(material, false), IVYNRecordList{});
    libraryUser->setAsInteger("ItemFrom", 0);
    EXPECT_EQ(pricing()->usersOfSource(material, true), IVYNRecordList{first});
}

TEST_F(PricingTree, KindsOfRows)
{
    const IVYNRecordPtr divider = item({{"ItemType", 9}, {"PricingElementID", 3}});
    const IVYNRecordPtr heading = item({{"ItemType", 8}, {"ItemPID", divider->id()}});
    const IVYNRecordPtr local = item({{"ItemType", 1}, {"ItemPID", divider->id()}, {"PricingElementID", 3}});
    const IVYNRecordPtr underHeading = item({{"ItemType", 4}, {"ItemPID", heading->id()}});
    const IVYNRecordPtr inUnitRate = item({{"ItemType", 4}, {"ItemPID", local->id()}});
    const IVYNRecordPtr priceItem = pricing()->addPriceItem(local, 2);
    const IVYNRecordPtr top = topItem();

    EXPECT_TRUE(pricing()->isLocalRateItem(local));
    EXPECT_FALSE(pricing()->isBuildUpLine(underHeading));
    EXPECT_TRUE(pricing()->isBuildUpLine(inUnitRate));
    EXPECT_FALSE(pricing()->isBuildUpLine(priceItem));
    EXPECT_TRUE(pricing()->isPriceItem(priceItem));
    EXPECT_TRUE(pricing()->isPriceItemLine(line(top, priceItem)));
    EXPECT_EQ(pricing()->linkKind(top), 0);
    EXPECT_EQ(pricing()->linkKind(inUnitRate), 1);
    EXPECT_EQ(pricing()->linkKind(divider), 2);
    EXPECT_EQ(pricing()->linkKind(local), 2);
    underHeading->setAsInteger("RefPricingItemID", inUnitRate->id());
    EXPECT_TRUE(pricing()->isBuildUpLine(underHeading)) << "a row that uses another is a line";

    EXPECT_EQ(pricing()->unitRateBuildUpState(local), 2) << "the first row (unsorted) is a line";
    const IVYNRecordPtr priced = item({{"ItemType", 1}});
    EXPECT_EQ(pricing()->unitRateBuildUpState(priced), 0);
    pricing()->addPriceItem(priced, 4);
    EXPECT_EQ(pricing()->unitRateBuildUpState(priced), 1);
    EXPECT_EQ(pricing()->unitRateBuildUpState(line(top, priced)), 1) << "answered for the used unit rate";
    EXPECT_EQ(pricing()->compositeBuildUpState(local), 0) << "a unit rate is no composite";
    EXPECT_TRUE(pricing()->hasBuildUpChildren(local));
    EXPECT_FALSE(pricing()->hasBuildUpChildren(priced));

    local->setAsInteger("RefBasePricingItemID", 4);
    EXPECT_FALSE(pricing()->isLocalRateItem(local));
    EXPECT_TRUE(pricing()->isDivider(divider));
    EXPECT_EQ(pricing()->descriptionOf(divider), QString()) << "a divider shows its element, and there is none";
    EXPECT_FALSE(pricing()->pricingElementOf(inUnitRate)) << "no category table to find it in";
}

TEST_F(PricingTree, MovingItems)
{
    const IVYNRecordPtr first = item({{"ItemType", 1}, {"Factor", 1}, {"Rate", 5}});
    const IVYNRecordPtr second = item({{"ItemType", 1}, {"Factor", 1}, {"Rate", 7}});
    const IVYNRecordPtr moved = item({{"ItemType", 2}, {"ItemPID", first->id()}, {"Rate", 3}, {"Qty", 1}});
    const IVYNRecordPtr child = item({{"ItemType", 2}, {"ItemPID", moved->id()}});

    // Under itself or one of its own rows the item would leave the tree: refused.
    pricing()->movePricingItem(moved, child, 99);
    pricing()->movePricingItem(moved, moved, 99);
    pricing()->movePricingItemInto(moved, child, 99);
    EXPECT_EQ(moved->asInteger("ItemPID", true), first->id());

    const int place = moved->recno();
    pricing()->movePricingItem(moved, second, 0);
    EXPECT_EQ(moved->asInteger("ItemPID", true), second->id());
    EXPECT_EQ(moved->recno(), place) << "a position at or above stays";
    EXPECT_TRUE(moved->isNull("Rate")) << "the moved item's own rate goes too";
    EXPECT_TRUE(first->isNull("Rate"));
    EXPECT_TRUE(second->isNull("Rate"));

    second->setAsDouble("Rate", 9);
    second->setAsString("RateExpr", "4+5");
    const IVYNRecordPtr third = item({{"ItemType", 2}});
    pricing()->movePricingItemInto(third, second, third->recno());
    EXPECT_TRUE(second->isNull("RateExpr"));
    EXPECT_EQ(third->asInteger("ItemPID", true), second->id());
}

TEST_F(PricingTree, MovingNextToAnotherRow)
{
    IVYNRecordList rows;
    for (int i = 0; i < 8; ++i)
        rows.append(item({{"ItemType", 2}}));
    const auto at = [&](int recno) { return table("PricingItem")->getRecord(recno); };
    const IVYNRecordPtr three = at(3);
    EXPECT_TRUE(pricing()->moveItemNextTo(three, at(7), true));
    EXPECT_EQ(three->recno(), 7);
    EXPECT_TRUE(pricing()->moveItemNextTo(three, at(3), false));
    EXPECT_EQ(three->recno(), 3);
    const IVYNRecordPtr sixth = at(3);
    EXPECT_TRUE(pricing()->moveItemNextTo(sixth, at(7), false));
    EXPECT_EQ(sixth->recno(), 6) << "before a row further down";
    const IVYNRecordPtr last = at(7);
    EXPECT_TRUE(pricing()->moveItemNextTo(last, at(3), true));
    EXPECT_EQ(last->recno(), 4);
    EXPECT_FALSE(pricing()->moveItemNextTo({}, last, true));
}

TEST_F(PricingTree, BuildUpQueriesOfABillItem)
{
    IVYNRecordPtr bill;
    const IVYNRecordPtr top = topItem(&bill);
    EXPECT_EQ(pricing()->pricingItemOfBillItem(bill), top);
    EXPECT_FALSE(pricing()->pricingItemOfBillItem(billItem()));

    const IVYNRecordPtr unitRate = item({{"ItemType", 1}, {"ItemFrom", 2}, {"Factor", 1}, {"PctProfit", 10}});
    pricing()->addPriceItem(unitRate, 2)->setAsDouble("Rate", 100);
    pricing()->addPriceItem(unitRate, 4)->setAsDouble("Rate", 50);
    line(top, unitRate, {{"Factor", 2}});
    EXPECT_EQ(pricing()->librarySourceOf(bill), unitRate);
    EXPECT_EQ(pricing()->linkedLibraryItemOf(bill), unitRate);

    // Another project's bill item is answered from its own database.
    vyntest::VYNTestProject otherProject;
    std::unique_ptr<IVYNSQLiteModel> otherModel(CreateDBModel(otherProject.path(), false, QString(), QString()));
    IVYNTable *otherBills = otherModel->findTable("BillItem");
    const IVYNRecordPtr otherBill = otherBills->newRecord();
    ASSERT_TRUE(otherBills->appendRecord(otherBill));
    IVYNTable *otherItems = otherModel->findTable("PricingItem");
    const IVYNRecordPtr otherTop = otherItems->newRecord();
    otherTop->setAsInteger("ItemType", 0);
    ASSERT_TRUE(otherItems->appendRecord(otherTop));
    IVYNTable *otherRelations = otherModel->findTable("BillItemPricingItemRelation");
    const IVYNRecordPtr relation = otherRelations->newRecord();
    relation->setAsInteger("BillItemID", otherBill->id());
    relation->setAsInteger("PricingItemID", otherTop->id());
    ASSERT_TRUE(otherRelations->appendRecord(relation));
    EXPECT_EQ(pricing()->pricingItemOfBillItem(otherBill), otherTop);
}
