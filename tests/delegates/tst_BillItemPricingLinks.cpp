#include "billitemtesthelpers.h"

#include "IVYNPricingItemDelegate.h"

using billitemtest::BillItemFixture;

namespace {

class BillItemPricingLinks : public BillItemFixture
{
protected:
    IVYNPricingItemDelegate *pricing() { return m_delegates->pricingItemDelegate(); }
    int count(const char *tableName) { return table(tableName)->recordsCount(); }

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
