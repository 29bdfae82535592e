#include "VYNIniFile.h"
#include "VYNLoginProxyConfig.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class VYNLoginProxyConfigTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("LoginConfig.ini");
    VYNLoginProxyConfig config{path};
    VYNIniFile ini{path};
};

TEST_F(VYNLoginProxyConfigTest, RoundTripNeverWritesAccountOrPasswordInClear)
{
    const VYNProxyInfo info{2, "192.168.1.20", "1080", QString::fromUtf8("usér"), "s3cret!pass"};
    ASSERT_TRUE(config.save(info));

    const VYNProxyInfo loaded = readLoginProxyInfo(path);
    EXPECT_EQ(loaded.proxyType, 2);
    EXPECT_EQ(loaded.proxyIP, info.proxyIP);
    EXPECT_EQ(loaded.proxyPort, info.proxyPort);
    EXPECT_EQ(loaded.proxyAccount, info.proxyAccount);
    EXPECT_EQ(loaded.proxyPassword, info.proxyPassword);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("s3cret")) << text.constData();
    EXPECT_FALSE(text.contains("us")) << text.constData();
    const QString stored = ini.value("LoginProxy", "Password");
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored, stored.toLower());
    EXPECT_TRUE(QByteArray::fromHex(stored.toLatin1()).toHex() == stored.toLatin1());
}

TEST_F(VYNLoginProxyConfigTest, LoadsOutOfRangeValuesAsTheirDefaults)
{
    EXPECT_EQ(config.load().proxyType, 0); // no file

    struct Case
    {
        QString type;
        QString port;
        int expectedType;
        QString expectedPort;
    };
    const Case cases[] = {
        {"3", "8080", 0, ""}, {"-1", "8080", 0, ""}, {"1", "70000", 1, ""},
        {"1", "-5", 1, ""},   {"1", "abc", 1, "abc"}, {"2", "65535", 2, "65535"},
    };
    for (const Case &c : cases) {
        ini.setValue("LoginProxy", "Type", c.type);
        ini.setValue("LoginProxy", "IP", "10.0.0.1");
        ini.setValue("LoginProxy", "Port", c.port);
        const VYNProxyInfo info = config.load();
        EXPECT_EQ(info.proxyType, c.expectedType) << c.type.toStdString();
        EXPECT_EQ(info.proxyPort, c.expectedPort) << c.port.toStdString();
        EXPECT_EQ(info.proxyIP, c.expectedType == 0 ? QString() : QStringLiteral("10.0.0.1"));
    }
}

TEST_F(VYNLoginProxyConfigTest, SavingNoProxyKeepsTheOldFieldsButLoadsThemEmpty)
{
    ASSERT_TRUE(config.save({1, "10.0.0.1", "3128", "acc", "pw"}));
    ASSERT_TRUE(config.save({0, "ignored", "1", "x", "y"}));
    EXPECT_EQ(ini.value("LoginProxy", "Type"), "0");
    EXPECT_EQ(ini.value("LoginProxy", "IP"), "10.0.0.1");
    const VYNProxyInfo info = config.load();
    EXPECT_EQ(info.proxyType, 0);
    EXPECT_TRUE(info.proxyIP.isEmpty() && info.proxyPort.isEmpty() && info.proxyAccount.isEmpty()
                && info.proxyPassword.isEmpty());
}

TEST_F(VYNLoginProxyConfigTest, UndecipherableValuesReadEmpty)
{
    EXPECT_EQ(VYNLoginProxyConfig::encryptText(""), "");
    EXPECT_EQ(VYNLoginProxyConfig::decryptText(""), "");
    EXPECT_EQ(VYNLoginProxyConfig::decryptText("plain"), "");
    EXPECT_EQ(VYNLoginProxyConfig::decryptText("0011223344556677"), "");
    // A stray last digit is not used.
    const QString stored = VYNLoginProxyConfig::encryptText("account");
    EXPECT_EQ(VYNLoginProxyConfig::decryptText(stored + "7"), "account");

    EXPECT_FALSE(VYNLoginProxyConfig(dir.filePath("missing/LoginConfig.ini")).save({1, "1.1.1.1", "1", "", ""}));
}

} // namespace
