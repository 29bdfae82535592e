#include "CaptchaInfo.h"
#include "OstrelCloudAPI.h"
#include "SignUpInfo.h"
#include "cloudsettings.h"
#include "loopbackaccountserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTextCodec>

#include <gtest/gtest.h>

using namespace OstrelCloudAPI;
using Reply = LoopbackAccountServer::Reply;

namespace {

class OstrelCloudAPITest : public ::testing::Test
{
protected:
    LoopbackAccountServer server;
    CloudSettingsScope settings{server.address(), 400};
};

TEST_F(OstrelCloudAPITest, SignUpSendsTheBodyAndHeadersAndSucceedsOn200)
{
    server.answer("/api/signup", Reply{200, "{}", {}, false});
    SignUpInfo info;
    info.setIdentity(QStringLiteral("a@b.com"));
    info.setPassword(QStringLiteral("pass 1&"));
    info.setCaptcha(QStringLiteral("x1"));
    info.setSignUpKey(QStringLiteral("key-9"));
    info.signUp(VYNProxyInfo());

    EXPECT_EQ(info.code(), 0);
    EXPECT_TRUE(info.message().isEmpty());
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("authorization"), "Basic " + QByteArray("client:secret").toBase64());
    EXPECT_EQ(request.headers.value("signup-key"), "key-9");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value("identity").toString(), "a@b.com");
    EXPECT_EQ(body.value("password").toString(), "pass 1&");
    EXPECT_EQ(body.value("captcha").toString(), "x1");
    EXPECT_EQ(body.value("returnTo").toString(), server.address() + "/info");
    EXPECT_EQ(body.value("locale").toString(), "en");
    EXPECT_EQ(body.value("name").toString(), "");
    EXPECT_EQ(body.value("enterprise"), QJsonValue(false));
    EXPECT_EQ(body.value("agreeGDPR"), QJsonValue(true));
    EXPECT_EQ(body.value("agreeAgreement"), QJsonValue(true));
}

TEST_F(OstrelCloudAPITest, SignUpFailuresGiveTheirCodeAndMessage)
{
    struct Case
    {
        Reply reply;
        int code;
        QString message;
    };
    const Case cases[] = {
        {{406, R"({"code": 604})", {}, false}, 604, "This email is already registered"},
        {{406, R"({"code": 12345})", {}, false}, 12345, "Unknown error"},
        // A refusal without a readable code is never reported as success.
        {{406, "not json", {}, false}, 10000, "Unknown error"},
        {{406, "{}", {}, false}, 10000, "Unknown error"},
        {{500, R"({"code": 604})", {}, false}, 4, timeoutText()},
        {{200, "", {}, true}, 4, timeoutText()},
    };
    for (const Case &c : cases) {
        server.answer("/api/signup", c.reply);
        SignUpInfo info;
        info.signUp(VYNProxyInfo());
        EXPECT_EQ(info.code(), c.code) << c.reply.status << ' ' << c.reply.body.constData();
        EXPECT_EQ(info.message(), c.message) << c.reply.status << ' ' << c.reply.body.constData();
    }
}

