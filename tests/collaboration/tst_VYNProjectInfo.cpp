#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

QJsonObject parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    return object;
}

std::unique_ptr<VYNProjectInfo> read(const QByteArray &json)
{
    return std::unique_ptr<VYNProjectInfo>(VYNProjectInfo::fromJson(parse(json)));
}

const QDateTime s_created(QDate(2023, 4, 5), QTime(9, 7, 42));
const VYNUser s_ann("Ann", "ann@firm.com");

} // namespace

TEST(VYNProjectInfo, NewDescriptionStartsWithTheDocumentedDefaults)
{
    const VYNProjectInfo info("Tower", "Project", VYNProjectInfo::Opened, s_created);
    EXPECT_EQ(info.getProjectItemInfoType(), VYNProjectItemInfo::ProjectItemType);
    EXPECT_EQ(info.logVersion(), -1);
    EXPECT_EQ(info.id(), -1);
    EXPECT_EQ(info.projectType(), 1);
    EXPECT_EQ(info.projectState(), 0);
    EXPECT_EQ(info.recId(), 0);
    EXPECT_EQ(info.internalVersionNo(), 0);
    EXPECT_EQ(info.projectVersionType(), VYNProjectInfo::NormalVersion);
    EXPECT_EQ(info.bidStatus(), VYNProjectInfo::InProgress);
    EXPECT_FALSE(info.modifiedTime().isValid());
    EXPECT_EQ(info.getProjItemInfoGFA().toDouble(), 0.0);
    EXPECT_EQ(info.status(), VYNProjectInfo::Opened);
    EXPECT_EQ(info.createdTime(), s_created);
}

TEST(VYNProjectInfo, MembersAreFoundByExactEmail)
{
    VYNProjectInfo info("Tower", "Project", VYNProjectInfo::Closed, s_created);
    EXPECT_EQ(info.permission(s_ann, VYNProjectInfo::ProjectRW), -1);
    info.setPermission(s_ann, VYNProjectInfo::Money, 3);
    EXPECT_TRUE(info.userPermissions().isEmpty()) << "levels of a non-member are dropped";

    info.addCollaborator(s_ann);
    info.addCollaborator(VYNUser("Ann again", "ann@firm.com"));
    info.addCollaborator(VYNUser("Ann", "ANN@firm.com"));
    EXPECT_EQ(info.collaborators().size(), 2);

    EXPECT_EQ(info.permission(s_ann, VYNProjectInfo::Report), 0);
    EXPECT_TRUE(info.userPermissions().first().second.isEmpty()) << "asking stores nothing";

    info.setPermission(VYNUser("Ann Renamed", "ann@firm.com"), VYNProjectInfo::Money, 3);
    EXPECT_EQ(info.permission(s_ann, VYNProjectInfo::Money), 3);
    EXPECT_EQ(info.collaborators().first().name(), "Ann Renamed");

    info.addOrUpdateUserGrade(s_ann, VYNProjectInfo::LeadGrade);
    info.addOrUpdateUserGrade(VYNUser("Other name", "ann@firm.com"), VYNProjectInfo::UserInProjectGradeType(2));
    ASSERT_EQ(info.usersGrade().size(), 1);
    EXPECT_EQ(info.usersGrade().first().first.name(), "Ann") << "a grade update keeps the stored user";
    EXPECT_EQ(info.usersGrade().first().second, 2);

    info.removeCollaborator(s_ann);
    EXPECT_EQ(info.permission(s_ann, VYNProjectInfo::Money), -1);
    EXPECT_EQ(info.usersGrade().size(), 1) << "removing a member leaves his grade";
}

TEST(VYNProjectInfo, BidStatusLivesInTheAdditionalInformation)
{
    VYNProjectInfo info("Tower", "Project", VYNProjectInfo::Closed, s_created);
    info.setAddtionalInfo(parse(R"({"Client": "City", "BidStatus": 2.9})"));
    EXPECT_EQ(info.bidStatus(), VYNProjectInfo::NotWon);
    info.setBidStatus(VYNProjectInfo::NoResponse);
    EXPECT_EQ(info.addtionalInfo().value("BidStatus").toInt(), 4);
    EXPECT_EQ(info.addtionalInfo().value("Client").toString(), "City");
    info.setAddtionalInfo(parse(R"({"BidStatus": "3"})"));
    EXPECT_EQ(info.bidStatus(), VYNProjectInfo::InProgress);
}

