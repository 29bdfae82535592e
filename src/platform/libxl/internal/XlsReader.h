#pragma once

#include <QString>

#include <string>

namespace libxl {

class XlBook;

// Reads the cell values of a binary .xls file into an empty book; the file kind
// keeps formats, sizes, merges and comments where this reader does not reach them.
class XlsReader
{
public:
    static bool read(const QString &fileName, XlBook *book, std::string *error);
};

} // namespace libxl
