#include "vynmathutils.h"

#include "vynstringutils.h"

#include <KVDFloatFormating.h>
#include <kvdcommon.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr double kTolerance = 1e-12;
// An int64 written in decimal has at most 20 characters, so scaling down by more
// places always gives 0.
constexpr int kMaxTensPlaces = 20;
// Keep and truncate work on the value's digits to at least this many places.
constexpr int kDigitPlaces = 6;
// From 2^52 up a double holds no fraction.
constexpr double kNoFraction = 4503599627370496.0;
// A double carries 15 significant decimal digits; later ones are binary noise.
constexpr int kSignificantDigits = 15;
constexpr double kSignificantLimit = 1e15;

double powerOfTen(int k)
{
    static const double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    return k >= 0 && k < 10 ? table[k] : std::pow(10.0, k);
}

// No negative zero in results: it would print as "-0".
double positiveZero(double x)
{
    return x == 0.0 ? 0.0 : x;
}

// Binary noise such as 0.7 + 0.1 + 0.2 = 1.0000000000000002 must not lift a
// whole number to the next one under ceiling or floor.
double noiseMargin(double x)
{
    return std::min(std::max(kTolerance, 4 * DBL_EPSILON * std::fabs(x)), 0.01);
}

double tolerantCeil(double x)
{
    return positiveZero(std::ceil(x - noiseMargin(x)));
}

double tolerantFloor(double x)
{
    return positiveZero(std::floor(x + noiseMargin(x)));
}

// Adds one in the last place of a run of decimal digits.
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of a magnitude below 2^52, whole part then exactly `places` decimals,
// taken from the shortest text that reads back as it and rounded half away from
// zero at the last place. Scaling the double by 10^places instead brings its binary
// noise into the deciding digit once the product nears 15 digits.
std::string placeDigits(double magnitude, int places)
{
    char buffer[400];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed).ptr;
    const std::string text(static_cast<const char *>(buffer), end);
    const std::size_t point = text.find('.');
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction.resize(std::size_t(places) + 1, '0');
    std::string digits = text.substr(0, point) + fraction.substr(0, std::size_t(places));
    if (fraction[std::size_t(places)] >= '5')
        incrementDigits(digits);
    return digits;
}

// The value of digits whose last `places` are decimals.
double valueOfDigits(std::string digits, int places, bool negative)
{
    if (places > 0)
        digits.insert(digits.size() - std::size_t(places), 1, '.');
    if (negative)
        digits.insert(digits.begin(), '-');
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return positiveZero(value);
}

// Half away from zero at d places, on the value's digits.
double roundOnDigits(double x, int d)
{
    if (!std::isfinite(x) || std::fabs(x) >= kNoFraction)
        return x;
    return valueOfDigits(placeDigits(std::fabs(x), d), d, x < 0);
}

// Above 1e8, with x * 10^d below 15 digits (so d is 6 at most).
double roundLargeValue(double x, int d, double eps)
{
    double integral = 0.0;
    const double fraction = std::modf(x, &integral);
    if (isZero(fraction, eps))
        return integral;
    // The digit after the last kept decimal decides, halves away from zero;
    // fRound does that on the 64-bit scale and absorbs the noise of the last bits.
    return fRound(x, d, eps);
}

double roundToDecimals(double x, int d, double eps)
{
    // With 15 digits or more in x * 10^d the product's own noise is as large as the
    // tolerance that decides halves.
    if (std::fabs(x) * powerOfTen(d) >= kSignificantLimit)
        return roundOnDigits(x, d);
    if (x > 1e8)
        return roundLargeValue(x, d, eps);
    return positiveZero(fRound(x, d, eps));
}

// For decimals -k: x in units of 10^k.
double scaleDownForTens(double x, int k)
{
    // Beyond any amount's digits (the -99 "not formatted" setting) everything is 0.
    // Shorter values are scaled, not zeroed, so a round-up to hundreds of 5 gives 100.
    if (k > kMaxTensPlaces)
        return 0.0;
    return x / powerOfTen(k);
}

double scaleUpFromTens(double units, int k)
{
    return units == 0.0 ? 0.0 : units * powerOfTen(k);
}

int tensPlaces(int decimals)
{
    return decimals < -kMaxTensPlaces ? kMaxTensPlaces + 1 : -decimals;
}

// The places keep and truncate first round to: six absorb the noise of arithmetic;
// more decimals asked for keep one place beyond them, so a value that already has
// its decimals is never changed.
int digitPlaces(int d)
{
    return std::max(kDigitPlaces, d + 1);
}

