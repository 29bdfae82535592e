#pragma once

#include "libxl.h"

namespace libxl {

class IFormatT;

// A worksheet of a book; the book owns it. Rows and columns count from 0.
// Texts handed out stay valid until the cell is written again or the book is released.
class ISheetT
{
public:
    virtual CellType cellType(int row, int col) const = 0;
    virtual bool isFormula(int row, int col) const = 0;
    virtual IFormatT *cellFormat(int row, int col) const = 0;
    virtual void setCellFormat(int row, int col, IFormatT *format) = 0;
    // Writing with no format keeps the cell's format.
    virtual const wchar_t *readStr(int row, int col, IFormatT **format = nullptr) const = 0;
    virtual bool writeStr(int row, int col, const wchar_t *value, IFormatT *format = nullptr) = 0;
    virtual double readNum(int row, int col, IFormatT **format = nullptr) const = 0;
    virtual bool writeNum(int row, int col, double value, IFormatT *format = nullptr) = 0;
    virtual bool readBool(int row, int col, IFormatT **format = nullptr) const = 0;
    virtual bool writeBool(int row, int col, bool value, IFormatT *format = nullptr) = 0;
    // The formula without its leading "=".
    virtual const wchar_t *readFormula(int row, int col, IFormatT **format = nullptr) const = 0;
    virtual bool writeFormula(int row, int col, const wchar_t *formula, IFormatT *format = nullptr) = 0;
    // A formula with the value it shows until a spreadsheet program recalculates it.
    virtual bool writeFormulaNum(int row, int col, const wchar_t *formula, double value, IFormatT *format = nullptr) = 0;
    virtual const wchar_t *readComment(int row, int col) const = 0;
    virtual bool isDate(int row, int col) const = 0;
    // Widths in characters of the default font's digit, heights in points.
    virtual double colWidth(int col) const = 0;
    virtual double rowHeight(int row) const = 0;
    virtual bool setCol(int colFirst, int colLast, double width, IFormatT *format = nullptr, bool hidden = false) = 0;
    virtual bool setRow(int row, double height, IFormatT *format = nullptr, bool hidden = false) = 0;
    virtual bool rowHidden(int row) const = 0;
    virtual bool setRowHidden(int row, bool hidden) = 0;
    virtual bool colHidden(int col) const = 0;
    virtual bool setColHidden(int col, bool hidden) = 0;
    virtual bool getMerge(int row, int col, int *rowFirst, int *rowLast, int *colFirst, int *colLast) const = 0;
    virtual bool setMerge(int rowFirst, int rowLast, int colFirst, int colLast) = 0;
    virtual void setPicture(int row, int col, int pictureId, double scale = 1.0, int offsetX = 0, int offsetY = 0) = 0;
    virtual void setPicture2(int row, int col, int pictureId, int width = -1, int height = -1, int offsetX = 0,
                             int offsetY = 0) = 0;
    virtual bool groupRows(int rowFirst, int rowLast, bool collapsed = true) = 0;
    virtual bool groupCols(int colFirst, int colLast, bool collapsed = true) = 0;
    virtual void setGroupSummaryBelow(bool below) = 0;
    virtual void setGroupSummaryRight(bool right) = 0;
    virtual void clear(int rowFirst = 0, int rowLast = 1048575, int colFirst = 0, int colLast = 16383) = 0;
    virtual bool insertRow(int rowFirst, int rowLast) = 0;
    // One past the last used row and column.
    virtual int lastRow() const = 0;
    virtual int lastCol() const = 0;
    virtual void setPrintGridlines(bool print) = 0;
    virtual bool protect() const = 0;
    virtual void setProtect(bool protect, const wchar_t *password = nullptr,
                            EnhancedProtection prot = PROT_DEFAULT) = 0;
    // Freezes the rows above row and the columns left of col.
    virtual void split(int row, int col) = 0;
    virtual const wchar_t *name() const = 0;
    virtual SheetState hidden() const = 0;

protected:
    virtual ~ISheetT() = default;
};

} // namespace libxl
