#pragma once

#include <QString>

#include <string>

namespace libxl {

class XlBook;

// Writes an .xlsx book through a temporary file beside the target, so a failed
// write leaves an existing file as it was.
class XlsxWriter
{
public:
    static bool write(const XlBook &book, const QString &fileName, std::string *error);
};

} // namespace libxl
