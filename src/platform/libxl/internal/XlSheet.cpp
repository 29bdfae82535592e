#include "XlSheet.h"

#include "IFormatT.h"
#include "XlBook.h"
#include "xlvalues.h"

#include <algorithm>

namespace libxl {

XlSheet::XlSheet(XlBook *book, const std::wstring &name) : m_book(book), m_name(name)
{
}

bool XlSheet::validCell(int row, int col)
{
    return row >= 0 && col >= 0 && row < kMaxRows && col < kMaxCols;
}

const XlCell *XlSheet::cell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= int(m_rows.size()))
        return nullptr;
    const std::vector<XlCell> &cells = m_rows[size_t(row)];
    return col < int(cells.size()) ? &cells[size_t(col)] : nullptr;
}

XlCell *XlSheet::cellForWrite(int row, int col)
{
    if (!validCell(row, col))
        return nullptr;
    if (row >= int(m_rows.size()))
        m_rows.resize(size_t(row) + 1);
    std::vector<XlCell> &cells = m_rows[size_t(row)];
    if (col >= int(cells.size()))
        cells.resize(size_t(col) + 1);
    m_lastRow = std::max(m_lastRow, row + 1);
    m_lastCol = std::max(m_lastCol, col + 1);
    return &cells[size_t(col)];
}

CellType XlSheet::cellType(int row, int col) const
{
    const XlCell *c = cell(row, col);
    return c ? c->type : CELLTYPE_EMPTY;
}

bool XlSheet::isFormula(int row, int col) const
{
    const XlCell *c = cell(row, col);
    return c && c->isFormula;
}

IFormatT *XlSheet::cellFormat(int row, int col) const
{
    const XlCell *c = cell(row, col);
    return c ? c->format : nullptr;
}

void XlSheet::setCellFormat(int row, int col, IFormatT *format)
{
    if (XlCell *c = cellForWrite(row, col)) {
        c->format = format;
        if (c->type == CELLTYPE_EMPTY)
            c->type = CELLTYPE_BLANK;
    }
}

const wchar_t *XlSheet::readStr(int row, int col, IFormatT **format) const
{
    const XlCell *c = cell(row, col);
    if (format)
        *format = c ? c->format : nullptr;
    return c && c->type == CELLTYPE_STRING ? c->text.c_str() : nullptr;
}

bool XlSheet::writeStr(int row, int col, const wchar_t *value, IFormatT *format)
{
    XlCell *c = value ? cellForWrite(row, col) : nullptr;
    if (!c)
        return false;
    c->type = CELLTYPE_STRING;
    c->text = value;
    c->isFormula = false;
    c->formula.clear();
    if (format)
        c->format = format;
    return true;
}

double XlSheet::readNum(int row, int col, IFormatT **format) const
{
    const XlCell *c = cell(row, col);
    if (format)
        *format = c ? c->format : nullptr;
    return c && c->type == CELLTYPE_NUMBER ? c->number : 0.0;
}

bool XlSheet::writeNum(int row, int col, double value, IFormatT *format)
{
    XlCell *c = cellForWrite(row, col);
    if (!c)
        return false;
    c->type = CELLTYPE_NUMBER;
    c->number = value;
    c->text.clear();
    c->isFormula = false;
    c->formula.clear();
    if (format)
        c->format = format;
    return true;
}

bool XlSheet::readBool(int row, int col, IFormatT **format) const
{
    const XlCell *c = cell(row, col);
    if (format)
        *format = c ? c->format : nullptr;
    return c && c->type == CELLTYPE_BOOLEAN && c->boolean;
}

bool XlSheet::writeBool(int row, int col, bool value, IFormatT *format)
{
    XlCell *c = cellForWrite(row, col);
    if (!c)
        return false;
    c->type = CELLTYPE_BOOLEAN;
    c->boolean = value;
    c->text.clear();
    c->isFormula = false;
    c->formula.clear();
    if (format)
        c->format = format;
    return true;
}

const wchar_t *XlSheet::readFormula(int row, int col, IFormatT **format) const
{
    const XlCell *c = cell(row, col);
    if (format)
        *format = c ? c->format : nullptr;
    return c && c->isFormula ? c->formula.c_str() : nullptr;
}

bool XlSheet::writeFormula(int row, int col, const wchar_t *formula, IFormatT *format)
{
    XlCell *c = formula ? cellForWrite(row, col) : nullptr;
    if (!c)
        return false;
    // Nothing here calculates: the cell shows 0 until a spreadsheet program recalculates it.
    c->type = CELLTYPE_NUMBER;
    c->number = 0;
    c->text.clear();
    c->isFormula = true;
    c->formula = formula[0] == L'=' ? formula + 1 : formula;
    if (format)
        c->format = format;
    return true;
}

