#pragma once

#include "kvdtableview_global.h"

#include "libxl.h"

#include <QString>
#include <Qt>

class IKVDXlsWorkbook;

// An empty book, binary .xls when binaryXls is true, else .xlsx; the caller ends it with release().
KVDTABLEVIEW_EXPORT libxl::IBookT *createXLSBook(bool binaryXls);

// The workbook of an .xls, .xlsx or XML Spreadsheet 2003 file with one reference
// for the caller, who ends it with Release(); none when the file cannot be read.
KVDTABLEVIEW_EXPORT IKVDXlsWorkbook *loadXlsFile(const QString &fileName);

// Column widths in characters of the book's widest digit against pixels; callers truncate.
KVDTABLEVIEW_EXPORT double digitWidthToPixel(double width, int maxDigitWidth);
KVDTABLEVIEW_EXPORT double pixelToDigitWidth(double pixels, int maxDigitWidth);
// The widest of the digits 0 to 9 in pixels on the screen, at least 7.
KVDTABLEVIEW_EXPORT int calcMaximumDigitWidth(const wchar_t *faceName, int pointSize);

KVDTABLEVIEW_EXPORT libxl::AlignH QtAlignmentToXLSHorzAlignment(Qt::Alignment alignment);
KVDTABLEVIEW_EXPORT libxl::AlignV QtAlignmentToXLSVertAlignment(Qt::Alignment alignment);
KVDTABLEVIEW_EXPORT Qt::Alignment XLSHorzAlignmentToQtAlignment(libxl::AlignH alignment);
KVDTABLEVIEW_EXPORT Qt::Alignment XLSVertAlignmentToQtAlignment(libxl::AlignV alignment);
KVDTABLEVIEW_EXPORT Qt::Alignment XLSAlignmentToQtAlignment(libxl::AlignH horizontal, libxl::AlignV vertical);
