#include "VYNException.h"

#include <sstream>

VYNException::VYNException(const char *message)
    : std::exception()
    , m_message(message)
{
}

VYNException::VYNException(const VYNException &other) = default;

VYNException &VYNException::operator=(const VYNException &other) = default;

VYNException::~VYNException() = default;

const char *VYNException::what() const noexcept
{
    return m_what.c_str();
}

void VYNException::initBaseInfo(const char *file, const char *function, int line)
{
    m_file = file;
    m_function = function;
    m_line = line;
    toWhatString();
}

void VYNException::toWhatString()
{
    std::ostringstream out;
    out << "file : " << (m_file ? m_file : "") << "func : " << (m_function ? m_function : "")
        << "line : " << m_line << "msg : " << (m_message ? m_message : "");
    m_what = out.str();
}
