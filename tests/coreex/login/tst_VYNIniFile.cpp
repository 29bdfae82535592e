#include "VYNIniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(VYNIniFileTest, KeepsRawValuesAndEveryOtherLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("LoginConfig.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[OpenGLSetting]\r\nmode=2\r\n; a note\r\n[Login]\r\nUserName=a@b.com\r\n\r\n[Other]\r\nx=1\r\n");
    }
    VYNIniFile ini(path);
    EXPECT_EQ(ini.value("login", "username"), "a@b.com");
    EXPECT_EQ(ini.value("Login", "Missing"), "");
    EXPECT_EQ(ini.value("Nowhere", "mode"), "");

    // QSettings would quote or escape these; the file must keep them as written.
    const QString raw = QStringLiteral("a,b;\"c\" \\d=e%");
    ASSERT_TRUE(ini.setValue("Login", "Raw", raw));
    ASSERT_TRUE(ini.setValue("Login", "UserName", "c@d.com"));
    ASSERT_TRUE(ini.setValue("LoginProxy", "Type", "1"));
    EXPECT_EQ(ini.value("Login", "Raw"), raw);
    EXPECT_EQ(ini.value("Login", "UserName"), "c@d.com");
    EXPECT_EQ(ini.value("LoginProxy", "Type"), "1");
    EXPECT_EQ(ini.value("OpenGLSetting", "mode"), "2");
    EXPECT_EQ(ini.value("Other", "x"), "1");

    const QByteArray text = contents(path);
    EXPECT_TRUE(text.contains("Raw=" + raw.toUtf8() + "\n"));
    EXPECT_TRUE(text.contains("; a note"));
    // The new key joins its own group, not the one after it.
    EXPECT_LT(text.indexOf("Raw="), text.indexOf("[Other]"));
    EXPECT_EQ(text.count("[Login]"), 1);
}

TEST(VYNIniFileTest, WritesTheFileForItsOwnerOnlyAndCutsLongValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("LoginConfig.ini");
    VYNIniFile ini(path);
    ASSERT_TRUE(ini.setValue("Login", "Key", QString(300, QLatin1Char('x'))));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteUser);
    EXPECT_EQ(ini.value("Login", "Key").size(), VYNIniFile::MaxValueLength);

    EXPECT_FALSE(VYNIniFile(dir.filePath("missing/LoginConfig.ini")).setValue("Login", "Key", "v"));
}

} // namespace
