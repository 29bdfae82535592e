#include "vynmathutils.h"

#include "vynstringutils.h"

#include <KVDFloatFormating.h>
#include <kvdcommon.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-12;
// An int64 written in decimal has at most 20 characters, so scaling down by more
// places always gives 0.
constexpr int kMaxTensPlaces = 20;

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

double roundLargeValue(double x, int d, double eps)
{
    if (x > 9.223372036854776e18 || x < -9.223372036854776e18 || d < 0)
        return x;
    if (d > 8) {
        const QString pattern = QStringLiteral("0.") + stringOfChar(QLatin1Char('#'), d);
        const double result = strToFloat(::formatFloat(pattern, x + eps));
        return sameValue(result, 0.0, kTolerance) ? 0.0 : result;
    }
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

double roundUpAtDecimals(double x, int d)
{
    d = std::min(d, 15);
    QString text = QString::number(x, 'f', 6);
    text = text.left(text.lastIndexOf(QLatin1Char('.')) + d + 2);
    const double scaled = text.toDouble() * powerOfTen(d);
    const double read = QString::asprintf("%.6lf", scaled).toDouble();
    return std::ceil(read) / powerOfTen(d);
}

double truncateAtDecimals(double x, int d)
{
    QString text = QString::number(x, 'f', 6);
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return x;
    return positiveZero(text.left(point + 1 + d).toDouble());
}

} // namespace

namespace vynmathutils {

double fRoundEx(double value, int decimals)
{
    if (decimals >= 0)
        return roundToDecimals(value, decimals, kTolerance);
    const int k = tensPlaces(decimals);
    return scaleUpFromTens(roundToDecimals(scaleDownForTens(value, k), 0, kTolerance), k);
}

double fRound1Ex(double value, int decimals)
{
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
    if (decimals >= 0)
        return tolerantCeil(value);
    const int k = tensPlaces(decimals);
    return scaleUpFromTens(tolerantCeil(scaleDownForTens(value, k)), k);
}

double fRoundDownEx(double value, int decimals)
{
    if (decimals >= 0)
        return tolerantFloor(value);
    const int k = tensPlaces(decimals);
    return scaleUpFromTens(tolerantFloor(scaleDownForTens(value, k)), k);
}

double fRoundKeepEx(double value, int decimals)
{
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
    QString pattern = thousands ? QStringLiteral("###,0.") : QStringLiteral("0.");
    int n = decimals;
    if (n < 0)
        n = getDecimalCount(floatToStr(value));
    if (maxDecimals >= 0)
        n = std::min(n, maxDecimals);
    n = std::min(n, 9);
    pattern += QString(n, QLatin1Char('0'));
    return KVDFloatFormating::formatFloat(value, pattern);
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
