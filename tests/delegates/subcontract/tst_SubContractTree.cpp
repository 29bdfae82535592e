#include "subcontractfixture.h"

#include "IVYNTableEventHandler.h"

using subcontracttest::SubContractFixture;
using subcontracttest::ids;

namespace {

// Refuses every new row of one table, as a missing right or check-out does.
class RefuseInserts : public IVYNTableEventHandler
{
public:
    explicit RefuseInserts(const QString &tableName)
        : m_tableName(tableName)
    {
    }
    void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept) override
    {
        if (record && record->table() && record->table()->getTableName() == m_tableName)
            accept = false;
    }

private:
    QString m_tableName;
};

class SubContractTree : public SubContractFixture
{
protected:
    void SetUp() override
    {
        SubContractFixture::SetUp();
        if (HasFatalFailure())
            return;
        groupA = group(QStringLiteral("A"));
        groupB = group(QStringLiteral("B"));
        scProject = project(groupA);
        heading = item(0, pageRow, "Heading");
        first = item(1, heading, "First");
        second = item(1, pageRow, "Second");
        onPage2 = item(1, page2Row, "On page 2");
    }

    // The bill element ids of the mirror nodes below a row, in the order listed.
    QList<int> mirroredElements(int parentId)
    {
        QList<int> result;
        for (const IVYNRecordPtr &node : sub->getSCNodesUnder(parentId))
            result.append(node->asInteger(QStringLiteral("BillElementID"), true));
        return result;
    }

    IVYNRecordPtr groupA, groupB, scProject, heading, first, second, onPage2;
};

} // namespace

TEST_F(SubContractTree, AssigningAPageMirrorsItsPathAndLetsEverythingOnIt)
{
    const IVYNRecordPtr node = sub->addBillElementToSCProject(page, scProject);
    ASSERT_TRUE(node);
    const IVYNRecordPtr billNode = nodeOf(bill, scProject);
    const IVYNRecordPtr sectionNode = nodeOf(section, billNode);
    ASSERT_TRUE(billNode);
    ASSERT_TRUE(sectionNode);
    EXPECT_EQ(nodeOf(page, sectionNode), node);
    EXPECT_EQ(sub->getSCItemType(billNode), 2);
    EXPECT_EQ(sub->getSCItemType(sectionNode), 3);
    EXPECT_EQ(sub->getSCItemType(node), 4);
    EXPECT_FALSE(nodeOf(page2, sectionNode));
    EXPECT_EQ(assigned(scProject),
              (QList<int>{billRow->id(), sectionRow->id(), pageRow->id(), heading->id(), first->id(), second->id()}));

    // Twice: no second node, no second assignment.
    const int nodes = count("SCProject");
    const int rows = count("SCItem");
    EXPECT_EQ(sub->addBillElementToSCProject(page, scProject), node);
    EXPECT_EQ(count("SCProject"), nodes);
    EXPECT_EQ(count("SCItem"), rows);

    // A whole element brings its other pages.
    EXPECT_EQ(sub->addBillElementToSCProject(section, scProject), sectionNode);
    EXPECT_TRUE(nodeOf(page2, sectionNode));
    EXPECT_TRUE(assigned(scProject).contains(onPage2->id()));
    EXPECT_EQ(mirroredElements(scProject->id()), (QList<int>{bill->id(), section->id(), page->id(), page2->id()}));
}

TEST_F(SubContractTree, ElementsThatCannotBeLetAreRefusedWithoutAWrite)
{
    const IVYNRecordPtr provisional = element("Provisional sums", 1, 1, 3);
    const IVYNRecordPtr subPage = element("Sub page", 3, page->id());
    addRow("ETenderPage", {{"BillElementID", page2->id()}});
    const int nodes = count("SCProject");
    const int rows = count("SCItem");
    for (const IVYNRecordPtr &refused : {provisional, subPage, page2, IVYNRecordPtr()})
        EXPECT_FALSE(sub->addBillElementToSCProject(refused, scProject));
    EXPECT_FALSE(sub->addBillElementToSCProject(page, IVYNRecordPtr()));
    EXPECT_EQ(count("SCProject"), nodes);
    EXPECT_EQ(count("SCItem"), rows);
}

