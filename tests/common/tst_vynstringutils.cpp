#include "vynstringutils.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(VYNStringUtilsNumbers, RecognisesNumberTexts)
{
    const struct {
        const char *text;
        bool isInt, isFloat, isStandardFloat, isValidNumeric;
    } cases[] = {
        {"12", true, true, false, true},        {"0.75", false, true, true, true},
        {"00.5", false, true, false, true},     {"01.5", false, true, false, true},
        {"-0.5", false, true, true, true},      {"1e5", false, true, true, true},
        {".5", false, true, false, true},       {"1.", false, true, false, true},
        {" 2.5 ", false, true, true, true},     {"1,5", false, false, false, false},
        {"12abc", false, false, false, false},  {"", false, false, false, false},
        {"NaN", false, false, false, false},    {"INF", false, false, false, false},
        {"-inf", false, false, false, false},   {"1e400", false, false, false, false},
    };
    for (const auto &c : cases) {
        const QString text = u(c.text);
        EXPECT_EQ(isInt(text), c.isInt) << c.text;
        EXPECT_EQ(isFloat(text), c.isFloat) << c.text;
        EXPECT_EQ(isStandardFloat(text), c.isStandardFloat) << c.text;
        EXPECT_EQ(isValidNumeric(text), c.isValidNumeric) << c.text;
    }

    double d = 7.0;
    EXPECT_FALSE(tryStrToFloat(QStringLiteral("nan"), d));
    EXPECT_FALSE(tryStrToFloat(QStringLiteral("x"), d));
    EXPECT_EQ(d, 7.0) << "left untouched on failure";
    EXPECT_TRUE(tryStrToFloat(QStringLiteral(" -2.5e1 "), d));
    EXPECT_EQ(d, -25.0);
    int i = 3;
    EXPECT_FALSE(tryStrToInt(QStringLiteral("1.0"), i));
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(tryStrToInt(QStringLiteral(" -42 "), i));
    EXPECT_EQ(i, -42);

    EXPECT_EQ(varToStr(QVariant()), QString());
    EXPECT_EQ(varToStr(QVariant(0.1)), QStringLiteral("0.1"));
    EXPECT_EQ(varToStr(QVariant(QStringLiteral("m2"))), QStringLiteral("m2"));
}

TEST(VYNStringUtilsLetters, TestsLettersAndCase)
{
    EXPECT_DOUBLE_EQ(upperCasePercent(QStringLiteral("AbC1")), 2.0 / 3.0);
    EXPECT_EQ(upperCasePercent(QStringLiteral("123")), 0.0);
    EXPECT_TRUE(isUpperCase(QStringLiteral("123")));
    EXPECT_TRUE(isUpperCase(QStringLiteral("NOTE: 1")));
    EXPECT_FALSE(isUpperCase(QStringLiteral("NOTe")));
    EXPECT_TRUE(isUpperCase(QString()));
    EXPECT_TRUE(hasLetterOrNumber(QStringLiteral("-\u00B2-")));
    EXPECT_FALSE(hasLetterOrNumber(QStringLiteral("- .")));
    EXPECT_TRUE(hasLetter(u("1 米")));
    EXPECT_FALSE(hasLetter(QString()));
    EXPECT_TRUE(isOnlyHasLetter(u("Concrete混凝土")));
    EXPECT_FALSE(isOnlyHasLetter(QStringLiteral("Con crete")));
    EXPECT_TRUE(isOnlyHasLetter(QString()));
}

