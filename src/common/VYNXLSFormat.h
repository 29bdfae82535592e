#pragma once

#include "vyncommon_global.h"

namespace libxl {
class IFormatT;
}

// A cell format of the book, or the null format.
class VYNCOMMON_EXPORT VYNXLSFormat
{
public:
    explicit VYNXLSFormat(libxl::IFormatT *format = nullptr) : m_format(format) {}
    VYNXLSFormat(const VYNXLSFormat &) = default;
    VYNXLSFormat &operator=(const VYNXLSFormat &) = default;

    bool isNull() const { return !m_format; }
    libxl::IFormatT *libFormat() const { return m_format; }

private:
    libxl::IFormatT *m_format;
};
