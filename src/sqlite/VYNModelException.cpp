#include "VYNModelException.h"

VYNModelException::VYNModelException(const QString &message)
    : m_message(message)
{
}

VYNModelException::VYNModelException(const VYNModelException &other) = default;
VYNModelException::VYNModelException(VYNModelException &&other) noexcept = default;
VYNModelException &VYNModelException::operator=(const VYNModelException &other) = default;
VYNModelException &VYNModelException::operator=(VYNModelException &&other) noexcept = default;
VYNModelException::~VYNModelException() = default;

QString VYNModelException::getMessage() const
{
    return m_message;
}
