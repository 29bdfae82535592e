#include "CBaseDigitalConv.h"

#include <algorithm>
#include <cstring>
#include <limits>

CBaseDigitalConv::~CBaseDigitalConv() = default;

void CBaseDigitalConv::setDigits(const char *digits)
{
    const size_t length = digits ? std::min<size_t>(std::strlen(digits), sizeof(m_digits) - 1) : 0;
    std::memset(m_digits, 0, sizeof(m_digits));
    if (length)
        std::memcpy(m_digits, digits, length);
    m_radix = int(length);
}

QByteArray CBaseDigitalConv::toDecimalString(const QByteArray &digits, int width) const
{
    quint64 value = 0;
    for (char c : digits) {
        const char *position = c ? static_cast<const char *>(std::memchr(m_digits, c, size_t(m_radix))) : nullptr;
        if (!position)
            continue;
        value = value * quint64(m_radix) + quint64(position - m_digits);
    }
    QByteArray text = QByteArray::number(value);
    while (text.size() < width)
        text.prepend('0');
    return text;
}

QByteArray CBaseDigitalConv::fromDecimalString(const QByteArray &decimal, int width) const
{
    QByteArray text = decimal.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.at(0) == '+' || text.at(0) == '-')) {
        negative = text.at(0) == '-';
        text.remove(0, 1);
    }
    int digits = 0;
    while (digits < text.size() && text.at(digits) >= '0' && text.at(digits) <= '9')
        ++digits;
    bool ok = false;
    qint64 signedValue = text.left(digits).toLongLong(&ok);
    if (!ok && digits > 0)
        signedValue = negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    else if (negative)
        signedValue = -signedValue;
    quint64 value = quint64(signedValue);
    QByteArray result;
    if (m_radix > 1) {
        while (value != 0) {
            result.append(m_digits[value % quint64(m_radix)]);
            value /= quint64(m_radix);
        }
    }
    std::reverse(result.begin(), result.end());
    while (result.size() < width)
        result.prepend('0');
    return result;
}
