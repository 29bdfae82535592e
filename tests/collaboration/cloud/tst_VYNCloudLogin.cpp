#include "LoopbackHttpServer.h"
#include "VYNCloudCWLoginImpl.h"
#include "VYNNetworkLog.h"
#include "VYNRole.h"
#include "VYNUser.h"
#include "vyncloudtestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QMutex>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vyncloudtestsupport;

namespace {

const QByteArray TokenPath = QByteArrayLiteral("/ostrelveltauth-v1/oauth/token");
const QByteArray AccountPath = QByteArrayLiteral("/ostrelveltauth-v1/api/user-admin-account");

// A canned account service: what the token and account endpoints answer.
struct AccountService
{
    int tokenStatus = 200;
    QByteArray tokenBody = R"({"access_token":"tok-1","token_type":"bearer"})";
    int accountStatus = 200;
    QByteArray accountBody = R"({"Name":"Alice Moss","companyAccount":"moss-qs"})";
};

class VYNCloudLogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.start());
        writeConfig(m_server.url(QString()));
        m_server.setHandler([this](const LoopbackHttpServer::Request &request, LoopbackHttpServer::Response &response) {
            QMutexLocker locker(&m_lock);
            if (request.target == TokenPath) {
                response.status = m_service.tokenStatus;
                response.body = m_service.tokenBody;
                return true;
            }
            if (request.target == AccountPath) {
                response.status = m_service.accountStatus;
                response.body = m_service.accountBody;
                return true;
            }
            return false;
        });
    }

    void TearDown() override
    {
        m_server.stop();
        removeConfig();
    }

    void answer(const AccountService &service)
    {
        QMutexLocker locker(&m_lock);
        m_service = service;
    }

    // The Authorization header a request of some other service carries now.
    QByteArray authorizationOfNextRequest()
    {
        m_server.clearRequests();
        VYNNetworkMethod method = VYNNetworkGet;
        QJsonObject reply;
        VYNNetwork::getInstance()->sendString(method, m_server.url(QStringLiteral("/other")), {}, QString(), reply);
        const QList<LoopbackHttpServer::Request> requests = m_server.requests();
        return requests.isEmpty() ? QByteArrayLiteral("<none sent>") : requests.last().header("Authorization");
    }

    LoopbackHttpServer m_server;
    QMutex m_lock;
    AccountService m_service;
};

} // namespace

TEST_F(VYNCloudLogin, SendsThePasswordGrantThenTheAccountQueryAndInstallsTheToken)
{
    VYNCloudCWLoginImpl login;
    ASSERT_EQ(login.login(QStringLiteral("Alice@Example.COM"), QStringLiteral("s3cret"), QString(), QString(),
                          QString()),
              1);

    const QList<LoopbackHttpServer::Request> requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2);
    const LoopbackHttpServer::Request &token = requests[0];
    EXPECT_EQ(token.method, QByteArrayLiteral("POST"));
    EXPECT_EQ(token.target, TokenPath);
    EXPECT_EQ(token.header("content-type"), QByteArrayLiteral("application/x-www-form-urlencoded"));
    EXPECT_EQ(token.headerCount("Authorization"), 1);
    EXPECT_EQ(token.header("Authorization"), QByteArrayLiteral("Basic Zm9vYmFyOng="));
    EXPECT_EQ(token.body,
              QByteArrayLiteral("grant_type=password&username=Alice%40Example.COM%7C%7Cs3cret&password=s3cret"));

    const LoopbackHttpServer::Request &account = requests[1];
    EXPECT_EQ(account.method, QByteArrayLiteral("GET"));
    EXPECT_EQ(account.target, AccountPath);
    EXPECT_EQ(account.headerCount("Authorization"), 1);
    EXPECT_EQ(account.header("Authorization"), QByteArrayLiteral("Bearer tok-1"));
    EXPECT_TRUE(account.body.isEmpty());

    VYNUser *user = login.currentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->name(), QStringLiteral("Alice Moss"));
    EXPECT_EQ(user->email(), QStringLiteral("alice@example.com"));
    EXPECT_EQ(login.companyAccount(), QStringLiteral("moss-qs"));
    EXPECT_EQ(login.loginState(), 0);
    ASSERT_NE(user->role(), nullptr);
    EXPECT_EQ(user->role()->name(), QStringLiteral("Users"));
    const QMap<VYNRole::RolePermissionType, int> expected{{VYNRole::ExportProject, 1},
                                                          {VYNRole::ExportUnitRate, 1},
                                                          {VYNRole::UploadReportSetting, 1},
                                                          {VYNRole::AllProjectReadWrite, 0},
                                                          {VYNRole::ReadWriteRateLibrary, 2}};
    EXPECT_EQ(user->role()->permissions(), expected);

    EXPECT_EQ(authorizationOfNextRequest(), QByteArrayLiteral("Bearer tok-1"));
}

