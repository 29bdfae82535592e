#pragma once

#include "kvdtableview_global.h"

#include "IKVDXlsWorkbook.h"

#include <memory>

namespace libxl {
class ISheetT;
}

class KVDXlsWorkbookPrivate;

// A binary .xls or .xlsx workbook read through the book interfaces.
class KVDTABLEVIEW_EXPORT KVDXlsWorkbook : public IKVDXlsWorkbook
{
public:
    KVDXlsWorkbook();
    ~KVDXlsWorkbook() override;

    int workbookType() override;
    bool load(const QString &fileName) override;
    int sheetCount() override;
    int sheetIndex(const QString &name) override;
    bool isSheetHidden(int index) override;
    int maxDigitWidth() override;
    QString sheetName(int index) override;

    libxl::ISheetT *sheet(int index);

private:
    friend class KVDXlsDataSource;
    std::unique_ptr<KVDXlsWorkbookPrivate> d;
};
