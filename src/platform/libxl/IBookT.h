#pragma once

#include "libxl.h"

namespace libxl {

class IFontT;
class IFormatT;
class ISheetT;

// A workbook held in memory: a binary .xls book reads .xls files, an .xlsx book
// reads and writes .xlsx files. Sheets, formats and fonts belong to the book.
class IBookT
{
public:
    virtual bool load(const wchar_t *fileName) = 0;
    // An .xls book cannot be written, nor can any book to an .xls file: false, and errorMessage says why.
    virtual bool save(const wchar_t *fileName) = 0;
    virtual ISheetT *addSheet(const wchar_t *name, ISheetT *initSheet = nullptr) = 0;
    // Null when the name is empty or taken (letter case aside) or the index lies outside 0 to sheetCount().
    virtual ISheetT *insertSheet(int index, const wchar_t *name, ISheetT *initSheet = nullptr) = 0;
    virtual ISheetT *getSheet(int index) const = 0;
    virtual bool delSheet(int index) = 0;
    // The sheet a spreadsheet program shows first.
    virtual int activeSheet() const = 0;
    virtual void setActiveSheet(int index) = 0;
    virtual int sheetCount() const = 0;
    virtual IFormatT *addFormat(IFormatT *initFormat = nullptr) = 0;
    virtual IFontT *addFont(IFontT *initFont = nullptr) = 0;
    // The number format index of a custom format text; 0 when the text is empty.
    virtual int addCustomNumFormat(const wchar_t *customNumFormat) = 0;
    // The text of a custom number format index; empty for built-in and unknown indexes.
    virtual const wchar_t *customNumFormat(int numFormat) const = 0;
    virtual bool dateUnpack(double value, int *year, int *month, int *day, int *hour = nullptr,
                            int *minute = nullptr, int *second = nullptr, int *msec = nullptr) const = 0;
    // -1 when a part lies outside 0 to 255.
    virtual int colorPack(int red, int green, int blue) const = 0;
    virtual void colorUnpack(int color, int *red, int *green, int *blue) const = 0;
    // A picture id for setPicture, or -1 when the file cannot be read as an image.
    virtual int addPicture(const wchar_t *fileName) = 0;
    virtual const wchar_t *defaultFont(int *fontSize) const = 0;
    virtual bool rgbMode() const = 0;
    virtual void setRgbMode(bool rgbMode) = 0;
    virtual const char *errorMessage() const = 0;
    virtual void release() = 0;

protected:
    virtual ~IBookT() = default;
};

} // namespace libxl
