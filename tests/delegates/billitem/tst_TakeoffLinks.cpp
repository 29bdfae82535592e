#include "billitemtesthelpers.h"

#include "VYNJOVDelegate.h"
#include "VYNSqlCondition.h"

#include <QSet>

using billitemtest::BillItemFixture;

namespace {

// Take-off quantities of bill item cells: quantity lines, take-off lines, their work items with
// sub-conditions, and classifications.
class TakeoffLinks : public BillItemFixture
{
protected:
    void SetUp() override
    {
        BillItemFixture::SetUp();
        if (HasFatalFailure())
            return;
        jov = m_delegates->jovDelegate();
        ASSERT_TRUE(jov);
        a = newItem(1, pageRow);
        b = newItem(1, pageRow);
    }

    // A take-off line of a cell with a work item of its own (and a sub-condition of it).
    IVYNRecordPtr takeoff(const IVYNRecordPtr &item, int detail, const IVYNRecordPtr &classify)
    {
        const IVYNRecordPtr work = addRow("JOVBQWorkItem", {{"Description", "work"}});
        addRow("JOVBQSubConditions", {{"WorkItemID", work->id()}, {"Description", "wet"}});
        return addRow("JOVBillItemQtyDetail", {{"BillItemID", item->id()},
                                               {"BEQtyExpandDetailID", detail < 0 ? QVariant() : QVariant(detail)},
                                               {"BQWorkItemID", work->id()},
                                               {"ClassifyID", classify->id()},
                                               {"Qty", 2.5}});
    }

    IVYNRecordPtr qtyLine(const IVYNRecordPtr &item, int detail, const IVYNRecordPtr &parent = IVYNRecordPtr())
    {
        return addRow("BillItemQtyDetail", {{"BillItemID", item->id()},
                                            {"BEQtyExpandDetailID", detail < 0 ? QVariant() : QVariant(detail)},
                                            {"ItemPID", parent ? QVariant(parent->id()) : QVariant()},
                                            {"Qty", 4}});
    }

    IVYNRecordList cell(const char *tableName, const IVYNRecordPtr &item, int detail)
    {
        return table(tableName)->createRecordList(
            VYNSqlCondition("BillItemID", item->id())
                & VYNSqlCondition("BEQtyExpandDetailID", detail < 0 ? QVariant() : QVariant(detail)),
            true);
    }

    int count(const char *tableName) { return table(tableName)->recordsCount(); }
    bool exists(const IVYNRecordPtr &row) { return row->table()->findByID(row->id()) != nullptr; }

    VYNJOVDelegate *jov = nullptr;
    IVYNRecordPtr a;
    IVYNRecordPtr b;
};

} // namespace

TEST_F(TakeoffLinks, RemovingACellsQuantitiesCleansItsTakeoffRows)
{
    const IVYNRecordPtr shared = addRow("JOVBQClassifyInfo", {{"Description", "walls"}});
    const IVYNRecordPtr kept = addRow("JOVBQClassifyInfo", {{"Description", "floors"}});
    const IVYNRecordPtr own = qtyLine(a, -1);
    const IVYNRecordPtr column = qtyLine(a, 12);
    const IVYNRecordPtr first = takeoff(a, -1, shared);
    const IVYNRecordPtr second = takeoff(a, -1, shared);
    const IVYNRecordPtr mine = takeoff(a, -1, kept);
    const IVYNRecordPtr others = takeoff(b, -1, kept);

    EXPECT_TRUE(jov->removeJovQuantities(a->id(), -1));
    EXPECT_FALSE(exists(own));
    EXPECT_TRUE(exists(column)) << "another cell of the same item";
    for (const IVYNRecordPtr &line : {first, second, mine})
        EXPECT_FALSE(exists(line));
    EXPECT_TRUE(exists(others));
    EXPECT_EQ(count("JOVBQWorkItem"), 1) << "only the work item of the other cell's line";
    EXPECT_EQ(count("JOVBQSubConditions"), 1) << "sub-conditions go with their work items";
    EXPECT_FALSE(exists(shared)) << "its lines are gone";
    EXPECT_TRUE(exists(kept)) << "a line of another cell still uses it";

    const int rows = count("BillItemQtyDetail") + count("JOVBillItemQtyDetail");
    EXPECT_TRUE(jov->removeJovQuantities(a->id(), 99)) << "a cell without rows";
    EXPECT_EQ(count("BillItemQtyDetail") + count("JOVBillItemQtyDetail"), rows);
}

