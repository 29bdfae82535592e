#include "VYNRole.h"
#include "VYNUser.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

QImage smallPicture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixel(0, 0, qRgb(255, 0, 0));
    return image;
}

QStringList emails(const VYNRole &role)
{
    QStringList result;
    for (const VYNUser *user : role.users())
        result << user->email();
    return result;
}

} // namespace

TEST(VYNRole, ServerFormStoresAllSevenPermissionsTruncated)
{
    std::unique_ptr<VYNRole> role(VYNRole::fromJson(parse(R"({
        "Description": "Estimators", "RoleType": 31.9,
        "Permission": [{"ExportProject": 1, "ReadWriteRateLibrary": 2.9, "ReadWriteBQLibrary": -0.5,
                        "AddandDelProjects": "2"}, {"ExportUnitRate": 1}]})")));
    EXPECT_EQ(role->name(), "Estimators");
    EXPECT_EQ(role->roleType(), VYNRole::QSRole);
    EXPECT_TRUE(role->isQS());
    const QMap<VYNRole::RolePermissionType, int> permissions = role->permissions();
    EXPECT_EQ(permissions.size(), 7);
    EXPECT_EQ(permissions.value(VYNRole::ExportProject), 1);
    EXPECT_EQ(permissions.value(VYNRole::ExportUnitRate), 0) << "only the first permission object counts";
    EXPECT_EQ(permissions.value(VYNRole::ReadWriteRateLibrary), 2);
    EXPECT_EQ(permissions.value(VYNRole::ReadWriteBQLibrary), 0);
    EXPECT_EQ(permissions.value(VYNRole::AddandDelProjects), 0) << "a text is no number";
    EXPECT_TRUE(role->users().isEmpty());

    std::unique_ptr<VYNRole> bare(VYNRole::fromJson(parse(R"({"Permission": []})")));
    EXPECT_EQ(bare->permissions().size(), 7);
    EXPECT_EQ(bare->roleType(), 0);
    EXPECT_EQ(VYNRole("new").roleType(), VYNRole::UnsetRoleType);
}

TEST(VYNRole, WrittenFormUsesNameAndSixPermissionsAndStoresWhatItRead)
{
    VYNRole role("Users");
    role.setRoleType(VYNRole::LeaderRole);
    role.setPermission(VYNRole::ExportUnitRate, 1);
    role.setPermission(VYNRole::AddandDelProjects, 2);
    auto *member = new VYNUser("Ann", "ann@firm.com");
    member->setPicture(new QImage(smallPicture()));
    role.add(member);
    role.add(new VYNUser("Bob", "bob@firm.com"));

    const QJsonObject json = role.toJson();
    EXPECT_EQ(json.value("Name").toString(), "Users");
    EXPECT_FALSE(json.contains("Description"));
    EXPECT_EQ(json.value("RoleType").toInt(), 30);
    const QJsonObject permissions = json.value("Permission").toArray().at(0).toObject();
    EXPECT_EQ(permissions.size(), 6);
    EXPECT_FALSE(permissions.contains("AddandDelProjects"));
    EXPECT_EQ(permissions.value("ExportUnitRate").toInt(), 1);
    EXPECT_EQ(permissions.value("ReadWriteBQLibrary").toInt(), 0);
    EXPECT_EQ(role.permissions().size(), 7) << "reading absent types stores them with 0";

    const QJsonArray users = json.value("users").toArray();
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users.at(1).toObject().value("Email").toString(), "bob@firm.com");
    EXPECT_FALSE(users.at(1).toObject().contains("Picture"));

    // The picture text goes back through the reader to the same image.
    const QJsonObject memberJson = QJsonDocument::fromJson(QJsonDocument(users.at(0).toObject()).toJson()).object();
    std::unique_ptr<VYNUser> back(VYNUser::fromJson(&role, memberJson));
    ASSERT_NE(back->picture(), nullptr);
    EXPECT_EQ(back->picture()->convertToFormat(QImage::Format_RGB32), smallPicture());
    EXPECT_EQ(back->name(), "Ann");
    EXPECT_EQ(back->role(), &role);
    EXPECT_EQ(role.users().size(), 2) << "the reader does not enter the user in the role";
}

TEST(VYNRole, MembersAreFoundByExactEmail)
{
    VYNRole role("Administrator");
    EXPECT_TRUE(role.isAdministrator());
    EXPECT_FALSE(VYNRole("administrator").isAdministrator());
    EXPECT_TRUE(VYNRole("Users").isUser());

    role.add(new VYNUser("Ann", "ann@firm.com"));
    const VYNUser sameEmail("Someone else", "ann@firm.com");
    const VYNUser otherCase("Ann", "Ann@firm.com");
    EXPECT_TRUE(role.has(&sameEmail));
    EXPECT_FALSE(role.has(&otherCase));

    VYNUser otherCaseCopy(otherCase);
    EXPECT_FALSE(role.remove(&otherCaseCopy));
    VYNUser sameEmailCopy(sameEmail);
    // Taken out, the member is no longer the role's.
    const std::unique_ptr<VYNUser> member(role.users().first());
    EXPECT_TRUE(role.remove(&sameEmailCopy));
    EXPECT_TRUE(role.users().isEmpty());

    EXPECT_TRUE(role.isHighGradeOfUserRole(VYNRole::LeaderRole, VYNRole::QSRole));
    EXPECT_FALSE(role.isHighGradeOfUserRole(VYNRole::QSRole, VYNRole::LeaderRole));
    EXPECT_FALSE(role.isHighGradeOfUserRole(VYNRole::QSRole, VYNRole::QSRole));
}