bool XlSheet::writeFormulaNum(int row, int col, const wchar_t *formula, double value, IFormatT *format)
{
    if (!writeFormula(row, col, formula, format))
        return false;
    cellForWrite(row, col)->number = value;
    return true;
}

const wchar_t *XlSheet::readComment(int row, int col) const
{
    const auto it = m_comments.find({row, col});
    return it != m_comments.end() ? it->second.c_str() : nullptr;
}

bool XlSheet::isDate(int row, int col) const
{
    const XlCell *c = cell(row, col);
    if (!c || c->type != CELLTYPE_NUMBER || !c->format)
        return false;
    const int index = c->format->numFormat();
    return xlvalues::isDateFormat(index, m_book->customNumFormatText(index));
}

const XlColInfo *XlSheet::colInfo(int col) const
{
    for (auto it = m_colInfos.rbegin(); it != m_colInfos.rend(); ++it) {
        if (col >= it->first && col <= it->last)
            return &*it;
    }
    return nullptr;
}

double XlSheet::colWidth(int col) const
{
    const XlColInfo *info = colInfo(col);
    return info && info->width >= 0 ? info->width : m_defaultColWidth;
}

double XlSheet::rowHeight(int row) const
{
    const auto it = m_rowInfos.find(row);
    return it != m_rowInfos.end() && it->second.height >= 0 ? it->second.height : m_defaultRowHeight;
}

bool XlSheet::setCol(int colFirst, int colLast, double width, IFormatT *format, bool hidden)
{
    if (colFirst < 0 || colLast < colFirst || colLast >= kMaxCols)
        return false;
    m_colInfos.push_back({colFirst, colLast, width, hidden, format});
    return true;
}

bool XlSheet::setRow(int row, double height, IFormatT *format, bool hidden)
{
    if (row < 0 || row >= kMaxRows)
        return false;
    XlRowInfo &info = m_rowInfos[row];
    info.height = height;
    info.format = format;
    info.hidden = hidden;
    return true;
}

bool XlSheet::rowHidden(int row) const
{
    const auto it = m_rowInfos.find(row);
    return it != m_rowInfos.end() && it->second.hidden;
}

bool XlSheet::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= kMaxRows)
        return false;
    m_rowInfos[row].hidden = hidden;
    return true;
}

bool XlSheet::colHidden(int col) const
{
    const XlColInfo *info = colInfo(col);
    return info && info->hidden;
}

bool XlSheet::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= kMaxCols)
        return false;
    XlColInfo info{col, col, -1, hidden, nullptr};
    if (const XlColInfo *old = colInfo(col))
        info = {col, col, old->width, hidden, old->format, old->level, old->collapsed};
    m_colInfos.push_back(info);
    return true;
}

bool XlSheet::getMerge(int row, int col, int *rowFirst, int *rowLast, int *colFirst, int *colLast) const
{
    for (const XlMerge &m : m_merges) {
        if (row >= m.rowFirst && row <= m.rowLast && col >= m.colFirst && col <= m.colLast) {
            if (rowFirst)
                *rowFirst = m.rowFirst;
            if (rowLast)
                *rowLast = m.rowLast;
            if (colFirst)
                *colFirst = m.colFirst;
            if (colLast)
                *colLast = m.colLast;
            return true;
        }
    }
    return false;
}

bool XlSheet::setMerge(int rowFirst, int rowLast, int colFirst, int colLast)
{
    if (!validCell(rowFirst, colFirst) || !validCell(rowLast, colLast) || rowLast < rowFirst || colLast < colFirst)
        return false;
    // Overlapping merges make a file that spreadsheet programs refuse.
    for (const XlMerge &m : m_merges) {
        if (rowFirst <= m.rowLast && m.rowFirst <= rowLast && colFirst <= m.colLast && m.colFirst <= colLast)
            return false;
    }
    m_merges.push_back({rowFirst, rowLast, colFirst, colLast});
    return true;
}

void XlSheet::setPicture(int row, int col, int pictureId, double scale, int offsetX, int offsetY)
{
    if (validCell(row, col) && m_book->hasPicture(pictureId))
        m_pictures.push_back({row, col, pictureId, scale, -1, -1, offsetX, offsetY});
}

void XlSheet::setPicture2(int row, int col, int pictureId, int width, int height, int offsetX, int offsetY)
{
    if (validCell(row, col) && m_book->hasPicture(pictureId))
        m_pictures.push_back({row, col, pictureId, 1.0, width, height, offsetX, offsetY});
}

