#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

namespace libxl {

class XlBook;

// Reads an .xlsx package into an empty book. Every entry is capped in size, the
// XML reader keeps its entity-expansion limit, and only targets inside the
// package are followed.
class XlsxReader
{
public:
    static const qint64 kMaxEntrySize = qint64(128) * 1024 * 1024;

    static bool read(const QString &fileName, XlBook *book, std::string *error);
};

} // namespace libxl
