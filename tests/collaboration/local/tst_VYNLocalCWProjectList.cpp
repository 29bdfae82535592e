#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "LocalStoreTest.h"
#include "IVYNSimpleTable.h"
#include "VYNLocalCWCommonImpl.h"
#include "VYNLocalCWProjectListImpl.h"
#include "VYNProjectInfo.h"
#include "vyntestsqlite.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <memory>

namespace {

// Shows the groups as filed.
class ProjectList : public VYNLocalCWProjectListImpl
{
public:
    using VYNLocalCWProjectListImpl::m_projects;
};

class LocalProjectList : public LocalStoreTest
{
protected:
    bool add(ProjectList &list, int type, const QString &name, const QString &guid)
    {
        QJsonObject info;
        return list.newProject(type, name, guid, 0, info, nullptr, QString());
    }

    QStringList names(ProjectList &list, const QString &group)
    {
        QStringList result;
        for (VYNProjectInfo *info : list.m_projects.value(group))
            result << info->name();
        return result;
    }

    // The stored row of the project with the GUID.
    std::shared_ptr<IVYNRecord> row(const QString &guid)
    {
        IVYNTable *table = VYNLocalStore::serverDatabase()->findTable(QStringLiteral("Project"));
        return VYNLocalStore::findRow(table, QStringLiteral("ProjectGUID"), guid);
    }

    int projectCount(ProjectList &list)
    {
        int count = 0;
        for (const QList<VYNProjectInfo *> &group : list.m_projects)
            count += group.size();
        return count;
    }
};

} // namespace

TEST_F(LocalProjectList, FirstUseMakesThePrivateFolderTheDatabaseAndItsTable)
{
    ProjectList list;
    const QFileInfo folderInfo(folder());
    ASSERT_TRUE(folderInfo.isDir());
    EXPECT_EQ(folderInfo.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                                          | QFileDevice::ExeOther | QFileDevice::ExeGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo::exists(databasePath()));
    EXPECT_TRUE(VYNLocalStore::serverDatabase()->hasTable(QStringLiteral("Project")));

    // An empty table lists only the two built-in rate libraries.
    EXPECT_EQ(names(list, QStringLiteral("RateLibrary")),
              QStringList({QStringLiteral("RateLibraryProject"), QStringLiteral("VYNInnerRateLibrary")}));
    EXPECT_EQ(projectCount(list), 2);
    EXPECT_EQ(list.genProjectName(), QStringLiteral("Project-0"));
}

TEST_F(LocalProjectList, ProposesTheFirstFreeNameFromTheRowCount)
{
    const struct {
        QStringList taken;
        QString proposal;
    } cases[] = {
        {{"Project-0", "Project-1", "Project-7"}, "Project-3"},
        {{"Project-3", "Project-4", "Project-5"}, "Project-6"},
    };
    for (const auto &c : cases) {
        SetUp();
        ProjectList list;
        int n = 0;
        for (const QString &name : c.taken)
            ASSERT_TRUE(add(list, 0, name, QStringLiteral("{g%1}").arg(n++)));
        EXPECT_EQ(list.genProjectName(), c.proposal) << c.taken.join(',').toStdString();
    }
}

TEST_F(LocalProjectList, NewProjectsAreStoredAndFiledByTheirTypeText)
{
    ProjectList list;
    QSignalSpy changed(&list, &VYNCWProjectList::changed);
    ASSERT_TRUE(add(list, 0, QStringLiteral("Tower"), QStringLiteral("{a}")));
    ASSERT_TRUE(add(list, 1, QStringLiteral("Standard"), QStringLiteral("{b}")));
    ASSERT_TRUE(add(list, 2, QStringLiteral("Rates"), QStringLiteral("{c}")));
    EXPECT_EQ(changed.count(), 3);

    EXPECT_EQ(names(list, QStringLiteral("Project")), QStringList{QStringLiteral("Tower")});
    EXPECT_EQ(names(list, QStringLiteral("Stdlib")), QStringList{QStringLiteral("Standard")});
    EXPECT_EQ(names(list, QString()), QStringList{QStringLiteral("Rates")});

    auto tower = row(QStringLiteral("{a}"));
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->asString(QStringLiteral("Type")), QStringLiteral("Project"));
    EXPECT_EQ(tower->asString(QStringLiteral("Amount")), QStringLiteral("0.00"));
    EXPECT_EQ(tower->asInteger(QStringLiteral("LogVersion"), false), -1);
    EXPECT_TRUE(QDateTime::fromString(tower->asString(QStringLiteral("CreateDate")),
                                      QStringLiteral("yyyy-MM-dd hh:mm")).isValid());
    EXPECT_TRUE(row(QStringLiteral("{c}"))->isNull(QStringLiteral("Type")));

    // The creator may read, write and see the money.
    VYNProjectInfo *info = list.getProjectInfoByGUID(QStringLiteral("{a}"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->permission(info->createUser(), VYNProjectInfo::Money), 3);
}

TEST_F(LocalProjectList, RenameRefusesATakenNameWithStatus301)
{
    ProjectList list;
    ASSERT_TRUE(add(list, 0, QStringLiteral("Tower"), QStringLiteral("{a}")));
    ASSERT_TRUE(add(list, 0, QStringLiteral("Bridge"), QStringLiteral("{b}")));
    QSignalSpy renamed(&list, &VYNCWProjectList::nameChanged);

    for (const QString &taken : {QStringLiteral("Bridge"), QStringLiteral("Tower")}) {
        double status = 0;
        EXPECT_FALSE(list.renameProject(QString(), taken, QStringLiteral("{a}"), &status));
        EXPECT_EQ(status, 301);
    }
    EXPECT_EQ(row(QStringLiteral("{a}"))->asString(QStringLiteral("Description")), QStringLiteral("Tower"));

    EXPECT_TRUE(list.renameProject(QString(), QStringLiteral("Tunnel"), QStringLiteral("{a}"), nullptr));
    EXPECT_EQ(row(QStringLiteral("{a}"))->asString(QStringLiteral("Description")), QStringLiteral("Tunnel"));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{a}"))->name(), QStringLiteral("Tunnel"));
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_TRUE(list.existsProject(QStringLiteral("Tunnel")));
    EXPECT_FALSE(list.existsProject(QStringLiteral("Tower")));
}