TEST(VYNProjectInfo, CopyHasItsOwnMembersAndLock)
{
    VYNProjectInfo info("Tower", "Project", VYNProjectInfo::Closed, s_created);
    info.setGuid("G");
    info.setParentProjectGuid("P");
    info.setBidStatus(1);
    info.addCollaborator(s_ann);
    info.setPermission(s_ann, VYNProjectInfo::ProjectRW, 0);
    info.setCode("C-1");

    VYNProjectInfo copy(info);
    EXPECT_EQ(copy.guid(), "G");
    EXPECT_EQ(copy.parentProjectGuid(), "P");
    EXPECT_EQ(copy.bidStatus(), VYNProjectInfo::Won);
    EXPECT_EQ(copy.getProjInfo().code, "C-1");
    EXPECT_EQ(copy.permission(s_ann, VYNProjectInfo::ProjectRW), 0);

    copy.removeCollaborator(s_ann);
    copy.addCollaborator(VYNUser("Bob", "bob@firm.com"));
    EXPECT_EQ(info.collaborators().size(), 1);
    EXPECT_EQ(info.collaborators().first().email(), "ann@firm.com");
}

TEST(VYNProjectInfoJson, ReaderTakesCodesAsTextsOrNumbers)
{
    const struct {
        const char *members;
        int projectType;
        int projectState;
    } cases[] = {
        {"", 1, 0},
        {R"("ProjectType": "5", "ProjectState": "3",)", 5, 3},
        {R"("ProjectType": 5, "ProjectState": 3.7,)", 5, 3},
        {R"("ProjectType": "", "ProjectState": "",)", 1, 0},
        {R"("ProjectType": "five", "ProjectState": "x",)", 0, 0},
        {R"("ProjectType": true,)", 1, 0},
    };
    for (const auto &c : cases) {
        const auto info = read(QByteArray("{") + c.members + R"("Description": "P"})");
        EXPECT_EQ(info->projectType(), c.projectType) << c.members;
        EXPECT_EQ(info->projectState(), c.projectState) << c.members;
    }
}

TEST(VYNProjectInfoJson, ReaderFallsBackForMissingAndMistypedValues)
{
    const auto info = read(R"({
        "Description": "Tower", "CreateDate": "2023-04-05 09:07", "LastModifyDate": "05/04/2023",
        "LogVersion": 7.9, "AdditionalInfo": "{\"BidStatus\": 1, \"Client\": \"City\"}",
        "Amount": 125000, "Type": "Project", "ProjectInfo": {"ProjectCode": "X"}})");
    EXPECT_EQ(info->name(), "Tower");
    EXPECT_EQ(info->createdTime(), QDateTime(QDate(2023, 4, 5), QTime(9, 7)));
    EXPECT_FALSE(info->modifiedTime().isValid());
    EXPECT_EQ(info->logVersion(), 7);
    EXPECT_EQ(info->bidStatus(), VYNProjectInfo::Won);
    EXPECT_EQ(info->amount(), "") << "a number where a text is read counts as empty";
    EXPECT_EQ(info->status(), VYNProjectInfo::Closed);
    EXPECT_EQ(info->getProjInfo().code, "") << "the reader leaves the project information empty";

    EXPECT_EQ(read(R"({})")->logVersion(), 0);
    for (const char *additional : {R"("")", R"("{not json")", R"("[1, 2]")"})
        EXPECT_TRUE(read(QByteArray(R"({"AdditionalInfo": )") + additional + "}")->addtionalInfo().isEmpty())
            << additional;
}

