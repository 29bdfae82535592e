#include "VYNCWLogin.h"
#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNPermissionControl.h"
#include "VYNProjectInfo.h"
#include "VYNRole.h"
#include "VYNUser.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString s_email = QStringLiteral("qs@firm.com");

struct Levels
{
    int projectRW, money, addendum, report;
};

// Answers come from the logged-in user of the test back end and the project
// list that the back end holds.
class PermissionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNTestCollaboration.so"));
        m_collaborator = VYNCollaborator::getInstance();
        m_control = VYNPermissionControl::getInstance();
    }

    void TearDown() override
    {
        if (m_user)
            m_user->setRole(nullptr); // the role must not destroy the login service's user
        m_role.reset();
        VYNCollaborator::delInstance();
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNNetCollaboration.so");
    }

    void logIn()
    {
        m_collaborator->initLoginManager();
        VYNCWLogin *login = m_collaborator->loginManager();
        ASSERT_NE(login, nullptr);
        ASSERT_EQ(login->login(s_email, "secret", "VYN", "3.0", "1"), 1);
        m_user = login->currentUser();
    }

    // Gives the logged-in user a role with the given permissions.
    VYNRole *giveRole(const QMap<VYNRole::RolePermissionType, int> &permissions,
                      VYNRole::VYNRoleType type = VYNRole::UnsetRoleType, const QString &name = "Role")
    {
        if (m_user)
            m_user->setRole(nullptr);
        m_role = std::make_unique<VYNRole>(name);
        m_role->setRoleType(type);
        for (auto it = permissions.cbegin(); it != permissions.cend(); ++it)
            m_role->setPermission(it.key(), it.value());
        m_user->setRole(m_role.get());
        return m_role.get();
    }

    // Adds a project through the back end's project list; null levels leave the user out.
    VYNProjectInfo *addProject(const QString &guid, const Levels *levels, const QString &kind = "Project")
    {
        QJsonArray users;
        if (levels) {
            users.append(QJsonObject{{"Name", "QS"},
                                     {"Email", s_email},
                                     {"Permission", QJsonArray{QJsonObject{{"ProjectRW", levels->projectRW}},
                                                               QJsonObject{{"Money", levels->money}},
                                                               QJsonObject{{"Addendum", levels->addendum}},
                                                               QJsonObject{{"Report", levels->report}}}}});
        }
        QJsonObject json{{"users", users}};
        const int type = kind == "BQLibrary" || kind == "bqlibrary" ? VYNCWProjectList::ptBQLibrary
                         : kind == "ResourceLibrary"                ? VYNCWProjectList::ptResourceLibrary
                                                                    : VYNCWProjectList::ptProject;
        VYNCWProjectList *list = m_collaborator->projectListManager();
        double status = 0;
        list->newProject(type, guid, guid, 0, json, &status, QString());
        VYNProjectInfo *info = list->getProjectInfoByGUID(guid);
        info->setType(kind);
        return info;
    }

    VYNCollaborator *m_collaborator = nullptr;
    VYNPermissionControl *m_control = nullptr;
    VYNUser *m_user = nullptr;
    std::unique_ptr<VYNRole> m_role;
};

} // namespace

TEST_F(PermissionTest, NoLoggedInUserIsRefusedEverything)
{
    const Levels all{0, 3, 0, 0};
    addProject("p", &all);
    EXPECT_FALSE(m_control->isAdministrator());
    EXPECT_FALSE(m_control->curUserIsQSRole());
    EXPECT_FALSE(m_control->canExportProject("p"));
    EXPECT_FALSE(m_control->canEditProject("p"));
    EXPECT_FALSE(m_control->canEditAmount("p"));
    EXPECT_FALSE(m_control->canViewAmount("p"));
    EXPECT_FALSE(m_control->canEditReport("p"));
    EXPECT_FALSE(m_control->canAddendumProject("p"));
    EXPECT_FALSE(m_control->isNormalQS("p"));
    EXPECT_FALSE(m_control->canNewAndDelProject());
}

