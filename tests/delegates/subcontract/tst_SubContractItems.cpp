#include "subcontractfixture.h"

using subcontracttest::SubContractFixture;
using subcontracttest::ids;

namespace {

// On page 1:            On page 2:
//   pre (heading)          heading2
//     preNote (note)       note2
//   h (heading)            y (item)
//     noteBefore (note)      yChild (item)
//       noteRate (2)       z (item)
//     a (item)
//     x (item)
//       xChild (2)
//     rateRow (2)
//     noteAfter (note)
//     b (item)
//   other (item)
class SubContractItems : public SubContractFixture
{
protected:
    void SetUp() override
    {
        SubContractFixture::SetUp();
        if (HasFatalFailure())
            return;
        pre = item(0, pageRow, "pre");
        preNote = item(3, pre, "preNote");
        h = item(0, pageRow, "h");
        noteBefore = item(3, h, "noteBefore");
        noteRate = item(2, noteBefore, "noteRate");
        a = item(1, h, "a");
        x = item(1, h, "x");
        xChild = item(2, x, "xChild");
        rateRow = item(2, h, "rateRow");
        noteAfter = item(3, h, "noteAfter");
        b = item(1, h, "b");
        other = item(1, pageRow, "other");
        heading2 = item(0, page2Row, "heading2");
        note2 = item(3, page2Row, "note2");
        y = item(1, page2Row, "y");
        yChild = item(1, y, "yChild");
        z = item(1, page2Row, "z");
        owner = group(QStringLiteral("G"));
        ASSERT_TRUE(sub->setActiveSCGroup(owner));
        p = project(owner);
        q = project(owner);
    }

    IVYNRecordPtr pre, preNote, h, noteBefore, noteRate, a, x, xChild, rateRow, noteAfter, b, other;
    IVYNRecordPtr heading2, note2, y, yChild, z;
    IVYNRecordPtr owner, p, q;
};

} // namespace

TEST_F(SubContractItems, AnItemUnderAHeadingTakesItsContextAndEverythingBelow)
{
    EXPECT_EQ(ids(sub->getRelatedBillItems(x, true)),
              (QList<int>{billRow->id(), sectionRow->id(), pageRow->id(), pre->id(), preNote->id(), h->id(),
                          noteRate->id(), noteBefore->id(), x->id(), rateRow->id(), xChild->id()}));
    EXPECT_EQ(ids(sub->getRelatedBillItems(x, false)),
              (QList<int>{pre->id(), preNote->id(), h->id(), noteRate->id(), noteBefore->id(), x->id(),
                          rateRow->id(), xChild->id()}));
    // A note brings the notes and type-2 rows of its parent, not the bill items.
    EXPECT_EQ(ids(sub->getRelatedBillItems(noteAfter, false)),
              (QList<int>{pre->id(), preNote->id(), h->id(), noteRate->id(), noteBefore->id(), rateRow->id(),
                          noteAfter->id()}));

    const IVYNRecordPtr scItem = sub->addBillItemToSCProject(x, p);
    ASSERT_TRUE(scItem);
    EXPECT_EQ(scItem->asInteger(QStringLiteral("BillItemID"), true), x->id());
    EXPECT_EQ(assigned(p), (QList<int>{billRow->id(), sectionRow->id(), pageRow->id(), pre->id(), preNote->id(),
                                        h->id(), noteBefore->id(), noteRate->id(), x->id(), xChild->id(),
                                        rateRow->id()}));
    // Twice: the same assignment, nothing new.
    const int rows = count("SCItem");
    EXPECT_EQ(sub->addBillItemToSCProject(x, p), scItem);
    EXPECT_EQ(count("SCItem"), rows);
}

TEST_F(SubContractItems, AnItemUnderAStructureRowTakesNoSibling)
{
    EXPECT_EQ(ids(sub->getRelatedBillItems(y, true)),
              (QList<int>{billRow->id(), sectionRow->id(), page2Row->id(), heading2->id(), note2->id(), y->id(),
                          yChild->id()}));
    // Another kind of row between ends the run of headings and notes.
    EXPECT_EQ(ids(sub->getRelatedBillItems(z, false)), QList<int>{z->id()});
    EXPECT_EQ(ids(sub->getRelatedBillItems(other, false)), QList<int>{other->id()});

    for (const IVYNRecordPtr &row : {pageRow, IVYNRecordPtr()}) {
        EXPECT_TRUE(sub->getRelatedBillItems(row, true).isEmpty());
        EXPECT_FALSE(sub->canAddToSCProject(row));
        EXPECT_FALSE(sub->addBillItemToSCProject(row, p));
    }
    EXPECT_TRUE(sub->canAddToSCProject(y));
    EXPECT_EQ(count("SCItem"), 0);
    EXPECT_EQ(count("SCProject"), 3);
}

TEST_F(SubContractItems, SharedContextGoesWithTheLastItemThatNeedsIt)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(a, p));
    ASSERT_TRUE(sub->addBillItemToSCProject(b, p));
    ASSERT_TRUE(assigned(p).contains(h->id()));

    ASSERT_TRUE(sub->removeBillItemFromSCProject(a, p, true));
    EXPECT_FALSE(assigned(p).contains(a->id()));
    EXPECT_TRUE(assigned(p).contains(h->id()));
    EXPECT_TRUE(assigned(p).contains(b->id()));

    ASSERT_TRUE(sub->removeBillItemFromSCProject(b, p, true));
    EXPECT_TRUE(assigned(p).isEmpty());

    // Structure rows alone have nothing related: nothing to remove.
    EXPECT_FALSE(sub->removeBillItemFromSCProject(pageRow, p, true));
    EXPECT_FALSE(sub->removeBillItemsFromSCProject({}, p, true));
    EXPECT_FALSE(sub->removeBillItemsFromSCProject({a}, IVYNRecordPtr(), false));
}

