#include "vynmathutils.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <random>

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
        {0, 2, 0},          {25, -1, 30},      {2.5, -1, 0},       {1.2345678, 9, 1.2345678}, {1.2345671, 6, 1.234568},
        {99.99, -99, 0},
    });
    expectCases("fRoundDigitEx", fRoundDigitEx, {
        {1.239, 2, 1.23},   {-1.239, 2, -1.23}, {1.999, 0, 1},     {0.3 / 0.1, 2, 3},
        {-0.001, 2, 0},     {56, -2, 100},      {99.99, -99, 0},
    });
}

TEST(VYNMathUtilsRounding, ValuesWithTheirDecimalsAlreadyAreKeptWhenLarge)
{
    // Scaling these by 10^d brought binary noise into the kept digits.
    const struct {
        double value;
        int decimals;
    } cases[] = {
        {67205806.65, 2},   {85603438.18, 2},    {8428954.187, 3},   {533785.0243, 4},
        {9059035908.3, 1},  {57544432717.67, 2}, {45476899227.0, 0}, {-85603438.18, 2},
        {-57544432717.67, 2}, {4503599627370495.0, 0}, {0.000001, 6},
    };
    for (const auto &c : cases) {
        for (const VYNFormulaMode mode : {fmRound, fmRound1, fmRoundKeep, fmRoundDigit}) {
            if (mode == fmRound1 && std::fabs(c.value) <= 1.0)
                continue;
            EXPECT_EQ(calcFloat(c.value, mode, c.decimals), c.value)
                << "mode " << mode << " " << QByteArray::number(c.value, 'f', 6).constData() << " at " << c.decimals;
        }
    }
    EXPECT_EQ(fRoundKeepEx(45476899226.1, 0), 45476899227.0);
    EXPECT_EQ(fRoundKeepEx(57544432717.671, 2), 57544432717.68);
    EXPECT_EQ(fRoundKeepEx(9.991, 2), 10.0);
    EXPECT_EQ(fRoundKeepEx(-99999999999.991, 1), -100000000000.0);
    EXPECT_EQ(fRoundDigitEx(9059035908.39, 1), 9059035908.3);
    EXPECT_EQ(fRoundDigitEx(-57544432717.679, 2), -57544432717.67);
    // Both work on six places of the value: the seventh rounds half away from zero.
    EXPECT_EQ(fRoundKeepEx(1.0000005, 6), 1.000001);
    EXPECT_EQ(fRoundDigitEx(2.9999996, 2), 3.0);
}

