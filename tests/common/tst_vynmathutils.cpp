#include "vynmathutils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace vynmathutils;

namespace {

struct ModeCase
{
    double value;
    int decimals;
    double expected;
};

void expectCases(const char *mode, const std::function<double(double, int)> &round,
                 std::initializer_list<ModeCase> cases)
{
    for (const ModeCase &c : cases) {
        const double result = round(c.value, c.decimals);
        EXPECT_DOUBLE_EQ(result, c.expected) << mode << "(" << c.value << ", " << c.decimals << ")";
        if (c.expected == 0.0) {
            EXPECT_FALSE(std::signbit(result)) << mode << "(" << c.value << ", " << c.decimals << ") gave -0";
        }
    }
}

} // namespace

TEST(VYNMathUtilsRounding, RoundHalfAwayFromZero)
{
    expectCases("fRoundEx", fRoundEx, {
        {2.675, 2, 2.68},   {1.005, 2, 1.01},     {-2.675, 2, -2.68},   {2.665, 2, 2.67},
        {2.6749, 2, 2.67},  {1.5, 0, 2},          {-0.5, 0, -1},        {-0.004, 2, 0},
        {0.1 + 0.2, 1, 0.3}, {1.23456, 12, 1.23456},
        // above 1e8 the cents are kept, binary noise included
        {123456789.125, 2, 123456789.13},      {100000000.005, 2, 100000000.01},
        {1234567890.125, 2, 1234567890.13},    {123456789.994, 2, 123456789.99},
        {-123456789.125, 2, -123456789.13},    {98765432109.875, 2, 98765432109.88},
        {123456789.5, 0, 123456790},           {1e19 + 4096, 2, 1e19 + 4096},
        // tens, hundreds, ...: the whole part needs as many characters as places
        {56, -2, 100},      {5, -2, 0},           {50, -2, 100},        {49, -2, 0},
        {-15, -1, -20},     {12345, -1, 12350},   {3456789012.0, -3, 3456789000.0},
        {5000000500.0, -3, 5000001000.0},         {-9876543210.0, -4, -9876540000.0},
        {7, -99, 0},        {1e15, -99, 0},       {1e15, -400, 0},
    });
}

TEST(VYNMathUtilsRounding, RoundOneLiftsSmallPositivesToOne)
{
    expectCases("fRound1Ex", fRound1Ex, {
        {0.2, 2, 1},  {1.004, 2, 1}, {0, 2, 0},      {-0.3, 2, -1},  {1.236, 2, 1.24},
        {-1.236, 2, -1.24},          {56, -2, 100},  {0.2, -1, 0},   {0.2, -99, 0},
    });
}

TEST(VYNMathUtilsRounding, UpAndDownGoToWholeNumbers)
{
    expectCases("fRoundUpEx", fRoundUpEx, {
        {1.01, 2, 2},          {1.0, 2, 1},            {-1.5, 0, -1},         {0.7 + 0.1 + 0.2, 0, 1},
        {5, -2, 100},          {56, -2, 100},          {-5, -2, 0},           {0.1 * 3 * 1000, -2, 300},
        {3456789012.0, -3, 3456790000.0},              {123.4, -99, 0},
    });
    expectCases("fRoundDownEx", fRoundDownEx, {
        {-1.01, 2, -2},        {1.99, 2, 1},           {0.3 / 0.1, 0, 3},     {56, -2, 0},
        {156, -2, 100},        {-56, -2, -100},        {-5, -2, -100},        {5, -2, 0},        {3456789012.0, -3, 3456789000.0},
        {-123.4, -99, 0},
    });
}

TEST(VYNMathUtilsRounding, KeepAndDigitLookAtTheNextDecimalOnly)
{
    expectCases("fRoundKeepEx", fRoundKeepEx, {
        {1.2301, 2, 1.23},  {1.231, 2, 1.24},  {-1.231, 2, -1.24}, {1.2, 0, 2},   {1.05, 0, 1},
        {0, 2, 0},          {25, -1, 30},      {2.5, -1, 0},       {1.2345678, 9, 1.234568},
        {99.99, -99, 0},
    });
    expectCases("fRoundDigitEx", fRoundDigitEx, {
        {1.239, 2, 1.23},   {-1.239, 2, -1.23}, {1.999, 0, 1},     {0.3 / 0.1, 2, 3},
        {-0.001, 2, 0},     {56, -2, 100},      {99.99, -99, 0},
    });
}

TEST(VYNMathUtilsRounding, CalcFloatDispatchesOnTheMode)
{
    const std::function<double(double, int)> byMode[] = {fRoundEx, fRound1Ex, fRoundUpEx,
                                                        fRoundDownEx, fRoundKeepEx, fRoundDigitEx};
    for (int mode = fmRound; mode <= fmRoundDigit; ++mode) {
        for (const double value : {0.45, -1.2345, 1234.5678}) {
            for (const int decimals : {2, -1}) {
                EXPECT_EQ(calcFloat(value, VYNFormulaMode(mode), decimals), byMode[mode](value, decimals))
                    << "mode " << mode << " value " << value;
            }
        }
    }
    EXPECT_EQ(calcFloat(1.23456, VYNFormulaMode(7), 2), 1.23456);
}