TEST_F(OstrelCloudAPITest, CaptchaKeepsTheImageAndKeyOrReportsTheFailure)
{
    server.answer("/v3/api/captcha", Reply{200, "PNGDATA", {{"Signup-Key", "k\xc3\xa9y"}}, false});
    CaptchaInfo captcha;
    captcha.requestCaptcha();
    EXPECT_EQ(captcha.code(), 0);
    EXPECT_EQ(captcha.image(), "PNGDATA");
    EXPECT_EQ(captcha.signUpKey(), QString::fromUtf8("k\xc3\xa9y"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, "GET");
    EXPECT_EQ(server.requests().first().headers.value("content-type"), "application/x-www-form-urlencoded");

    server.answer("/v3/api/captcha", Reply{200, "PNG", {}, false});
    CaptchaInfo noKey;
    noKey.requestCaptcha();
    EXPECT_EQ(noKey.code(), 0);
    EXPECT_TRUE(noKey.signUpKey().isEmpty());

    server.answer("/v3/api/captcha", Reply{503, "", {}, false});
    CaptchaInfo refused;
    refused.requestCaptcha();
    EXPECT_EQ(refused.code(), int(QNetworkReply::ServiceUnavailableError));
    EXPECT_FALSE(refused.message().isEmpty());

    server.answer("/v3/api/captcha", Reply{200, "", {}, true});
    CaptchaInfo slow;
    slow.requestCaptcha();
    EXPECT_EQ(slow.code(), 4);
    EXPECT_EQ(slow.message(), timeoutText());
}

TEST_F(OstrelCloudAPITest, PostFormReturnsTheAnswerOnlyForStatusesUpTo399)
{
    const QByteArray text = "{\"code\":0,\"n\":\"\xc3\xa9\"}";
    struct Case
    {
        Reply reply;
        QString expected;
    };
    const Case cases[] = {
        {{200, text, {{"Content-Type", "application/json; CHARSET=UTF-8"}}, false}, QString::fromUtf8(text)},
        {{200, text, {{"Content-Type", "application/json"}}, false}, QString::fromLocal8Bit(text)},
        {{302, "moved", {{"Location", "/elsewhere"}}, false}, "moved"},
        {{400, "bad", {}, false}, ""},
        {{500, "bad", {}, false}, ""},
        // No answer within the limit: the form post gives up instead of waiting for ever.
        {{200, "late", {}, true}, ""},
    };
    for (const Case &c : cases) {
        server.answer("/v3/api/oauth2/login", c.reply);
        const QString answer = postForm(serviceUrl("/v3/api/oauth2/login?"),
                                        "grant_type=password&username=u&password=" + percentEncode("p&w"),
                                        VYNProxyInfo());
        EXPECT_EQ(answer, c.expected) << c.reply.status;
    }
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v3/api/oauth2/login?");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.value("authorization"), basicAuthorization());
    EXPECT_EQ(request.body, "grant_type=password&username=u&password=p%26w");
}

TEST_F(OstrelCloudAPITest, PrivacyStatusUpdateIsPostedAsAForm)
{
    server.answer("/v3/api/updatePrivacyStatus", Reply{200, R"({"code":0})", {}, false});
    const QString answer = postForm(serviceUrl("/v3/api/updatePrivacyStatus"),
                                    "identity=" + percentEncode("a+b@c.com") + "&status=true&type=2", VYNProxyInfo());
    EXPECT_EQ(answer, R"({"code":0})");
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().body, "identity=a%2Bb%40c.com&status=true&type=2");
}

TEST(OstrelCloudAPIOffline, WithoutAServiceAddressEveryRequestFailsAtOnce)
{
    CloudSettingsScope settings{QString()};
    EXPECT_TRUE(serviceUrl("/api/signup").isEmpty());
    EXPECT_EQ(postForm(serviceUrl("/v3/api/oauth2/login?"), "a=b", VYNProxyInfo()), "");
    SignUpInfo info;
    info.signUp(VYNProxyInfo());
    EXPECT_NE(info.code(), 0);
    EXPECT_EQ(info.message(), noServiceText());
    CaptchaInfo captcha;
    captcha.requestCaptcha();
    EXPECT_NE(captcha.code(), 0);
    EXPECT_EQ(captcha.message(), noServiceText());
}

TEST(OstrelCloudAPIOffline, HelpersFollowTheServiceRules)
{
    EXPECT_EQ(percentEncode(QString::fromUtf8("aZ0-._~ /é")), "aZ0-._~%20%2F%C3%A9");
    EXPECT_EQ(errorText(604), "This email is already registered");
    EXPECT_EQ(errorText(42), "Unknown error");

    struct Case
    {
        VYNProxyInfo info;
        QNetworkProxy::ProxyType type;
        quint16 port;
    };
    const Case cases[] = {
        {{1, "10.0.0.1", "8080", "user", "pw"}, QNetworkProxy::HttpProxy, 8080},
        {{2, "10.0.0.1", "abc", "", ""}, QNetworkProxy::Socks5Proxy, 0},
        {{3, "10.0.0.1", "8080", "", ""}, QNetworkProxy::NoProxy, 8080},
    };
    for (const Case &c : cases) {
        const QNetworkProxy proxy = toNetworkProxy(c.info);
        EXPECT_EQ(proxy.type(), c.type);
        EXPECT_EQ(proxy.port(), c.port);
        EXPECT_EQ(proxy.hostName(), c.info.proxyIP);
        EXPECT_EQ(proxy.user(), c.info.proxyAccount);
        EXPECT_EQ(proxy.password(), c.info.proxyPassword);
    }
}

} // namespace
