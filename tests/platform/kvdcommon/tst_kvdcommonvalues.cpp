#include "kvdcommon.h"

#include <QDate>
#include <QVariant>

#include <gtest/gtest.h>

TEST(KVDCommonStrings, PosCopyAndTrimRight)
{
    const struct {
        const char *sub;
        const char *text;
        int from;
        int expected;
    } positions[] = {
        {"ab", "xabyab", 0, 1}, {"ab", "xabyab", 1, 1}, {"ab", "xabyab", 2, 4},
        {"ab", "xabyab", 5, -1}, {"ab", "xabyab", 99, -1}, {"ab", "xabyab", -3, 1},
        {"zz", "xabyab", 0, -1},
    };
    for (const auto &c : positions)
        EXPECT_EQ(pos(QString::fromUtf8(c.sub), QString::fromUtf8(c.text), c.from), c.expected)
            << c.sub << " in " << c.text << " from " << c.from;
    EXPECT_EQ(pos(QStringLiteral("b"), QStringLiteral("abcb")), 1);

    EXPECT_EQ(copy(QStringLiteral("abcdef"), 2, 3), QStringLiteral("cde"));
    EXPECT_EQ(copy(QStringLiteral("abcdef"), 4, 10), QStringLiteral("ef"));
    EXPECT_EQ(copy(QStringLiteral("abcdef"), 6, 1), QString());
    EXPECT_EQ(copy(QStringLiteral("abcdef"), 1, 0), QString());
    EXPECT_EQ(copy(QStringLiteral("abcdef"), -1, 2), QString());

    EXPECT_EQ(trimRight(QStringLiteral("  a b \t\r\n ")), QStringLiteral("  a b"));
    EXPECT_EQ(trimRight(QStringLiteral(" \t")), QString());
}

TEST(KVDCommonValues, ClassifiesVariantTypes)
{
    const struct {
        QVariant::Type type;
        bool numeric, byte, isShort, isInt, isFloat, dateTime;
    } cases[] = {
        {QVariant::Int, true, false, false, true, false, false},
        {QVariant::UInt, true, false, false, true, false, false},
        {QVariant::LongLong, true, false, false, false, false, false},
        {QVariant::Double, true, false, false, false, true, false},
        {QVariant::Type(QMetaType::Float), true, false, false, false, true, false},
        {QVariant::Type(QMetaType::UChar), true, true, false, false, false, false},
        {QVariant::Type(QMetaType::Short), true, false, true, false, false, false},
        {QVariant::Date, false, false, false, false, false, true},
        {QVariant::Time, false, false, false, false, false, true},
        {QVariant::DateTime, false, false, false, false, false, true},
        {QVariant::String, false, false, false, false, false, false},
        {QVariant::Bool, false, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QMetaType::typeName(c.type));
        EXPECT_EQ(variantTypeIsNumeric(c.type), c.numeric);
        EXPECT_EQ(variantTypeIsByte(c.type), c.byte);
        EXPECT_EQ(variantTypeIsShort(c.type), c.isShort);
        EXPECT_EQ(variantTypeIsInt(c.type), c.isInt);
        EXPECT_EQ(variantTypeIsFloat(c.type), c.isFloat);
        EXPECT_EQ(variantTypeIsDateTime(c.type), c.dateTime);
    }
}

TEST(KVDCommonValues, WholeNumbersAndColourHex)
{
    EXPECT_EQ(strToInt64(QStringLiteral("16711680")), 16711680);
    EXPECT_EQ(strToInt64(QStringLiteral(" -42 ")), -42);
    EXPECT_EQ(strToInt64(QStringLiteral("ff"), 16), 255);
    EXPECT_EQ(strToInt64(QStringLiteral("9223372036854775807")), Q_INT64_C(9223372036854775807));
    EXPECT_EQ(strToInt64(QStringLiteral("12a")), 0);
    EXPECT_EQ(strToInt64(QString()), 0);

    EXPECT_EQ(intToColorHex(16711680, 6), QStringLiteral("FF0000"));
    EXPECT_EQ(intToColorHex(255, 6), QStringLiteral("0000FF"));
    EXPECT_EQ(intToColorHex(0x1234567, 6), QStringLiteral("1234567"));
}