bool XlSheet::groupRows(int rowFirst, int rowLast, bool collapsed)
{
    if (rowFirst < 0 || rowLast < rowFirst || rowLast >= kMaxRows)
        return false;
    for (int row = rowFirst; row <= rowLast; ++row) {
        XlRowInfo &info = m_rowInfos[row];
        info.level = std::min(info.level + 1, 7);
        if (collapsed)
            info.hidden = true;
    }
    // The summary row after (or before) the group carries the collapsed mark.
    const int summary = m_summaryBelow ? rowLast + 1 : rowFirst - 1;
    if (collapsed && summary >= 0 && summary < kMaxRows)
        m_rowInfos[summary].collapsed = true;
    return true;
}

bool XlSheet::groupCols(int colFirst, int colLast, bool collapsed)
{
    if (colFirst < 0 || colLast < colFirst || colLast >= kMaxCols)
        return false;
    // Each column keeps its width and format and goes one outline level deeper.
    for (int col = colFirst; col <= colLast; ++col) {
        XlColInfo info{col, col, -1, false, nullptr};
        if (const XlColInfo *old = colInfo(col))
            info = {col, col, old->width, old->hidden, old->format, old->level, old->collapsed};
        info.level = std::min(info.level + 1, 7);
        if (collapsed)
            info.hidden = true;
        m_colInfos.push_back(info);
    }
    const int summary = m_summaryRight ? colLast + 1 : colFirst - 1;
    if (collapsed && summary >= 0 && summary < kMaxCols) {
        XlColInfo info{summary, summary, -1, false, nullptr};
        if (const XlColInfo *old = colInfo(summary))
            info = {summary, summary, old->width, old->hidden, old->format, old->level, old->collapsed};
        info.collapsed = true;
        m_colInfos.push_back(info);
    }
    return true;
}

void XlSheet::setProtect(bool protect, const wchar_t *password, EnhancedProtection prot)
{
    m_protect = protect;
    m_password = protect && password ? password : L"";
    m_protection = prot;
}

void XlSheet::split(int row, int col)
{
    m_splitRow = std::max(row, 0);
    m_splitCol = std::max(col, 0);
}

void XlSheet::clear(int rowFirst, int rowLast, int colFirst, int colLast)
{
    rowLast = std::min(rowLast, int(m_rows.size()) - 1);
    for (int row = std::max(rowFirst, 0); row <= rowLast; ++row) {
        std::vector<XlCell> &cells = m_rows[size_t(row)];
        const int last = std::min(colLast, int(cells.size()) - 1);
        for (int col = std::max(colFirst, 0); col <= last; ++col)
            cells[size_t(col)] = XlCell();
    }
    for (auto it = m_comments.begin(); it != m_comments.end();) {
        const bool inside = it->first.first >= rowFirst && it->first.first <= rowLast
                            && it->first.second >= colFirst && it->first.second <= colLast;
        it = inside ? m_comments.erase(it) : std::next(it);
    }
    recountExtent();
}

bool XlSheet::insertRow(int rowFirst, int rowLast)
{
    if (rowFirst < 0 || rowLast < rowFirst || rowLast >= kMaxRows)
        return false;
    const int count = rowLast - rowFirst + 1;
    if (m_lastRow + count > kMaxRows)
        return false;
    if (rowFirst < int(m_rows.size()))
        m_rows.insert(m_rows.begin() + rowFirst, size_t(count), std::vector<XlCell>());
    std::map<int, XlRowInfo> infos;
    for (const auto &entry : m_rowInfos)
        infos[entry.first >= rowFirst ? entry.first + count : entry.first] = entry.second;
    m_rowInfos.swap(infos);
    for (XlMerge &m : m_merges) {
        if (m.rowFirst >= rowFirst) {
            m.rowFirst += count;
            m.rowLast += count;
        } else if (m.rowLast >= rowFirst) {
            m.rowLast += count;
        }
    }
    std::map<std::pair<int, int>, std::wstring> comments;
    for (const auto &entry : m_comments) {
        const int row = entry.first.first >= rowFirst ? entry.first.first + count : entry.first.first;
        comments[{row, entry.first.second}] = entry.second;
    }
    m_comments.swap(comments);
    recountExtent();
    return true;
}

void XlSheet::recountExtent()
{
    m_lastRow = 0;
    m_lastCol = 0;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        const std::vector<XlCell> &cells = m_rows[row];
        for (size_t col = cells.size(); col > 0; --col) {
            if (cells[col - 1].type != CELLTYPE_EMPTY) {
                m_lastRow = int(row) + 1;
                m_lastCol = std::max(m_lastCol, int(col));
                break;
            }
        }
    }
}

} // namespace libxl
