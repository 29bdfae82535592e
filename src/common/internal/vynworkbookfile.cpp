#include "vynworkbookfile.h"

#include "kvdxls.h"

namespace vynworkbookfile {

bool isXlsxName(const QString &fileName)
{
    static const QString suffix = QStringLiteral(".xlsx");
    return fileName.size() > suffix.size() && fileName.endsWith(suffix, Qt::CaseInsensitive);
}

libxl::IBookT *createBookFor(const QString &fileName)
{
    return createXLSBook(!isXlsxName(fileName));
}

} // namespace vynworkbookfile