// Away from zero when the place after the last kept one is not 0 (x > 0).
double roundUpAtDecimals(double x, int d)
{
    if (!std::isfinite(x) || x >= kNoFraction)
        return x;
    const int places = digitPlaces(d);
    std::string digits = placeDigits(x, places);
    const std::size_t kept = digits.size() - std::size_t(places - d);
    const bool roundUp = digits[kept] != '0';
    digits.resize(kept);
    if (roundUp)
        incrementDigits(digits);
    return valueOfDigits(digits, d, false);
}

double truncateAtDecimals(double x, int d)
{
    if (!std::isfinite(x) || std::fabs(x) >= kNoFraction)
        return x;
    const int places = digitPlaces(d);
    std::string digits = placeDigits(std::fabs(x), places);
    digits.resize(digits.size() - std::size_t(places - d));
    return valueOfDigits(digits, d, x < 0);
}

// A result that overflowed (tens of a value near the largest double) keeps the value.
double finiteOr(double result, double value)
{
    return std::isfinite(result) || !std::isfinite(value) ? result : value;
}

// Places after the point up to the 15th significant digit of the value rounded to
// n places; negative when the whole part alone has more digits.
int significantPlaces(double value, int n)
{
    if (std::fabs(value) * powerOfTen(n) < kSignificantLimit / 10)
        return n;
    const double rounded = fRound(value, n);
    if (rounded == 0.0 || !std::isfinite(rounded))
        return n;
    const QString text = QString::number(rounded, 'e', kSignificantDigits - 1);
    return kSignificantDigits - 1 - text.mid(text.indexOf(QLatin1Char('e')) + 1).toInt();
}

// A value with more than 15 whole digits: those past the 15th shown as zeros.
QString longWholeText(double value, int n, bool thousands)
{
    const QString text = QString::number(fRound(value, n), 'e', kSignificantDigits - 1);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const int exponentAt = text.indexOf(QLatin1Char('e'));
    QString whole = text.mid(negative ? 1 : 0, exponentAt - (negative ? 1 : 0)).remove(QLatin1Char('.'));
    whole += QString(text.mid(exponentAt + 1).toInt() + 1 - whole.size(), QLatin1Char('0'));
    if (thousands) {
        for (int i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char(','));
    }
    if (n > 0)
        whole += QLatin1Char('.') + QString(n, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + whole : whole;
}

} // namespace

