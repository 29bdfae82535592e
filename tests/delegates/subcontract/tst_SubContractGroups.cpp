#include "subcontractfixture.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNFieldSchema.h"
#include "IVYNTableSchema.h"
#include "VYNBusinessDelegates.h"
#include "VYNSCBillItemFieldCalCulator.h"
#include "vyndelegateid.h"

using subcontracttest::SubContractFixture;
using subcontracttest::ids;

namespace {

QString defaultName(int number)
{
    return QStringLiteral("分包工程%1").arg(number);
}

} // namespace

using SubContractGroups = SubContractFixture;

TEST_F(SubContractGroups, RegistryMakesTheDelegateOnceWithItsAmountCalculator)
{
    auto *registry = dynamic_cast<VYNBusinessDelegates *>(m_delegates.get());
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(dynamic_cast<IVYNSubConDelegate *>(registry->delegate(vyndelegateid::SubCon)), sub);
    EXPECT_EQ(m_delegates->subConDelegate(), sub);
    IVYNFieldSchema *amount = table("SCItem")->getTableSchema()->findFieldSchema(QStringLiteral("Amount"));
    ASSERT_NE(amount, nullptr);
    auto *calculator = dynamic_cast<VYNSCBillItemFieldCalCulator *>(amount->getCalculator());
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->subConDelegate(), sub);
    EXPECT_EQ(amount->getFieldType(), ftNullCalc);

    // The field schema outlives the registry; it must not keep a calculator that points at a deleted delegate.
    m_delegates.reset();
    EXPECT_EQ(amount->getCalculator(), nullptr);
}

TEST_F(SubContractGroups, GroupNamesAreUniqueButMayBeEmpty)
{
    const IVYNRecordPtr first = group(QStringLiteral("Main"));
    EXPECT_EQ(sub->getSCItemType(first), 0);
    EXPECT_TRUE(first->isNull(QStringLiteral("ItemPID")));
    EXPECT_FALSE(sub->newSCGroup(QStringLiteral("Main")));
    // Exact comparison: another case is another name.
    EXPECT_TRUE(sub->newSCGroup(QStringLiteral("main")));
    const IVYNRecordPtr unnamed = sub->newSCGroup(QString());
    ASSERT_TRUE(unnamed);
    EXPECT_TRUE(unnamed->isNull(QStringLiteral("Description")));
    EXPECT_EQ(sub->getSCGroups().size(), 3);
    EXPECT_TRUE(sub->isSCGroupNameExist(QStringLiteral("Main")));
    EXPECT_FALSE(sub->isSCProjectNameExist(QStringLiteral("Main")));
}

TEST_F(SubContractGroups, NewProjectsGoIntoTheGivenOrActiveGroupWithAFreeDefaultName)
{
    EXPECT_FALSE(sub->newSCProject(IVYNRecordPtr()));
    EXPECT_EQ(sub->genSCProjectName(), defaultName(1));

    const IVYNRecordPtr a = group(QStringLiteral("A"));
    const IVYNRecordPtr b = group(QStringLiteral("B"));
    const IVYNRecordPtr first = project(a);
    EXPECT_EQ(first->asString(QStringLiteral("Description")), defaultName(1));
    EXPECT_EQ(first->asInteger(QStringLiteral("ItemPID"), true), a->id());
    // Names of every group count, and the first gap is taken.
    const IVYNRecordPtr other = project(b);
    EXPECT_EQ(sub->setSCProjectName(other, defaultName(3)), 3);
    EXPECT_EQ(sub->genSCProjectName(), defaultName(2));

    ASSERT_TRUE(sub->setActiveSCGroup(b));
    const IVYNRecordPtr inActive = project(IVYNRecordPtr());
    EXPECT_EQ(inActive->asInteger(QStringLiteral("ItemPID"), true), b->id());
    EXPECT_EQ(inActive->asString(QStringLiteral("Description")), defaultName(2));
    EXPECT_EQ(ids(sub->getSCProjects(true)), (QList<int>{other->id(), inActive->id()}));
    EXPECT_EQ(ids(sub->getSCProjects(false)), (QList<int>{first->id(), other->id(), inActive->id()}));

    // A project under anything but a group would break the tree.
    const int rows = count("SCProject");
    EXPECT_FALSE(sub->newSCProject(first));
    EXPECT_EQ(count("SCProject"), rows);
}