TEST_F(SubContractTree, ARefusedWriteLeavesNoNodeAndNoAssignment)
{
    const int nodes = count("SCProject");
    RefuseInserts refuse(QStringLiteral("SCItem"));
    m_model->attachBeforeInsertRecordEventHandler(&refuse);
    EXPECT_FALSE(sub->addBillElementToSCProject(page, scProject));
    EXPECT_FALSE(sub->addBillItemToSCProject(first, scProject));
    m_model->detachBeforeInsertRecordEventHandler(&refuse);
    EXPECT_EQ(count("SCProject"), nodes);
    EXPECT_EQ(count("SCItem"), 0);

    // Nor does a copy that cannot write its assignments.
    ASSERT_TRUE(sub->addBillElementToSCProject(page, scProject));
    const IVYNRecordPtr target = project(groupA);
    const int before = count("SCProject");
    m_model->attachBeforeInsertRecordEventHandler(&refuse);
    EXPECT_FALSE(sub->copySCProjectNode(nodeOf(bill, scProject), target));
    EXPECT_FALSE(sub->copySCProjectNode(scProject, groupB));
    m_model->detachBeforeInsertRecordEventHandler(&refuse);
    EXPECT_EQ(count("SCProject"), before);
    EXPECT_TRUE(assigned(target).isEmpty());
}

TEST_F(SubContractTree, RemovingNodesTakesTheirAssignments)
{
    const IVYNRecordPtr empty = element("Empty page", 3, section->id());
    ASSERT_TRUE(sub->addBillElementToSCProject(section, scProject));
    const IVYNRecordPtr sectionNode = nodeOf(section, nodeOf(bill, scProject));
    const IVYNRecordPtr pageNode = nodeOf(page, sectionNode);
    const IVYNRecordPtr emptyNode = nodeOf(empty, sectionNode);
    ASSERT_TRUE(emptyNode);

    // A group is never emptied this way, and a node whose element has no bill items fails.
    const int nodes = count("SCProject");
    const int rows = count("SCItem");
    EXPECT_FALSE(sub->removeSCProject(groupA));
    EXPECT_FALSE(sub->removeSCProject(emptyNode));
    EXPECT_FALSE(sub->removeSCProjectById(99999));
    EXPECT_FALSE(sub->removeSCProject(IVYNRecordPtr()));
    EXPECT_EQ(count("SCProject"), nodes);
    EXPECT_EQ(count("SCItem"), rows);

    EXPECT_EQ(ids(sub->getSCItemsOfNode(pageNode->id())).size(), 3);
    ASSERT_TRUE(sub->removeSCProject(pageNode));
    EXPECT_FALSE(nodeOf(page, sectionNode));
    EXPECT_EQ(assigned(scProject), (QList<int>{billRow->id(), sectionRow->id(), page2Row->id(), onPage2->id()}));

    ASSERT_TRUE(sub->removeSCProjectById(scProject->id()));
    EXPECT_EQ(count("SCItem"), 0);
    EXPECT_EQ(count("SCProject"), 2);
}

TEST_F(SubContractTree, ACopiedProjectGetsTheNextNameTheSameNodesAndAssignments)
{
    ASSERT_TRUE(sub->addBillElementToSCProject(page, scProject));
    ASSERT_TRUE(sub->addBillItemToSCProject(onPage2, scProject));
    const QList<int> mirrored = mirroredElements(scProject->id());
    const QList<int> lets = assigned(scProject);

    const IVYNRecordPtr copy = sub->copySCProjectNode(scProject, groupB);
    ASSERT_TRUE(copy);
    EXPECT_EQ(sub->getSCGroup(copy), groupB);
    EXPECT_EQ(copy->asString(QStringLiteral("Description")), QStringLiteral("分包工程2"));
    EXPECT_EQ(mirroredElements(copy->id()), mirrored);
    EXPECT_EQ(assigned(copy), lets);
    EXPECT_EQ(assigned(scProject), lets);

    // Only projects go into groups, and only mirror nodes into projects.
    const int nodes = count("SCProject");
    EXPECT_FALSE(sub->copySCProjectNode(nodeOf(bill, scProject), groupB));
    EXPECT_FALSE(sub->copySCProjectNode(groupA, copy));
    EXPECT_FALSE(sub->copySCProjectNode(copy, nodeOf(bill, scProject)));
    EXPECT_FALSE(sub->copySCProjectNode(IVYNRecordPtr(), groupB));
    EXPECT_EQ(count("SCProject"), nodes);
}