TEST(VYNStringUtilsWords, SplitsAtEveryBlank)
{
    const QString twoBlanks = QStringLiteral("a  b");
    EXPECT_EQ(splitToWords(twoBlanks), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_TRUE(findWord(twoBlanks, QString(), Qt::CaseSensitive));
    EXPECT_TRUE(findWord(QStringLiteral("Total Amount"), QStringLiteral("amount"), Qt::CaseInsensitive));
    EXPECT_FALSE(findWord(QStringLiteral("Total Amount"), QStringLiteral("amount"), Qt::CaseSensitive));
    EXPECT_FALSE(findWord(QStringLiteral("Amounts"), QStringLiteral("Amount"), Qt::CaseSensitive));
    EXPECT_TRUE(findWord(QStringLiteral("a b"), QStringList{QStringLiteral("x"), QStringLiteral("b")}, Qt::CaseSensitive));
    EXPECT_FALSE(isStartWithWord(QStringLiteral(" a"), QStringLiteral("a"), Qt::CaseSensitive));
    EXPECT_TRUE(isStartWithWord(QStringLiteral("NOTE 1"), QStringList{QStringLiteral("x"), QStringLiteral("note")},
                                Qt::CaseInsensitive));

    QStringList notes{QStringLiteral("NOTE"), QStringLiteral("NOTES")};
    EXPECT_TRUE(isOneWord(QStringLiteral("Note:"), notes));
    QStringList noteOnly{QStringLiteral("NOTE")};
    EXPECT_FALSE(isOneWord(QStringLiteral("Notes 1"), noteOnly)) << "an s is left";
    EXPECT_TRUE(isOneWord(QStringLiteral("NOTES"), notes));
    EXPECT_TRUE(isOneWord(QStringLiteral("(Concrete)"), QString()));
    EXPECT_FALSE(isOneWord(QStringLiteral("Concrete works"), QString()));
    EXPECT_TRUE(isOneWord(QStringLiteral("12.5")));
}

TEST(VYNStringUtilsWords, FindsAndCountsSubstrings)
{
    const struct {
        const char *text;
        const char *sub;
        int n;
        bool expected;
    } cases[] = {
        {"abcd", "xbcx", 2, true},  {"abcd", "xbcx", 5, false}, {"abcd", "xbcx", 4, false},
        {"xbcx!", "xbcx", 4, true}, {"abcd", "xyzd", 3, false}, {"abcd", "xyzd", 1, true},
        {"abcd", "xbcx", 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(containsSubStr(u(c.text), u(c.sub), c.n), c.expected) << c.text << " " << c.sub << " " << c.n;

    EXPECT_EQ(containsSubStrCount(QStringLiteral("aaaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(containsSubStrCount(QStringLiteral("abcabc"), QStringLiteral("c")), 2);
    EXPECT_EQ(containsSubStrCount(QStringLiteral("abc"), QString()), 0);
    EXPECT_TRUE(isSameText(QStringLiteral("Rate"), QStringLiteral("RATE"), false));
    EXPECT_FALSE(isSameText(QStringLiteral("Rate"), QStringLiteral("RATE"), true));
}

TEST(VYNStringUtilsWords, TrimsAndFiltersLists)
{
    EXPECT_EQ(trimString(QStringLiteral("--a--"), QStringLiteral("-")), QStringLiteral("a"));
    EXPECT_EQ(trimString(QStringLiteral("abab"), QStringLiteral("ab")), QString());
    EXPECT_EQ(trimString(QStringLiteral("-a-"), QString()), QStringLiteral("-a-"));
    EXPECT_EQ(leftSpaceCount(QStringLiteral(" \t a ")), 3);
    EXPECT_EQ(rightSpaceCount(QStringLiteral(" a \n")), 2);
    EXPECT_EQ(leftSpaceCount(QStringLiteral("   ")), 3);
    EXPECT_EQ(trimmed(QStringList{QStringLiteral(" a "), QStringLiteral("b\t")}),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    const QStringList list{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b")};
    const QStringList exclude{QStringLiteral("a")};
    EXPECT_EQ(notInclude(list, exclude, true), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(notInclude(list, exclude, false), QStringList{QStringLiteral("b")});
}

TEST(VYNStringUtilsBills, RecognisesBillWordsAndMarkers)
{
    EXPECT_TRUE(hasAmountOrOnlyString(QStringLiteral("Total Amount")));
    EXPECT_TRUE(hasAmountOrOnlyString(QStringLiteral("Ten dollars ONLY")));
    EXPECT_FALSE(hasAmountOrOnlyString(QString()));
    EXPECT_TRUE(hasRateOrOnlyString(QStringLiteral("RATE")));
    EXPECT_FALSE(hasRateOrOnlyString(QStringLiteral("Qty")));
    for (const char *unit : {"l.s", "LS", "Item", "ITEM"})
        EXPECT_TRUE(hasSpecialUnitString(u(unit))) << unit;
    for (const char *unit : {"L.S.", "items", "", "m2"})
        EXPECT_FALSE(hasSpecialUnitString(u(unit))) << unit;

    const struct {
        const char *text;
        bool startWithIndex, startWithIndexEx;
    } markers[] = {
        {"(iv) Concrete", true, false}, {"Note this", true, false},   {"NOTE this", false, false},
        {"x Concrete", false, false},   {"10. Item", false, true},    {"ix Item", true, false},
        {"X. Item", true, false},       {"(9) Item", true, false},    {"- Item", true, false},
        {"1.2.3 Item", false, true},    {"12) Item", false, true},    {"1 Item", false, false},
        {"1.a Item", false, false},     {") Item", false, true},      {"b) Item", true, false},
        {" (a) Item", false, false},    {"1. Item", true, true},
    };
    for (const auto &c : markers) {
        EXPECT_EQ(startWithIndex(u(c.text)), c.startWithIndex) << c.text;
        EXPECT_EQ(startWithIndexEx(u(c.text)), c.startWithIndexEx) << c.text;
    }

    EXPECT_TRUE(startWithPageNoStr(QStringLiteral("Page No. 3")));
    EXPECT_TRUE(startWithPageNoStr(QStringLiteral("PAGE SECT 2")));
    EXPECT_FALSE(startWithPageNoStr(QStringLiteral("Pages 3")));
}

TEST(VYNStringUtilsBills, FindsFillBackPairs)
{
    QString text = u("a△b△c△d");
    EXPECT_EQ(getFillBackLocation(text), (QList<QPair<int, int>>{{1, 3}}));
    EXPECT_EQ(getFillBackLocation(u("△△ x △y△")), (QList<QPair<int, int>>{{0, 1}, {5, 7}}));
    EXPECT_TRUE(getFillBackLocation(QStringLiteral("none")).isEmpty());
    EXPECT_EQ(removeFillBackSymbol(text), QStringLiteral("abcd"));
    EXPECT_EQ(text, QStringLiteral("abcd")) << "the text itself is changed";
}

TEST(VYNStringUtilsBills, ConvertsNegativeAmounts)
{
    const struct {
        const char *text;
        const char *fromBrackets, *toBrackets, *unsigned_;
    } cases[] = {
        {" (1,234.50) ", "-1,234.50", "(1,234.50)", " (1,234.50) "},
        {"(abc)", "(abc)", "(abc)", "(abc)"},
        {"($12.00)", "-12.00", "($12.00)", "($12.00)"},
        {"()", "()", "()", "()"},
        {" -12 ", " -12 ", "(12)", "12"},
        {" 12 ", " 12 ", "12", " 12 "},
        {"-HK$ 1,000", "-HK$ 1,000", "(HK$ 1,000)", "HK$ 1,000"},
        {"-abc", "-abc", "-abc", "-abc"},
    };
    for (const auto &c : cases) {
        const QString text = u(c.text);
        EXPECT_EQ(formatBracketsValueToNegativeNum(text), u(c.fromBrackets)) << c.text;
        EXPECT_EQ(negativeNumTobracketsFormat(text), u(c.toBrackets)) << c.text;
        EXPECT_EQ(formatNegativeValueToNum(text), u(c.unsigned_)) << c.text;
    }
}

TEST(VYNStringUtilsBills, FormatsDatesInEnglish)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime when(QDate(2026, 3, 2), QTime(14, 5, 9));
    EXPECT_EQ(formatDateTime(when, QStringLiteral("dddd d MMMM yyyy hh:mm:ss")),
              QStringLiteral("Monday 2 March 2026 14:05:09"));
    QLocale::setDefault(QLocale::c());
}
