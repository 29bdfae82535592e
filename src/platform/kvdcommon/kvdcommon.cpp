#include "kvdcommon.h"

#include <QDate>
#include <QDateTime>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QLocale>
#include <QUuid>

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>

KVDValueRelationship compareValue(double a, double b, double tolerance)
{
    if (std::fabs(a - b) <= tolerance)
        return EqualsValue;
    return a < b ? LessThanValue : GreaterThanValue;
}

bool sameValue(double a, double b, double tolerance)
{
    return compareValue(a, b, tolerance) == EqualsValue;
}

bool sameFloat(float a, float b)
{
    return std::fabs(a - b) <= std::numeric_limits<float>::epsilon() * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

bool isZero(double x, double tolerance)
{
    return std::fabs(x) <= tolerance;
}

double fRound(double value, int decimals, double tolerance)
{
    if (!std::isfinite(value) || decimals > 17)
        return value;
    if (decimals < -308)
        return 0.0;
    const double magnitude = std::fabs(value);
    // Divide for negative decimals: 10^-d is exact where 10^d is not.
    // Powers of ten up to 10^22 are exact doubles, the same that pow gives.
    static const double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int places = std::abs(decimals);
    const double factor = places <= 22 ? exactPowers[places] : std::pow(10.0, places);
    const double scaled = decimals >= 0 ? magnitude * factor : magnitude / factor;
    if (scaled >= 4503599627370496.0) // 2^52: no fraction left to round
        return value;
    // Binary noise of the value and of the scaling stays within a few units in the
    // last place; it and the caller's tolerance may lift a near-half, but never
    // more than a hundredth of the unit, or halves would stop deciding.
    const double noise = std::min(std::max(tolerance * (decimals >= 0 ? factor : 1.0 / factor),
                                           4 * std::numeric_limits<double>::epsilon() * scaled),
                                  0.01);
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5 - noise)
        whole += 1.0;
    const double result = decimals >= 0 ? whole / factor : whole * factor;
    return value < 0 && result != 0.0 ? -result : result;
}

qint64 itrunc(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (x <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(x));
}

namespace {

int countTrailing(const QString &text, QChar c)
{
    int n = 0;
    for (int i = text.size() - 1; i >= 0 && text.at(i) == c; --i)
        ++n;
    return n;
}

} // namespace

QString formatFloat(const QString &pattern, double value)
{
    const int point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : countTrailing(pattern, QLatin1Char('#'));
    QString text = QString::number(fRound(value, decimals), 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString floatToStr(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (x == 0.0)
        return QStringLiteral("0");
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString intToStr(qint64 n)
{
    return QString::number(n);
}

QString boolToStr(bool b, bool useBoolStrs)
{
    if (useBoolStrs)
        return b ? QStringLiteral("True") : QStringLiteral("False");
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

namespace {

bool parseDouble(const QString &text, double *out)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(v)) {
        *out = v;
        return true;
    }
    return false;
}

} // namespace

double strToFloat(const QString &text)
{
    return strToFloatDef(text, 0.0);
}

double strToFloatDef(const QString &text, double defaultValue)
{
    double v = 0.0;
    return parseDouble(text, &v) ? v : defaultValue;
}

int strToIntDef(const QString &text, int defaultValue)
{
    bool ok = false;
    const int v = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? v : defaultValue;
}

bool strToBoolDef(const QString &text, bool defaultValue)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    double v = 0.0;
    if (parseDouble(t, &v))
        return v != 0.0;
    return defaultValue;
}

QString stringOfChar(QChar c, int n)
{
    return n > 0 ? QString(n, c) : QString();
}

bool isNumeric(const QString &text)
{
    double v = 0.0;
    return !text.trimmed().isEmpty() && parseDouble(text, &v);
}

int pos(const QString &sub, const QString &text, int from)
{
    if (from < 0)
        from = 0;
    if (from > text.size())
        return -1;
    return text.indexOf(sub, from);
}

QString copy(const QString &text, int index, int count)
{
    if (index < 0 || index >= text.size() || count <= 0)
        return QString();
    return text.mid(index, count);
}

QString trimRight(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString variantToString(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return floatToStr(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default:
        return value.toString();
    }
}

bool variantTypeIsNumeric(int type)
{
    return variantTypeIsByte(type) || variantTypeIsShort(type) || variantTypeIsInt(type)
        || variantTypeIsFloat(type) || type == QMetaType::LongLong || type == QMetaType::ULongLong;
}

bool variantTypeIsByte(int type)
{
    return type == QMetaType::Char || type == QMetaType::UChar || type == QMetaType::SChar;
}

bool variantTypeIsShort(int type)
{
    return type == QMetaType::Short || type == QMetaType::UShort;
}

bool variantTypeIsInt(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Long
        || type == QMetaType::ULong;
}

bool variantTypeIsFloat(int type)
{
    return type == QMetaType::Double || type == QMetaType::Float;
}

bool variantTypeIsDateTime(int type)
{
    return type == QMetaType::QDate || type == QMetaType::QTime || type == QMetaType::QDateTime;
}

qint64 strToInt64(const QString &text, int base)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, base);
    return ok ? value : 0;
}

