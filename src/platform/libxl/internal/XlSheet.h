#pragma once

#include "ISheetT.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace libxl {

class XlBook;
class XlFormat;

struct XlCell
{
    CellType type = CELLTYPE_EMPTY;
    bool boolean = false;
    double number = 0;
    std::wstring text;
    // A formula cell keeps its last value in the fields above.
    bool isFormula = false;
    std::wstring formula;
    IFormatT *format = nullptr;
};

struct XlRowInfo
{
    double height = -1; // -1: the sheet's default height
    bool hidden = false;
    IFormatT *format = nullptr;
    int level = 0;
    bool collapsed = false;
};

struct XlColInfo
{
    int first = 0;
    int last = 0;
    double width = -1;
    bool hidden = false;
    IFormatT *format = nullptr;
    int level = 0;
    bool collapsed = false;
};

struct XlMerge
{
    int rowFirst, rowLast, colFirst, colLast;
};

struct XlPicture
{
    int row, col, pictureId;
    double scale;
    int width, height, offsetX, offsetY;
};

class XlSheet : public ISheetT
{
public:
    XlSheet(XlBook *book, const std::wstring &name);
    XlSheet(const XlSheet &) = default;
    XlSheet &operator=(const XlSheet &) = default;
    ~XlSheet() override = default;

    CellType cellType(int row, int col) const override;
    bool isFormula(int row, int col) const override;
    IFormatT *cellFormat(int row, int col) const override;
    void setCellFormat(int row, int col, IFormatT *format) override;
    const wchar_t *readStr(int row, int col, IFormatT **format = nullptr) const override;
    bool writeStr(int row, int col, const wchar_t *value, IFormatT *format = nullptr) override;
    double readNum(int row, int col, IFormatT **format = nullptr) const override;
    bool writeNum(int row, int col, double value, IFormatT *format = nullptr) override;
    bool readBool(int row, int col, IFormatT **format = nullptr) const override;
    bool writeBool(int row, int col, bool value, IFormatT *format = nullptr) override;
    const wchar_t *readFormula(int row, int col, IFormatT **format = nullptr) const override;
    bool writeFormula(int row, int col, const wchar_t *formula, IFormatT *format = nullptr) override;
    bool writeFormulaNum(int row, int col, const wchar_t *formula, double value, IFormatT *format = nullptr) override;
    const wchar_t *readComment(int row, int col) const override;
    bool isDate(int row, int col) const override;
    double colWidth(int col) const override;
    double rowHeight(int row) const override;
    bool setCol(int colFirst, int colLast, double width, IFormatT *format = nullptr, bool hidden = false) override;
    bool setRow(int row, double height, IFormatT *format = nullptr, bool hidden = false) override;
    bool rowHidden(int row) const override;
    bool setRowHidden(int row, bool hidden) override;
    bool colHidden(int col) const override;
    bool setColHidden(int col, bool hidden) override;
    bool getMerge(int row, int col, int *rowFirst, int *rowLast, int *colFirst, int *colLast) const override;
    bool setMerge(int rowFirst, int rowLast, int colFirst, int colLast) override;
    void setPicture(int row, int col, int pictureId, double scale = 1.0, int offsetX = 0, int offsetY = 0) override;
    void setPicture2(int row, int col, int pictureId, int width = -1, int height = -1, int offsetX = 0,
                     int offsetY = 0) override;
    bool groupRows(int rowFirst, int rowLast, bool collapsed = true) override;
    bool groupCols(int colFirst, int colLast, bool collapsed = true) override;
    void setGroupSummaryBelow(bool below) override { m_summaryBelow = below; }
    void setGroupSummaryRight(bool right) override { m_summaryRight = right; }
    void clear(int rowFirst = 0, int rowLast = 1048575, int colFirst = 0, int colLast = 16383) override;
    bool insertRow(int rowFirst, int rowLast) override;
    int lastRow() const override { return m_lastRow; }
    int lastCol() const override { return m_lastCol; }
    void setPrintGridlines(bool print) override { m_printGridlines = print; }
    bool protect() const override { return m_protect; }
    void setProtect(bool protect, const wchar_t *password = nullptr, EnhancedProtection prot = PROT_DEFAULT) override;
    void split(int row, int col) override;
    const wchar_t *name() const override { return m_name.c_str(); }
    SheetState hidden() const override { return m_state; }

    // What the readers and the writer use beyond the interface.
    static const int kMaxRows = 1048576;
    static const int kMaxCols = 16384;
    const XlCell *cell(int row, int col) const;
    XlBook *book() const { return m_book; }
    void setBook(XlBook *book) { m_book = book; }
    void setName(const std::wstring &name) { m_name = name; }
    XlCell *cellForWrite(int row, int col);
    void setState(SheetState state) { m_state = state; }
    void setDefaultRowHeight(double height) { m_defaultRowHeight = height; }
    void setDefaultColWidth(double width) { m_defaultColWidth = width; }
    void setComment(int row, int col, const std::wstring &text) { m_comments[{row, col}] = text; }
    const std::vector<std::vector<XlCell>> &rows() const { return m_rows; }
    const std::map<int, XlRowInfo> &rowInfos() const { return m_rowInfos; }
    const std::vector<XlColInfo> &colInfos() const { return m_colInfos; }
    const std::vector<XlMerge> &merges() const { return m_merges; }
    const std::vector<XlPicture> &pictures() const { return m_pictures; }
    const std::map<std::pair<int, int>, std::wstring> &comments() const { return m_comments; }
    bool summaryBelow() const { return m_summaryBelow; }
    bool summaryRight() const { return m_summaryRight; }
    bool printGridlines() const { return m_printGridlines; }
    const std::wstring &password() const { return m_password; }
    EnhancedProtection protection() const { return m_protection; }
    int splitRow() const { return m_splitRow; }
    int splitCol() const { return m_splitCol; }

private:
    static bool validCell(int row, int col);
    const XlColInfo *colInfo(int col) const;
    void recountExtent();

    XlBook *m_book;
    std::wstring m_name;
    std::vector<std::vector<XlCell>> m_rows;
    std::map<int, XlRowInfo> m_rowInfos;
    std::vector<XlColInfo> m_colInfos;
    std::vector<XlMerge> m_merges;
    std::vector<XlPicture> m_pictures;
    std::map<std::pair<int, int>, std::wstring> m_comments;
    double m_defaultRowHeight = 15;
    double m_defaultColWidth = 8.43;
    int m_lastRow = 0;
    int m_lastCol = 0;
    SheetState m_state = SHEETSTATE_VISIBLE;
    bool m_summaryBelow = true;
    bool m_summaryRight = true;
    bool m_printGridlines = false;
    bool m_protect = false;
    std::wstring m_password;
    EnhancedProtection m_protection = PROT_DEFAULT;
    int m_splitRow = 0;
    int m_splitCol = 0;
};

} // namespace libxl