TEST_F(VYNCloudLogin, EncodesEachFormValueOnItsOwn)
{
    const struct
    {
        QString user;
        QString password;
        QByteArray body;
    } cases[] = {
        {QStringLiteral("a&b=c@x.test"), QStringLiteral("p+q r!s"),
         "grant_type=password&username=a%26b%3Dc%40x.test%7C%7Cp%2Bq%20r!s&password=p%2Bq%20r!s"},
        {QStringLiteral("u-._~1"), QStringLiteral("&=||%"),
         "grant_type=password&username=u-._~1%7C%7C%26%3D%7C%7C%25&password=%26%3D%7C%7C%25"},
        {QStringLiteral("j\u00fcrgen"), QStringLiteral("\u00e4/?#"),
         "grant_type=password&username=j%C3%BCrgen%7C%7C%C3%A4%2F%3F%23&password=%C3%A4%2F%3F%23"},
    };
    for (const auto &c : cases) {
        m_server.clearRequests();
        VYNCloudCWLoginImpl login;
        EXPECT_EQ(login.login(c.user, c.password, QString(), QString(), QString()), 1);
        const QList<LoopbackHttpServer::Request> requests = m_server.requests();
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.first().body, c.body) << c.user.toStdString();
    }
}

TEST_F(VYNCloudLogin, FailedLoginsAnswerTheirCodeAndLeaveNoTokenOrUser)
{
    const struct
    {
        const char *what;
        AccountService service;
        int result;
        int requestsSent;
        const char *companyAccount;
    } cases[] = {
        {"token 401", {401, "{}", 200, {}}, 239, 1, ""},
        {"token 500", {500, "{}", 200, {}}, 0, 1, ""},
        {"token not json", {200, "<html>", 500, {}}, 0, 2, ""},
        {"account 500", {200, R"({"access_token":"tok-1"})", 500, "{}"}, 0, 2, ""},
        {"account without Name", {200, R"({"access_token":"tok-1"})", 200, R"({"companyAccount":"moss-qs"})"}, 0, 2,
         "moss-qs"},
        {"account with empty companyAccount",
         {200, R"({"access_token":"tok-1"})", 200, R"({"Name":"Alice","companyAccount":""})"}, 0, 2, ""},
        {"account without companyAccount", {200, R"({"access_token":"tok-1"})", 200, R"({"Name":"Alice"})"}, 0, 2, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.service);
        m_server.clearRequests();
        VYNCloudCWLoginImpl login;
        EXPECT_EQ(login.login(QStringLiteral("alice"), QStringLiteral("pw"), QString(), QString(), QString()),
                  c.result);
        EXPECT_EQ(m_server.requests().size(), c.requestsSent);
        EXPECT_EQ(login.currentUser(), nullptr);
        EXPECT_EQ(login.companyAccount(), QString::fromUtf8(c.companyAccount));
        EXPECT_TRUE(authorizationOfNextRequest().isEmpty());
    }
}

