#include "VYNNetworkLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Runs in a process of its own, so that no earlier test has opened the log.
QString checkDefaultFile()
{
    const QString folder = VYNNetworkLog::defaultFolder();
    if (QFileInfo::exists(folder))
        return QStringLiteral("folder exists before the first line");
    VYNNetworkLog::logInfo(QStringLiteral("first line"));

    const QFileInfo info(folder);
    if (!info.isDir())
        return QStringLiteral("no default folder");
    if (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                              | QFileDevice::WriteOther))
        return QStringLiteral("default folder is open to others");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (files.size() != 1)
        return QStringLiteral("expected one file, found %1").arg(files.join(QLatin1Char(',')));
    if (!QRegularExpression(QStringLiteral("^VYNNetworkLog_\\d{14}\\.log$")).match(files.first()).hasMatch())
        return QStringLiteral("bad file name ") + files.first();
    if (!readText(folder + QLatin1Char('/') + files.first()).contains(QStringLiteral("INFO first line")))
        return QStringLiteral("line missing");
    return QString();
}

} // namespace

TEST(VYNNetworkLog, LineBeforeAnyInitOpensTheDefaultFileInAPrivateFolder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QString problem = checkDefaultFile();
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            std::exit(problem.isEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(VYNNetworkLog, LinesCarryTimeSourceLevelAndGoToEveryOpenedFile)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.log"));
    const QString second = dir.filePath(QStringLiteral("second.log"));

    VYNNetworkLog::initLog(first);
    VYNNetworkLog::logInfo(QStringLiteral("before second"));
    VYNNetworkLog::initLog(second);

    const struct {
        void (*log)(const QString &);
        const char *level;
    } levels[] = {
        {VYNNetworkLog::logDebug, "DEBUG"}, {VYNNetworkLog::logInfo, "INFO"},  {VYNNetworkLog::logWarn, "WARN"},
        {VYNNetworkLog::logError, "ERROR"}, {VYNNetworkLog::logFatal, "FATAL"},
    };
    for (const auto &level : levels)
        level.log(QStringLiteral("message at %1").arg(QLatin1String(level.level)));

    const QString firstText = readText(first);
    const QString secondText = readText(second);
    EXPECT_TRUE(firstText.contains(QStringLiteral("before second")));
    EXPECT_FALSE(secondText.contains(QStringLiteral("before second")));
    for (const auto &level : levels) {
        const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}-\\[\\S*"
                                                     "VYNNetworkLog\\.cpp:\\d+\\] %1 message at %1 $")
                                          .arg(QLatin1String(level.level)),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(firstText).hasMatch()) << level.level << "\n" << qPrintable(firstText);
        EXPECT_TRUE(line.match(secondText).hasMatch()) << level.level << "\n" << qPrintable(secondText);
    }
}

TEST(VYNNetworkLog, FileRollsOverAt10MiBKeepingOneBackup)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rolling.log"));
    VYNNetworkLog::initLog(path);

    const QString chunk(4000, QLatin1Char('x'));
    const qint64 total = 2 * VYNNetworkLog::MaxFileSize + VYNNetworkLog::MaxFileSize / 2;
    for (qint64 written = 0; written < total; written += chunk.size())
        VYNNetworkLog::logInfo(chunk);
    VYNNetworkLog::logInfo(QStringLiteral("last line"));

    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".1")));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".2")));
    EXPECT_LE(QFileInfo(path).size(), VYNNetworkLog::MaxFileSize);
    EXPECT_LE(QFileInfo(path + QStringLiteral(".1")).size(), VYNNetworkLog::MaxFileSize + 5000);
    EXPECT_GE(QFileInfo(path + QStringLiteral(".1")).size(), VYNNetworkLog::MaxFileSize - 5000);
    EXPECT_TRUE(readText(path).contains(QStringLiteral("last line")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}