QString intToColorHex(qint64 number, int digits)
{
    return QString::number(number, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString includeTrailingPathDelimiter(const QString &path)
{
    QString result = path;
    while (result.endsWith(QLatin1Char('/')) || result.endsWith(QLatin1Char('\\')))
        result.chop(1);
    return result + QLatin1Char('/');
}

QString extractFilePath(const QString &path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? QString() : path.left(cut + 1);
}

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

bool directoryExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool forceDirectories(const QString &path)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(path);
    return directoryExists(path);
}

QString extractFileName(const QString &path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool copyFile(const QString &source, const QString &destination, bool failIfExists)
{
    if (source.isEmpty() || destination.isEmpty() || (failIfExists && QFileInfo::exists(destination)))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0) {
            out.cancelWriting();
            break;
        }
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n) {
            out.cancelWriting();
            break;
        }
    }
    return out.commit();
}

bool deleteFile(const QString &path)
{
    return !path.isEmpty() && QFile::remove(path);
}

QString exeFullName()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString exePath()
{
    const QString program = exeFullName();
    return program.isEmpty() ? QString() : includeTrailingPathDelimiter(QFileInfo(program).absolutePath());
}

QString getUserDocumentsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QString() : includeTrailingPathDelimiter(folder);
}

QString getCommonDocumentsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return folder.isEmpty() ? QString() : includeTrailingPathDelimiter(folder);
}

QString createGuidString()
{
    return QUuid::createUuid().toString().toUpper();
}

const QString sLineBreak = QStringLiteral("\r\n");

QString dateTimeToStr(const QDateTime &value, QString format)
{
    return value.toString(format);
}

QString leftStr(const QString &text, int n)
{
    return n <= 0 ? QString() : text.left(n);
}

QString stringReplace(const QString &source, const QString &before, const QString &after)
{
    if (before.isEmpty())
        return source;
    QString result = source;
    return result.replace(before, after);
}

QString quotedStr(const QString &text, QChar quote)
{
    QString result;
    result.reserve(text.size() + 2);
    result.append(quote);
    for (const QChar c : text) {
        result.append(c);
        if (c == quote)
            result.append(quote);
    }
    result.append(quote);
    return result;
}

QString dequotedStr(const QString &text, QChar quote)
{
    if (text.isEmpty() || text.at(0) != quote)
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 1; i < text.size(); ++i) {
        if (text.at(i) != quote) {
            result.append(text.at(i));
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == quote) {
            result.append(quote);
            ++i;
            continue;
        }
        return result;
    }
    return text;
}

bool createDir(const QString &path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

QString loadQssFile(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString getKVDi18nStr(const char *id)
{
    static const struct
    {
        const char *id;
        const char *text;
    } texts[] = {
        { "g_rsTitleSelect", QT_TRANSLATE_NOOP("KVDCommon", "Select") },
        { "g_rsTitleSymbol", QT_TRANSLATE_NOOP("KVDCommon", "Symbol") },
        { "g_rsTitleIndex", QT_TRANSLATE_NOOP("KVDCommon", "No.") },
        { "g_rsInvalideRule", QT_TRANSLATE_NOOP("KVDCommon", "The rule is not valid.") },
        { "g_rsHasNoActiveSheet", QT_TRANSLATE_NOOP("KVDCommon", "The workbook has no active sheet.") },
    };
    if (!id)
        return QString();
    for (const auto &entry : texts) {
        if (qstrcmp(entry.id, id) == 0)
            return QCoreApplication::translate("KVDCommon", entry.text);
    }
    return QString::fromLatin1(id);
}
