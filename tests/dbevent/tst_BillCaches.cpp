#include "projectmodel.h"

#include "VYNBillData.h"
#include "VYNBillExpandColumnData.h"

using dbeventtest::ProjectModel;

namespace {

// Root 1 (from the template) > bill A > element > page > sub-page > sub-sub-page; bill B.
class BillCacheTest : public ProjectModel
{
protected:
    void SetUp() override
    {
        ProjectModel::SetUp();
        if (HasFatalFailure())
            return;
        billA = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}});
        element = addRow("BillElement", {{"ItemPID", billA->id()}, {"ItemType", 2}});
        page = addRow("BillElement", {{"ItemPID", element->id()}, {"ItemType", 3}});
        subPage = addRow("BillElement", {{"ItemPID", page->id()}, {"ItemType", 3}});
        subSubPage = addRow("BillElement", {{"ItemPID", subPage->id()}, {"ItemType", 3}});
        billB = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}});
    }

    IVYNRecordPtr billA, element, page, subPage, subSubPage, billB;
};

} // namespace

TEST_F(BillCacheTest, FindsTheBillOfEveryElementAndFollowsParentChanges)
{
    VYNBillData bills(m_model.get());
    EXPECT_EQ(bills.getBillRecord(billA), billA);
    for (const IVYNRecordPtr &record : {element, page, subPage, subSubPage})
        EXPECT_EQ(bills.getBillRecord(record), billA) << record->id();
    EXPECT_FALSE(bills.getBillRecord(table("BillElement")->findByID(1)));
    EXPECT_FALSE(bills.getBillRecord(IVYNRecordPtr()));
    const IVYNRecordPtr orphan = addRow("BillElement", {{"ItemPID", 9999}, {"ItemType", 3}});
    EXPECT_FALSE(bills.getBillRecord(orphan));

    // Moving the page to bill B drops every entry of bill A; the others find A again.
    page->setAsInteger("ItemPID", billB->id());
    EXPECT_EQ(bills.getBillRecord(page), billB);
    EXPECT_EQ(bills.getBillRecord(subSubPage), billB);
    EXPECT_EQ(bills.getBillRecord(element), billA);
    // Another field changes nothing.
    page->setAsInteger("ItemType", 2);
    EXPECT_EQ(bills.getBillRecord(page), billB);
}

TEST_F(BillCacheTest, ParentLoopsEndTheWalk)
{
    const IVYNRecordPtr first = addRow("BillElement", {{"ItemType", 3}});
    const IVYNRecordPtr second = addRow("BillElement", {{"ItemPID", first->id()}, {"ItemType", 2}});
    first->setAsInteger("ItemPID", second->id());
    VYNBillData bills(m_model.get());
    EXPECT_FALSE(bills.getBillRecord(first));
}

TEST_F(BillCacheTest, ExpandColumnListsAreForgottenPerBillOnInsertAndDelete)
{
    VYNBillData bills(m_model.get());
    VYNBillExpandColumnData columns(m_model.get(), &bills);
    const IVYNRecordPtr q1 = addRow("BEExpandColumn", {{"BillElementID", billA->id()}, {"ItemType", 0}});
    const IVYNRecordPtr other = addRow("BEExpandColumn", {{"BillElementID", billB->id()}, {"ItemType", 0}});
    EXPECT_EQ(columns.getExpandColomnList(billA->id(), 0), IVYNRecordList{q1});
    EXPECT_TRUE(columns.getExpandColomnList(billA->id(), 1).isEmpty());
    EXPECT_EQ(columns.getExpandColomnList(billB->id(), 0), IVYNRecordList{other});

    // A column inserted for an element below bill A drops A's lists, not B's.
    const IVYNRecordPtr q2 = addRow("BEExpandColumn", {{"BillElementID", element->id()}, {"ItemType", 0}});
    const IVYNRecordPtr q0 = table("BEExpandColumn")->newRecord();
    q0->setAsInteger("BillElementID", billA->id());
    q0->setAsInteger("ItemType", 0);
    ASSERT_TRUE(table("BEExpandColumn")->insertRecord(0, q0, false));
    EXPECT_EQ(columns.getExpandColomnList(billA->id(), 0), (IVYNRecordList{q0, q1}));
    table("BEExpandColumn")->removeRecord(other);
    EXPECT_EQ(columns.getExpandColomnList(billB->id(), 0), IVYNRecordList());

    // A change of type is not followed until the bill's columns change.
    q1->setAsInteger("ItemType", 1);
    EXPECT_EQ(columns.getExpandColomnList(billA->id(), 0), (IVYNRecordList{q0, q1}));
    Q_UNUSED(q2)
}