TEST_F(VYNCloudLogin, ALaterLoginReplacesTheTokenOnlyWhenItSucceeds)
{
    VYNCloudCWLoginImpl login;
    ASSERT_EQ(login.login(QStringLiteral("alice"), QStringLiteral("pw"), QString(), QString(), QString()), 1);
    VYNUser *first = login.currentUser();

    AccountService second;
    second.tokenBody = R"({"access_token":"tok-2"})";
    second.accountBody = R"({"Name":"Bob Reed","companyAccount":"reed-qs"})";
    answer(second);
    ASSERT_EQ(login.login(QStringLiteral("bob"), QStringLiteral("pw2"), QString(), QString(), QString()), 1);
    ASSERT_NE(login.currentUser(), nullptr);
    EXPECT_NE(login.currentUser(), first);
    EXPECT_EQ(login.currentUser()->name(), QStringLiteral("Bob Reed"));
    m_server.clearRequests();
    VYNNetworkMethod method = VYNNetworkGet;
    QJsonObject reply;
    VYNNetwork::getInstance()->sendString(method, m_server.url(QStringLiteral("/other")), {}, QString(), reply);
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests().first().headerCount("Authorization"), 1);
    EXPECT_EQ(m_server.requests().first().header("Authorization"), QByteArrayLiteral("Bearer tok-2"));

    // A failed third login keeps Bob and his token, also when its token request succeeded.
    AccountService failing;
    failing.tokenBody = R"({"access_token":"tok-3"})";
    failing.accountStatus = 500;
    answer(failing);
    EXPECT_EQ(login.login(QStringLiteral("carol"), QStringLiteral("pw3"), QString(), QString(), QString()), 0);
    EXPECT_EQ(login.currentUser()->name(), QStringLiteral("Bob Reed"));
    EXPECT_EQ(authorizationOfNextRequest(), QByteArrayLiteral("Bearer tok-2"));

    EXPECT_TRUE(login.logout(QStringLiteral("bob")));
    EXPECT_EQ(login.currentUser(), nullptr);
    EXPECT_TRUE(authorizationOfNextRequest().isEmpty());
}

TEST_F(VYNCloudLogin, ReleaseNetworkDropsTheToken)
{
    VYNCloudCWLoginImpl login;
    ASSERT_EQ(login.login(QStringLiteral("alice"), QStringLiteral("pw"), QString(), QString(), QString()), 1);
    ASSERT_EQ(authorizationOfNextRequest(), QByteArrayLiteral("Bearer tok-1"));

    QLibrary library(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(
        QStringLiteral("libVYNCloudCollaboration.so")));
    auto release = reinterpret_cast<void (*)()>(library.resolve("releaseNetwork"));
    ASSERT_NE(release, nullptr);
    release();
    EXPECT_TRUE(authorizationOfNextRequest().isEmpty());
    // The services themselves stay.
    EXPECT_NE(login.currentUser(), nullptr);
}

TEST_F(VYNCloudLogin, RefusesPlainHttpToAnotherMachine)
{
    // Nothing listens there: a refused login returns at once instead of waiting out the connect.
    writeConfig(QStringLiteral("http://192.0.2.1:%1").arg(m_server.port()));
    VYNCloudCWLoginImpl login;
    EXPECT_EQ(login.login(QStringLiteral("alice"), QStringLiteral("pw"), QString(), QString(), QString()), 0);
    EXPECT_EQ(login.currentUser(), nullptr);
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(VYNCloudLogin, KeepsSecretsOutOfTheLog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString logFile = folder.filePath(QStringLiteral("network.log"));
    VYNNetworkLog::initLog(logFile);

    const QString password = QStringLiteral("Hush&Hush=42!");
    AccountService service;
    service.tokenBody = R"({"access_token":"tok-secret-9f3","refresh_token":"r"})";
    answer(service);
    VYNCloudCWLoginImpl login;
    ASSERT_EQ(login.login(QStringLiteral("alice"), password, QString(), QString(), QString()), 1);
    authorizationOfNextRequest();

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    ASSERT_TRUE(log.contains(TokenPath)) << "the login left no trace in the log";
    for (const QByteArray &secret :
         {password.toUtf8(), QUrl::toPercentEncoding(password, "!"), QByteArrayLiteral("tok-secret-9f3"),
          QByteArrayLiteral("Zm9vYmFyOng="), QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer")})
        EXPECT_FALSE(log.contains(secret)) << secret.constData();
}