namespace vynmathutils {

int clampDecimals(int decimals)
{
    return std::clamp(decimals, MinDecimals, MaxDecimals);
}

double fRoundEx(double value, int decimals)
{
    decimals = clampDecimals(decimals);
    if (decimals >= 0)
        return roundToDecimals(value, decimals, kTolerance);
    const int k = tensPlaces(decimals);
    return finiteOr(scaleUpFromTens(roundToDecimals(scaleDownForTens(value, k), 0, kTolerance), k), value);
}

double fRound1Ex(double value, int decimals)
{
    decimals = clampDecimals(decimals);
    if (decimals < 0)
        return fRoundEx(value, decimals);
    if (greaterThanValue(value, 1.0, kTolerance))
        return fRoundEx(value, decimals);
    if (greaterThanValue(value, 0.0, kTolerance))
        return 1.0;
    if (equalWithValue(value, 0.0, kTolerance))
        return value;
    return -fRound1Ex(-value, decimals);
}

double fRoundUpEx(double value, int decimals)
{
    decimals = clampDecimals(decimals);
    if (decimals >= 0)
        return tolerantCeil(value);
    const int k = tensPlaces(decimals);
    return finiteOr(scaleUpFromTens(tolerantCeil(scaleDownForTens(value, k)), k), value);
}

double fRoundDownEx(double value, int decimals)
{
    decimals = clampDecimals(decimals);
    if (decimals >= 0)
        return tolerantFloor(value);
    const int k = tensPlaces(decimals);
    return finiteOr(scaleUpFromTens(tolerantFloor(scaleDownForTens(value, k)), k), value);
}

double fRoundKeepEx(double value, int decimals)
{
    decimals = clampDecimals(decimals);
    if (decimals < 0)
        return fRoundEx(value, decimals);
    if (greaterThanValue(value, 0.0, kTolerance))
        return roundUpAtDecimals(value, decimals);
    if (lessThanValue(value, 0.0, kTolerance))
        return -roundUpAtDecimals(-value, decimals);
    return value;
}

double fRoundDigitEx(double value, int decimals)
{
    decimals = clampDecimals(decimals);
    if (decimals < 0)
        return fRoundEx(value, decimals);
    return truncateAtDecimals(value, decimals);
}

double calcFloat(const double &value, const VYNFormulaMode &mode, const int &decimals)
{
    switch (mode) {
    case fmRound:
        return fRoundEx(value, decimals);
    case fmRound1:
        return fRound1Ex(value, decimals);
    case fmRoundUp:
        return fRoundUpEx(value, decimals);
    case fmRoundDown:
        return fRoundDownEx(value, decimals);
    case fmRoundKeep:
        return fRoundKeepEx(value, decimals);
    case fmRoundDigit:
        return fRoundDigitEx(value, decimals);
    }
    return value;
}

QString formatFloat(const double &value, const int &decimals, bool thousands, int maxDecimals)
{
    const QString pattern = thousands ? QStringLiteral("###,0.") : QStringLiteral("0.");
    int n = decimals;
    if (n < 0)
        n = getDecimalCount(floatToStr(value));
    if (maxDecimals >= 0)
        n = std::min(n, maxDecimals);
    n = std::min(n, 9);
    const int exact = significantPlaces(value, n);
    if (exact >= n)
        return KVDFloatFormating::formatFloat(value, pattern + QString(n, QLatin1Char('0')));
    if (exact < 0)
        return longWholeText(value, n, thousands);
    // Places past the 15th significant digit would show binary noise.
    QString text = KVDFloatFormating::formatFloat(value, pattern + QString(exact, QLatin1Char('0')));
    if (exact == 0)
        text += QLatin1Char('.');
    return text + QString(n - exact, QLatin1Char('0'));
}

QString formatFloat(const double &value, const VYNFormulaMode &mode, const int &decimals, bool thousands)
{
    return formatFloat(calcFloat(value, mode, decimals), decimals, thousands, -1);
}

QString floatToStr(double value)
{
    return ::floatToStr(value);
}

int getDecimalCount(const QString &text)
{
    if (!isFloat(text))
        return 0;
    QString number = text.trimmed();
    if (number.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        static const QRegularExpression trailingZeros(QStringLiteral("(\\.){0,1}0+$"));
        number = QString::number(number.toDouble(), 'f', 10).remove(trailingZeros);
    }
    const int point = number.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? 0 : number.size() - point - 1;
}

double doubleAdjust(double value)
{
    return value + double(1e-10f);
}

QString formatPrice(const QString &text, bool letterFixes)
{
    static const QString marks[] = {
        QStringLiteral(","),         QStringLiteral(" "),       QStringLiteral("HK$"),
        QStringLiteral("HK\uFF04"),  QStringLiteral("S$"),      QStringLiteral("S\uFF04"),
        QStringLiteral("RM"),        QStringLiteral("J\uFFE5"), QStringLiteral("J\u00A5"),
        QStringLiteral("Rp"),        QStringLiteral("$"),       QStringLiteral("\uFF04"),
        QStringLiteral("\uFFE5"),    QStringLiteral("\u00A5"),  QStringLiteral("\uFFE1"),
        QStringLiteral("\u00A3"),    QStringLiteral("\u20AC"),  QStringLiteral("\u20AB"),
    };
    QString result = text;
    for (const QString &mark : marks)
        result.remove(mark, Qt::CaseSensitive);
    if (letterFixes) {
        // A price written in words ("... only") keeps its letters l.
        if (!result.toLower().contains(QLatin1String("only"))) {
            result.replace(QLatin1Char('l'), QLatin1Char('1'));
            result.replace(QLatin1Char('L'), QLatin1Char('1'));
        }
        result.replace(QLatin1Char('i'), QLatin1Char('1'));
        result.replace(QLatin1Char('I'), QLatin1Char('1'));
        result.remove(QStringLiteral("JY"), Qt::CaseSensitive);
        result.remove(QLatin1Char('Y'), Qt::CaseSensitive);
        result.remove(QLatin1Char('d'), Qt::CaseSensitive);
    }
    return result;
}

QString formatPriceSimple(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char(','));
    result.remove(QLatin1Char(' '));
    return result;
}

bool greaterThanOrEqualValue(double a, double b, double tolerance)
{
    return compareValue(a, b, tolerance) != LessThanValue;
}

bool lessThanOrEqualValue(double a, double b, double tolerance)
{
    return compareValue(a, b, tolerance) != GreaterThanValue;
}

bool equalWithValue(double a, double b, double tolerance)
{
    return compareValue(a, b, tolerance) == EqualsValue;
}

bool lessThanValue(double a, double b, double tolerance)
{
    return compareValue(a, b, tolerance) == LessThanValue;
}

bool greaterThanValue(double a, double b, double tolerance)
{
    return compareValue(a, b, tolerance) == GreaterThanValue;
}

double pixelSizeToPointSize(int pixels)
{
    // Read once: the first call after the application object exists fixes it.
    static const float dpi = [] {
        const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                    ? QGuiApplication::primaryScreen()
                                    : nullptr;
        const float value = screen ? float(screen->logicalDotsPerInchY()) : 0.0f;
        return value > 0.0f ? value : 96.0f;
    }();
    return double(float(pixels) * 72.0f / dpi);
}

} // namespace vynmathutils
