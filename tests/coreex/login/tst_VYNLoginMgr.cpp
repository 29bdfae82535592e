#include "VYNAes.h"
#include "VYNErrorCode.h"
#include "VYNIniFile.h"
#include "VYNLoginMgr.h"
#include "VYNUser.h"
#include "cloudsettings.h"
#include "loginbackend.h"
#include "loopbackaccountserver.h"

#include <QApplication>
#include <QTest>
#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString loginKey(const QString &key)
{
    return VYNIniFile(LoginConfigScope::path()).value(QStringLiteral("Login"), key);
}

void setLoginKey(const QString &key, const QString &value)
{
    ASSERT_TRUE(VYNIniFile(LoginConfigScope::path()).setValue(QStringLiteral("Login"), key, value));
}

QString storedFor(const QString &password, const QString &computer)
{
    return QString::fromLatin1(VYNAes().encryptString(password + computer).toBase64());
}

TEST(VYNLoginMgrConfigTest, RememberedPasswordIsEncryptedBoundToThisComputerAndPrivate)
{
    LoginConfigScope scope;
    VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    const QString password = QStringLiteral("s3cret&pässwort");
    manager.writeConfigFilePassword(password);
    const QString stored = loginKey(QStringLiteral("Password"));
    EXPECT_FALSE(stored.isEmpty());
    QFile file(LoginConfigScope::path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("s3cret")));
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(manager.readConfigFilePassword(), password);

    const QString here = QSysInfo::machineHostName();
    const struct
    {
        QString stored;
        QString expected;
    } cases[] = {
        {storedFor(QStringLiteral("pw"), QStringLiteral("PC-A-elsewhere")), QString()},
        {storedFor(QStringLiteral("pw"), here.toUpper()), QStringLiteral("pw")},
        {storedFor(QStringLiteral("pw"), here.toLower()), QStringLiteral("pw")},
        {QStringLiteral("bm90IGEgY2lwaGVy"), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        setLoginKey(QStringLiteral("Password"), c.stored);
        EXPECT_EQ(manager.readConfigFilePassword(), c.expected) << c.stored.toStdString();
    }

    manager.writeConfigFilePassword(QString());
    EXPECT_EQ(loginKey(QStringLiteral("Password")), QString());
}

TEST(VYNLoginMgrConfigTest, BooleanKeysAndTheOneTimePortUpgrade)
{
    LoginConfigScope scope;
    VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    const struct
    {
        const char *value;
        bool expected;
    } booleans[] = {{"true", true}, {" TRUE ", true}, {"1", true}, {" 1", true},
                    {"yes", false}, {"2", false},     {"", false}};
    for (const auto &b : booleans) {
        setLoginKey(QStringLiteral("RememberPassword"), QString::fromLatin1(b.value));
        EXPECT_EQ(manager.readConfigFileRememberPassword(), b.expected) << b.value;
    }

    const struct
    {
        const char *port;
        const char *flag;
        const char *portAfter;
        const char *flagAfter;
    } upgrades[] = {{" 11111 ", "", "19001", "true"},
                    {"19001", "", "19001", ""},
                    {"", "", "", ""},
                    {"11111", "1", "11111", "1"},
                    {"11111", "True", "11111", "True"}};
    for (const auto &u : upgrades) {
        setLoginKey(QStringLiteral("HostPort"), QString::fromLatin1(u.port));
        setLoginKey(QStringLiteral("HostPortIsUpgraded"), QString::fromLatin1(u.flag));
        manager.upgradeHostPort();
        EXPECT_EQ(loginKey(QStringLiteral("HostPort")), QString::fromLatin1(u.portAfter)) << u.port;
        EXPECT_EQ(loginKey(QStringLiteral("HostPortIsUpgraded")), QString::fromLatin1(u.flagAfter)) << u.port;
    }
}

class OnPremisesLoginTest : public ::testing::Test
{
protected:
    void SetUp() override { LOAD_LOGIN_BACK_END(backEnd, VYNCollaborator::NetServer); }

    LoginConfigScope scope;
    LoginBackEnd backEnd;
};