TEST_F(LocalProjectList, RemovalKeepsAnOpenedProjectListedUntilTheNextRefresh)
{
    ProjectList list;
    ASSERT_TRUE(add(list, 0, QStringLiteral("Tower"), QStringLiteral("{a}")));
    ASSERT_TRUE(add(list, 0, QStringLiteral("Bridge"), QStringLiteral("{b}")));
    ASSERT_TRUE(list.openProject(QStringLiteral("{a}"), QString()));

    EXPECT_TRUE(list.removeProject(QStringLiteral("{a}")));
    EXPECT_TRUE(list.removeProject(QStringLiteral("{b}")));
    EXPECT_FALSE(row(QStringLiteral("{a}")));
    EXPECT_FALSE(row(QStringLiteral("{b}")));
    EXPECT_NE(list.getProjectInfoByGUID(QStringLiteral("{a}")), nullptr);
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{b}")), nullptr);

    EXPECT_TRUE(list.syncProjectGroups());
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{a}")), nullptr);
}

TEST_F(LocalProjectList, RowsOutliveTheProcess)
{
    {
        ProjectList list;
        ASSERT_TRUE(add(list, 0, QStringLiteral("Tower"), QStringLiteral("{a}")));
        VYNProjectInfo *info = list.getProjectInfoByGUID(QStringLiteral("{a}"));
        info->setAmount(QStringLiteral("12.50"));
        ASSERT_TRUE(list.updateProject(info));
    }
    detachDatabase();

    ProjectList list;
    VYNProjectInfo *info = list.getProjectInfoByGUID(QStringLiteral("{a}"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name(), QStringLiteral("Tower"));
    EXPECT_EQ(info->amount(), QStringLiteral("12.50"));
    EXPECT_TRUE(list.existsProject(QStringLiteral("Tower")));
    EXPECT_EQ(list.genProjectName(), QStringLiteral("Project-1"));
}

// A database that refuses every change: each write answers false and the list stays.
TEST_F(LocalProjectList, AFailedWriteChangesNeitherTheRowsNorTheList)
{
    {
        ProjectList list;
        ASSERT_TRUE(add(list, 0, QStringLiteral("Tower"), QStringLiteral("{a}")));
    }
    detachDatabase();
    ASSERT_TRUE(vyntest::runScript(databasePath(),
                                   "CREATE TRIGGER no_insert BEFORE INSERT ON Project BEGIN SELECT RAISE(ABORT, 'no'); END;"
                                   "CREATE TRIGGER no_update BEFORE UPDATE ON Project BEGIN SELECT RAISE(ABORT, 'no'); END;"
                                   "CREATE TRIGGER no_delete BEFORE DELETE ON Project BEGIN SELECT RAISE(ABORT, 'no'); END;"));

    ProjectList list;
    QSignalSpy changed(&list, &VYNCWProjectList::changed);
    EXPECT_FALSE(add(list, 0, QStringLiteral("Bridge"), QStringLiteral("{b}")));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{b}")), nullptr);

    EXPECT_FALSE(list.renameProject(QString(), QStringLiteral("Tunnel"), QStringLiteral("{a}"), nullptr));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{a}"))->name(), QStringLiteral("Tower"));

    EXPECT_FALSE(list.removeProject(QStringLiteral("{a}")));
    EXPECT_NE(list.getProjectInfoByGUID(QStringLiteral("{a}")), nullptr);
    EXPECT_EQ(changed.count(), 0);

    detachDatabase();
    ProjectList reopened;
    EXPECT_EQ(reopened.getProjectInfoByGUID(QStringLiteral("{a}"))->name(), QStringLiteral("Tower"));
    EXPECT_EQ(reopened.getProjectInfoByGUID(QStringLiteral("{b}")), nullptr);
}

// A database that cannot be opened: the services fail instead of working on nothing.
TEST_F(LocalProjectList, ADatabaseThatCannotOpenFailsEveryOperation)
{
    ASSERT_TRUE(QDir().mkpath(databasePath()));
    ProjectList list;
    EXPECT_EQ(VYNLocalStore::serverDatabase(), nullptr);
    EXPECT_FALSE(list.syncProjectGroups());
    EXPECT_TRUE(list.genProjectName().isEmpty());
    EXPECT_FALSE(add(list, 0, QStringLiteral("Tower"), QStringLiteral("{a}")));
    EXPECT_FALSE(list.removeProject(QStringLiteral("{a}")));
    EXPECT_FALSE(list.renameProject(QString(), QStringLiteral("Tunnel"), QStringLiteral("{a}"), nullptr));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{a}")), nullptr);

    VYNLocalCWCommonImpl common;
    EXPECT_EQ(common.getTable(QStringLiteral("Project")), nullptr);
    std::unique_ptr<IVYNSimpleTable> table(IVYNSimpleTable::create(QStringLiteral("Project")));
    EXPECT_FALSE(common.updateTable(table.get(), 0));
    EXPECT_EQ(common.cachedTable(QStringLiteral("Project")), nullptr);
}