TEST_F(SubContractTree, CopyingAMirrorNodeLetsOnlyWhatTheSourceHolds)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(first, scProject));
    const IVYNRecordPtr target = project(groupA);
    const IVYNRecordPtr copy = sub->copySCProjectNode(nodeOf(page, nodeOf(section, nodeOf(bill, scProject))), target);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy, nodeOf(page, nodeOf(section, nodeOf(bill, target))));
    EXPECT_EQ(assigned(target), assigned(scProject));
    EXPECT_FALSE(assigned(target).contains(second->id()));

    // Nothing of the source to let: nothing is kept, not even the nodes.
    const IVYNRecordPtr emptied = project(groupA);
    ASSERT_TRUE(sub->addBillItemToSCProject(onPage2, emptied));
    ASSERT_TRUE(sub->removeBillItemFromSCProject(onPage2, emptied, true));
    ASSERT_TRUE(assigned(emptied).isEmpty());
    const IVYNRecordPtr bare = nodeOf(page2, nodeOf(section, nodeOf(bill, emptied)));
    ASSERT_TRUE(bare);
    const IVYNRecordPtr empty = project(groupA);
    const int nodes = count("SCProject");
    EXPECT_FALSE(sub->copySCProjectNode(bare, empty));
    EXPECT_EQ(count("SCProject"), nodes);
}

TEST_F(SubContractTree, AMovedProjectKeepsItsNameAndEverythingInIt)
{
    ASSERT_TRUE(sub->addBillElementToSCProject(page, scProject));
    ASSERT_TRUE(sub->setSCProjectName(scProject, QStringLiteral("Steelwork")) == 3);
    const QList<int> mirrored = mirroredElements(scProject->id());
    const QList<int> lets = assigned(scProject);
    const int sourceId = scProject->id();

    const IVYNRecordPtr moved = sub->moveSCProjectNode(scProject, groupB);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(sub->getSCProjectById(sourceId));
    EXPECT_EQ(sub->getSCGroup(moved), groupB);
    EXPECT_EQ(moved->asString(QStringLiteral("Description")), QStringLiteral("Steelwork"));
    EXPECT_EQ(mirroredElements(moved->id()), mirrored);
    EXPECT_EQ(assigned(moved), lets);
}

TEST_F(SubContractTree, MovingMirrorNodes)
{
    ASSERT_TRUE(sub->addBillElementToSCProject(section, scProject));
    const IVYNRecordPtr sectionNode = nodeOf(section, nodeOf(bill, scProject));
    const IVYNRecordPtr pageNode = nodeOf(page, sectionNode);
    const QList<int> lets = assigned(scProject);

    // Into its own project it is already where it belongs: nothing is lost.
    EXPECT_EQ(sub->moveSCProjectNode(pageNode, scProject), pageNode);
    EXPECT_EQ(nodeOf(page, sectionNode), pageNode);
    EXPECT_EQ(assigned(scProject), lets);

    const IVYNRecordPtr target = project(groupB);
    const IVYNRecordPtr moved = sub->moveSCProjectNode(pageNode, target);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved, nodeOf(page, nodeOf(section, nodeOf(bill, target))));
    EXPECT_FALSE(nodeOf(page, sectionNode));
    EXPECT_EQ(assigned(target), (QList<int>{billRow->id(), sectionRow->id(), pageRow->id(), heading->id(),
                                            first->id(), second->id()}));
    EXPECT_EQ(assigned(scProject), (QList<int>{billRow->id(), sectionRow->id(), page2Row->id(), onPage2->id()}));
}

