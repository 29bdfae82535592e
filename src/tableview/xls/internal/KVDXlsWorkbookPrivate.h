#pragma once

#include <QHash>
#include <QString>

namespace libxl {
class IBookT;
}

class KVDXlsWorkbookPrivate
{
public:
    ~KVDXlsWorkbookPrivate();
    void releaseBook();
    void releaseColorBook();

    libxl::IBookT *book = nullptr;
    // Always a binary .xls book over the same file; only splits palette colours.
    libxl::IBookT *colorBook = nullptr;
    int maxDigitWidth = 7;
    int workbookType = -1;
    QHash<int, QString> sheetNames;
};
