#include "VYNCWProjectList.h"
#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>

namespace {

// A project list held in memory, with one group per kind as a back end keeps them.
class MemoryProjectList : public VYNCWProjectList
{
public:
    using VYNCWProjectList::onlineEditors;

    ~MemoryProjectList() override { qDeleteAll(groups); }

    VYNProjectInfo *add(const QString &kind, const QString &guid, const QString &name = QString())
    {
        auto *info = new VYNProjectInfo(name.isEmpty() ? guid : name, kind, VYNProjectInfo::Closed, QDateTime());
        info->setGuid(guid);
        QWriteLocker locker(&m_lock);
        m_projects[kind].append(info);
        return info;
    }

    QReadWriteLock &tableLock() { return m_lock; }

    ItemMap getGroupItemInfos() override
    {
        ItemMap map;
        for (VYNProjectGroupInfo *group : qAsConst(groups))
            map[QStringLiteral("Project")].append(group);
        return map;
    }

    QList<VYNProjectGroupInfo *> groups;

    QString genProjectName() override { return QString(); }
    int newProject(int, const QString &, const QString &, int, QJsonObject &, double *, const QString &) override
    {
        return 0;
    }
    int addendumProject(const int &, VYNProjectInfo *, const int &, double *, const QString &) override { return 0; }
    int newVersionProject(const int &, VYNProjectInfo *, const int &, double *) override { return 0; }
    int newTypedProject(const int &, VYNProjectInfo *, const int &, double *, int) override { return 0; }
    int modifyPassword(const QString &) override { return 0; }
    bool updateProject(VYNProjectInfo *) override { return false; }
    bool renameProjectOnServer(const QString &, const QString &, const QString &, double *) override { return false; }
    int openProject(const QString &, const QString &) override { return 0; }
    int closeProject(const QString &) override { return 0; }
    int lockProject(const QString &, int) override { return 0; }
    QList<QString> onlineEditors(const QString &guid) override { return {guid}; }
    int updateProjectAdditionalInfo(const QString &, const QJsonObject &) override { return 0; }
    int updateProjectInfo(const QString &, const QJsonObject &) override { return 0; }
    int syncProjectGroups() override { return 0; }
    bool allProjects(ProjectMap &) override { return false; }
    QJsonObject getProjectJson(const QString &) override { return {}; }
};

QStringList guids(const QList<VYNProjectInfo *> &projects)
{
    QStringList result;
    for (const VYNProjectInfo *info : projects)
        result << info->guid();
    return result;
}

VYNProjectGroupInfo *newGroup(int id)
{
    return new VYNProjectGroupInfo(id, QStringLiteral("group %1").arg(id), VYNProjectGroupInfo::Expanded,
                                   QDateTime(), VYNProjectItemInfo::GroupItemType);
}

} // namespace

TEST(VYNCWProjectList, KindKeys)
{
    const QStringList keys = {"Project", "Stdlib", "RateLibrary", "BQLibrary", "ResourceLibrary", ""};
    for (int kind = 0; kind < keys.size(); ++kind)
        EXPECT_EQ(VYNCWProjectList::getProjectType(VYNCWProjectList::TProjectsType(kind)), keys.at(kind));
}

TEST(VYNCWProjectList, ProjectGroupsOfProjectsAddLibrariesAndHideInternalVersions)
{
    MemoryProjectList list;
    list.add("Project", "p1");
    list.add("Project", "v1")->setProjectVersionType(VYNProjectInfo::InternalVersion);
    list.add("Project", "p2");
    list.add("RateLibrary", "r1");
    list.add("Stdlib", "s1");
    list.add("BQLibrary", "b1");

    const struct {
        bool withRates, allVersions;
        QStringList expected;
    } cases[] = {
        {false, false, {"p1", "p2", "s1"}},
        {true, false, {"p1", "p2", "r1", "s1"}},
        {false, true, {"p1", "v1", "p2", "s1"}},
    };
    for (const auto &c : cases) {
        const auto map = list.projectGroups(VYNCWProjectList::ptProject, c.withRates, c.allVersions);
        ASSERT_EQ(map.keys(), QStringList{"Project"});
        EXPECT_EQ(guids(map.value("Project")), c.expected) << c.withRates << c.allVersions;
    }
    EXPECT_EQ(guids(list.projectGroups(VYNCWProjectList::ptBQLibrary, true, true).value("BQLibrary")),
              QStringList{"b1"});
    EXPECT_TRUE(list.projectGroups(VYNCWProjectList::TProjectsType(7), true, true).isEmpty());

    list.beginUpdate();
    EXPECT_TRUE(list.isUpdating());
    EXPECT_TRUE(list.projectGroups(VYNCWProjectList::ptProject, true, true).isEmpty());
    EXPECT_TRUE(list.projectGroups(VYNCWProjectList::ptStdlib, true, true).isEmpty());
    list.endUpdate();
    EXPECT_FALSE(list.isUpdating());
}

