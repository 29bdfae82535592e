#include "NRKData.h"

#include <kvdcommon.h>

NRKData NRKData::fromFloat(double value)
{
    NRKData data;
    data.setAsFloat(value);
    return data;
}

NRKData NRKData::fromString(const QString &value)
{
    NRKData data;
    data.setAsString(value);
    return data;
}

bool NRKData::isNumericType(quint8 dataType)
{
    return dataType == ndtInteger || dataType == ndtFloat || dataType == ndtCurrency || dataType == ndtNumeric;
}

double NRKData::asFloat() const
{
    if (m_dataType == ndtString)
        return strToFloat(m_string);
    return m_float;
}

QString NRKData::asString() const
{
    if (m_dataType == ndtString)
        return m_string;
    if (m_dataType == ndtNull)
        return QString();
    return floatToStr(m_float);
}

void NRKData::setAsFloat(double value)
{
    m_dataType = ndtFloat;
    m_float = value;
    m_string.clear();
}

void NRKData::setAsString(const QString &value)
{
    m_dataType = ndtString;
    m_float = 0.0;
    m_string = value;
}

void NRKData::clear()
{
    m_dataType = ndtNull;
    m_float = 0.0;
    m_string.clear();
}
