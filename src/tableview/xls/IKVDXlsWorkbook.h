#pragma once

#include "kvdtableview_global.h"

#include "GInterfaceObject.h"

#include <QString>

// A loaded workbook, reference counted: AddRef for one more holder, Release when done.
class KVDTABLEVIEW_EXPORT IKVDXlsWorkbook : public GInterfaceObject
{
public:
    // 0 binary xls, 1 xlsx, 2 XML Spreadsheet 2003; -1 before the first load.
    virtual int workbookType() = 0;
    virtual bool load(const QString &fileName) = 0;
    virtual int sheetCount() = 0;
    virtual int sheetIndex(const QString &name) = 0;
    virtual bool isSheetHidden(int index) = 0;
    // Pixel width of the widest digit of the book's default font.
    virtual int maxDigitWidth() = 0;
    virtual QString sheetName(int index) = 0;
};
