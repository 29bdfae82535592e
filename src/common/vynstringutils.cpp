#include "vynstringutils.h"

#include "vynmathutils.h"

#include <kvdcommon.h>

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QChar kFillBackMarker(0x25B3);
const QString kMinus = QStringLiteral("-");
const QString kOpenBracket = QStringLiteral("(");
const QString kCloseBracket = QStringLiteral(")");

QStringList buildIndexMarkerList()
{
    QStringList markers;
    for (char c = 'a'; c <= 'z'; ++c)
        markers << QString(QLatin1Char(c)) + QLatin1Char('.');
    for (char c = 'a'; c <= 'z'; ++c)
        markers << QLatin1Char('(') + QString(QLatin1Char(c)) + QLatin1Char(')');
    for (char c = 'a'; c <= 'z'; ++c)
        markers << QString(QLatin1Char(c)) + QLatin1Char(')');

    const QStringList romans = {QStringLiteral("i"),   QStringLiteral("ii"),   QStringLiteral("iii"),
                                QStringLiteral("iv"),  QStringLiteral("v"),    QStringLiteral("vi"),
                                QStringLiteral("vii"), QStringLiteral("viii"), QStringLiteral("ix"),
                                QStringLiteral("x")};
    for (const bool upper : {false, true}) {
        QStringList numerals = romans;
        if (upper) {
            for (QString &numeral : numerals)
                numeral = numeral.toUpper();
        }
        for (const QString &numeral : qAsConst(numerals))
            markers << numeral + QLatin1Char('.');
        // There is no plain "x": a lone x is more often a dimension than a marker.
        for (int i = 0; i < 9; ++i)
            markers << numerals.at(i);
        for (const QString &numeral : qAsConst(numerals))
            markers << QLatin1Char('(') + numeral + QLatin1Char(')');
        for (const QString &numeral : qAsConst(numerals))
            markers << numeral + QLatin1Char(')');
    }

    markers << QStringLiteral("-");
    for (char c = '1'; c <= '9'; ++c)
        markers << QLatin1Char('(') + QString(QLatin1Char(c)) + QLatin1Char(')');
    for (char c = '1'; c <= '9'; ++c)
        markers << QString(QLatin1Char(c)) + QLatin1Char(')');
    for (char c = '1'; c <= '9'; ++c)
        markers << QString(QLatin1Char(c)) + QLatin1Char('.');
    markers << QStringLiteral("Note");
    return markers;
}

const QStringList indexMarkerList = buildIndexMarkerList();
const QSet<QString> indexMarkers(indexMarkerList.cbegin(), indexMarkerList.cend());

QString firstWord(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

bool isPriceNumber(const QString &text)
{
    double value = 0.0;
    return tryStrToFloat(vynmathutils::formatPrice(text, false), value);
}

} // namespace

bool tryStrToFloat(const QString &text, double &out)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "nan" and "inf" read as numbers, but no stored amount may become one.
    if (!ok || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool tryStrToInt(const QString &text, int &out)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return false;
    out = value;
    return true;
}

bool isInt(const QString &text)
{
    int scratch = 0;
    return tryStrToInt(text, scratch);
}

bool isFloat(const QString &text)
{
    double scratch = 0.0;
    return tryStrToFloat(text, scratch);
}

bool isStandardFloat(const QString &text)
{
    if (isInt(text) || !isFloat(text))
        return false;
    if (text.size() < 3)
        return false;
    if (text.at(0) == QLatin1Char('0'))
        return text.at(1) == QLatin1Char('.');
    return true;
}

bool isValidNumeric(const QString &text)
{
    if (text.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0)
        return false;
    return isNumeric(text);
}

QString varToStr(const QVariant &value)
{
    return value.isNull() ? QString() : variantToString(value);
}

bool isUpperCase(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter() && !c.isUpper())
            return false;
    }
    return true;
}

double upperCasePercent(const QString &text)
{
    int letters = 0;
    int upper = 0;
    for (const QChar c : text) {
        if (c.isLetter()) {
            ++letters;
            if (c.isUpper())
                ++upper;
        }
    }
    return letters == 0 ? 0.0 : double(upper) / letters;
}

bool hasLetterOrNumber(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter() || c.isNumber(); });
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

