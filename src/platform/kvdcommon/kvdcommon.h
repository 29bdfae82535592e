#pragma once

#include "kvdcommon_global.h"

#include <QString>
#include <QVariant>

// The maker's general helpers: tolerant number comparison and rounding, number
// texts, file-system and GUID helpers. Number texts are always in the C locale.

enum KVDValueRelationship { LessThanValue = -1, EqualsValue = 0, GreaterThanValue = 1 };

constexpr double KVDDefaultTolerance = 1e-12;

KVDCOMMON_EXPORT KVDValueRelationship compareValue(double a, double b, double tolerance = KVDDefaultTolerance);
KVDCOMMON_EXPORT bool sameValue(double a, double b, double tolerance = KVDDefaultTolerance);
KVDCOMMON_EXPORT bool sameFloat(float a, float b);
KVDCOMMON_EXPORT bool isZero(double x, double tolerance = KVDDefaultTolerance);

// Half away from zero; binary noise in the last bits of the value (2.675, 1.005)
// and up to `tolerance` below a half rounds up. Negative decimals round to tens,
// hundreds, ...
KVDCOMMON_EXPORT double fRound(double value, int decimals, double tolerance = KVDDefaultTolerance);
// Toward zero, clamped to the 64-bit range; NaN gives 0.
KVDCOMMON_EXPORT qint64 itrunc(double x);

// Pattern "0." followed by n '#': at most n decimals, no grouping, "." as point.
KVDCOMMON_EXPORT QString formatFloat(const QString &pattern, double value);

// The shortest text that reads back to the same double, without exponent.
KVDCOMMON_EXPORT QString floatToStr(double x);
KVDCOMMON_EXPORT QString intToStr(qint64 n);
// "True"/"False" with useBoolStrs, otherwise "-1"/"0".
KVDCOMMON_EXPORT QString boolToStr(bool b, bool useBoolStrs = false);

// 0 when the text denotes no number.
KVDCOMMON_EXPORT double strToFloat(const QString &text);
KVDCOMMON_EXPORT double strToFloatDef(const QString &text, double defaultValue);
KVDCOMMON_EXPORT int strToIntDef(const QString &text, int defaultValue);
// Accepts "true"/"false" in any case and numbers (non-zero is true).
KVDCOMMON_EXPORT bool strToBoolDef(const QString &text, bool defaultValue);

KVDCOMMON_EXPORT QString stringOfChar(QChar c, int n);
KVDCOMMON_EXPORT bool isNumeric(const QString &text);
// 0-based position of sub in text at or after from, -1 when absent.
KVDCOMMON_EXPORT int pos(const QString &sub, const QString &text, int from = 0);
// count characters from the 0-based index, fewer at the end of the text.
KVDCOMMON_EXPORT QString copy(const QString &text, int index, int count);
KVDCOMMON_EXPORT QString trimRight(const QString &text);

KVDCOMMON_EXPORT QString variantToString(const QVariant &value);
// Each takes a QVariant::Type (or meta-type id).
KVDCOMMON_EXPORT bool variantTypeIsNumeric(int type);
KVDCOMMON_EXPORT bool variantTypeIsByte(int type);
KVDCOMMON_EXPORT bool variantTypeIsShort(int type);
KVDCOMMON_EXPORT bool variantTypeIsInt(int type);
KVDCOMMON_EXPORT bool variantTypeIsFloat(int type);
KVDCOMMON_EXPORT bool variantTypeIsDateTime(int type);

// 0 when the text is no whole number in that base.
KVDCOMMON_EXPORT qint64 strToInt64(const QString &text, int base = 10);
// Upper-case hexadecimal digits, padded with zeros to at least digits.
KVDCOMMON_EXPORT QString intToColorHex(qint64 number, int digits);

// The path with exactly one trailing "/".
KVDCOMMON_EXPORT QString includeTrailingPathDelimiter(const QString &path);
// The folder part of a file path, with its trailing "/"; empty for a bare name.
KVDCOMMON_EXPORT QString extractFilePath(const QString &path);
KVDCOMMON_EXPORT bool fileExists(const QString &path);
KVDCOMMON_EXPORT bool directoryExists(const QString &path);
KVDCOMMON_EXPORT bool forceDirectories(const QString &path);
// The name part of a path, after the last "/" or "\\".
KVDCOMMON_EXPORT QString extractFileName(const QString &path);
// Copies through a temporary file renamed over the destination, so a failed copy
// leaves an existing destination as it was. With failIfExists an existing
// destination is refused.
KVDCOMMON_EXPORT bool copyFile(const QString &source, const QString &destination, bool failIfExists);
KVDCOMMON_EXPORT bool deleteFile(const QString &path);

// The folder of the running program and its full path; the folder ends with "/".
KVDCOMMON_EXPORT QString exePath();
KVDCOMMON_EXPORT QString exeFullName();
// The user's documents folder and the shared data folder, each ending with "/".
KVDCOMMON_EXPORT QString getUserDocumentsPath();
KVDCOMMON_EXPORT QString getCommonDocumentsPath();
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
KVDCOMMON_EXPORT QString createGuidString();

class QDateTime;

// The line break the maker's texts use.
KVDCOMMON_EXPORT extern const QString sLineBreak;

// Formats with a Qt date-time pattern.
KVDCOMMON_EXPORT QString dateTimeToStr(const QDateTime &value, QString format);
// The first n characters; the whole text when it is shorter, empty for n <= 0.
KVDCOMMON_EXPORT QString leftStr(const QString &text, int n);
// Every occurrence of before replaced by after; an empty before changes nothing.
KVDCOMMON_EXPORT QString stringReplace(const QString &source, const QString &before, const QString &after);
// The text enclosed in the quote character, each quote inside doubled.
KVDCOMMON_EXPORT QString quotedStr(const QString &text, QChar quote);
// Undoes quotedStr: the text up to the first single closing quote, doubled
// quotes made single. A text not starting with the quote, or never closed,
// comes back as it is.
KVDCOMMON_EXPORT QString dequotedStr(const QString &text, QChar quote);
// Creates the folder and every missing parent; true when it exists afterwards.
KVDCOMMON_EXPORT bool createDir(const QString &path);
// The text of a style-sheet resource (":/..."), empty when it cannot be read.
KVDCOMMON_EXPORT QString loadQssFile(const QString &resource);
// The translated text of one of the library's message ids; an unknown id comes
// back as it is.
KVDCOMMON_EXPORT QString getKVDi18nStr(const char *id);
