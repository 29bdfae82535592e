#pragma once

class KVDXlsWorkbook;

namespace libxl {
class ISheetT;
}

class KVDXlsDataSourcePrivate
{
public:
    KVDXlsWorkbook *workbook = nullptr; // holds one reference
    libxl::ISheetT *sheet = nullptr;
};
