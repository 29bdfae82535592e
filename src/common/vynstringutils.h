#pragma once

#include "vyncommon_global.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Tests and conversions of short cell texts from grids, sheets and recognised
// pages. Numbers are read in the C locale, surrounding white space ignored.
// Words are the pieces between single blanks, empty pieces kept.

// Only a finite number counts; `out` is written only on success.
VYNCOMMON_EXPORT bool tryStrToFloat(const QString &text, double &out);
VYNCOMMON_EXPORT bool tryStrToInt(const QString &text, int &out);
VYNCOMMON_EXPORT bool isInt(const QString &text);
VYNCOMMON_EXPORT bool isFloat(const QString &text);
// A float written with a fraction and no superfluous leading zero ("0.5", "1.5").
VYNCOMMON_EXPORT bool isStandardFloat(const QString &text);
VYNCOMMON_EXPORT bool isValidNumeric(const QString &text);
VYNCOMMON_EXPORT QString varToStr(const QVariant &value);

VYNCOMMON_EXPORT bool isUpperCase(const QString &text);
// Upper-case letters over letters, 0..1; 0 without letters.
VYNCOMMON_EXPORT double upperCasePercent(const QString &text);
VYNCOMMON_EXPORT bool hasLetterOrNumber(const QString &text);
VYNCOMMON_EXPORT bool hasLetter(const QString &text);
VYNCOMMON_EXPORT bool isOnlyHasLetter(const QString &text);

VYNCOMMON_EXPORT QStringList splitToWords(const QString &text);
VYNCOMMON_EXPORT bool findWord(const QString &text, const QString &word, Qt::CaseSensitivity cs);
VYNCOMMON_EXPORT bool findWord(const QString &text, const QStringList &words, Qt::CaseSensitivity cs);
VYNCOMMON_EXPORT bool isStartWithWord(const QString &text, const QString &word, Qt::CaseSensitivity cs);
VYNCOMMON_EXPORT bool isStartWithWord(const QString &text, const QStringList &words, Qt::CaseSensitivity cs);
// True when the text holds at most one run of letters.
VYNCOMMON_EXPORT bool isOneWord(const QString &text);
// True when nothing but non-letters remains after removing `word` (any case).
VYNCOMMON_EXPORT bool isOneWord(const QString &text, const QString &word);
VYNCOMMON_EXPORT bool isOneWord(const QString &text, const QStringList &words);
// Whether the text holds `sub`, or for n shorter than `sub` any n-character piece of it.
VYNCOMMON_EXPORT bool containsSubStr(const QString &text, const QString &sub, int n);
VYNCOMMON_EXPORT int containsSubStrCount(const QString &text, const QString &sub);
VYNCOMMON_EXPORT bool isSameText(const QString &a, const QString &b, bool caseSensitive);

VYNCOMMON_EXPORT QString trimString(const QString &text, const QString &sub);
VYNCOMMON_EXPORT int leftSpaceCount(const QString &text);
VYNCOMMON_EXPORT int rightSpaceCount(const QString &text);
VYNCOMMON_EXPORT QStringList trimmed(const QStringList &list);
// With `once`, each excluded entry cancels one equal entry of the list.
VYNCOMMON_EXPORT QStringList notInclude(const QStringList &list, const QStringList &exclude, bool once);

VYNCOMMON_EXPORT bool hasAmountOrOnlyString(const QString &text);
VYNCOMMON_EXPORT bool hasRateOrOnlyString(const QString &text);
// Units that mean a lump sum.
VYNCOMMON_EXPORT bool hasSpecialUnitString(const QString &text);

// The first word is a list marker such as "(iv)", "b." or "3)".
VYNCOMMON_EXPORT bool startWithIndex(const QString &text);
// The first word is a numbering such as "1.2.3" or "12)".
VYNCOMMON_EXPORT bool startWithIndexEx(const QString &text);
VYNCOMMON_EXPORT bool startWithPageNoStr(const QString &text);

// A pair of U+25B3 marks the place of a value written back into a description.
VYNCOMMON_EXPORT QString removeFillBackSymbol(QString &text);
VYNCOMMON_EXPORT QList<QPair<int, int>> getFillBackLocation(const QString &text);

// English month and day names whatever the system's locale.
VYNCOMMON_EXPORT QString formatDateTime(const QDateTime &dateTime, const QString &format);
// "(12.50)" -> "-12.50"
VYNCOMMON_EXPORT QString formatBracketsValueToNegativeNum(const QString &text);
// "-12.50" -> "(12.50)"
VYNCOMMON_EXPORT QString negativeNumTobracketsFormat(const QString &text);
// "-12.50" -> "12.50"
VYNCOMMON_EXPORT QString formatNegativeValueToNum(const QString &text);
