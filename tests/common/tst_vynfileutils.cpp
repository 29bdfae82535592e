#include "vynfileutils.h"
#include "vyntestfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using vyntest::writeFile;

// A new entry changes a folder's time; the pause makes the order certain.
void touchLater(const QString &folder)
{
    static int count = 0;
    QThread::msleep(20);
    writeFile(folder + QStringLiteral("/touch%1").arg(++count), "x");
}

} // namespace

TEST(VYNFileUtils, FoldersAreMadeOnlyAtAbsolutePaths)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath("a/b/c");
    EXPECT_EQ(checkDirectory(deep), deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_EQ(checkDirectory(QStringLiteral("relative/folder")), QString());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative")));
    writeFile(dir.filePath("file"), "x");
    EXPECT_EQ(checkDirectory(dir.filePath("file/sub")), QString());

    EXPECT_EQ(slash(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(slash(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
    EXPECT_EQ(slash(QString()), QString());

    const QString temp = createTempDirectory(dir.path());
    EXPECT_TRUE(temp.startsWith(dir.path() + QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_NE(createTempDirectory(dir.path()), temp);
    const QString shared = createTempDirectory(QString());
    EXPECT_TRUE(shared.startsWith(QDir::tempPath()));
    EXPECT_EQ(QFileInfo(shared).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_TRUE(ForceDelDirectory(shared));
}

TEST(VYNFileUtils, NumberedFoldersFollowTheNewest)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("base");
    EXPECT_EQ(createIncreaseDirectory(base), base + QStringLiteral("/1/"));
    touchLater(base + QStringLiteral("/1"));
    EXPECT_EQ(createIncreaseDirectory(base), base + QStringLiteral("/2/"));
    // "1" changed after "2": "2" is taken, so the next free number follows.
    touchLater(base + QStringLiteral("/2"));
    touchLater(base + QStringLiteral("/1"));
    EXPECT_EQ(createIncreaseDirectory(base), base + QStringLiteral("/3/"));
    EXPECT_TRUE(QDir(base + QStringLiteral("/3")).isEmpty());
    // Past a folder without a number the count starts again at the first free one.
    QDir().mkpath(base + QStringLiteral("/old"));
    touchLater(base + QStringLiteral("/old"));
    EXPECT_EQ(createIncreaseDirectory(base), base + QStringLiteral("/4/"));
}

TEST(VYNFileUtils, ShortensNamesToTheLengthLimits)
{
    const QString shortFolder = QStringLiteral("/p/");
    const QString longFolder = QLatin1Char('/') + QString(249, QLatin1Char('f'));
    const struct {
        QString name;
        QString suffix;
        QString folder;
        int reserve;
        QString expected;
    } cases[] = {
        {QString(60, QLatin1Char('n')), QString(), shortFolder, 0, QString(49, QLatin1Char('n')) + QStringLiteral("[Omit]")},
        {QString(50, QLatin1Char('n')), QString(), shortFolder, 0, QString(50, QLatin1Char('n'))},
        {QStringLiteral("a/b"), QString(), shortFolder, 0, QStringLiteral("a_b")},
        {QStringLiteral("abcdef"), QString(), longFolder, 0, QString()},
        {QString(30, QLatin1Char('n')), QString(), QLatin1Char('/') + QString(219, QLatin1Char('f')), 10,
         QString(19, QLatin1Char('n')) + QStringLiteral("[Omit]")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(generateIncompleteName(c.name, c.suffix, c.folder, c.reserve), c.expected) << c.name.toStdString();

    // The user's configuration may set other limits.
    QStandardPaths::setTestModeEnabled(true);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/Veltrane/VYN/directoryLengthConfig.ini");
    QDir().mkpath(QFileInfo(config).absolutePath());
    {
        QSettings ini(config, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Config/Effect"), true);
        ini.setValue(QStringLiteral("Config/nameMaxLength"), 10);
        ini.setValue(QStringLiteral("Config/directoryMaxLength"), 255);
    }
    EXPECT_EQ(generateIncompleteName(QString(12, QLatin1Char('n')), QString(), shortFolder, 0),
              QString(9, QLatin1Char('n')) + QStringLiteral("[Omit]"));
    QFile::remove(config);
    QStandardPaths::setTestModeEnabled(false);
}

TEST(VYNFileUtils, ProjectFoldersAreFoundByKey)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("Tower {ABC}"));
    EXPECT_EQ(GetProjectSaveDirectory(dir.path(), QStringLiteral("Other"), QStringLiteral("{abc}")),
              dir.filePath("Tower {ABC}") + QLatin1Char('/'));
    EXPECT_EQ(GetProjectSaveDirectory(dir.path(), QStringLiteral("Bridge"), QStringLiteral("{def}")),
              dir.path() + QStringLiteral("/Bridge{def}/"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Bridge{def}")));
    // A key from outside never climbs out of the base folder.
    EXPECT_EQ(GetProjectSaveDirectory(dir.path(), QStringLiteral("x"), QStringLiteral("/../../etc")), QString());
    EXPECT_EQ(GetProjectSaveDirectory(QString(), QStringLiteral("x"), QStringLiteral("{k}")), QString());
}

TEST(VYNFileUtils, DeletesFolderTreesButNotWhatLinksPointTo)
{
    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    QDir().mkpath(tree + QStringLiteral("/a/b/.hidden"));
    writeFile(tree + QStringLiteral("/a/b/file.txt"), "x");
    writeFile(tree + QStringLiteral("/a/b/.hidden/secret"), "x");
    QDir().mkpath(dir.filePath("kept"));
    writeFile(dir.filePath("kept/precious.txt"), "x");
    ASSERT_TRUE(QFile::link(dir.filePath("kept"), tree + QStringLiteral("/link")));

    EXPECT_TRUE(ForceDelDirectory(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("kept/precious.txt")));
    EXPECT_TRUE(ForceDelDirectory(dir.filePath("missing")));
    EXPECT_TRUE(ForceDelDirectory(QString()));
    EXPECT_FALSE(ForceDelDirectory(QStringLiteral("relative")));
    // A file is no folder: nothing is removed.
    EXPECT_TRUE(ForceDelDirectory(dir.filePath("kept/precious.txt")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("kept/precious.txt")));
}

TEST(VYNFileUtils, FilesChecksumsGuidsVersionsAndNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("new.txt");
    EXPECT_TRUE(createFile(file));
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_EQ(getFileMD5(file), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    writeFile(file, "abc");
    EXPECT_FALSE(createFile(file));
    EXPECT_EQ(getFileMD5(file), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(getFileMD5(dir.filePath("missing")), QString());

    const QString guid = createGuid();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$")).match(guid).hasMatch())
        << guid.toStdString();
    EXPECT_NE(createGuid(), guid);

    EXPECT_EQ(GetFileVertion(QCoreApplication::applicationFilePath()), QStringLiteral("3.0.0.0"));
    EXPECT_EQ(GetFileVertion(file), QString());
    EXPECT_EQ(GetFileSuffix(QStringLiteral("report.tar.gz")), QStringLiteral("gz"));
    EXPECT_EQ(GetFileSuffix(QStringLiteral("README")), QString());

    const struct {
        const char *name;
        bool plain;
    } names[] = {
        {"招标文件.pdf", true}, {"a..b.pdf", true}, {"", false},      {".", false},      {"..", false},
        {"a/b", false},        {"a\\b", false},    {"/etc", false}, {"C:evil", false},
    };
    for (const auto &n : names)
        EXPECT_EQ(isPlainFileName(QString::fromUtf8(n.name)), n.plain) << n.name;
    EXPECT_FALSE(isPlainFileName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
}
