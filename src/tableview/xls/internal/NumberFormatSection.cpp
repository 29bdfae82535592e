#include "NumberFormatSection.h"

#include <QRegularExpression>

#include <cmath>

namespace {

enum TokenType {
    Nothing = 0, Literal = 1, QuotedText = 2, DigitOrNothing = 3, DigitOrBlank = 4, DigitOrZero = 5,
    DecimalPoint = 6, Thousands = 7, Percent = 8, FractionBar = 9, Numerator = 10, Denominator = 11,
    IntegerRest = 12
};

enum Feature { TextFeature = 0, ThousandsFeature = 1, DecimalFeature = 2, PercentFeature = 3,
               ExponentFeature = 4, FractionFeature = 6, FixedDenominatorFeature = 7 };

// A "digit" of the number text is anything but the sign, so separators pass through in place.
bool digitLeft(const QString &text, int pos)
{
    return pos >= 0 && text.at(pos) != QLatin1Char('-');
}

QString regroup(const QString &fixed, int decimals, double value)
{
    QString tail;
    QString integerPart = fixed;
    if (decimals > 0) {
        tail = fixed.right(decimals + 1);
        integerPart = fixed.left(fixed.size() - decimals - 1);
    }
    qint64 integer = integerPart.toLongLong();
    if (integer == 0)
        return QStringLiteral("0") + tail;
    QString digits = QString::number(integer < 0 ? -integer : integer);
    QString result;
    for (int i = digits.size() - 1, n = 0; i >= 0; --i, ++n) {
        if (n > 0 && n % 3 == 0)
            result.prepend(QLatin1Char(','));
        result.prepend(digits.at(i));
    }
    if (value < 0)
        result.prepend(QLatin1Char('-'));
    return result + tail;
}

} // namespace

void NumberFormatSection::parse(const QString &section)
{
    const bool hasSlash = section.contains(QLatin1Char('/'));
    auto add = [this](int type, QChar ch = QChar(), const QString &text = QString()) {
        FormatToken token;
        token.type = type;
        token.ch = ch;
        token.text = text;
        m_tokens.push_back(token);
    };
    for (int i = 0; i < section.size(); ++i) {
        const char c = section.at(i).toLatin1();
        switch (c) {
        case '"': {
            const int end = section.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                i = section.size();
            else {
                add(QuotedText, QChar(), section.mid(i + 1, end - i - 1));
                i = end;
            }
            break;
        }
        case '#':
        case '0':
            add(c == '#' ? DigitOrNothing : DigitOrZero);
            if (m_features.contains(DecimalFeature))
                ++m_decimals;
            break;
        case '%':
            add(Percent);
            m_features.append(PercentFeature);
            break;
        case ',':
            add(Thousands);
            m_features.append(ThousandsFeature);
            break;
        case '.':
            add(DecimalPoint);
            m_features.append(DecimalFeature);
            m_decimalTokenIndex = int(m_tokens.size());
            break;
        case '/': {
            static const QRegularExpression fixedDenominator(QStringLiteral("^[0-9]{1,3}$"));
            if (fixedDenominator.match(section.mid(i + 1)).hasMatch()) {
                m_features.append(FixedDenominatorFeature);
                i = section.size();
            } else {
                add(FractionBar);
                m_features.append(FractionFeature);
            }
            break;
        }
        case '?':
            if (!hasSlash)
                add(DigitOrBlank);
            else
                add(m_features.contains(FractionFeature) ? Denominator : Numerator);
            break;
        case '@':
            add(Nothing);
            m_features.append(TextFeature);
            break;
        case 'E':
        case 'e':
            if (i + 1 < section.size() && (section.at(i + 1) == QLatin1Char('-') || section.at(i + 1) == QLatin1Char('+'))) {
                ++i;
                add(Nothing);
                m_features.append(ExponentFeature);
            }
            break;
        case '\\':
            if (i + 1 < section.size())
                add(Literal, section.at(++i));
            break;
        case '_':
            if (i + 1 < section.size()) {
                add(Literal, QLatin1Char(' '));
                ++i;
            }
            break;
        default:
            break;
        }
    }
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        const int type = m_tokens[i].type;
        if (type == DigitOrNothing || type == DigitOrBlank || type == DigitOrZero || type == DecimalPoint
            || type == FractionBar) {
            FormatToken rest;
            rest.type = IntegerRest;
            m_tokens.insert(m_tokens.begin() + long(i), rest);
            break;
        }
    }
}

