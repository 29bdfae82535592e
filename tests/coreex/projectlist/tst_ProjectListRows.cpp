#include "projectlistfixture.h"

#include "VYNProjListModelNormalData.h"
#include "VYNProjListModelSimpleData.h"

namespace {

QStringList rowNames(const VYNProjListModelNormalData &store)
{
    QStringList names;
    for (int row = 0; row < store.rowCount(); ++row) {
        VYNProjectItemInfo *item = store.itemAt(row);
        names << (item->getProjectItemInfoType() == VYNProjectItemInfo::SpacerItemType ? QStringLiteral("-")
                                                                                        : item->name());
    }
    return names;
}

QStringList simpleNames(const VYNProjListModelSimpleData &store)
{
    QStringList names;
    for (int row = 0; row < store.rowCount(); ++row)
        names << store.projectAt(row)->name();
    return names;
}

class ProjectListRows : public ProjectListFixture
{
protected:
    void loadNormal(int key = 0, int order = 1)
    {
        m_normal.setProjectList(m_list->getGroupItemInfos().value("Project"), key, order);
    }
    void loadSimple(int key = 0, int order = 1)
    {
        m_simple.setProjectList(m_list->projectGroups(VYNCWProjectList::ptProject, false, true).value("Project"),
                                key, order);
    }

    VYNProjListModelNormalData m_normal;
    VYNProjListModelSimpleData m_simple;
};

} // namespace

TEST_F(ProjectListRows, GroupsAndUngroupedProjectsAreSeparatedAndClosedGroupsHidden)
{
    addProject("g1a", 1);
    addProject("g2a", 2);
    addProject("g2b", 3);
    addProject("x", 5);
    addProject("y", 6);
    addProject("internal", 7)->setProjectVersionType(VYNProjectInfo::InternalVersion);
    addGroup(1, "G1", {"g1a"});
    addGroup(2, "G2", {"g2a", "g2b"});
    group(1)->setCreateTime(day(9));
    group(2)->setCreateTime(day(4));
    group(2)->setGroupStatus(VYNProjectGroupInfo::Collapsed);

    loadNormal();
    EXPECT_EQ(rowNames(m_normal), QStringList({"G1", "g1a", "-", "y", "x", "-", "G2", "g2b", "g2a"}));
    EXPECT_EQ(m_normal.hiddenRows(), QList<int>({7, 8})) << "the closed group's projects, not its row";
    EXPECT_EQ(m_normal.projectByGuid("internal"), nullptr);
    EXPECT_EQ(m_normal.rowOfProject("internal"), -1);
    EXPECT_EQ(m_normal.projectAt(0), nullptr) << "a group row holds no project";
    EXPECT_EQ(m_normal.projectAt(1)->guid(), "g1a");
    EXPECT_EQ(m_normal.itemAt(99), nullptr);
    EXPECT_EQ(m_normal.groupOfProject(m_normal.projectByGuid("g2a")), group(2));
    EXPECT_TRUE(m_normal.existsGroupName("G2"));
    EXPECT_TRUE(m_normal.existsGroupName("")) << "the default group is a group of the list";
    EXPECT_FALSE(m_normal.existsGroupName("g2"));
    EXPECT_EQ(m_normal.versionCount(m_normal.projectByGuid("x")), 0);
}

TEST_F(ProjectListRows, ContractProjectsAndAddendaFoldUnderTheirFirstRow)
{
    addProject("T", 1);
    addProject("A", 2, "T");
    addProject("C", 3, QString(), "T", 5);
    addProject("other", 4);
    addGroup(1, "G", {"T", "A", "C"});
    group(1)->setCreateTime(day(1));
    loadNormal();
    ASSERT_EQ(rowNames(m_normal), QStringList({"other", "-", "G", "C", "A", "T"}));

    VYNProjectInfo *c = m_normal.projectByGuid("C");
    VYNProjectInfo *a = m_normal.projectByGuid("A");
    VYNProjectInfo *t = m_normal.projectByGuid("T");
    EXPECT_TRUE(m_normal.isRowChainHead(c));
    EXPECT_FALSE(m_normal.isRowChainHead(a));
    EXPECT_TRUE(m_normal.isRowChainHead(t)) << "a project with no links heads nothing but counts as head";
    EXPECT_TRUE(m_normal.isAddendumFamilyHead(a));
    EXPECT_FALSE(m_normal.isAddendumFamilyHead(t));
    EXPECT_TRUE(m_normal.hasAddenda(t));
    EXPECT_TRUE(m_normal.hasChildProjects(t));
    EXPECT_EQ(m_normal.relatedRowChain(a), m_normal.rowChain(t));

    // The folded flag is kept by item and survives a rebuild from the back end.
    m_normal.setFolded(c, true);
    loadNormal();
    EXPECT_EQ(m_normal.hiddenRows(), QList<int>({4, 5}));
    m_normal.setRows({t, c});
    EXPECT_TRUE(m_normal.hiddenRows().isEmpty());
    EXPECT_EQ(m_normal.rowCount(), 2);
    EXPECT_EQ(m_normal.rowOfProject("C"), 1);
}

