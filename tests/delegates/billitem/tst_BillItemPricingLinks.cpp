#include "billitemtesthelpers.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNTableEventHandler.h"
#include "VYNListCustomItem.h"

using billitemtest::BillItemFixture;

namespace {

// Refuses every insert into the table it listens to, as a check-out or right check would.
class RefuseInserts : public IVYNTableEventHandler
{
public:
    void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &, bool &accept) override { accept = false; }
};

class BillItemPricingLinks : public BillItemFixture
{
protected:
    IVYNPricingItemDelegate *pricing() { return m_delegates->pricingItemDelegate(); }
    int count(const char *tableName) { return table(tableName)->recordsCount(); }

    // The all-in rate that the item's pricing gives it.
    double allInRate(const IVYNRecordPtr &item) { return items->resourceRateValue(item, 4).toDouble(); }

    IVYNRecordPtr linkedPricingItem(const IVYNRecordPtr &billItem)
    {
        const IVYNRecordPtr top = pricing()->createTopItem(billItem->id());
        const IVYNRecordPtr relation = items->obtainPricingItemRelation(billItem->id());
        EXPECT_TRUE(relation);
        if (relation)
            relation->setAsInteger("PricingItemID", top->id());
        return top;
    }

    // A line of the given type under the parent that was read from a tender cell.
    IVYNRecordPtr cellLine(const IVYNRecordPtr &parent, int type, const IVYNRecordPtr &cell)
    {
        return addRow("PricingItem",
                      {{"ItemPID", parent->id()}, {"ItemType", type}, {"ItemFrom", 1}, {"LinkID", cell->id()}});
    }
};

} // namespace

TEST_F(BillItemPricingLinks, OneRelationRowPerBillItem)
{
    const IVYNRecordPtr item = newItem(1, pageRow);
    EXPECT_FALSE(items->pricingItemRelation(item->id()));
    const int before = count("BillItemPricingItemRelation");

    const IVYNRecordPtr relation = items->obtainPricingItemRelation(item->id());
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->asInteger("BillItemID", true), item->id());
    EXPECT_TRUE(relation->isNull("PricingItemID")) << "the pricing item is left for the caller";
    EXPECT_EQ(items->obtainPricingItemRelation(item->id()), relation);
    EXPECT_EQ(count("BillItemPricingItemRelation"), before + 1);
    EXPECT_EQ(items->pricingItemRelation(item->id()), relation);

    // No pricing item behind the row: unset, 0 or a deleted one.
    EXPECT_FALSE(items->pricingItemOf(item->id()));
    relation->setAsInteger("PricingItemID", 0);
    EXPECT_FALSE(items->pricingItemOf(item->id()));
    const IVYNRecordPtr top = pricing()->createTopItem(item->id());
    relation->setAsInteger("PricingItemID", top->id());
    EXPECT_EQ(items->pricingItemOf(item->id()), top);
    table("PricingItem")->removeRecord(top);
    EXPECT_FALSE(items->pricingItemOf(item->id()));

    const IVYNRecordPtr other = newItem(1, pageRow);
    items->removePricingItemRelation(other->id());
    EXPECT_EQ(count("BillItemPricingItemRelation"), before + 1) << "nothing to remove";
    items->removePricingItemRelation(item->id());
    EXPECT_FALSE(items->pricingItemRelation(item->id()));
    EXPECT_EQ(count("BillItemPricingItemRelation"), before);
}

TEST_F(BillItemPricingLinks, TenderCellsOfARateColumn)
{
    const IVYNRecordPtr item = newItem(1, pageRow);
    IVYNRecordList cells{addRow("XLSTenderCellDetail", {{"Value", 1}})};
    const IVYNRecordList before = cells;
    EXPECT_FALSE(items->xlsCellsOfRateColumn(item, "VirtualColumnLaborRate", cells)) << "no pricing yet";

    const IVYNRecordPtr top = linkedPricingItem(item);
    const IVYNRecordPtr first = addRow("XLSTenderCellDetail", {{"Value", 10}});
    const IVYNRecordPtr second = addRow("XLSTenderCellDetail", {{"Value", 20}});
    const IVYNRecordPtr third = addRow("XLSTenderCellDetail", {{"Value", 30}});
    // A labour line that uses a labour resource read from a cell, one read from a cell itself, one typed.
    const IVYNRecordPtr resource = addRow("PricingItem", {{"ItemType", 4}, {"ItemFrom", 1}, {"LinkID", first->id()}});
    addRow("PricingItem", {{"ItemPID", top->id()}, {"ItemType", 4}, {"RefPricingItemID", resource->id()}});
    cellLine(top, 4, second);
    addRow("PricingItem", {{"ItemPID", top->id()}, {"ItemType", 4}, {"ItemFrom", 0}});
    cellLine(top, 2, third);

    struct Case
    {
        const char *column;
        bool found;
        IVYNRecordList appended;
    };
    const Case cases[] = {{"VirtualColumnLaborRate", true, {first, second}},
                          {"VirtualColumnMaterialRate", true, {third}},
                          {"VirtualColumnEquipRate", false, {}},
                          {"Qty", false, {}}};
    for (const Case &c : cases) {
        cells = before;
        EXPECT_EQ(items->xlsCellsOfRateColumn(item, c.column, cells), c.found) << c.column;
        EXPECT_EQ(cells, before + c.appended) << c.column << ": kept what it held and appended in order";
    }
}

