#include "VYNCWUser.h"
#include "VYNUser.h"

#include <gtest/gtest.h>

namespace {

// A user service whose reload reads a fixed role list, as a server back end
// fills the two lists under the lock.
class FixedUserService : public VYNCWUser
{
public:
    int reloads = 0;

    bool updateRoles() override { return true; }
    bool syncToLocal() override
    {
        ++reloads;
        QMutexLocker locker(&m_lock);
        qDeleteAll(m_roles);
        m_roles.clear();
        m_users.clear();
        auto *role = new VYNRole("Team");
        for (const char *email : {"ann@firm.com", "bob@firm.com"}) {
            auto *user = new VYNUser(QString(), email);
            role->add(user);
            m_users.append(user);
        }
        m_roles.append(role);
        return true;
    }
    QString reservedText() override { return QString(); }
    int keepActive() override { return 1; }
    bool reservedRequest(QString &, int) override { return false; }
};

} // namespace

TEST(VYNCWUser, UpdateBracketReloadsOnlyWhenTheOutermostLevelClosesWithReload)
{
    FixedUserService service;
    service.endUpdate(true);
    EXPECT_EQ(service.reloads, 0) << "no bracket is open";
    EXPECT_FALSE(service.isUpdating());

    service.beginUpdate();
    service.beginUpdate();
    service.endUpdate(true);
    EXPECT_EQ(service.reloads, 0);
    EXPECT_TRUE(service.isUpdating());
    service.endUpdate(true);
    EXPECT_EQ(service.reloads, 1);
    EXPECT_FALSE(service.isUpdating());

    service.beginUpdate();
    service.endUpdate(false);
    EXPECT_EQ(service.reloads, 1);
    EXPECT_FALSE(service.isUpdating());
}

TEST(VYNCWUser, AddRoleFindsRolesByExactName)
{
    FixedUserService service;
    VYNRole *qs = service.addRole("QS");
    EXPECT_EQ(service.addRole("QS"), qs);
    EXPECT_NE(service.addRole("qs"), qs);
    EXPECT_EQ(service.roles().size(), 2);
    EXPECT_EQ(qs->roleType(), VYNRole::UnsetRoleType);

    QList<VYNRole *> copy = service.roles();
    copy.append(nullptr);
    EXPECT_EQ(service.roles().size(), 2) << "roles() hands out a copy";
}

TEST(VYNCWUser, DeletingARoleTakesItsMembersOutOfTheUserList)
{
    FixedUserService service;
    service.syncToLocal();
    ASSERT_EQ(service.users().size(), 2);

    VYNRole unknown("Nobody");
    service.deleteRole(&unknown);
    EXPECT_EQ(service.roles().size(), 1);

    VYNRole sameName("Team");
    service.deleteRole(&sameName);
    EXPECT_TRUE(service.roles().isEmpty());
    EXPECT_TRUE(service.users().isEmpty()) << "users() must never hand out a destroyed user";
}