TEST(VYNMathUtilsFormatting, FormatsWithDecimalsAndSeparators)
{
    const struct {
        double value;
        int decimals;
        bool thousands;
        int maxDecimals;
        const char *expected;
    } cases[] = {
        {1234.5, 2, true, -1, "1,234.50"},        {1234.5, -1, true, -1, "1,234.5"},
        {1234.5678, 3, false, 1, "1234.6"},       {1.5, 12, false, -1, "1.500000000"},
        {0.1 + 0.2, -1, false, -1, "0.300000000"}, {-0.004, 2, true, -1, "0.00"},
        {1234567.891, 0, true, -1, "1,234,568"},  {2.675, 2, false, -1, "2.68"},
        {-9876543.215, 2, true, -1, "-9,876,543.22"}, {3, -1, true, -1, "3"},
        {1e-7, -1, false, -1, "0.0000001"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatFloat(c.value, c.decimals, c.thousands, c.maxDecimals), QString::fromLatin1(c.expected))
            << c.value << " " << c.decimals;

    EXPECT_EQ(formatFloat(1234.561, fmRoundDigit, 2, true), QStringLiteral("1,234.56"));
    EXPECT_EQ(formatFloat(1234.5, fmRoundUp, 2, true), QStringLiteral("1,235.00"));
    EXPECT_EQ(formatFloat(5.0, fmRound, -2, false), QStringLiteral("0"));
    EXPECT_EQ(formatFloat(1234.5, fmRound, -1, true), QStringLiteral("1,230"));
    EXPECT_EQ(formatFloat(1234.5, fmRound1, -99, true), QStringLiteral("0"));
    EXPECT_EQ(floatToStr(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
}

TEST(VYNMathUtilsFormatting, CountsDecimalsOfNumberTexts)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"1.5e-3", 4}, {"1e3", 0}, {"abc", 0}, {"1.2300", 4}, {"12", 0}, {"-0.125", 3},
        {"2.5E2", 0},  {"1.25e1", 1}, {"", 0}, {"1.", 0}, {".75", 2}, {" 1.5 ", 1}, {"nan", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getDecimalCount(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(VYNMathUtilsFormatting, CleansPriceTexts)
{
    const struct {
        QString text;
        bool letterFixes;
        QString expected;
    } cases[] = {
        {QStringLiteral("HK$ 1,234.50"), false, QStringLiteral("1234.50")},
        {QStringLiteral("HK\uFF045"), false, QStringLiteral("5")},
        {QStringLiteral("S$5"), false, QStringLiteral("5")},
        {QStringLiteral("RM1,000"), false, QStringLiteral("1000")},
        {QStringLiteral("J\uFFE5500"), false, QStringLiteral("500")},
        {QStringLiteral("Rp 7"), false, QStringLiteral("7")},
        {QStringLiteral("\u00A3 9.90 \u20AC\u20AB\u00A5\uFFE1"), false, QStringLiteral("9.90")},
        {QStringLiteral("l,2i4"), false, QStringLiteral("l2i4")},
        {QStringLiteral("l,2i4"), true, QStringLiteral("1214")},
        {QStringLiteral("L0I"), true, QStringLiteral("101")},
        {QStringLiteral("l00 only"), true, QStringLiteral("l00only")},
        {QStringLiteral("JY1,234Yd"), true, QStringLiteral("1234")},
        {QStringLiteral("abc"), false, QStringLiteral("abc")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatPrice(c.text, c.letterFixes), c.expected) << c.text.toStdString();
    EXPECT_EQ(formatPriceSimple(QStringLiteral("HK$ 1, 234 .5")), QStringLiteral("HK$1234.5"));
}

TEST(VYNMathUtilsComparisons, CompareWithinTolerance)
{
    const struct {
        double a;
        double b;
        bool ge, le, eq, lt, gt;
    } cases[] = {
        {1.0, 1.0 + 1e-13, true, true, true, false, false},
        {1.0, 2.0, false, true, false, true, false},
        {2.0, 1.0, true, false, false, false, true},
        {-1e-13, 0.0, true, true, true, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(greaterThanOrEqualValue(c.a, c.b, 1e-12), c.ge) << c.a << " " << c.b;
        EXPECT_EQ(lessThanOrEqualValue(c.a, c.b, 1e-12), c.le) << c.a << " " << c.b;
        EXPECT_EQ(equalWithValue(c.a, c.b, 1e-12), c.eq) << c.a << " " << c.b;
        EXPECT_EQ(lessThanValue(c.a, c.b, 1e-12), c.lt) << c.a << " " << c.b;
        EXPECT_EQ(greaterThanValue(c.a, c.b, 1e-12), c.gt) << c.a << " " << c.b;
    }
    EXPECT_FALSE(equalWithValue(1.0, 1.1, 0.05));
    EXPECT_TRUE(equalWithValue(1.0, 1.1, 0.2));
}