TEST(VYNRole, CloneKeepsNamePermissionsAndTypeButNoMembers)
{
    VYNRole role("QS");
    role.setRoleType(VYNRole::QSRole);
    role.setPermission(VYNRole::ReadWriteRateLibrary, 2);
    role.add(new VYNUser("Ann", "ann@firm.com"));
    std::unique_ptr<VYNRole> clone(role.clone());
    EXPECT_EQ(clone->name(), "QS");
    EXPECT_EQ(clone->roleType(), VYNRole::QSRole);
    EXPECT_EQ(clone->permissions(), role.permissions());
    EXPECT_TRUE(clone->users().isEmpty());
}

TEST(VYNUser, SetRoleMovesTheUserBetweenMemberLists)
{
    auto first = std::make_unique<VYNRole>("First");
    auto second = std::make_unique<VYNRole>("Second");
    // Bob stays in the first role, which deletes him; Ann leaves every role.
    auto ann = std::make_unique<VYNUser>("Ann", "ann@firm.com");
    auto *bob = new VYNUser("Bob", "bob@firm.com");
    ann->setRole(first.get());
    bob->setRole(first.get());
    EXPECT_EQ(emails(*first), (QStringList{"ann@firm.com", "bob@firm.com"}));

    ann->setRole(first.get());
    EXPECT_EQ(emails(*first), (QStringList{"bob@firm.com", "ann@firm.com"})) << "the same role moves the user to the end";

    ann->setRole(second.get());
    EXPECT_EQ(emails(*first), QStringList{"bob@firm.com"});
    EXPECT_EQ(emails(*second), QStringList{"ann@firm.com"});
    EXPECT_EQ(ann->role(), second.get());

    ann->setRole(nullptr);
    EXPECT_TRUE(second->users().isEmpty());
    EXPECT_EQ(ann->role(), nullptr);
}

TEST(VYNUser, SetRoleNeverListsAUserTwice)
{
    // A role lists each member once, or destroying it destroys a user twice.
    // Two members with one e-mail, entered as the server back end enters them:
    // moving the later one must not take out the earlier one instead.
    VYNRole role("Team");
    VYNUser *earlier = VYNUser::fromJson(&role, QJsonObject{{"Name", "Ann (old entry)"}, {"Email", "ann@firm.com"}});
    VYNUser *later = VYNUser::fromJson(&role, QJsonObject{{"Name", "Ann"}, {"Email", "ann@firm.com"}});
    role.add(earlier);
    role.add(later);
    later->setRole(&role);
    EXPECT_EQ(role.users(), (QList<VYNUser *>{earlier, later}));

    // A user entered with add alone has no role pointer yet.
    auto *added = new VYNUser("Bob", "bob@firm.com");
    role.add(added);
    added->setRole(&role);
    EXPECT_EQ(role.users(), (QList<VYNUser *>{earlier, later, added}));
}

TEST(VYNUser, CopiesOwnTheirPicturesAndJoinNoMemberList)
{
    VYNRole role("Team");
    auto *source = new VYNUser("Ann", "ann@firm.com");
    source->setPassword("secret");
    source->setVersion(VYNUser::ConsultantVersion);
    source->setPicture(new QImage(smallPicture()));
    source->setRole(&role);
    {
        VYNUser copy(*source);
        EXPECT_NE(copy.picture(), source->picture());
        EXPECT_EQ(*copy.picture(), *source->picture());
        EXPECT_EQ(copy.password(), "secret");
        EXPECT_EQ(copy.role(), &role);
        EXPECT_TRUE(copy.useConsultantVersion());

        VYNUser assigned("Bob", "bob@firm.com");
        assigned.setPicture(new QImage(1, 1, QImage::Format_RGB32));
        assigned = *source;
        EXPECT_EQ(*assigned.picture(), *source->picture());
        assigned = VYNUser();
        EXPECT_EQ(assigned.picture(), nullptr);
    }
    EXPECT_EQ(role.users().size(), 1);
    EXPECT_EQ(source->picture()->size(), QSize(3, 2)) << "destroying copies leaves the source's picture";

    VYNUser general;
    EXPECT_FALSE(general.useConstructorVersion());
    EXPECT_FALSE(general.useConsultantVersion());
    EXPECT_EQ(general.role(), nullptr);
}

TEST(VYNUser, ReaderSetsTheRoleAndAPictureOnlyWhenOneIsGiven)
{
    VYNRole role("Team");
    const char *objects[] = {
        R"({"Name": "Ann", "Email": "ann@firm.com"})",
        R"({"Name": "Ann", "Email": "ann@firm.com", "Picture": ""})",
    };
    for (const char *object : objects) {
        std::unique_ptr<VYNUser> user(VYNUser::fromJson(&role, parse(object)));
        EXPECT_EQ(user->email(), "ann@firm.com");
        EXPECT_EQ(user->picture(), nullptr) << object;
        EXPECT_EQ(user->role(), &role);
        EXPECT_EQ(user->version(), VYNUser::GeneralVersion);
    }
    std::unique_ptr<VYNUser> broken(VYNUser::fromJson(nullptr, parse(R"({"Picture": "not an image"})")));
    ASSERT_NE(broken->picture(), nullptr);
    EXPECT_TRUE(broken->picture()->isNull());
}