TEST(VYNCWProjectList, GetProjectInfoLooksInTheListOfTheKind)
{
    MemoryProjectList list;
    VYNProjectInfo *library = list.add("BQLibrary", "same");
    VYNProjectInfo *project = list.add("Project", "same");
    VYNProjectInfo *only = list.add("Project", "only-project");

    EXPECT_EQ(list.getProjectInfo("same", VYNCWProjectList::ptProject), project);
    EXPECT_EQ(list.getProjectInfo("same", VYNCWProjectList::ptBQLibrary), library);
    EXPECT_EQ(list.getProjectInfo("only-project", VYNCWProjectList::ptStdlib), only)
        << "a kind without the project still finds it in the other lists";
    EXPECT_EQ(list.getProjectInfo("none", VYNCWProjectList::ptProject), nullptr);
    EXPECT_EQ(list.getProjectInfoByGUID("same"), library) << "key order: BQLibrary before Project";
    EXPECT_EQ(list.getProjectInfoByGUID("SAME"), nullptr);
    EXPECT_EQ(MemoryProjectList().getProjectInfo("x", VYNCWProjectList::ptProject), nullptr);
}

TEST(VYNCWProjectList, AddendumSourceIsAnOrdinaryProject)
{
    MemoryProjectList list;
    list.add("Project", "source");
    list.add("Project", "addendum")->setAddendumGuid("source");
    list.add("Project", "orphan")->setAddendumGuid("gone");
    list.add("Project", "plain");
    EXPECT_EQ(list.getAddendumSrcProjectByGuid("addendum")->guid(), "source");
    EXPECT_EQ(list.getAddendumSrcProjectByGuid("orphan"), nullptr);
    EXPECT_EQ(list.getAddendumSrcProjectByGuid("plain"), nullptr);
    EXPECT_EQ(list.getAddendumSrcProjectByGuid("unknown"), nullptr);
}

TEST(VYNCWProjectList, RenameAndExistsCompareNamesExactly)
{
    MemoryProjectList list;
    list.add("Project", "g1", "Tower");
    double status = -1.0;
    EXPECT_FALSE(list.renameProject("tower", "Bridge", QString(), &status));
    EXPECT_EQ(status, 0.0);
    EXPECT_TRUE(list.renameProject("Tower", "Bridge", QString(), &status));
    EXPECT_EQ(status, 1.0);
    EXPECT_TRUE(list.existsProject("Bridge"));
    EXPECT_FALSE(list.existsProject("Tower"));
    EXPECT_FALSE(list.existsProject("bridge"));

    EXPECT_EQ(list.onlineEditors(QStringLiteral("g1"), true), QList<QString>{"g1"});
    QString third, fourth;
    EXPECT_EQ(list.existsTenderProject({}, {}, third, fourth), -1);
}

TEST(VYNCWProjectList, RemovedDescriptionLeavesNoGroupPointingAtIt)
{
    MemoryProjectList list;
    VYNProjectInfo *tower = list.add("Project", "tower");
    VYNProjectInfo *bridge = list.add("Project", "bridge");
    VYNProjectGroupInfo *outer = newGroup(0);
    VYNProjectGroupInfo *inner = newGroup(1);
    list.groups << outer << inner;
    outer->addProjectInfoToGroup(tower);
    outer->addProjectInfoToGroup(bridge);
    outer->addProjectInfoToGroup(tower);
    outer->addProjectInfoToGroup(inner);
    inner->addProjectInfoToGroup(tower);
    inner->addProjectInfoToGroup(outer); // a cycle must not hang the walk

    EXPECT_FALSE(list.removeProject("TOWER"));
    EXPECT_TRUE(list.removeProject("tower"));
    EXPECT_EQ(list.getProjectInfoByGUID("tower"), nullptr);
    EXPECT_EQ(outer->getProjectInfoList(), (QList<VYNProjectItemInfo *>{bridge, inner}));
    EXPECT_EQ(outer->getVisibleCount(), 2);
    EXPECT_EQ(inner->getProjectInfoList(), QList<VYNProjectItemInfo *>{outer});
    EXPECT_FALSE(list.removeProject("tower"));
}

TEST(VYNCWProjectList, RemoveRenameAndExistsWaitForTheTableLock)
{
    const std::function<void(MemoryProjectList &)> operations[] = {
        [](MemoryProjectList &l) { l.removeProject("g1"); },
        [](MemoryProjectList &l) { l.renameProject("Tower", "Bridge", QString(), nullptr); },
        [](MemoryProjectList &l) { l.existsProject("Tower"); },
    };
    for (const auto &operation : operations) {
        MemoryProjectList list;
        list.add("Project", "g1", "Tower");
        list.tableLock().lockForWrite();
        auto done = std::async(std::launch::async, [&] { operation(list); });
        EXPECT_EQ(done.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
            << "the operation ran while the back end held the table";
        list.tableLock().unlock();
        done.wait();
    }
}