TEST(VYNProjectInfoJson, ReaderAppliesThePermissionObjectsOfEachUser)
{
    const auto info = read(R"({"users": [
        {"Name": "Ann", "Email": "ann@firm.com",
         "Permission": [{"ProjectRW": 0}, {"Money": 3, "Report": 0}, {"Addendum": 1.8}, {"Other": 5}]},
        {"Name": "Ann Again", "Email": "ann@firm.com", "Permission": [{"Report": 2}]},
        {"Name": "Bob", "Email": "bob@firm.com"},
        "not an object"]})");
    const QList<VYNUser> members = info->collaborators();
    ASSERT_EQ(members.size(), 3);
    EXPECT_EQ(members.at(0).name(), "Ann Again") << "a later object with levels renames the member";
    EXPECT_EQ(info->permission(s_ann, VYNProjectInfo::ProjectRW), 0);
    EXPECT_EQ(info->permission(s_ann, VYNProjectInfo::Money), 3);
    EXPECT_EQ(info->permission(s_ann, VYNProjectInfo::Addendum), 1);
    EXPECT_EQ(info->permission(s_ann, VYNProjectInfo::Report), 2);
    EXPECT_EQ(info->userPermissions().at(0).second.size(), 4);
    EXPECT_EQ(members.at(2).email(), "") << "a non-object element gives an empty user";
}

TEST(VYNProjectInfoJson, RoundTripKeepsWhatTheWriterWrites)
{
    VYNProjectInfo info("Tower", "RateLibrary", VYNProjectInfo::Opened, s_created);
    info.setGuid("{G-1}");
    info.setAddendumGuid("{A}");
    info.setOriginalProjectGuid("{O}");
    info.setTenderProjectGuid("{T}");
    info.setCreateUser("Ann", "ann@firm.com");
    info.setLastEditor("Bob", "bob@firm.com");
    info.setModifiedTime(QDateTime(QDate(2024, 1, 2), QTime(23, 59, 59)));
    info.setLogVersion(12);
    info.setAmount("1234.50");
    info.setProjectState(4);
    info.setProjectType(5);
    info.addCollaborator(s_ann);
    info.setCode("C-1");

    const QJsonObject json = info.toJson();
    EXPECT_TRUE(json.value("users").isNull());
    EXPECT_TRUE(json.value("ProjectType").isDouble());
    EXPECT_TRUE(json.value("ProjectState").isDouble());
    EXPECT_TRUE(json.value("LogVersion").isDouble());
    EXPECT_EQ(json.value("ProjectInfo").toObject().value("ProjectCode").toString(), "C-1");

    const auto back = read(QJsonDocument(json).toJson());
    EXPECT_EQ(back->name(), "Tower");
    EXPECT_EQ(back->type(), "RateLibrary");
    EXPECT_EQ(back->guid(), "{G-1}");
    EXPECT_EQ(back->addendumGuid(), "{A}");
    EXPECT_EQ(back->originalProjectGuid(), "{O}");
    EXPECT_EQ(back->tenderProjectGuid(), "{T}");
    EXPECT_EQ(back->createUser().email(), "ann@firm.com");
    EXPECT_EQ(back->lastEditor().name(), "Bob");
    EXPECT_EQ(back->createdTime(), QDateTime(QDate(2023, 4, 5), QTime(9, 7)));
    EXPECT_EQ(back->modifiedTime(), QDateTime(QDate(2024, 1, 2), QTime(23, 59)));
    EXPECT_EQ(back->logVersion(), 12);
    EXPECT_EQ(back->amount(), "1234.50");
    EXPECT_EQ(back->projectType(), 5) << "a contract project stays a contract project";
    EXPECT_EQ(back->projectState(), 4);
    EXPECT_TRUE(back->collaborators().isEmpty());
    EXPECT_EQ(back->getProjInfo().code, "");
    EXPECT_EQ(back->status(), VYNProjectInfo::Closed);

    VYNProjectInfo undated("U", "Project", VYNProjectInfo::Closed, QDateTime());
    EXPECT_EQ(undated.toJson().value("CreateDate").toString(), "");
}

