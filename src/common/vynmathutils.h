#pragma once

#include "vyncommon_global.h"

#include <QString>

// How quantities, rates and amounts are rounded under a project's precision settings.
enum VYNFormulaMode : int {
    fmRound = 0,      // half away from zero at the decimals
    fmRound1 = 1,     // as fmRound, but a positive value up to 1 becomes 1
    fmRoundUp = 2,    // ceiling to a whole number
    fmRoundDown = 3,  // floor to a whole number
    fmRoundKeep = 4,  // away from zero, looking at the next decimal only
    fmRoundDigit = 5, // truncate at the decimals
};

// Decimals: 0 and up count places after the point; -1, -2, ... round to tens,
// hundreds, ...; -99 (a value that is not formatted) gives 0 in every mode.
namespace vynmathutils {

// The decimals rounding can use: past 17 places it keeps a value as it is, and from
// -21 down every value rounds to 0, as with -99. Rounding and formatting bring other
// decimals to the nearer end of this range first.
constexpr int MinDecimals = -99;
constexpr int MaxDecimals = 17;
VYNCOMMON_EXPORT int clampDecimals(int decimals);

VYNCOMMON_EXPORT double fRoundEx(double value, int decimals);
VYNCOMMON_EXPORT double fRound1Ex(double value, int decimals);
VYNCOMMON_EXPORT double fRoundUpEx(double value, int decimals);
VYNCOMMON_EXPORT double fRoundDownEx(double value, int decimals);
VYNCOMMON_EXPORT double fRoundKeepEx(double value, int decimals);
VYNCOMMON_EXPORT double fRoundDigitEx(double value, int decimals);

// Applies the mode's rounding; an unknown mode returns the value unchanged.
VYNCOMMON_EXPORT double calcFloat(const double &value, const VYNFormulaMode &mode, const int &decimals);

// Negative decimals take the count from the value's own text; maxDecimals of 0
// or more caps the count, and no more than 9 decimals are ever shown. Digits past
// the 15th significant one are shown as zeros.
VYNCOMMON_EXPORT QString formatFloat(const double &value, const int &decimals, bool thousands,
                                     int maxDecimals);
VYNCOMMON_EXPORT QString formatFloat(const double &value, const VYNFormulaMode &mode,
                                     const int &decimals, bool thousands);

VYNCOMMON_EXPORT QString floatToStr(double value);
// Places after the point of a number text (exponents resolved); 0 for a non-number.
VYNCOMMON_EXPORT int getDecimalCount(const QString &text);
VYNCOMMON_EXPORT double doubleAdjust(double value);

// Strips thousands separators, blanks and currency marks from a recognised price
// text; letterFixes also reads OCR letters (l, I, ...) as digits.
VYNCOMMON_EXPORT QString formatPrice(const QString &text, bool letterFixes);
VYNCOMMON_EXPORT QString formatPriceSimple(const QString &text);

// Comparisons of doubles within a tolerance.
VYNCOMMON_EXPORT bool greaterThanOrEqualValue(double a, double b, double tolerance);
VYNCOMMON_EXPORT bool lessThanOrEqualValue(double a, double b, double tolerance);
VYNCOMMON_EXPORT bool equalWithValue(double a, double b, double tolerance);
VYNCOMMON_EXPORT bool lessThanValue(double a, double b, double tolerance);
VYNCOMMON_EXPORT bool greaterThanValue(double a, double b, double tolerance);

// A font size in pixels as points at the screen's vertical resolution (96 dots
// per inch when there is no screen), in single precision.
VYNCOMMON_EXPORT double pixelSizeToPointSize(int pixels);

} // namespace vynmathutils
