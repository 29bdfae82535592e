#include "vynnetworklogtext.h"

#include <gtest/gtest.h>

TEST(vynnetworklogtext, MasksPasswordsAndTokensOnly)
{
    const struct {
        const char *text;
        const char *logged;
    } cases[] = {
        {R"({"service":"login","Password":"s3cr\"et","User":"bob"})",
         R"({"service":"login","Password":"xxxxx","User":"bob"})"},
        {R"({"Password": 12345, "User":"bob"})", R"({"Password": "xxxxx", "User":"bob"})"},
        {R"({"data":{"access_token":"eyJhbGci.x.y","token_type":"bearer"}})",
         R"({"data":{"access_token":"xxxxx","token_type":"bearer"}})"},
        {R"({"Password":"","User":"bob"})", R"({"Password":"xxxxx","User":"bob"})"},
        // The password repeated inside another field of a form body.
        {"grant_type=password&username=pw42user&password=pw42", "grant_type=password&username=xxxxxuser&password=xxxxx"},
        {"username=bob&password=&x=1", "username=bob&password=&x=1"},
        {R"({"service":"projectlist","User":"bob"})", R"({"service":"projectlist","User":"bob"})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vynnetworklogtext::mask(QString::fromUtf8(c.text)).toStdString(), std::string(c.logged)) << c.text;
}

TEST(vynnetworklogtext, ElidesAfter300Characters)
{
    EXPECT_EQ(vynnetworklogtext::elide(QString(300, QLatin1Char('a'))), QString(300, QLatin1Char('a')));
    EXPECT_EQ(vynnetworklogtext::elide(QString(301, QLatin1Char('a'))),
              QString(300, QLatin1Char('a')) + QStringLiteral("..."));
}