bool isOnlyHasLetter(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

QStringList splitToWords(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

bool findWord(const QString &text, const QString &word, Qt::CaseSensitivity cs)
{
    const QStringList words = splitToWords(text);
    return std::any_of(words.cbegin(), words.cend(),
                       [&](const QString &w) { return w.compare(word, cs) == 0; });
}

bool findWord(const QString &text, const QStringList &words, Qt::CaseSensitivity cs)
{
    return std::any_of(words.cbegin(), words.cend(), [&](const QString &w) { return findWord(text, w, cs); });
}

bool isStartWithWord(const QString &text, const QString &word, Qt::CaseSensitivity cs)
{
    return firstWord(text).compare(word, cs) == 0;
}

bool isStartWithWord(const QString &text, const QStringList &words, Qt::CaseSensitivity cs)
{
    return std::any_of(words.cbegin(), words.cend(),
                       [&](const QString &w) { return isStartWithWord(text, w, cs); });
}

bool isOneWord(const QString &text)
{
    int runs = 0;
    bool inRun = false;
    for (const QChar c : text) {
        if (c.isLetter()) {
            if (!inRun && ++runs > 1)
                return false;
            inRun = true;
        } else {
            inRun = false;
        }
    }
    return true;
}

bool isOneWord(const QString &text, const QString &word)
{
    if (word.isEmpty())
        return isOneWord(text);
    QString rest = text;
    rest.remove(word, Qt::CaseInsensitive);
    return !hasLetter(rest);
}

bool isOneWord(const QString &text, const QStringList &words)
{
    return std::any_of(words.cbegin(), words.cend(), [&](const QString &w) { return isOneWord(text, w); });
}

bool containsSubStr(const QString &text, const QString &sub, int n)
{
    // An empty piece would be found in every text and tell nothing.
    if (n < 1 || n > sub.size())
        return false;
    if (n == sub.size())
        return text.contains(sub);
    for (int i = 0; i + n <= sub.size(); ++i) {
        if (text.contains(QStringView(sub).mid(i, n)))
            return true;
    }
    return false;
}

int containsSubStrCount(const QString &text, const QString &sub)
{
    if (text.isEmpty() || sub.isEmpty())
        return 0;
    int count = 0;
    for (int hit = text.indexOf(sub); hit >= 0; hit = text.indexOf(sub, hit + sub.size()))
        ++count;
    return count;
}

bool isSameText(const QString &a, const QString &b, bool caseSensitive)
{
    return a.compare(b, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

QString trimString(const QString &text, const QString &sub)
{
    if (sub.isEmpty())
        return text;
    QString result = text;
    while (result.startsWith(sub, Qt::CaseSensitive))
        result.remove(0, sub.size());
    while (result.endsWith(sub, Qt::CaseSensitive))
        result.chop(sub.size());
    return result;
}

int leftSpaceCount(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return n;
}

int rightSpaceCount(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return n;
}

QStringList trimmed(const QStringList &list)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString &entry : list)
        result << entry.trimmed();
    return result;
}

QStringList notInclude(const QStringList &list, const QStringList &exclude, bool once)
{
    QStringList remaining = exclude;
    QStringList result;
    for (const QString &entry : list) {
        const int at = remaining.indexOf(entry);
        if (at < 0)
            result << entry;
        else if (once)
            remaining.removeAt(at);
    }
    return result;
}

bool hasAmountOrOnlyString(const QString &text)
{
    return !text.isEmpty()
           && (text.contains(QLatin1String("amount"), Qt::CaseInsensitive)
               || text.contains(QLatin1String("only"), Qt::CaseInsensitive));
}

bool hasRateOrOnlyString(const QString &text)
{
    return !text.isEmpty()
           && (text.contains(QLatin1String("rate"), Qt::CaseInsensitive)
               || text.contains(QLatin1String("only"), Qt::CaseInsensitive));
}

bool hasSpecialUnitString(const QString &text)
{
    for (const char *unit : {"item", "L.S", "LS"}) {
        if (text.compare(QLatin1String(unit), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool startWithIndex(const QString &text)
{
    return indexMarkers.contains(firstWord(text));
}

bool startWithIndexEx(const QString &text)
{
    static const QRegularExpression numbering(
        QStringLiteral("\\A(?:^[0-9](([0-9]*\\.)+([0-9]*)$)|(([0-9]*\\))$))\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return numbering.match(firstWord(text)).hasMatch();
}

bool startWithPageNoStr(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return compact.startsWith(QLatin1String("pageno"), Qt::CaseInsensitive)
           || compact.startsWith(QLatin1String("pagesect"), Qt::CaseInsensitive);
}

QString removeFillBackSymbol(QString &text)
{
    text.remove(kFillBackMarker);
    return text;
}

QList<QPair<int, int>> getFillBackLocation(const QString &text)
{
    QList<QPair<int, int>> pairs;
    int open = -1;
    for (int at = text.indexOf(kFillBackMarker); at >= 0; at = text.indexOf(kFillBackMarker, at + 1)) {
        if (open < 0) {
            open = at;
        } else {
            pairs.append(qMakePair(open, at));
            open = -1;
        }
    }
    return pairs;
}

QString formatDateTime(const QDateTime &dateTime, const QString &format)
{
    static const QLocale cLocale(QLocale::C, QLocale::AnyCountry);
    return cLocale.toString(dateTime, format);
}

QString formatBracketsValueToNegativeNum(const QString &text)
{
    QString s = text.trimmed();
    if (!s.startsWith(kOpenBracket) || !s.endsWith(kCloseBracket))
        return text;
    for (const QChar c : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char('*'), QLatin1Char('$')})
        s.remove(c);
    if (s.isEmpty() || !isPriceNumber(s))
        return text;
    return kMinus + s;
}

QString negativeNumTobracketsFormat(const QString &text)
{
    QString s = text.trimmed();
    if (s.startsWith(kMinus) && isPriceNumber(s)) {
        s.replace(kMinus, kOpenBracket);
        s += kCloseBracket;
    }
    return s;
}

QString formatNegativeValueToNum(const QString &text)
{
    const QString s = text.trimmed();
    if (s.startsWith(kMinus) && isPriceNumber(s))
        return QString(s).remove(kMinus);
    return text;
}