TEST_F(BillItemPricingLinks, ARateTextReachesTheAllInRate)
{
    // Inserted with a rate text: the text is the item's all-in rate, not a stored Rate.
    VYNListCustomItem values;
    values.setAsInteger("ItemType", 1);
    values.setAsInteger("BillElementID", page->id());
    values.setAsString("Rate", "12.5");
    const IVYNRecordPtr inserted = items->insertBillItem(values, pageRow->id(), -1);
    ASSERT_TRUE(inserted);
    EXPECT_TRUE(inserted->isNull("Rate"));
    EXPECT_TRUE(items->pricingItemOf(inserted->id()));
    EXPECT_DOUBLE_EQ(allInRate(inserted), 12.5);

    // Typed into Rate: the same, and a second value replaces the first.
    const IVYNRecordPtr typed = newItem(1, pageRow);
    EXPECT_TRUE(type(typed, "Rate", "=2*6"));
    EXPECT_TRUE(typed->isNull("RateExpr"));
    EXPECT_DOUBLE_EQ(allInRate(typed), 12);
    EXPECT_TRUE(type(typed, "Rate", "20"));
    EXPECT_DOUBLE_EQ(allInRate(typed), 20);
    EXPECT_EQ(pricing()->topPricingItemsOfBillItem(typed).size(), 1);

    // A provisional item keeps its rate itself.
    const IVYNRecordPtr provisional = newItem(1, pageRow);
    provisional->setAsInteger("RateType", 6);
    EXPECT_TRUE(type(provisional, "Rate", "7"));
    EXPECT_DOUBLE_EQ(provisional->asDouble("Rate"), 7);
    EXPECT_EQ(provisional->asString("RateExpr"), "7");
    EXPECT_FALSE(items->pricingItemOf(provisional->id()));
}

TEST_F(BillItemPricingLinks, ARateThePricingRefusesIsNotReportedAsStored)
{
    const IVYNRecordPtr typed = newItem(1, pageRow);
    const int billItems = count("BillItem");
    RefuseInserts refuse;
    table("PricingItem")->attachBeforeInsertRecordEvent(&refuse);

    EXPECT_FALSE(type(typed, "Rate", "50"));
    EXPECT_FALSE(items->pricingItemOf(typed->id()));
    EXPECT_EQ(count("PricingItem"), 0);

    // The link row refused: the unit rate made for the item does not stay behind either.
    table("PricingItem")->detachBeforeInsertRecordEvent(&refuse);
    table("BillItemPricingItemRelation")->attachBeforeInsertRecordEvent(&refuse);
    EXPECT_FALSE(type(typed, "Rate", "50"));
    EXPECT_EQ(count("PricingItem"), 0);
    table("BillItemPricingItemRelation")->detachBeforeInsertRecordEvent(&refuse);
    table("PricingItem")->attachBeforeInsertRecordEvent(&refuse);

    const auto withRate = [this](const char *rate) {
        VYNListCustomItem values;
        values.setAsInteger("ItemType", 1);
        values.setAsInteger("BillElementID", page->id());
        values.setAsString("Rate", rate);
        return values;
    };
    VYNListCustomItem refused = withRate("12.5");
    EXPECT_FALSE(items->insertBillItem(refused, pageRow->id(), -1)) << "the row is not kept without its rate";
    EXPECT_EQ(count("BillItem"), billItems);
    table("PricingItem")->detachBeforeInsertRecordEvent(&refuse);

    // A text that is no rate is left out; the item is kept unpriced.
    VYNListCustomItem unfinished = withRate("12.5*");
    const IVYNRecordPtr unpriced = items->insertBillItem(unfinished, pageRow->id(), -1);
    ASSERT_TRUE(unpriced);
    EXPECT_FALSE(items->pricingItemOf(unpriced->id()));
}

TEST_F(BillItemPricingLinks, CodesTypedIntoSORCodeBecomeTheItemsResourceLines)
{
    addRow("PricingItem",
           {{"ItemType", 1}, {"ItemFrom", 2}, {"Code", "UR1"}, {"Description", "Brickwork"}, {"TradeCodeCustom", "T-9"}});
    addRow("PricingItem", {{"ItemType", 1}, {"ItemFrom", 2}, {"Code", "UR2"}, {"Description", "Blockwork"}});
    const IVYNRecordPtr row = newItem(1, pageRow);

    EXPECT_TRUE(type(row, "SORCode", "UR1"));
    EXPECT_EQ(row->asString("SORCode"), "UR1") << "the column shows the codes of the item's lines";
    EXPECT_TRUE(type(row, "SORCode", "UR1+UR2"));
    EXPECT_EQ(row->asString("SORCode"), "UR1+UR2");
    EXPECT_TRUE(type(row, "SORCode", "UR2"));
    EXPECT_EQ(row->asString("SORCode"), "UR2") << "one code keeps only its own line";

    // A code no resource has: the lines made for the codes before it do not stay.
    const int pricingRows = count("PricingItem");
    EXPECT_FALSE(type(row, "SORCode", "UR1+NONE"));
    EXPECT_EQ(count("PricingItem"), pricingRows);
    EXPECT_EQ(row->asString("SORCode"), "UR2");

    // The texts an item takes from its lines.
    EXPECT_TRUE(type(row, "SORCode", "UR1"));
    row->setIsNull("Description");
    items->fillDefaultDescriptionAndUnit(row, true);
    EXPECT_EQ(row->asString("Description"), "Brickwork");
    items->fillDefaultTradeCode(row);
    EXPECT_EQ(row->asString("TradeCodeCustom"), "T-9");
}