TEST_F(TakeoffLinks, CopiesGoToTheTargetCellWithTakeoffRowsOfTheirOwn)
{
    struct Case
    {
        int sourceDetail;
        int targetDetail;
    };
    const Case cases[] = {{-1, 12}, {12, -1}};
    for (const Case &c : cases) {
        const IVYNRecordPtr classify = addRow("JOVBQClassifyInfo", {{"Description", "walls"}});
        const IVYNRecordPtr parent = qtyLine(a, c.sourceDetail);
        qtyLine(a, c.sourceDetail, parent);
        const IVYNRecordPtr first = takeoff(a, c.sourceDetail, classify);
        takeoff(a, c.sourceDetail, classify);
        const int classifies = count("JOVBQClassifyInfo");
        const int works = count("JOVBQWorkItem");
        const int conditions = count("JOVBQSubConditions");

        jov->copyJovQuantities(a->id(), c.sourceDetail, b->id(), c.targetDetail);
        const IVYNRecordList lines = cell("BillItemQtyDetail", b, c.targetDetail);
        ASSERT_EQ(lines.size(), 2) << c.targetDetail;
        EXPECT_EQ(lines.at(1)->asInteger("ItemPID", true), lines.at(0)->id()) << "under the copy of its parent";
        const IVYNRecordList copies = cell("JOVBillItemQtyDetail", b, c.targetDetail);
        ASSERT_EQ(copies.size(), 2) << c.targetDetail;
        EXPECT_DOUBLE_EQ(copies.first()->asDouble("Qty"), 2.5);
        EXPECT_EQ(count("JOVBQClassifyInfo"), classifies + 2) << "one classification per line";
        EXPECT_EQ(count("JOVBQWorkItem"), works + 2);
        EXPECT_EQ(count("JOVBQSubConditions"), conditions + 2);
        QSet<int> newWorks;
        for (const IVYNRecordPtr &copy : copies) {
            EXPECT_NE(copy->asInteger("ClassifyID", true), classify->id());
            EXPECT_NE(copy->asInteger("BQWorkItemID", true), first->asInteger("BQWorkItemID", true));
            newWorks.insert(copy->asInteger("BQWorkItemID", true));
            EXPECT_EQ(table("JOVBQSubConditions")
                          ->createRecordList(VYNSqlCondition("WorkItemID", copy->asInteger("BQWorkItemID", true)), true)
                          .size(),
                      1);
        }
        EXPECT_EQ(newWorks.size(), 2);
        EXPECT_EQ(cell("JOVBillItemQtyDetail", a, c.sourceDetail).size(), 2) << "the source keeps its rows";
        for (const char *name : {"BillItemQtyDetail", "JOVBillItemQtyDetail"}) {
            table(name)->removeRecords(cell(name, a, c.sourceDetail));
            table(name)->removeRecords(cell(name, b, c.targetDetail));
        }
    }
}

TEST_F(TakeoffLinks, MovingRepointsTheRowsAndTheCopierCarriesThem)
{
    const IVYNRecordPtr classify = addRow("JOVBQClassifyInfo", {{"Description", "walls"}});
    const IVYNRecordPtr line = qtyLine(a, 12);
    const IVYNRecordPtr line2 = takeoff(a, 12, classify);
    const int works = count("JOVBQWorkItem");

    jov->moveJovQuantities(a->id(), 12, b->id(), -1);
    for (const IVYNRecordPtr &row : {line, line2}) {
        EXPECT_EQ(row->asInteger("BillItemID", true), b->id());
        EXPECT_TRUE(row->isNull("BEQtyExpandDetailID"));
    }
    EXPECT_EQ(count("JOVBQWorkItem"), works) << "work items follow their lines";

    // The bill item delegate's copy of quantity sources takes the take-off rows along.
    const IVYNRecordPtr target = newItem(1, pageRow);
    items->copyQtySources(b, IVYNRecordPtr(), target, IVYNRecordPtr(), true);
    EXPECT_EQ(cell("BillItemQtyDetail", target, -1).size(), 1);
    EXPECT_EQ(cell("JOVBillItemQtyDetail", target, -1).size(), 1);
}
