#include "KVDFloatFormating.h"
#include "kvdcommon.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(KVDCommonNumbers, RoundsHalfAwayFromZeroAbsorbingBinaryNoise)
{
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},        {1.005, 2, 1.01},          {-2.675, 2, -2.68},
        {2.665, 2, 2.67},        {2.6749, 2, 2.67},         {0.125, 2, 0.13},
        {1234567890.125, 2, 1234567890.13}, {123456789.994, 2, 123456789.99},
        {0.1 + 0.2, 1, 0.3},     {12345.0, -1, 12350.0},    {12344.9, -1, 12340.0},
        {-15.0, -1, -20.0},      {3456789012.0, -3, 3456789000.0}, {49.0, -2, 0.0},
        {1.5, 0, 2.0},           {-0.5, 0, -1.0},           {-0.004, 2, 0.0},
        {7.0, -99, 0.0},         {1.23456, 99, 1.23456},
        // the tolerance never outweighs the half: not at many decimals, not for large values
        {1.23456, 12, 1.23456},  {0.1234564, 15, 0.1234564}, {1234567890123.413, 2, 1234567890123.41},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(fRound(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
    EXPECT_FALSE(std::signbit(fRound(-0.004, 2)));
}

TEST(KVDCommonNumbers, ComparesWithinTolerance)
{
    EXPECT_EQ(compareValue(1.0, 1.0 + 1e-13), EqualsValue);
    EXPECT_EQ(compareValue(1.0, 1.1), LessThanValue);
    EXPECT_EQ(compareValue(1.1, 1.0), GreaterThanValue);
    EXPECT_TRUE(sameValue(10.5, 10.5000000000001, 1e-12));
    EXPECT_FALSE(sameValue(10.5, 10.51, 1e-12));
    EXPECT_TRUE(isZero(-1e-13));
    EXPECT_FALSE(isZero(1e-6));
    EXPECT_EQ(itrunc(-2.9), -2);
    EXPECT_EQ(itrunc(3000000000.7), 3000000000LL);
    EXPECT_EQ(itrunc(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(itrunc(std::nan("")), 0);
}

TEST(KVDCommonNumbers, TextsReadBackToTheSameValue)
{
    const double values[] = {0.0, 1.0, -1.5, 0.1, 1.0 / 3.0, 2.675, 1e-7, 123456789012.34, 1e20, -0.0};
    for (double v : values) {
        const QString text = floatToStr(v);
        EXPECT_FALSE(text.contains(QLatin1Char('e')) || text.contains(QLatin1Char('E'))) << text.toStdString();
        EXPECT_EQ(strToFloatDef(text, 99.0), v) << text.toStdString();
    }
    EXPECT_EQ(floatToStr(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(floatToStr(1e20), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(floatToStr(-0.0), QStringLiteral("0"));

    EXPECT_EQ(strToIntDef(intToStr(-42), 0), -42);
    EXPECT_EQ(strToIntDef(QStringLiteral("4x"), 7), 7);
    EXPECT_EQ(strToFloatDef(QStringLiteral("abc"), 2.5), 2.5);
    EXPECT_EQ(strToFloat(QStringLiteral(" 3.25 ")), 3.25);
    EXPECT_EQ(strToFloat(QStringLiteral("1,5")), 0.0) << "numbers are read in the C locale only";
    EXPECT_TRUE(strToBoolDef(boolToStr(true), false));
    EXPECT_FALSE(strToBoolDef(boolToStr(false, true), true));
    EXPECT_TRUE(strToBoolDef(QStringLiteral("TRUE"), false));
    EXPECT_TRUE(strToBoolDef(QStringLiteral("maybe"), true));
    EXPECT_TRUE(isNumeric(QStringLiteral("-12.5")));
    EXPECT_FALSE(isNumeric(QStringLiteral("12a")));
    EXPECT_FALSE(isNumeric(QString()));
}

TEST(KVDCommonNumbers, FormatsByPattern)
{
    const struct {
        const char *pattern;
        double value;
        const char *expected;
    } hashes[] = {
        {"0.##", 1.005, "1.01"}, {"0.##", 2.5, "2.5"}, {"0.##", 3.0, "3"}, {"0.####", -0.00001, "0"},
        {"0.", 2.5, "3"},        {"0.######", 1234567.125, "1234567.125"},
    };
    for (const auto &c : hashes)
        EXPECT_EQ(formatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.expected)) << c.pattern;

    const struct {
        const char *pattern;
        double value;
        const char *expected;
    } zeros[] = {
        {"0.00", 2.675, "2.68"},         {"###,0.00", 1234.5, "1,234.50"}, {"###,0.", 1234567.5, "1,234,568"},
        {"###,0.00", -1234567.891, "-1,234,567.89"}, {"0.", 0.4, "0"},     {"###,0.00", -0.001, "0.00"},
        {"###,0.00", 999.999, "1,000.00"},
    };
    for (const auto &c : zeros)
        EXPECT_EQ(KVDFloatFormating::formatFloat(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.pattern << " " << c.value;
}

TEST(KVDCommonTexts, StringsVariantsAndPaths)
{
    EXPECT_EQ(stringOfChar(QLatin1Char('-'), 3), QStringLiteral("---"));
    EXPECT_EQ(stringOfChar(QLatin1Char('-'), -1), QString());
    EXPECT_EQ(pos(QStringLiteral("b"), QStringLiteral("abc")), 1);
    EXPECT_EQ(pos(QStringLiteral("z"), QStringLiteral("abc")), -1);
    EXPECT_EQ(variantToString(QVariant(0.1)), QStringLiteral("0.1"));
    EXPECT_EQ(variantToString(QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)))), QStringLiteral("2026-01-02 03:04:05"));
    EXPECT_EQ(variantToString(QVariant()), QString());
    EXPECT_TRUE(variantTypeIsFloat(QMetaType::Double));
    EXPECT_FALSE(variantTypeIsFloat(QMetaType::Int));
    EXPECT_EQ(includeTrailingPathDelimiter(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(includeTrailingPathDelimiter(QStringLiteral("/a/b//")), QStringLiteral("/a/b/"));
    EXPECT_EQ(extractFilePath(QStringLiteral("/a/b/c.db")), QStringLiteral("/a/b/"));
    EXPECT_EQ(extractFilePath(QStringLiteral("c.db")), QString());

    QTemporaryDir dir;
    const QString deep = dir.filePath(QStringLiteral("x/y/z"));
    EXPECT_FALSE(directoryExists(deep));
    EXPECT_TRUE(forceDirectories(deep));
    EXPECT_TRUE(directoryExists(deep));
    EXPECT_FALSE(fileExists(deep));

    const QString guid = createGuidString();
    EXPECT_EQ(guid.size(), 38);
    EXPECT_NE(guid, createGuidString());
}

TEST(KVDCommonFiles, CopiesReplaceOnlyWhenComplete)
{
    QTemporaryDir dir;
    auto write = [](const QString &path, const QByteArray &data) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString source = dir.filePath(QStringLiteral("source.pdf"));
    const QString target = dir.filePath(QStringLiteral("target.pdf"));
    ASSERT_TRUE(write(source, "new"));
    ASSERT_TRUE(write(target, "old"));
    EXPECT_FALSE(copyFile(source, target, true));
    EXPECT_EQ(read(target), QByteArray("old"));
    EXPECT_TRUE(copyFile(source, target, false));
    EXPECT_EQ(read(target), QByteArray("new"));
    EXPECT_FALSE(copyFile(dir.filePath(QStringLiteral("missing")), target, false));
    EXPECT_EQ(read(target), QByteArray("new"));
    // A source that fails to read half way leaves the target alone.
    EXPECT_FALSE(copyFile(QStringLiteral("/proc/self/mem"), target, false));
    EXPECT_EQ(read(target), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    EXPECT_TRUE(deleteFile(target));
    EXPECT_FALSE(deleteFile(target));
    EXPECT_EQ(extractFileName(QStringLiteral("/a/b/c.pdf")), QStringLiteral("c.pdf"));
    EXPECT_EQ(extractFileName(QStringLiteral("C:\\a\\c.pdf")), QStringLiteral("c.pdf"));
    EXPECT_EQ(extractFileName(QStringLiteral("c.pdf")), QStringLiteral("c.pdf"));
    EXPECT_EQ(exePath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    EXPECT_EQ(exeFullName(), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(getUserDocumentsPath().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(getCommonDocumentsPath().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(sameFloat(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(sameFloat(0.1f, 0.1001f));
}