TEST_F(SubContractItems, RemovingWithoutRelatedItemsRemovesExactlyTheRequestedOnes)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(x, p));
    ASSERT_TRUE(sub->addBillItemToSCProject(y, p));
    const QList<int> before = assigned(p);
    ASSERT_TRUE(sub->removeBillItemsFromSCProject({x, yChild, other}, p, false));
    QList<int> expected = before;
    expected.removeAll(x->id());
    expected.removeAll(yChild->id());
    EXPECT_EQ(assigned(p), expected);
    // Nothing of the project's left to match is still a success.
    EXPECT_TRUE(sub->removeBillItemsFromSCProject({other}, q, false));
}

TEST_F(SubContractItems, CopyingAndMovingAssignments)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(a, p));
    // x is not in p (its heading is): nothing at all is copied, not even the mirror nodes.
    const int nodes = count("SCProject");
    const int rows = count("SCItem");
    EXPECT_FALSE(sub->copyBillItemToSCProject(x, p, q));
    EXPECT_EQ(count("SCProject"), nodes);
    EXPECT_EQ(count("SCItem"), rows);
    EXPECT_FALSE(sub->copyBillItemsToSCProject({}, p, q));
    EXPECT_FALSE(sub->copyBillItemsToSCProject({a}, IVYNRecordPtr(), q));

    const IVYNRecordPtr copied = sub->copyBillItemToSCProject(a, p, q);
    ASSERT_TRUE(copied);
    EXPECT_EQ(sub->getSCProjectOfSCItem(copied), q);
    EXPECT_EQ(assigned(q), assigned(p));

    ASSERT_TRUE(sub->addBillItemToSCProject(b, p));
    const IVYNRecordPtr target = project(owner);
    const QList<int> before = assigned(p);
    const IVYNRecordPtr moved = sub->moveBillItemToSCProject(b, p, target);
    ASSERT_TRUE(moved);
    EXPECT_EQ(sub->getSCItem(target->id(), b->id()), moved);
    // Only the requested item leaves the source; its context stays there.
    QList<int> expected = before;
    expected.removeAll(b->id());
    EXPECT_EQ(assigned(p), expected);
    EXPECT_TRUE(assigned(target).contains(h->id()));

    // Moving within one project leaves the items where they are.
    EXPECT_EQ(sub->moveBillItemToSCProject(a, p, p), sub->getSCItem(p->id(), a->id()));
    EXPECT_TRUE(sub->moveBillItemsToSCProject({a}, p, p));
    EXPECT_EQ(assigned(p), expected);

    ASSERT_TRUE(sub->moveBillItemsToSCProject({a, x}, p, target));
    EXPECT_FALSE(assigned(p).contains(a->id()));
    EXPECT_TRUE(assigned(target).contains(a->id()));
    EXPECT_FALSE(assigned(target).contains(x->id()));
}

TEST_F(SubContractItems, SyncGivesTheTargetTheSourcesProjects)
{
    const IVYNRecordPtr c = project(owner);
    ASSERT_TRUE(sub->addBillItemToSCProject(a, p));
    ASSERT_TRUE(sub->addBillItemToSCProject(a, q));
    ASSERT_TRUE(sub->addBillItemToSCProject(y, q));
    ASSERT_TRUE(sub->addBillItemToSCProject(y, c));

    sub->syncSCProjectsOfBillItem(a, y);
    EXPECT_EQ(ids(sub->getSCProjectsOfBillItem(y)), (QList<int>{q->id(), p->id()}));
    EXPECT_FALSE(sub->getSCItem(c->id(), y->id()));
    EXPECT_TRUE(sub->getSCItem(p->id(), y->id()));
    EXPECT_EQ(ids(sub->getSCItemsOfBillItem(y)).size(), 2);

    // A structure row cannot join p: it is not taken out of c either.
    ASSERT_TRUE(sub->addBillElementToSCProject(section2, c));
    sub->syncSCProjectsOfBillItem(a, bill2Row);
    EXPECT_EQ(ids(sub->getSCProjectsOfBillItem(bill2Row)), QList<int>{c->id()});
    sub->syncSCProjectsOfBillItem(z, y);
    EXPECT_TRUE(sub->getSCProjectsOfBillItem(y).isEmpty());
}

TEST_F(SubContractItems, AssignmentsAreListedInBillOrder)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(y, p));
    ASSERT_TRUE(sub->addBillItemToSCProject(a, p));
    EXPECT_EQ(assigned(p), (QList<int>{billRow->id(), sectionRow->id(), pageRow->id(), page2Row->id(), pre->id(),
                                        preNote->id(), h->id(), noteBefore->id(), noteRate->id(), a->id(),
                                        rateRow->id(), heading2->id(), note2->id(), y->id(), yChild->id()}));
    EXPECT_TRUE(sub->getSCItemsOfSCProject(q->id()).isEmpty());
    EXPECT_TRUE(sub->getSCItem(p->id(), a->id()));
    EXPECT_FALSE(sub->getSCItem(q->id(), a->id()));
}
