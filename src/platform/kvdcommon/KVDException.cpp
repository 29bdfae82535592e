#include "KVDException.h"

KVDException::KVDException(const QString &message)
    : m_message(message)
    , m_what(message.toUtf8())
{
}

KVDException::~KVDException() = default;

const char *KVDException::what() const noexcept
{
    return m_what.constData();
}