TEST_F(SubContractTree, RowsMoveJustBeforeOrAfterAnother)
{
    IVYNTable *rows = table("SCProject");
    for (int i = 0; rows->recordsCount() < 6; ++i)
        group(QStringLiteral("G%1").arg(i));
    const auto at = [rows](int position) { return rows->getRecord(position); };

    const IVYNRecordPtr moved = at(2);
    ASSERT_TRUE(sub->moveSCRecord(moved, at(5), true));
    EXPECT_EQ(moved->recno(), 5);
    const IVYNRecordPtr back = at(5);
    ASSERT_TRUE(sub->moveSCRecord(back, at(2), false));
    EXPECT_EQ(back->recno(), 2);
    const IVYNRecordPtr down = at(0);
    const IVYNRecordPtr anchor = at(3);
    ASSERT_TRUE(sub->moveSCRecord(down, anchor, false));
    EXPECT_EQ(down->recno() + 1, anchor->recno());
    EXPECT_FALSE(sub->moveSCRecord(at(1), IVYNRecordPtr(), true));
    EXPECT_FALSE(sub->moveSCRecord(at(1), billRow, true));
}

TEST_F(SubContractTree, NodesAndAssignmentsAreListedInBillOrder)
{
    ASSERT_TRUE(sub->addBillItemToSCProject(onPage2, scProject));
    ASSERT_TRUE(sub->addBillItemToSCProject(first, scProject));
    const IVYNRecordPtr other = project(groupA);
    ASSERT_TRUE(sub->addBillElementToSCProject(page, other));
    EXPECT_EQ(mirroredElements(scProject->id()), (QList<int>{bill->id(), section->id(), page->id(), page2->id()}));

    const IVYNRecordPtr billNode = nodeOf(bill, scProject);
    const IVYNRecordPtr pageNode = nodeOf(page, nodeOf(section, billNode));
    QList<int> underPage;
    for (const IVYNRecordPtr &scItem : sub->getSCItemsOfNode(pageNode->id()))
        underPage.append(scItem->asInteger(QStringLiteral("BillItemID"), true));
    EXPECT_EQ(underPage, (QList<int>{heading->id(), first->id()}));
    QList<int> underProject;
    for (const IVYNRecordPtr &scItem : sub->getSCItemsOfNode(scProject->id()))
        underProject.append(scItem->asInteger(QStringLiteral("BillItemID"), true));
    // Bill order is the order of the bill item rows, where the structure rows come first.
    EXPECT_EQ(underProject, (QList<int>{billRow->id(), sectionRow->id(), pageRow->id(), page2Row->id(), heading->id(),
                                         first->id(), onPage2->id()}));
    EXPECT_TRUE(sub->getSCItemsOfNode(99999).isEmpty());

    QList<int> pageNodes;
    for (const IVYNRecordPtr &node : sub->getSCNodesOfStructureItems({pageRow, first, sectionRow}))
        pageNodes.append(node->asInteger(QStringLiteral("BillElementID"), true));
    EXPECT_EQ(pageNodes, (QList<int>{page->id(), page->id(), section->id(), section->id()}));
}

TEST_F(SubContractTree, WalksOverDamagedTreesEnd)
{
    // Two elements that name each other as parent.
    const IVYNRecordPtr left = element("Left", 2, section->id());
    const IVYNRecordPtr right = element("Right", 2, left->id());
    left->setAsInteger(QStringLiteral("ItemPID"), right->id());
    const IVYNRecordPtr node = sub->addBillElementToSCProject(left, scProject);
    ASSERT_TRUE(node);
    // Without a parent chain the element lies directly under the project; its child is mirrored once.
    EXPECT_EQ(node->asInteger(QStringLiteral("ItemPID"), true), scProject->id());
    const IVYNRecordPtr below = nodeOf(right, node);
    ASSERT_TRUE(below);
    EXPECT_TRUE(sub->getSCNodesUnder(below->id()).isEmpty());

    // A heading and its bill item that name each other as parent.
    heading->setAsInteger(QStringLiteral("ItemPID"), first->id());
    const IVYNRecordList related = sub->getRelatedBillItems(first, true);
    EXPECT_TRUE(ids(related).contains(heading->id()));
    EXPECT_LE(related.size(), 4);
}