QString NumberFormatSection::format(double value) const
{
    if (m_tokens.empty() || m_features.contains(TextFeature) || m_features.contains(ExponentFeature)
        || m_features.contains(FixedDenominatorFeature))
        return QString::number(value, 'g', 6);

    const bool fraction = m_features.contains(FractionFeature);
    if (m_features.contains(PercentFeature))
        value *= 100;
    QString text;
    if (m_features.contains(ThousandsFeature))
        text = regroup(QString::number(value, 'f', m_decimals), m_decimals, value);
    else if (fraction)
        text = QString::number(value, 'g', 6);
    else
        text = QString::number(value, 'f', m_decimals);

    qint64 whole = 0;
    qint64 numerator = 0;
    qint64 denominator = 0;
    if (fraction) {
        const QStringList pieces = text.split(QLatin1Char('.'));
        whole = pieces.at(0).toLongLong();
        if (pieces.size() > 1) {
            if (pieces.at(1).size() >= 4)
                return text;
            numerator = qint64(std::trunc(QString(QStringLiteral("0.") + pieces.at(1)).toDouble() * 1000));
            denominator = 1000;
            for (qint64 d = 2; numerator > 1 && numerator < 1000 && d <= numerator;) {
                if (numerator % d == 0 && denominator % d == 0) {
                    numerator /= d;
                    denominator /= d;
                    d = 2;
                } else {
                    ++d;
                }
            }
        }
    }

    const int p = text.contains(QLatin1Char('.')) ? text.indexOf(QLatin1Char('.')) : text.size();
    int pos = p - 1;
    QString result;
    bool numeratorDone = false;
    bool denominatorDone = false;
    const int start = m_decimalTokenIndex >= 0 ? m_decimalTokenIndex : int(m_tokens.size()) - 1;
    for (int i = start; i >= 0; --i) {
        const FormatToken &token = m_tokens[size_t(i)];
        switch (token.type) {
        case Literal:
            if (!(token.ch == QLatin1Char('-') && result.contains(QLatin1Char('-'))))
                result.prepend(token.ch);
            break;
        case QuotedText:
            result.prepend(token.text);
            break;
        case DigitOrNothing:
            if (fraction) {
                if (whole != 0) {
                    const QString digits = QString::number(whole < 0 ? -whole : whole);
                    result.prepend(digits);
                    pos -= digits.size();
                } else {
                    --pos;
                }
            } else if (digitLeft(text, pos)) {
                result.prepend(text.at(pos--));
            }
            break;
        case DigitOrBlank:
            result.prepend(digitLeft(text, pos) ? text.at(pos--) : QLatin1Char(' '));
            break;
        case DigitOrZero:
            result.prepend(digitLeft(text, pos) ? text.at(pos--) : QLatin1Char('0'));
            break;
        case Percent:
            result.prepend(QLatin1Char('%'));
            break;
        case FractionBar:
            if (numerator != 0)
                result.prepend(QLatin1Char('/'));
            break;
        case Numerator:
            if (!numeratorDone && !(whole != 0 && numerator == 0))
                result.prepend(QString::number(numerator));
            numeratorDone = true;
            break;
        case Denominator:
            if (!denominatorDone && numerator != 0)
                result.prepend(QString::number(denominator));
            denominatorDone = true;
            break;
        case IntegerRest:
            if (pos >= 0)
                result.prepend(text.left(pos + 1));
            pos = -1;
            break;
        default:
            break;
        }
    }

    if (m_decimalTokenIndex >= 0 && text.contains(QLatin1Char('.'))) {
        int next = p + 1;
        for (size_t i = size_t(m_decimalTokenIndex); i < m_tokens.size(); ++i) {
            const FormatToken &token = m_tokens[i];
            const bool left = next < text.size();
            switch (token.type) {
            case DecimalPoint:
                result += QLatin1Char('.');
                break;
            case Percent:
                result += QLatin1Char('%');
                break;
            case Literal:
                result += token.ch;
                break;
            case QuotedText:
                result += token.text;
                break;
            case DigitOrNothing:
                if (left)
                    result += text.at(next++);
                break;
            case DigitOrBlank:
                result += left ? text.at(next++) : QLatin1Char(' ');
                break;
            case DigitOrZero:
                result += left ? text.at(next++) : QLatin1Char('0');
                break;
            default:
                break;
            }
        }
    }
    return result;
}