TEST_F(PermissionTest, RoleQuestionsNeedTheExactValue)
{
    logIn();
    const struct {
        VYNRole::RolePermissionType type;
        int value;
        bool exportUnitRate, upload, readRate, readWriteRate, readBQ, readWriteBQ, newAndDel;
    } cases[] = {
        {VYNRole::ReadWriteRateLibrary, 2, false, false, false, true, false, false, false},
        {VYNRole::ReadWriteRateLibrary, 1, false, false, true, false, false, false, false},
        {VYNRole::ReadWriteBQLibrary, 2, false, false, false, false, false, true, false},
        {VYNRole::ReadWriteBQLibrary, 1, false, false, false, false, true, false, false},
        {VYNRole::ExportUnitRate, 1, true, false, false, false, false, false, false},
        {VYNRole::UploadReportSetting, 1, false, true, false, false, false, false, false},
        {VYNRole::AddandDelProjects, 2, false, false, false, false, false, false, true},
        {VYNRole::AddandDelProjects, 1, false, false, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        giveRole({{c.type, c.value}});
        EXPECT_EQ(m_control->canExportUnitRate(), c.exportUnitRate) << c.type << '=' << c.value;
        EXPECT_EQ(m_control->canUploadReportSetting(), c.upload) << c.type << '=' << c.value;
        EXPECT_EQ(m_control->canReadRateLibrary(), c.readRate) << c.type << '=' << c.value;
        EXPECT_EQ(m_control->canReadWriteRateLibrary(), c.readWriteRate) << c.type << '=' << c.value;
        EXPECT_EQ(m_control->canReadBQLibrary(), c.readBQ) << c.type << '=' << c.value;
        EXPECT_EQ(m_control->canReadWriteBQLibrary(), c.readWriteBQ) << c.type << '=' << c.value;
        EXPECT_EQ(m_control->canNewAndDelProject(), c.newAndDel) << c.type << '=' << c.value;
    }

    giveRole({}, VYNRole::UnsetRoleType, "administrator");
    EXPECT_FALSE(m_control->isAdministrator());
    giveRole({}, VYNRole::QSRole, "Administrator");
    EXPECT_TRUE(m_control->isAdministrator());
    EXPECT_TRUE(m_control->curUserIsQSRole());
}

TEST_F(PermissionTest, ProjectQuestionsCombineRoleAndProjectLevels)
{
    logIn();
    const Levels granted{0, 3, 0, 0};
    const Levels withheld{1, 1, 1, 1};
    const Levels readOnlyAmounts{0, 2, 0, 0};

    struct Case
    {
        const char *what;
        QMap<VYNRole::RolePermissionType, int> role;
        const char *kind;
        const Levels *levels;
        bool edit, editAmount, viewAmount, editReport, addendum;
    };
    const Case cases[] = {
        {"member granted everything", {}, "Project", &granted, true, true, true, true, true},
        {"member with read-only amounts", {}, "Project", &readOnlyAmounts, true, false, true, true, true},
        {"member refused everything", {}, "Project", &withheld, false, false, false, false, false},
        {"not a member", {}, "Project", nullptr, false, false, true, false, false},
        {"not a member, all projects", {{VYNRole::AllProjectReadWrite, 2}}, "Project", nullptr,
         true, true, true, true, true},
        {"all projects read only", {{VYNRole::AllProjectReadWrite, 1}}, "Project", nullptr,
         false, false, true, false, false},
        {"BQ library in lower case, read only", {{VYNRole::ReadWriteBQLibrary, 1}}, "bqlibrary", &granted,
         false, true, true, true, true},
        {"BQ library, read-write role", {{VYNRole::ReadWriteBQLibrary, 2}}, "BQLibrary", &withheld,
         true, false, false, false, false},
        {"rate library, read only", {{VYNRole::ReadWriteRateLibrary, 1}}, "ResourceLibrary", &granted,
         false, true, true, true, true},
        {"rate library, read-write role", {{VYNRole::ReadWriteRateLibrary, 2}}, "ResourceLibrary", &granted,
         true, true, true, true, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        giveRole(c.role);
        const QString guid = QStringLiteral("project-%1").arg(++n);
        addProject(guid, c.levels, c.kind);
        EXPECT_EQ(m_control->canEditProject(guid), c.edit) << c.what;
        EXPECT_EQ(m_control->canEditAmount(guid), c.editAmount) << c.what;
        EXPECT_EQ(m_control->canViewAmount(guid), c.viewAmount) << c.what;
        EXPECT_EQ(m_control->canEditReport(guid), c.editReport) << c.what;
        EXPECT_EQ(m_control->canAddendumProject(guid), c.addendum) << c.what;
    }

    giveRole({{VYNRole::AllProjectReadWrite, 2}});
    EXPECT_FALSE(m_control->canEditProject("unknown"));
    EXPECT_FALSE(m_control->canAddendumProject("unknown"));
    EXPECT_TRUE(m_control->canEditAmount("unknown"));
    EXPECT_TRUE(m_control->canViewAmount("unknown"));
    EXPECT_TRUE(m_control->canEditReport("unknown"));
}

TEST_F(PermissionTest, ProjectLevelsCountForAUserWithoutARole)
{
    logIn();
    const Levels granted{0, 3, 0, 0};
    addProject("p", &granted);
    EXPECT_TRUE(m_control->canEditProject("p"));
    EXPECT_TRUE(m_control->canEditAmount("p"));
    EXPECT_FALSE(m_control->canNewAndDelProject());
    EXPECT_FALSE(m_control->isAdministrator());
}

TEST_F(PermissionTest, InternalVersionsAreReadOnlyAndShowAmountsAsTheirParent)
{
    logIn();
    giveRole({{VYNRole::AllProjectReadWrite, 2}});
    const Levels hidden{0, 1, 0, 0};
    const Levels granted{0, 3, 0, 0};
    addProject("parent", &hidden);
    VYNProjectInfo *version = addProject("version", &granted);
    version->setProjectVersionType(VYNProjectInfo::InternalVersion);
    version->setParentProjectGuid("parent");
    VYNProjectInfo *orphan = addProject("orphan", &granted);
    orphan->setProjectVersionType(VYNProjectInfo::InternalVersion);

    EXPECT_FALSE(m_control->canEditProject("version"));
    EXPECT_FALSE(m_control->canAddendumProject("version"));
    EXPECT_TRUE(m_control->canEditAmount("version"));
    EXPECT_TRUE(m_control->canEditReport("version"));
    EXPECT_FALSE(m_control->canViewAmount("orphan")) << "no parent: amounts hidden even for an all-projects role";

    giveRole({});
    EXPECT_FALSE(m_control->canViewAmount("version")) << "the parent hides amounts from this user";
    EXPECT_TRUE(m_control->canEditAmount("version")) << "editing amounts is judged on the version itself";
}

TEST_F(PermissionTest, LeadGradeDecidesExportForQuantitySurveyors)
{
    logIn();
    const struct {
        const char *what;
        QList<QPair<QString, int>> grades;
        bool exportProject, normalQS;
    } cases[] = {
        {"lead", {{"qs@firm.com", 1}}, true, false},
        {"lead, e-mail in other case", {{"QS@Firm.com", 1}}, true, true},
        {"ordinary grade", {{"qs@firm.com", 2}}, false, true},
        {"not graded", {{"other@firm.com", 1}}, false, true},
        {"listed twice, first decides", {{"qs@firm.com", 2}, {"qs@firm.com", 1}}, false, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        giveRole({}, VYNRole::QSRole);
        const QString guid = QStringLiteral("graded-%1").arg(++n);
        VYNProjectInfo *info = addProject(guid, nullptr);
        VYNProjectInfo::UserGradeList grades;
        for (const auto &grade : c.grades)
            grades.append({VYNUser("x", grade.first), VYNProjectInfo::UserInProjectGradeType(grade.second)});
        info->setUsersGrade(grades);
        EXPECT_EQ(m_control->canExportProject(guid), c.exportProject) << c.what;
        EXPECT_EQ(m_control->isNormalQS(guid), c.normalQS) << c.what;

        giveRole({}, VYNRole::LeaderRole);
        EXPECT_FALSE(m_control->canExportProject(guid)) << c.what;
        EXPECT_FALSE(m_control->isNormalQS(guid)) << c.what;
        giveRole({{VYNRole::ExportProject, 1}}, VYNRole::LeaderRole);
        EXPECT_TRUE(m_control->canExportProject(guid)) << c.what;
    }
    giveRole({}, VYNRole::QSRole);
    EXPECT_FALSE(m_control->canExportProject("unknown"));
    EXPECT_FALSE(m_control->isNormalQS("unknown"));
}