TEST_F(OnPremisesLoginTest, LogsInByAddressOrByMachineName)
{
    backEnd.setHost("buildsrv", "running", "10.1.2.3", "19005");
    backEnd.setHost("stoppedsrv", "fail", "10.1.2.4", "19001");
    backEnd.setHost("mutesrv", "uninstalled", "mutesrv", "");
    const struct
    {
        const char *host;
        const char *port;
        int code;
        const char *serverHost; // where the login went; null: no login request
        const char *serverPort;
    } cases[] = {
        {"192.168.001.010", "19001", 361, "192.168.001.010", "19001"},
        {"buildsrv", "", 361, "10.1.2.3", "19005"},
        {"stoppedsrv", "19001", 215, nullptr, nullptr},
        {"mutesrv", "19001", 2, nullptr, nullptr},
        {"256.1.1.1", "19001", 2, nullptr, nullptr}, // not an address: asked as a name nobody answers
        {"10.0.0.1", "", 2, nullptr, nullptr},
        {"10.0.0", "19001", 2, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host);
        VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
        const int before = backEnd.loginCount();
        const LoginResult result = runLogin(manager, QStringLiteral("anna@example.com"), QStringLiteral("pw"),
                                            QString::fromLatin1(c.host), QString::fromLatin1(c.port));
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(backEnd.loginCount() - before, c.serverHost ? 1 : 0);
        if (c.serverHost) {
            EXPECT_EQ(backEnd.service()->serverHost(), QString::fromLatin1(c.serverHost));
            EXPECT_EQ(backEnd.service()->serverPort(), QString::fromLatin1(c.serverPort));
            // The port that worked is remembered.
            EXPECT_EQ(manager.readConfigFileHostPort(), QString::fromLatin1(c.serverPort));
        } else {
            EXPECT_EQ(result.message, ErrorCodeToString(c.code, false));
        }
    }
}

TEST_F(OnPremisesLoginTest, EmptyFieldsAreRefusedBeforeAnyRequest)
{
    VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    const int before = backEnd.loginCount();
    EXPECT_EQ(runLogin(manager, QString(), QStringLiteral("pw"), QStringLiteral("10.0.0.1"), QStringLiteral("1")).code,
              224);
    EXPECT_EQ(runLogin(manager, QStringLiteral("a@b.c"), QString(), QStringLiteral("10.0.0.1"), QStringLiteral("1")).code,
              225);
    EXPECT_EQ(backEnd.loginCount(), before);
}

TEST_F(OnPremisesLoginTest, RefusedAndLockedAnswersCarryTheirMessages)
{
    VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    backEnd.setRefusal(235, 3);
    LoginResult result = runLogin(manager, QStringLiteral("anna@example.com"), QStringLiteral("wrong"),
                                  QStringLiteral("10.0.0.1"), QStringLiteral("19001"));
    EXPECT_EQ(result.code, 235);
    EXPECT_TRUE(result.message.contains(QStringLiteral("还可以尝试3次"))) << result.message.toStdString();

    backEnd.setRefusal(234, 0);
    result = runLogin(manager, QStringLiteral("anna@example.com"), QStringLiteral("wrong"), QStringLiteral("10.0.0.1"),
                      QStringLiteral("19001"));
    EXPECT_EQ(result.code, 234);
    EXPECT_EQ(result.message, ErrorCodeToString(234, false));
    // A refused login stores nothing.
    EXPECT_EQ(manager.readConfigFileUserName(), QString());
}

TEST_F(OnPremisesLoginTest, SuccessSendsNoPrivacyRequestAndPublishesOnlyTheEncryptedPassword)
{
    LoopbackAccountServer accounts;
    CloudSettingsScope settings(accounts.address());
    VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    const LoginResult result = runLogin(manager, QStringLiteral(" anna@example.com "), QStringLiteral("Pa55 word"),
                                        QStringLiteral("10.0.0.7"), QStringLiteral("19001"));
    EXPECT_EQ(result.code, 361);
    EXPECT_TRUE(accounts.requests().isEmpty());
    EXPECT_EQ(manager.readConfigFileUserName(), QStringLiteral("anna@example.com"));
    EXPECT_EQ(qApp->property("_Veltrane_LOGIN_USER_").toString(), QStringLiteral(" anna@example.com "));
    const QString published = qApp->property("_Veltrane_LOGIN_PWDD_").toString();
    EXPECT_FALSE(published.contains(QStringLiteral("Pa55")));
    EXPECT_EQ(VYNAes().decryptString(QByteArray::fromBase64(published.toLatin1())), QStringLiteral("Pa55 word"));
    // The back end got the password exactly as typed.
    ASSERT_TRUE(backEnd.service()->currentUser());
    EXPECT_EQ(backEnd.service()->currentUser()->password(), QStringLiteral("Pa55 word"));
}

