#pragma once

#include "vyncommon_global.h"

#include <QByteArray>

// Writes unsigned 64-bit numbers in the digits of an alphabet (its length is
// the radix) and reads them back.
class VYNCOMMON_EXPORT CBaseDigitalConv
{
public:
    CBaseDigitalConv() = default;
    virtual ~CBaseDigitalConv();

    // At most 127 digits are kept.
    void setDigits(const char *digits);
    // Digits of the alphabet to a decimal number; characters outside it are skipped.
    QByteArray toDecimalString(const QByteArray &digits, int width) const;
    // A decimal number (read as a signed 64-bit value, taken unsigned) to digits of the alphabet.
    QByteArray fromDecimalString(const QByteArray &decimal, int width) const;

private:
    char m_digits[128] = {};
    int m_radix = 0;
};