namespace {

// A decimal number: mantissa / 10^places.
struct Decimal
{
    qint64 mantissa;
    int places;
};

qint64 tenTo(int k)
{
    qint64 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

double valueOf(const Decimal &d, bool negative)
{
    QByteArray text = QByteArray::number(d.mantissa).rightJustified(d.places + 1, '0');
    if (d.places > 0)
        text.insert(text.size() - d.places, '.');
    return (negative ? -1 : 1) * text.toDouble();
}

// Keep (away from zero when the next place is not 0) or truncate at `decimals`,
// in integers, after the value's own digits are brought half away from zero to six
// places, or to one place past the decimals when more are asked for.
Decimal keepOrTruncate(Decimal d, int decimals, bool keep)
{
    const int first = std::max(6, decimals + 1);
    if (d.places > first) {
        const qint64 unit = tenTo(d.places - first);
        d = {d.mantissa / unit + (d.mantissa % unit * 2 >= unit ? 1 : 0), first};
    }
    if (decimals >= d.places)
        return d;
    const qint64 unit = tenTo(d.places - decimals);
    const bool up = keep && d.mantissa / tenTo(d.places - decimals - 1) % 10 != 0;
    return {d.mantissa / unit + (up ? 1 : 0), decimals};
}

} // namespace

TEST(VYNMathUtilsRounding, KeepAndDigitMatchDecimalArithmeticOnTheValuesDigits)
{
    std::mt19937_64 random(20240607);
    std::uniform_int_distribution<int> digitCount(1, 15), places(0, 9), decimals(0, 8), sign(0, 1);
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        const int digits = digitCount(random);
        std::uniform_int_distribution<qint64> mantissa(tenTo(digits - 1), tenTo(digits) - 1);
        const Decimal d{mantissa(random), places(random)};
        const bool negative = sign(random) == 1;
        const int at = decimals(random);
        const double value = valueOf(d, negative);
        const double keep = valueOf(keepOrTruncate(d, at, true), negative);
        const double digit = valueOf(keepOrTruncate(d, at, false), negative);
        if (fRoundKeepEx(value, at) != keep || fRoundDigitEx(value, at) != digit) {
            if (++mismatches <= 5)
                ADD_FAILURE() << QByteArray::number(value, 'g', 17).constData() << " at " << at << ": keep "
                              << QByteArray::number(fRoundKeepEx(value, at), 'g', 17).constData() << " (want "
                              << QByteArray::number(keep, 'g', 17).constData() << "), digit "
                              << QByteArray::number(fRoundDigitEx(value, at), 'g', 17).constData() << " (want "
                              << QByteArray::number(digit, 'g', 17).constData() << ")";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(VYNMathUtilsRounding, AValueWithAtMostTheDecimalsIsUnchangedInEveryDecimalMode)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> digitCount(1, 15), places(0, 9), extra(0, 3), sign(0, 1);
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        const int digits = digitCount(random);
        std::uniform_int_distribution<qint64> mantissa(tenTo(digits - 1), tenTo(digits) - 1);
        const Decimal d{mantissa(random), places(random)};
        const double value = valueOf(d, sign(random) == 1);
        const int at = d.places + extra(random);
        for (const VYNFormulaMode mode : {fmRound, fmRound1, fmRoundKeep, fmRoundDigit}) {
            if (mode == fmRound1 && std::fabs(value) <= 1.0)
                continue;
            const double result = calcFloat(value, mode, at);
            if (result != value && ++mismatches <= 5)
                ADD_FAILURE() << "mode " << mode << " " << QByteArray::number(value, 'g', 17).constData() << " at "
                              << at << " gave " << QByteArray::number(result, 'g', 17).constData();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(VYNMathUtilsRounding, DecimalsOutsideTheRangeAreClampedAndResultsStayFinite)
{
    EXPECT_EQ(clampDecimals(INT_MAX), MaxDecimals);
    EXPECT_EQ(clampDecimals(INT_MIN), MinDecimals);
    EXPECT_EQ(clampDecimals(-100), MinDecimals);
    EXPECT_EQ(clampDecimals(-5), -5);

    const double values[] = {0.0,     1.239,   -1.239,   123456789.125, -98765432109.875, 1e15 + 0.5,
                             9.3e18,  -1e300,  DBL_MAX,  -DBL_MAX,      DBL_MIN,          5e-324};
    const int decimalsList[] = {INT_MIN, -100, -99, -21, -20, -5, 0, 2, 6, 9, 17, 18, 1000, INT_MAX};
    for (int mode = fmRound; mode <= fmRoundDigit; ++mode) {
        for (const double value : values) {
            for (const int decimals : decimalsList) {
                const double result = calcFloat(value, VYNFormulaMode(mode), decimals);
                EXPECT_TRUE(std::isfinite(result)) << "mode " << mode << " " << value << " at " << decimals;
                EXPECT_FALSE(formatFloat(value, VYNFormulaMode(mode), decimals, true).isEmpty());
            }
        }
    }

    // Past the last place the rounding keeps, more decimals change nothing.
    EXPECT_EQ(fRoundEx(123456789.125, INT_MAX), 123456789.125);
    EXPECT_EQ(fRoundKeepEx(1.239, INT_MAX), 1.239);
    EXPECT_EQ(fRoundDigitEx(-1.239, INT_MAX), -1.239);
    EXPECT_EQ(fRoundDigitEx(1.239, INT_MIN), 0.0);
    EXPECT_EQ(formatFloat(123456789.125, fmRound, INT_MAX, true), QStringLiteral("123,456,789.125000000"));
    EXPECT_EQ(formatFloat(123456789.125, fmRoundDigit, INT_MAX, false), QStringLiteral("123456789.125000000"));
    EXPECT_EQ(fRoundUpEx(DBL_MAX, -20), DBL_MAX);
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
        // digits past the 15th significant one are noise and shown as zeros
        {78833881809.92, 6, true, -1, "78,833,881,809.920000"},
        {654443689573.628, 4, true, -1, "654,443,689,573.6280"},
        {-654443689573.628, 4, false, -1, "-654443689573.6280"},
        {99999999999999.99, 2, false, -1, "100000000000000.00"},
        {999999999999999.9, 1, false, -1, "1000000000000000.0"},
        {1234567890123.4567, 3, true, -1, "1,234,567,890,123.460"},
        {123456789012345.67, 0, true, -1, "123,456,789,012,346"},
        {1.2345678901234567e18, 2, true, -1, "1,234,567,890,123,460,000.00"},
        {-9.8765432109876543e20, 0, false, -1, "-987654321098765000000"},
        {9999999999999999.0, 1, false, -1, "10000000000000000.0"},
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