TEST_F(OnPremisesLoginTest, ServerChosenInTheSearchUsesTheStoredAddressAndPort)
{
    VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    manager.writeConfigFileHostIP(QStringLiteral("10.9.8.7"));
    manager.writeConfigFileHostPort(QStringLiteral("19042"));
    manager.setUseLastServerInfo(false);
    // The field shows a machine name, which is not asked for.
    EXPECT_EQ(runLogin(manager, QStringLiteral("anna@example.com"), QStringLiteral("pw"), QStringLiteral("buildsrv"),
                       QStringLiteral("1"))
                  .code,
              361);
    EXPECT_EQ(backEnd.service()->serverHost(), QStringLiteral("10.9.8.7"));
    EXPECT_EQ(backEnd.service()->serverPort(), QStringLiteral("19042"));
}

class CloudLoginTest : public ::testing::Test
{
protected:
    void SetUp() override { LOAD_LOGIN_BACK_END(backEnd, VYNCollaborator::CloudServer); }

    LoginConfigScope scope;
    LoginBackEnd backEnd;
    LoopbackAccountServer accounts;
};

TEST_F(CloudLoginTest, PrivacyAnswersDecideTheResult)
{
    CloudSettingsScope settings(accounts.address());
    const struct
    {
        int status;
        const char *body;
        int code;
    } cases[] = {
        {200, R"({"code":0,"data":{"userInfo":{"agreeGDPR":true,"agreeAgreement":false}}})", 360},
        {200, R"({"code":0,"data":{"userInfo":{"agreeGDPR":true}}})", 360},
        {200, R"({"code":401.7})", 236},
        {500, "", 361}, // no answer lets the login pass
        {200, R"({"code":0,"data":{"userInfo":{"agreeGDPR":true,"agreeAgreement":true}}})", 361},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        accounts.answer("/v3/api/oauth2/login", {c.status, QByteArray(c.body), {}, false});
        VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
        const int requests = accounts.requests().size();
        EXPECT_EQ(runLogin(manager, QStringLiteral("a+b@example.com"), QStringLiteral("p&w="), QString(), QString()).code,
                  c.code);
        ASSERT_EQ(accounts.requests().size(), requests + 1);
        EXPECT_EQ(accounts.requests().last().body,
                  QByteArray("grant_type=password&username=a%2Bb%40example.com&password=p%26w%3D"));
    }
}

TEST_F(CloudLoginTest, AgreementIsRegisteredOnceAndRemembered)
{
    CloudSettingsScope settings(accounts.address());
    accounts.answer("/v3/api/oauth2/login", {200, R"({"code":0,"data":{"userInfo":{}}})", {}, false});
    VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    EXPECT_EQ(runLogin(manager, QStringLiteral("anna@example.com"), QStringLiteral("pw"), QString(), QString()).code,
              360);

    const struct
    {
        int status;
        const char *body;
        int code;
    } answers[] = {{404, "", 2}, {200, R"({"code":3})", 236}, {200, R"({"code":0})", 361}};
    for (const auto &a : answers) {
        accounts.answer("/v3/api/updatePrivacyStatus", {a.status, QByteArray(a.body), {}, false});
        QSignalSpy finished(&manager, &VYNLoginMgr::loginFinishSig);
        manager.registeGDPRAgreement();
        ASSERT_TRUE(finished.wait(30000));
        EXPECT_EQ(finished.at(0).at(0).toInt(), a.code) << a.body;
        EXPECT_EQ(accounts.requests().last().body, QByteArray("identity=anna%40example.com&status=true&type=2"));
    }

    // Agreed during this manager's life: the next login does not ask again.
    const int requests = accounts.requests().size();
    EXPECT_EQ(runLogin(manager, QStringLiteral("anna@example.com"), QStringLiteral("pw"), QString(), QString()).code,
              361);
    EXPECT_EQ(accounts.requests().size(), requests);
}

TEST_F(CloudLoginTest, StalledPrivacyServiceStillEndsTheRequestAndTheWorker)
{
    CloudSettingsScope settings(accounts.address(), 300);
    accounts.answer("/v3/api/oauth2/login", {200, QByteArray(), {}, true});
    {
        VYNLoginMgr manager(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
        EXPECT_EQ(runLogin(manager, QStringLiteral("anna@example.com"), QStringLiteral("pw"), QString(), QString()).code,
                  361);
    }
    // Deleted while its request waits on the silent service: the destructor's join returns.
    auto manager = std::make_unique<VYNLoginMgr>(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    manager->setLoginInfo(QStringLiteral("anna@example.com"), QStringLiteral("pw"), QString(), QString());
    manager->login();
    QTest::qWait(50);
    manager.reset();
    SUCCEED();
}

} // namespace
