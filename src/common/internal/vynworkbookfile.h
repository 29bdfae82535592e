#pragma once

#include <QString>

namespace libxl {
class IBookT;
}

namespace vynworkbookfile {

// True for a name ending in ".xlsx" in any letter case, with something before it.
bool isXlsxName(const QString &fileName);

// An empty book of the kind the name asks for: .xlsx for an .xlsx name, else binary .xls.
libxl::IBookT *createBookFor(const QString &fileName);

} // namespace vynworkbookfile