TEST_F(SubContractGroups, RenamingAnswersWithACode)
{
    const IVYNRecordPtr owner = group(QStringLiteral("G"));
    const IVYNRecordPtr scProject = project(owner);
    const IVYNRecordPtr other = project(owner);
    ASSERT_TRUE(sub->addBillElementToSCProject(page, scProject));
    const IVYNRecordPtr node = nodeOf(page, nodeOf(section, nodeOf(bill, scProject)));
    ASSERT_TRUE(node);

    struct Case {
        IVYNRecordPtr row;
        QString name;
        int code;
    };
    const Case cases[] = {
        {IVYNRecordPtr(), QStringLiteral("x"), -1},
        {owner, QString(), 1},
        {owner, QStringLiteral("Renamed group"), 3},
        {scProject, QString(), 4},
        {scProject, scProject->asString(QStringLiteral("Description")), 2},
        {scProject, other->asString(QStringLiteral("Description")), 2},
        {scProject, QStringLiteral("Steelwork"), 3},
        {node, QStringLiteral("Page renamed"), 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sub->setSCProjectName(c.row, c.name), c.code) << c.name.toStdString();
    EXPECT_EQ(owner->asString(QStringLiteral("Description")), QStringLiteral("Renamed group"));
    EXPECT_EQ(scProject->asString(QStringLiteral("Description")), QStringLiteral("Steelwork"));
    // A mirror node has no name of its own: the bill element is renamed, also to an empty name.
    EXPECT_EQ(page->asString(QStringLiteral("Description")), QStringLiteral("Page renamed"));
    EXPECT_EQ(sub->setSCProjectName(node, QString()), 3);
    EXPECT_EQ(page->asString(QStringLiteral("Description")), QString());
}

TEST_F(SubContractGroups, GroupAndProjectOfARowAndTheActiveGroup)
{
    const IVYNRecordPtr a = group(QStringLiteral("A"));
    const IVYNRecordPtr b = group(QStringLiteral("B"));
    const IVYNRecordPtr scProject = project(b);
    ASSERT_TRUE(sub->addBillElementToSCProject(page, scProject));
    const IVYNRecordPtr node = nodeOf(page, nodeOf(section, nodeOf(bill, scProject)));

    EXPECT_EQ(sub->getSCGroup(scProject), b);
    EXPECT_EQ(sub->getSCGroup(node), b);
    EXPECT_EQ(sub->getSCGroup(b), b);
    EXPECT_EQ(sub->getSCGroupById(node->id()), b);
    EXPECT_FALSE(sub->getSCGroupById(9999));
    EXPECT_EQ(sub->getSCProject(node), scProject);
    EXPECT_EQ(sub->getSCProject(scProject), scProject);
    EXPECT_FALSE(sub->getSCProject(b));

    // No active group: a row outside every group counts as in it.
    EXPECT_FALSE(sub->getActiveSCGroup());
    EXPECT_TRUE(sub->isInActiveSCGroup(IVYNRecordPtr()));
    EXPECT_FALSE(sub->isInActiveSCGroup(node));
    EXPECT_FALSE(sub->setActiveSCGroup(IVYNRecordPtr()));

    ASSERT_TRUE(sub->setActiveSCGroup(node));
    EXPECT_EQ(sub->getActiveSCGroup(), b);
    EXPECT_TRUE(sub->isInActiveSCGroup(node));
    EXPECT_FALSE(sub->isInActiveSCGroup(a));
    EXPECT_FALSE(sub->isInActiveSCGroup(IVYNRecordPtr()));

    // Removing the group clears the link instead of leaving it dangling.
    ASSERT_TRUE(table("SCProject")->removeRecord(b));
    EXPECT_FALSE(sub->getActiveSCGroup());
    EXPECT_TRUE(m_delegates->projectInfoRecord()->isNull(QStringLiteral("ActiveSCGroupID")));
}

TEST_F(SubContractGroups, TheActiveGroupIsKeptOnTheProjectsOwnInformationRow)
{
    // Another project held in the same database comes first in the table.
    m_delegates.reset();
    const IVYNRecordPtr first = table("ProjectInfo")->firstRecord();
    const IVYNRecordPtr own = addRow("ProjectInfo", {{"ProjectGuid", "{own}"}});
    m_delegates.reset(CreateProjectDelegates(m_model.get(), QStringLiteral("{own}"), false, true));
    sub = m_delegates->subConDelegate();
    ASSERT_NE(sub, nullptr);

    const IVYNRecordPtr g = group(QStringLiteral("G"));
    ASSERT_TRUE(sub->setActiveSCGroup(g));
    EXPECT_EQ(sub->getActiveSCGroup(), g);
    EXPECT_EQ(own->asInteger(QStringLiteral("ActiveSCGroupID"), true), g->id());
    EXPECT_TRUE(first->isNull(QStringLiteral("ActiveSCGroupID")));
}

TEST_F(SubContractGroups, WalksUpTheTreeEndOnACycle)
{
    const IVYNRecordPtr g = group(QStringLiteral("G"));
    const IVYNRecordPtr scProject = project(g);
    ASSERT_TRUE(sub->addBillElementToSCProject(section, scProject));
    const IVYNRecordPtr billNode = nodeOf(bill, scProject);
    const IVYNRecordPtr sectionNode = nodeOf(section, billNode);
    ASSERT_TRUE(sectionNode);
    // A damaged file: the bill node hangs below its own child.
    billNode->setAsInteger(QStringLiteral("ItemPID"), sectionNode->id());
    EXPECT_FALSE(sub->getSCGroup(sectionNode));
    EXPECT_FALSE(sub->getSCProject(sectionNode));
    EXPECT_FALSE(sub->getTopLevelRecord(sectionNode->masterRecord(QStringLiteral("ItemPID"))));
}

TEST_F(SubContractGroups, TopLevelRecordsGroupBillElementsByTheirBill)
{
    IVYNBillElementDelegate *elements = m_delegates->billElementDelegate();
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(sub->getTopLevelRecord(page), bill);
    EXPECT_EQ(sub->getTopLevelRecord(bill), bill);
    EXPECT_FALSE(sub->getTopLevelRecord(IVYNRecordPtr()));
    EXPECT_EQ(elements->getBillAncestor(page2), bill);
    EXPECT_FALSE(elements->getBillAncestor(IVYNRecordPtr()));
    // The root element lies above every bill.
    EXPECT_FALSE(elements->getBillAncestor(table("BillElement")->findByID(1)));

    const QMap<int, IVYNRecordList> groups =
        elements->groupBySubConTopRecord({page, section2, table("BillElement")->findByID(1), page2, bill});
    EXPECT_EQ(groups.keys(), (QList<int>{bill->id(), bill2->id()}));
    EXPECT_EQ(ids(groups.value(bill->id())), (QList<int>{page->id(), page2->id(), bill->id()}));
    EXPECT_EQ(ids(groups.value(bill2->id())), QList<int>{section2->id()});
}

TEST_F(SubContractGroups, ProjectsTextListsTheAssignedProjectsOfTheActiveGroup)
{
    const IVYNRecordPtr a = group(QStringLiteral("A"));
    const IVYNRecordPtr b = group(QStringLiteral("B"));
    const IVYNRecordPtr first = project(a);
    const IVYNRecordPtr second = project(a);
    const IVYNRecordPtr elsewhere = project(b);
    sub->setSCProjectName(first, QStringLiteral("Steelwork"));
    sub->setSCProjectName(second, QStringLiteral("Glazing"));
    const IVYNRecordPtr billItem = item(1, pageRow, "Beam");
    const IVYNRecordPtr lone = item(1, pageRow, "Column");
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, first));
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, elsewhere));
    ASSERT_TRUE(sub->addBillItemToSCProject(billItem, second));

    // Without an active group there is nothing to list.
    EXPECT_EQ(items->subcontractProjectsText(billItem), QString());
    ASSERT_TRUE(sub->setActiveSCGroup(a));
    EXPECT_EQ(items->subcontractProjectsText(billItem), QStringLiteral("Steelwork\nGlazing"));
    EXPECT_EQ(items->subcontractProjectsText(lone), QString());
    EXPECT_EQ(items->subcontractProjectsText(pageRow), QString());
    EXPECT_EQ(ids(sub->getSCProjectsOfBillItem(billItem)), (QList<int>{first->id(), elsewhere->id(), second->id()}));
    EXPECT_TRUE(sub->isInSCProject(billItem));
    EXPECT_FALSE(sub->isInSCProject(lone));
    EXPECT_FALSE(sub->isInSCProject(IVYNRecordPtr()));
}
