#pragma once

#include "nrkengine_global.h"

#include <QString>

// One-byte data type codes of the engine's values.
enum NRKDataType : quint8 {
    ndtNull = 0,
    ndtInteger = 10,
    ndtFloat = 11,
    ndtString = 12,
    ndtCurrency = 17,
    ndtNumeric = 70,
};

// A value of the engine: nothing, a number or a text.
class NRKENGINE_EXPORT NRKData
{
public:
    NRKData() = default;
    static NRKData fromFloat(double value);
    static NRKData fromString(const QString &value);

    bool isNull() const { return m_dataType == ndtNull; }
    quint8 dataType() const { return m_dataType; }
    bool isNumeric() const { return isNumericType(m_dataType); }
    static bool isNumericType(quint8 dataType);

    // A text reads as a number when it is one, else as 0.
    double asFloat() const;
    QString asString() const;

    void setAsFloat(double value);
    void setAsString(const QString &value);
    void clear();

private:
    quint8 m_dataType = ndtNull;
    double m_float = 0.0;
    QString m_string;
};
