#include "VYNInnerRLProjectConsts.h"
#include "VYNInnerRLProjectMgr.h"
#include "VYNProject.h"
#include "VYNTestProject.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace {

const QString InnerGuid = QStringLiteral("{ca29577c-c28a-49c7-a42e-1b57df2a5abf}");

} // namespace

TEST(VYNInnerRLProjectConsts, KnowsTheShippedLibraryExactly)
{
    EXPECT_TRUE(VYNInnerRLProjectConsts::isInnerRLProject(InnerGuid));
    for (const QString &guid : {InnerGuid.toUpper(), QString(), QStringLiteral("ca29577c-c28a-49c7-a42e-1b57df2a5abf"),
                                QStringLiteral("{00000000-0000-0000-0000-000000000000}")})
        EXPECT_FALSE(VYNInnerRLProjectConsts::isInnerRLProject(guid)) << guid.toStdString();
}

TEST(VYNInnerRLProjectMgr, KeepsOneProjectPerGuidUntilAllAreClosed)
{
    vyntest::VYNTestProject first;
    vyntest::VYNTestProject second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const int connectionsBefore = QSqlDatabase::connectionNames().size();

    VYNInnerRLProjectMgr mgr;
    EXPECT_EQ(mgr.getInnerRLProject(InnerGuid), nullptr);
    auto *firstProject = new VYNProject(first.path(), false);
    auto *secondProject = new VYNProject(second.path(), false);
    mgr.appendInnerRLProject(InnerGuid, firstProject);
    EXPECT_EQ(mgr.getInnerRLProject(InnerGuid), firstProject);

    // A replaced project is not closed by the manager: its owner deletes it.
    mgr.appendInnerRLProject(InnerGuid, secondProject);
    EXPECT_EQ(mgr.getInnerRLProject(InnerGuid), secondProject);
    delete firstProject;

    mgr.appendInnerRLProject(QStringLiteral("{empty}"), nullptr);
    mgr.closeAllInnerRLProject();
    EXPECT_EQ(mgr.getInnerRLProject(InnerGuid), nullptr);
    EXPECT_EQ(mgr.getInnerRLProject(QStringLiteral("{empty}")), nullptr);
    // Closing released the second project's database.
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connectionsBefore);
}
