#include "billelementfixture.h"

using delegatetest::BillElementFixture;
using delegatetest::idsOf;

namespace {

class BillElementMoves : public BillElementFixture
{
protected:
    IVYNRecordPtr parentOf(const IVYNRecordPtr &record)
    {
        return record->table()->findByID(record->asInteger("ItemPID", true));
    }
    IVYNRecordPtr head(const IVYNRecordPtr &element) { return m_elements->getHeadBillItem(element); }
    IVYNRecordPtr summary(const IVYNRecordPtr &element) { return m_elements->summaryItemOf(element); }
};

} // namespace

TEST_F(BillElementMoves, PositionsFollowTheAnchor)
{
    const IVYNRecordPtr b1 = bill();
    const IVYNRecordPtr b2 = bill();
    const IVYNRecordPtr b3 = bill();
    const int first = b1->recno();
    EXPECT_TRUE(m_elements->moveBillElement(b3, b1, false));
    EXPECT_EQ(b3->recno(), first);
    EXPECT_EQ(m_elements->getTopBills(), (IVYNRecordList{b3, b1, b2}));
    EXPECT_TRUE(m_elements->moveBillElement(b3, b1, true));
    EXPECT_EQ(m_elements->getTopBills(), (IVYNRecordList{b1, b3, b2}));
    EXPECT_TRUE(m_elements->moveBillElement(b1, b2, true));
    EXPECT_EQ(m_elements->getTopBills(), (IVYNRecordList{b3, b2, b1}));
    // The head and summary rows follow in their tables.
    EXPECT_LT(head(b3)->recno(), head(b2)->recno());
    EXPECT_LT(head(b2)->recno(), head(b1)->recno());
    EXPECT_LT(summary(b2)->recno(), summary(b1)->recno());
}

TEST_F(BillElementMoves, AnElementMovesIntoAnotherBillWithItsRows)
{
    const IVYNRecordPtr b1 = bill(1);
    const IVYNRecordPtr e = element(b1);
    const IVYNRecordPtr p = page(e);
    const IVYNRecordPtr b2 = bill(2);
    head(b1)->setAsDouble("NetAmount", 5);
    head(b2)->setAsDouble("NetAmount", 6);

    EXPECT_TRUE(m_elements->moveBillElement(e, b2, true));
    EXPECT_EQ(parentOf(e), b2);
    EXPECT_EQ(e->recno(), b2->recno() + 1);
    EXPECT_EQ(e->asInteger("ItemKind", true), 2);
    EXPECT_EQ(p->asInteger("ItemKind", true), 2);
    EXPECT_EQ(parentOf(head(e)), head(b2));
    EXPECT_EQ(parentOf(summary(e)), summary(b2));
    EXPECT_EQ(parentOf(head(p)), head(e));
    EXPECT_TRUE(head(b1)->isNull("NetAmount"));
    EXPECT_TRUE(head(b2)->isNull("NetAmount"));
    EXPECT_EQ(m_elements->getBillId(p), b2->id());
}

TEST_F(BillElementMoves, PagesAndSubPagesKeepTheThreeTablesInStep)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e1 = element(b);
    const IVYNRecordPtr e2 = element(b);
    const IVYNRecordPtr p = page(e1);
    const IVYNRecordPtr s = page(p);
    const IVYNRecordPtr q = page(e2);
    const IVYNRecordPtr t = page(q);
    const auto mirrored = [this](const IVYNRecordPtr &record) {
        const IVYNRecordPtr parent = parentOf(record);
        return parentOf(head(record)) == head(parent) && parentOf(summary(record)) == summary(parent);
    };

    EXPECT_TRUE(m_elements->moveBillElement(p, e2, true));
    EXPECT_EQ(parentOf(p), e2);
    EXPECT_EQ(parentOf(s), p);
    EXPECT_TRUE(mirrored(p));
    EXPECT_TRUE(mirrored(s));

    EXPECT_TRUE(m_elements->moveBillElement(p, q, false));
    EXPECT_EQ(parentOf(p), e2);
    EXPECT_EQ(p->recno() + 1, q->recno());
    EXPECT_TRUE(mirrored(p));
    EXPECT_TRUE(mirrored(s));

    // A sub-page is placed like a page: next to an element it becomes the element's page.
    EXPECT_TRUE(m_elements->moveBillElement(t, e1, true));
    EXPECT_EQ(parentOf(t), e1);
    EXPECT_EQ(m_elements->getItemType(t), 3);
    EXPECT_TRUE(mirrored(t));
    // Next to a sub-page a page becomes that sub-page's sibling.
    EXPECT_TRUE(m_elements->moveBillElement(q, s, true));
    EXPECT_EQ(parentOf(q), p);
    EXPECT_EQ(m_elements->getItemType(q), 4);
    EXPECT_TRUE(mirrored(q));
}