TEST_F(ProjectListRows, AddendaLineUpNewestFirstInBothStores)
{
    addProject("P", 1);
    addProject("A1", 2, "P");
    addProject("A2", 3, "A1");
    addProject("Q", 4);
    loadNormal();
    loadSimple();
    EXPECT_EQ(rowNames(m_normal), QStringList({"Q", "A2", "A1", "P"}));
    EXPECT_EQ(simpleNames(m_simple), QStringList({"Q", "A2", "A1", "P"}));
    EXPECT_TRUE(m_normal.isRowChainHead(m_normal.projectByGuid("A2")));
    EXPECT_FALSE(m_normal.isRowChainHead(m_normal.projectByGuid("A1")));
    EXPECT_EQ(m_simple.versionCount(m_simple.projectByGuid("A1")), 3);
    EXPECT_EQ(m_simple.versionCount(m_simple.projectByGuid("Q")), 1);
}

TEST_F(ProjectListRows, RivalAddendaAndUnlistedLinks)
{
    addProject("P", 1);
    addProject("first", 2, "P");
    addProject("second", 3, "P");
    addProject("orphan", 4, "gone");
    loadNormal();
    loadSimple();
    EXPECT_EQ(simpleNames(m_simple), QStringList({"second", "P"})) << "the later rival wins, an orphan addendum goes";
    EXPECT_EQ(rowNames(m_normal), QStringList({"first", "P"})) << "the earlier rival wins, an orphan has no row";
}

TEST_F(ProjectListRows, ContractProjectWhoseParentIsInALaterGroupHeadsItsOwnChain)
{
    addProject("T", 1);
    addProject("C", 2, QString(), "T", 5);
    addGroup(1, "G", {"T"});
    group(1)->setCreateTime(day(1));
    loadNormal();
    EXPECT_EQ(rowNames(m_normal), QStringList({"C", "-", "G", "T"}));
    EXPECT_TRUE(m_normal.isRowChainHead(m_normal.projectByGuid("C")));
}

TEST_F(ProjectListRows, ProjectMadeFromAnotherThatIsNoContractIsShownTwice)
{
    addProject("T", 1);
    addProject("copy", 2, QString(), "T", 1);
    loadNormal();
    EXPECT_EQ(rowNames(m_normal), QStringList({"copy", "copy", "T"}));
}

TEST_F(ProjectListRows, SimpleStoreSkipsProjectsWhoseAmountsTheUserMayNotView)
{
    addProject("seen", 1);
    VYNProjectInfo *hidden = addProject("hidden", 2);
    m_role->setPermission(VYNRole::AllProjectReadWrite, 0);
    hidden->addCollaborator(*m_user);
    hidden->setPermission(*m_user, VYNProjectInfo::Money, 1);
    m_list->getProjectInfoByGUID("seen")->setPermission(*m_user, VYNProjectInfo::Money, 2);
    loadSimple();
    EXPECT_EQ(simpleNames(m_simple), QStringList({"seen"}));
    EXPECT_EQ(m_simple.rowOfProject("hidden"), -1);
    EXPECT_EQ(m_simple.projectByGuid("hidden"), hidden) << "indexed all the same";
}

TEST_F(ProjectListRows, NeighbourIsTheNextChainOrThePreviousOneAtTheEnd)
{
    addProject("new", 3);
    addProject("mid", 2);
    addProject("old", 1);
    loadSimple();
    m_simple.setCurrentGuid("mid");
    EXPECT_EQ(m_simple.neighbourGuid(), "old");
    m_simple.setCurrentGuid("old");
    EXPECT_EQ(m_simple.neighbourGuid(), "mid");
    EXPECT_EQ(m_simple.currentProjectName(), "old");

    // An unchanged current project keeps the neighbour worked out before.
    m_simple.setProjectList({}, 0, 1);
    m_simple.setCurrentGuid("old");
    EXPECT_EQ(m_simple.neighbourGuid(), "mid");
    m_normal.setCurrentGuid("x");
    EXPECT_TRUE(m_normal.neighbourGuid().isEmpty());
}

TEST_F(ProjectListRows, EmptyListStoresTheSortKeyAndOrder)
{
    m_normal.setProjectList({}, 5, 0);
    EXPECT_EQ(m_normal.rowCount(), 0);
    EXPECT_EQ(m_normal.sortKey(), 5);
    EXPECT_EQ(m_normal.sortOrder(), 0);
    m_simple.setProjectList({}, 1, 0);
    EXPECT_EQ(m_simple.sortKey(), 1);
}

TEST_F(ProjectListRows, AddendumCycleEndsTheRootWalk)
{
    addProject("a", 1, "b");
    addProject("b", 2, "a");
    loadNormal();
    EXPECT_EQ(m_normal.addendumRoot(m_normal.projectByGuid("a")), nullptr);
    EXPECT_EQ(m_normal.rowCount(), 0);
}
