#include "winapi.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WinApiRegistry, SuiteKeysLiveInTheUsersSettings)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Veltrane\\VYN");
    EXPECT_EQ(winapi::readRegistryValue(key, QStringLiteral("GAclientID"), 7).toInt(), 7);
    EXPECT_TRUE(winapi::writeRegistryValue(key, QStringLiteral("GAclientID"), QStringLiteral("{abc}")));
    EXPECT_TRUE(winapi::writeRegistryValue(key + QStringLiteral("\\Sub"), QStringLiteral("Value"), 1));
    EXPECT_EQ(winapi::readRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN"),
                                        QStringLiteral("GAclientID")).toString(),
              QStringLiteral("{abc}"));

    QSettings settings(QStringLiteral("Veltrane"), QStringLiteral("VYN"));
    EXPECT_EQ(settings.value(QStringLiteral("GAclientID")).toString(), QStringLiteral("{abc}"));
    EXPECT_EQ(settings.value(QStringLiteral("Sub/Value")).toInt(), 1);

    const QString other = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows");
    EXPECT_FALSE(winapi::writeRegistryValue(other, QStringLiteral("Value"), 1));
    EXPECT_EQ(winapi::readRegistryValue(other, QStringLiteral("Value"), 5).toInt(), 5);
}

TEST(WinApiFileVersion, ReadsTheMarkerOfABinary)
{
    quint16 version[4] = {};
    ASSERT_TRUE(winapi::fileVersion(QCoreApplication::applicationFilePath(), version));
    EXPECT_EQ(version[0], 3);

    // Pieced together at run time, so that this program carries no marker but its own.
    const QByteArray marker = QByteArray("@(#)VYN-FILE") + "-VERSION ";
    QTemporaryDir dir;
    const struct {
        QByteArray content;
        bool found;
        quint16 first;
    } cases[] = {
        {"xx" + marker + "2.0.0.130" + '\0' + "yy", true, 2},
        {marker + '\0' + marker + "1.2.3.4" + '\0', true, 1},
        {marker + "1.2.3" + '\0', false, 0},
        {marker + "70000.0.0.0" + '\0', false, 0},
        {QByteArray("no marker"), false, 0},
    };
    for (const auto &c : cases) {
        QFile file(dir.filePath(QStringLiteral("bin")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        quint16 parts[4] = {};
        EXPECT_EQ(winapi::fileVersion(file.fileName(), parts), c.found) << c.content.constData();
        if (c.found) {
            EXPECT_EQ(parts[0], c.first);
        }
    }
    EXPECT_FALSE(winapi::fileVersion(dir.filePath(QStringLiteral("missing")), version));
}
