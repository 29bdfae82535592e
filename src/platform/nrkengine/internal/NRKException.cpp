#include "NRKException.h"

NRKException::NRKException(const QString &message)
    : m_message(message)
    , m_what(message.toStdString())
{
}

const char *NRKException::what() const noexcept
{
    return m_what.c_str();
}