TEST_F(BillElementMoves, ValuesFollowTheColumnsOfTheNewBill)
{
    const IVYNRecordPtr b1 = bill();
    const IVYNRecordPtr p = page(element(b1));
    const IVYNRecordPtr b2 = bill();
    const IVYNRecordPtr e2 = element(b2);
    const IVYNRecordPtr shared1 = m_elements->insertExpandColumn(b1->id(), "Shared", 0, true);
    const IVYNRecordPtr own1 = m_elements->insertExpandColumn(b1->id(), "Own", 0, true);
    const IVYNRecordPtr rate1 = m_elements->insertExpandColumn(b1->id(), "Shared", 2, true);
    const IVYNRecordPtr shared2 = m_elements->insertExpandColumn(b2->id(), "Shared", 0, true);
    const IVYNRecordPtr item = addRow("BillItem", {{"BillElementID", p->id()}, {"ItemType", 1}});
    const IVYNRecordPtr a = addRow("BEExpandColumnDetail", {{"BillItemID", item->id()}, {"ExpandColumnID", shared1->id()}});
    const IVYNRecordPtr o = addRow("BEExpandColumnDetail", {{"BillItemID", item->id()}, {"ExpandColumnID", own1->id()}});
    const IVYNRecordPtr r = addRow("BERateExpandColumnDetail", {{"BillItemID", item->id()}, {"ExpandColumnID", rate1->id()}});

    EXPECT_TRUE(m_elements->moveBillElement(p, e2, true));
    EXPECT_EQ(a->asInteger("ExpandColumnID", true), shared2->id());
    EXPECT_EQ(o->asInteger("ExpandColumnID", true), own1->id());
    // The type must match as well as the description.
    EXPECT_EQ(r->asInteger("ExpandColumnID", true), rate1->id());
}

TEST_F(BillElementMoves, ARefusedMoveLeavesEverythingAsItWas)
{
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e1 = element(b);
    const IVYNRecordPtr e2 = element(b);
    const IVYNRecordPtr p = page(e1);
    table("BillItemSummary")->removeRecord(summary(e2));
    const QList<int> order = idsOf(rows("BillElement"));
    const QList<int> headOrder = idsOf(rows("BillItem"));
    const int pageRow = p->recno();

    EXPECT_FALSE(m_elements->moveBillElement(p, e2, true));
    EXPECT_EQ(idsOf(rows("BillElement")), order);
    EXPECT_EQ(idsOf(rows("BillItem")), headOrder);
    EXPECT_EQ(p->recno(), pageRow);
    EXPECT_EQ(parentOf(p), e1);
    EXPECT_EQ(parentOf(head(p)), head(e1));
    EXPECT_EQ(m_elements->getBillId(p), b->id());
    EXPECT_FALSE(m_elements->moveBillElement(p, p, true));
}

