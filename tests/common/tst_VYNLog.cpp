#include "VYNLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Set-up happens once per process, so each case drives a fresh writer process.
QString runWriter(const QStringList &commands)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vynlog_writer"), commands);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class VYNLogFileTest : public ::testing::Test
{
protected:
    QString logPath(const QString &name = QStringLiteral("Log2026-12-17.log")) const
    {
        return dir.filePath(name);
    }
    QTemporaryDir dir;
};

} // namespace

TEST(VYNLogPattern, WidthModifiesOnlyTheFileField)
{
    const struct {
        int width;
        const char *pattern;
    } cases[] = {
        {0, "%D{%Y-%m-%d %H:%M:%S.%q}-[%F:%L] %p %m %n"},
        {-5, "%D{%Y-%m-%d %H:%M:%S.%q}-[%F:%L] %p %m %n"},
        {1, "%D{%Y-%m-%d %H:%M:%S.%q}-[%1.1F:%L] %p %m %n"},
        {25, "%D{%Y-%m-%d %H:%M:%S.%q}-[%25.25F:%L] %p %m %n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VYNLog::linePattern(c.width), QString::fromLatin1(c.pattern)) << c.width;
}

TEST_F(VYNLogFileTest, LinesFollowTheLayoutAndKeepUnicode)
{
    runWriter({"init", logPath(), "0", "0", "info", QStringLiteral("Total 1,234.50 – 工程量"), "macro", "30000",
               "from the call site"});
    const QStringList lines = readLines(logPath());
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();

    const QRegularExpression layout(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}-\[(.+):(\d+)\] (\w+) (.*) $)"));
    QRegularExpressionMatch m = layout.match(lines.at(0));
    ASSERT_TRUE(m.hasMatch()) << lines.at(0).toStdString();
    EXPECT_TRUE(m.captured(1).endsWith(QLatin1String("VYNLog.cpp"))) << m.captured(1).toStdString();
    EXPECT_EQ(m.captured(3), QLatin1String("INFO"));
    EXPECT_EQ(m.captured(4), QStringLiteral("Total 1,234.50 – 工程量"));

    m = layout.match(lines.at(1));
    ASSERT_TRUE(m.hasMatch()) << lines.at(1).toStdString();
    // The macro carries the caller's file and line, not the logging library's.
    EXPECT_TRUE(m.captured(1).endsWith(QLatin1String("vynlog_writer.cpp"))) << m.captured(1).toStdString();
    EXPECT_GT(m.captured(2).toInt(), 0);
    EXPECT_EQ(m.captured(3), QLatin1String("WARN"));
}

TEST_F(VYNLogFileTest, FileFieldIsPaddedOrCutToItsWidth)
{
    runWriter({"init", logPath(), "0", "25", "error", "cut"});
    const QStringList lines = readLines(logPath());
    ASSERT_EQ(lines.size(), 1);
    const int open = lines.at(0).indexOf(QLatin1Char('['));
    const int colon = lines.at(0).indexOf(QLatin1Char(':'), open);
    const QString field = lines.at(0).mid(open + 1, colon - open - 1);
    EXPECT_EQ(field.size(), 25) << field.toStdString();
    EXPECT_TRUE(field.trimmed().endsWith(QLatin1String("VYNLog.cpp"))) << field.toStdString();
}

TEST_F(VYNLogFileTest, LevelsBelowTheThresholdAreDropped)
{
    runWriter({"init", logPath(), "30000", "0", "debug", "d", "info", "i", "warn", "w", "error", "e", "fatal", "f",
               "macro", "20000", "mi", "macro", "40000", "me"});
    QStringList levels;
    for (const QString &line : readLines(logPath()))
        levels << line.section(QLatin1Char(' '), 2, 3);
    EXPECT_EQ(levels, QStringList({"WARN w", "ERROR e", "FATAL f", "ERROR me"}));
}

TEST_F(VYNLogFileTest, LoggingBeforeSetUpWritesNothingAndSecondSetUpIsIgnored)
{
    const QString second = logPath(QStringLiteral("Other.log"));
    const QString out = runWriter({"inited", "info", "too early", "init", logPath(), "0", "0", "inited", "init",
                                   second, "50000", "0", "info", "still first"});
    EXPECT_EQ(out, QStringLiteral("inited 0\ninit 1\ninited 1\ninit 1\n"));
    const QStringList lines = readLines(logPath());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.at(0).endsWith(QLatin1String("INFO still first ")));
    EXPECT_FALSE(QFile::exists(second));
}

TEST_F(VYNLogFileTest, RollsOverAtTenMebibytesKeepingOneBackup)
{
    runWriter({"init", logPath(), "0", "0", "bulk", QString::number(VYNLog::MaxFileSize * 2 + 4096)});
    EXPECT_TRUE(QFile::exists(logPath()));
    EXPECT_TRUE(QFile::exists(logPath() + QStringLiteral(".1")));
    EXPECT_FALSE(QFile::exists(logPath() + QStringLiteral(".2")));
    EXPECT_LE(QFileInfo(logPath()).size(), VYNLog::MaxFileSize + 512);
    EXPECT_LE(QFileInfo(logPath() + QStringLiteral(".1")).size(), VYNLog::MaxFileSize + 512);
    EXPECT_GE(QFileInfo(logPath() + QStringLiteral(".1")).size(), VYNLog::MaxFileSize);
}

TEST_F(VYNLogFileTest, ExpiredFilesAreRemovedByCalendarAge)
{
    const struct {
        const char *name;
        int ageDays;
        bool kept;
    } cases[] = {
        {"Log2026-01-01.log", 0, true},         {"Log2026-01-02.log", 59, true},
        {"Log2026-01-03.log", 60, false},       {"Log2026-01-04.log", 400, false},
        {"NetworkLog2026-01-05.log", 61, false}, {"notes.txt", 100, true},
        {"Log2026-01-06.log.1", 60, false},     {"VYNNetworkLog2026-01-07.log", 90, false},
    };
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &c : cases) {
        QFile file(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Noon keeps the calendar-day count away from midnight and clock changes.
        QDateTime stamp(now.date().addDays(-c.ageDays), QTime(12, 0));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    // The desktop program's five patterns for its "Log%1.log" and "NetworkLog%1.log" files.
    QStringList filters{QStringLiteral("Log*.log"), QStringLiteral("Log*.log.*"), QStringLiteral("NetworkLog*.log"),
                        QStringLiteral("NetworkLog*.log.*"), QStringLiteral("VYNNetworkLog*.log")};
    VYNLog::deleteExpiredLogFiles(dir.path(), filters, 60);
    for (const auto &c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(QString::fromLatin1(c.name))), c.kept) << c.name;

    VYNLog::deleteExpiredLogFiles(dir.filePath(QStringLiteral("missing")), filters, 60);
}

TEST(VYNLogInProcess, CallsBeforeSetUpAreHarmless)
{
    if (VYNLog::inited())
        GTEST_SKIP() << "the log was set up in this process";
    EXPECT_FALSE(VYNLog::isEnabledFor(log4cplus::FATAL_LOG_LEVEL));
    VYNLog::logFatal(QStringLiteral("nowhere"));
    VYN_LOG_ERROR(QStringLiteral("nowhere either"));
}