TEST(VYNProjectInfoJson, ProjectInformationCopiesThroughItsObject)
{
    VYNProjectInfo source("S", "Project", VYNProjectInfo::Closed, s_created);
    source.setCode("C-9");
    source.setTypeDec("Office");
    source.setGFA(12345.678);
    source.setCFA(0.1);
    source.setSupervisor("Sam");
    source.setOwner("City");
    source.setSector("Public");
    source.setRevDate(QDateTime(QDate(2022, 12, 31), QTime(8, 30, 15)));
    source.setTenderDate(QDateTime(QDate(2023, 1, 15), QTime(17, 0)));
    source.setLocation("North");

    VYNProjectInfo target("T", "Project", VYNProjectInfo::Closed, s_created);
    target.setProjInfo(source.projInfoToJson());
    const auto info = target.getProjInfo();
    EXPECT_EQ(info.code, "C-9");
    EXPECT_EQ(info.typeDec, "Office");
    EXPECT_EQ(info.GFA, 12345.678);
    EXPECT_EQ(info.CFA, 0.1);
    EXPECT_EQ(info.supervisor, "Sam");
    EXPECT_EQ(info.owner, "City");
    EXPECT_EQ(info.sector, "Public");
    EXPECT_EQ(info.revDate, QDateTime(QDate(2022, 12, 31), QTime(8, 30)));
    EXPECT_EQ(info.tenderDate, target.tenderDate());
    EXPECT_EQ(info.location, "North");
    EXPECT_EQ(target.name(), "T");

    const QMap<QString, QString> display = target.getProjInfoElement();
    EXPECT_EQ(display.size(), 15);
    EXPECT_EQ(display.value("revTime"), "2022-12-31 08:30");
    EXPECT_EQ(display.value("superivior"), "Sam");
    EXPECT_EQ(display.value("GFA").toDouble(), 12345.678);
    EXPECT_EQ(display.value("DateModified"), "");

    target.setProjInfo(QJsonObject());
    EXPECT_EQ(target.getProjInfo().GFA, 0.0);
    EXPECT_EQ(target.getProjInfo().code, "");
    EXPECT_FALSE(target.getProjInfo().tenderDate.isValid());
}

TEST(VYNProjectGroupInfo, MembersComeAndGoWithoutBeingDestroyed)
{
    VYNProjectInfo tower("Tower", "Project", VYNProjectInfo::Closed, s_created);
    tower.setGuid("g1");
    VYNProjectInfo bridge("Bridge", "Project", VYNProjectInfo::Closed, s_created);
    bridge.setGuid("g2");
    VYNProjectItemInfo spacer(QString(), s_created, VYNProjectItemInfo::SpacerItemType);

    auto group = std::make_unique<VYNProjectGroupInfo>(0, "default", VYNProjectGroupInfo::Expanded, s_created,
                                                       VYNProjectItemInfo::GroupItemType);
    group->addProjectInfoToGroup(nullptr);
    EXPECT_EQ(group->getVisibleCount(), 0);
    group->addProjectInfoToGroup(&spacer);
    group->addProjectInfoToGroup(&tower);
    group->addProjectInfoToGroup(&tower);
    EXPECT_EQ(group->getVisibleCount(), 3);

    group->setTotalCount(9);
    group->addProjectInfoListToGroup({&bridge, nullptr, &spacer});
    EXPECT_EQ(group->getProjectInfoList().size(), 6);
    EXPECT_EQ(group->getVisibleCount(), 3);
    EXPECT_EQ(group->getTotalCount(), 9);

    EXPECT_EQ(group->getProjectListInGroup(),
              (QList<VYNProjectInfo *>{nullptr, &tower, &tower, &bridge, nullptr, nullptr}));
    EXPECT_EQ(group->getProjectInfo("g2"), &bridge);
    EXPECT_EQ(group->getProjectInfo("G2"), nullptr);

    EXPECT_FALSE(group->deleteProjectInfoFromGroup("G1"));
    EXPECT_TRUE(group->deleteProjectInfoFromGroup("g1"));
    EXPECT_EQ(group->getVisibleCount(), 5);
    EXPECT_EQ(group->getProjectInfo("g1"), &tower) << "only the first entry goes";

    VYNProjectGroupInfo copy(*group);
    group->clearProjectInfos();
    EXPECT_EQ(copy.getProjectInfoList().size(), 5);
    EXPECT_EQ(group->getVisibleCount(), 5);
    EXPECT_EQ(group->getTotalCount(), 9);

    group.reset();
    EXPECT_EQ(tower.name(), "Tower") << "destroying a group leaves its descriptions";
}