TEST_F(BillElementMoves, SplittingABill)
{
    const IVYNRecordPtr b = bill();
    b->setAsString("Description", "Bill 1");
    b->setAsInteger("ItemFrom", 3);
    const IVYNRecordPtr e1 = element(b);
    e1->setAsString("Description", "Substructure");
    const IVYNRecordPtr p1 = page(e1);
    const IVYNRecordPtr p2 = page(e1);
    const IVYNRecordPtr p3 = page(e1);
    const IVYNRecordPtr e2 = element(b);
    const IVYNRecordPtr p4 = page(e2);
    const IVYNRecordPtr next = bill();
    const QList<int> before = idsOf(rows("BillElement"));

    IVYNRecordPtr newBill;
    IVYNRecordPtr newElement;
    EXPECT_FALSE(m_elements->splitBillAfter(p4, newBill, newElement));
    EXPECT_FALSE(newBill);
    EXPECT_EQ(idsOf(rows("BillElement")), before);

    const bool split = m_elements->splitBillAfter(p1, newBill, newElement);
    if (!m_delegates->billItemDelegate()) {
        // The new bill gets its head rows from the bill item delegate; without them
        // the records cannot follow, and the split is taken back whole.
        EXPECT_FALSE(split);
        EXPECT_FALSE(newBill);
        EXPECT_EQ(idsOf(rows("BillElement")), before);
        EXPECT_EQ(m_elements->getChildElements(e1), (IVYNRecordList{p1, p2, p3}));
        return;
    }
    ASSERT_TRUE(split);
    ASSERT_TRUE(newBill && newElement);
    EXPECT_EQ(m_elements->getTopBills(), (IVYNRecordList{b, newBill, next}));
    EXPECT_EQ(newBill->asString("Description"), "Bill 1");
    EXPECT_EQ(newBill->asInteger("ItemFrom", true), 3);
    EXPECT_EQ(newElement->asString("Description"), "Substructure");
    EXPECT_EQ(m_elements->getChildElements(e1), IVYNRecordList{p1});
    EXPECT_EQ(m_elements->getChildElements(newElement), (IVYNRecordList{p2, p3}));
    EXPECT_EQ(m_elements->getChildElements(newBill), (IVYNRecordList{newElement, e2}));
    EXPECT_EQ(parentOf(head(p2)), head(newElement));
    EXPECT_EQ(parentOf(head(e2)), head(newBill));

    // A preliminaries bill keeps its pages directly: no element is made.
    const IVYNRecordPtr prelim = bill(2);
    const IVYNRecordPtr q1 = page(prelim);
    const IVYNRecordPtr q2 = page(prelim);
    const IVYNRecordPtr q3 = page(prelim);
    IVYNRecordPtr prelimBill;
    IVYNRecordPtr none;
    ASSERT_TRUE(m_elements->splitBillAfter(q1, prelimBill, none));
    EXPECT_FALSE(none);
    EXPECT_EQ(prelimBill->asInteger("ItemKind", true), 2);
    EXPECT_EQ(m_elements->getChildElements(prelimBill), (IVYNRecordList{q2, q3}));
    EXPECT_EQ(m_elements->getChildElements(prelim), IVYNRecordList{q1});
}

TEST_F(BillElementMoves, ABillWhoseColumnsCannotBeCopiedIsNotSplit)
{
    if (!m_delegates->billItemDelegate())
        GTEST_SKIP() << "the new bill gets its head rows from the bill item delegate";
    const IVYNRecordPtr b = bill();
    const IVYNRecordPtr e = element(b);
    const IVYNRecordPtr p1 = page(e);
    const IVYNRecordPtr p2 = page(e);
    m_elements->insertExpandColumn(b->id(), "Q", 0, false);
    const QList<int> elements = idsOf(rows("BillElement"));
    const QList<int> heads = idsOf(rows("BillItem"));
    const int columns = count("BEExpandColumn");

    IVYNRecordPtr newBill;
    IVYNRecordPtr newElement;
    EXPECT_FALSE(m_elements->splitBillAfter(p1, newBill, newElement));
    EXPECT_FALSE(newBill);
    EXPECT_FALSE(newElement);
    EXPECT_EQ(idsOf(rows("BillElement")), elements);
    EXPECT_EQ(idsOf(rows("BillItem")), heads);
    EXPECT_EQ(count("BEExpandColumn"), columns);
    EXPECT_EQ(m_elements->getChildElements(e), (IVYNRecordList{p1, p2}));
}
