#include "XlsxWriter.h"

#include "XlBook.h"
#include "XlFont.h"
#include "XlFormat.h"
#include "XlSheet.h"
#include "XlsxWriterLibrary.h"
#include "xlvalues.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>

#include <cstdio>
#include <map>

namespace libxl {

namespace {

const char *const kCannotOpen = "can't open file for writing";

// libxlsxwriter reserves 0 for "no colour" and takes black as 0x1000000.
lxw_color_t toLxwColor(int color)
{
    int r = 0, g = 0, b = 0;
    if (xlvalues::isPackedRgb(color)) {
        r = (color >> 16) & 0xFF;
        g = (color >> 8) & 0xFF;
        b = color & 0xFF;
    } else if (!xlvalues::paletteColor(color, &r, &g, &b)) {
        return LXW_COLOR_UNSET;
    }
    const lxw_color_t rgb = lxw_color_t((r << 16) | (g << 8) | b);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

class Writer
{
public:
    Writer(const XlsxWriterLibrary &lxw, const XlBook &book, lxw_workbook *workbook)
        : m_lxw(lxw), m_book(book), m_workbook(workbook)
    {
    }

    lxw_worksheet *writeSheet(const XlSheet &sheet);
    std::string error;

private:
    lxw_format *format(IFormatT *format);

    const XlsxWriterLibrary &m_lxw;
    const XlBook &m_book;
    lxw_workbook *m_workbook;
    std::map<IFormatT *, lxw_format *> m_formats;
};

lxw_format *Writer::format(IFormatT *source)
{
    auto *xl = dynamic_cast<XlFormat *>(source);
    if (!xl || xl == m_book.formatAt(0))
        return nullptr;
    const auto found = m_formats.find(source);
    if (found != m_formats.end())
        return found->second;
    lxw_format *f = m_lxw.workbook_add_format(m_workbook);
    m_formats[source] = f;
    if (IFontT *font = xl->font()) {
        m_lxw.format_set_font_name(f, QString::fromWCharArray(font->name()).toUtf8().constData());
        m_lxw.format_set_font_size(f, font->size());
        if (font->bold())
            m_lxw.format_set_bold(f);
        if (font->italic())
            m_lxw.format_set_italic(f);
        if (font->strikeOut())
            m_lxw.format_set_font_strikeout(f);
        if (font->underline() != UNDERLINE_NONE)
            m_lxw.format_set_underline(f, font->underline() == UNDERLINE_DOUBLE ? LXW_UNDERLINE_DOUBLE
                                                                                : LXW_UNDERLINE_SINGLE);
        const lxw_color_t color = toLxwColor(font->color());
        if (color != LXW_COLOR_UNSET)
            m_lxw.format_set_font_color(f, color);
    }
    const std::wstring &custom = m_book.customNumFormatText(xl->numFormat());
    if (!custom.empty())
        m_lxw.format_set_num_format(f, QString::fromStdWString(custom).toUtf8().constData());
    else if (xl->numFormat() > 0 && xl->numFormat() < 164)
        m_lxw.format_set_num_format_index(f, uint8_t(xl->numFormat()));
    if (xl->alignH() != ALIGNH_GENERAL)
        m_lxw.format_set_align(f, uint8_t(LXW_ALIGN_NONE + xl->alignH()));
    if (xl->alignV() != ALIGNV_BOTTOM) {
        static const uint8_t vertical[] = {LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                           LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_JUSTIFY,
                                           LXW_ALIGN_VERTICAL_DISTRIBUTED};
        if (xl->alignV() >= 0 && xl->alignV() <= ALIGNV_DISTRIBUTED)
            m_lxw.format_set_align(f, vertical[xl->alignV()]);
    }
    if (xl->wrap())
        m_lxw.format_set_text_wrap(f);
    if (xl->borderLeft() != BORDERSTYLE_NONE)
        m_lxw.format_set_left(f, uint8_t(xl->borderLeft()));
    if (xl->borderRight() != BORDERSTYLE_NONE)
        m_lxw.format_set_right(f, uint8_t(xl->borderRight()));
    if (xl->borderTop() != BORDERSTYLE_NONE)
        m_lxw.format_set_top(f, uint8_t(xl->borderTop()));
    if (xl->borderBottom() != BORDERSTYLE_NONE)
        m_lxw.format_set_bottom(f, uint8_t(xl->borderBottom()));
    if (xl->fillPattern() == FILLPATTERN_SOLID) {
        m_lxw.format_set_pattern(f, LXW_PATTERN_SOLID);
        const lxw_color_t color = toLxwColor(xl->patternForegroundColor());
        if (color != LXW_COLOR_UNSET)
            m_lxw.format_set_bg_color(f, color);
    }
    return f;
}

lxw_worksheet *Writer::writeSheet(const XlSheet &sheet)
{
    const QByteArray name = QString::fromWCharArray(sheet.name()).toUtf8();
    lxw_worksheet *ws = m_lxw.workbook_add_worksheet(m_workbook, name.constData());
    if (!ws) {
        error = "invalid sheet name";
        return nullptr;
    }
    // Columns: later settings win, so each column takes its last setting.
    int maxCol = -1;
    for (const XlColInfo &info : sheet.colInfos())
        maxCol = qMax(maxCol, info.last);
    for (int col = 0; col <= maxCol;) {
        const XlColInfo *last = nullptr;
        for (const XlColInfo &info : sheet.colInfos()) {
            if (col >= info.first && col <= info.last)
                last = &info;
        }
        int end = col;
        while (end + 1 <= maxCol) {
            const XlColInfo *next = nullptr;
            for (const XlColInfo &info : sheet.colInfos()) {
                if (end + 1 >= info.first && end + 1 <= info.last)
                    next = &info;
            }
            if (next != last)
                break;
            ++end;
        }
        if (last) {
            lxw_row_col_options options = {uint8_t(last->hidden), uint8_t(last->level), uint8_t(last->collapsed)};
            m_lxw.worksheet_set_column_opt(ws, lxw_col_t(col), lxw_col_t(end),
                                           last->width >= 0 ? last->width : LXW_DEF_COL_WIDTH, format(last->format),
                                           &options);
        }
        col = end + 1;
    }
    for (const auto &entry : sheet.rowInfos()) {
        const XlRowInfo &info = entry.second;
        lxw_row_col_options options = {uint8_t(info.hidden), uint8_t(info.level), uint8_t(info.collapsed)};
        m_lxw.worksheet_set_row_opt(ws, lxw_row_t(entry.first),
                                    info.height >= 0 ? info.height : LXW_DEF_ROW_HEIGHT, format(info.format),
                                    &options);
    }
    for (const XlMerge &m : sheet.merges()) {
        const XlCell *first = sheet.cell(m.rowFirst, m.colFirst);
        m_lxw.worksheet_merge_range(ws, lxw_row_t(m.rowFirst), lxw_col_t(m.colFirst), lxw_row_t(m.rowLast),
                                    lxw_col_t(m.colLast), "", first ? format(first->format) : nullptr);
    }
    const auto &rows = sheet.rows();
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t col = 0; col < rows[row].size(); ++col) {
            const XlCell &cell = rows[row][col];
            const lxw_row_t r = lxw_row_t(row);
            const lxw_col_t c = lxw_col_t(col);
            lxw_format *f = format(cell.format);
            lxw_error result = LXW_NO_ERROR;
            if (cell.isFormula) {
                const QByteArray formula = QString::fromStdWString(cell.formula).toUtf8();
                if (cell.type == CELLTYPE_STRING)
                    result = m_lxw.worksheet_write_formula_str(ws, r, c, formula.constData(), f,
                                                               QString::fromStdWString(cell.text).toUtf8().constData());
                else
                    result = m_lxw.worksheet_write_formula_num(ws, r, c, formula.constData(), f, cell.number);
            } else {
                switch (cell.type) {
                case CELLTYPE_NUMBER:
                    result = m_lxw.worksheet_write_number(ws, r, c, cell.number, f);
                    break;
                case CELLTYPE_STRING:
                case CELLTYPE_ERROR:
                    result = m_lxw.worksheet_write_string(
                        ws, r, c, QString::fromStdWString(cell.text).toUtf8().constData(), f);
                    break;
                case CELLTYPE_BOOLEAN:
                    result = m_lxw.worksheet_write_boolean(ws, r, c, cell.boolean, f);
                    break;
                case CELLTYPE_BLANK:
                    if (f)
                        result = m_lxw.worksheet_write_blank(ws, r, c, f);
                    break;
                default:
                    break;
                }
            }
            if (result != LXW_NO_ERROR) {
                error = m_lxw.lxw_strerror(result);
                return nullptr;
            }
        }
    }
    for (const auto &entry : sheet.comments()) {
        m_lxw.worksheet_write_comment(ws, lxw_row_t(entry.first.first), lxw_col_t(entry.first.second),
                                      QString::fromStdWString(entry.second).toUtf8().constData());
    }
    for (const XlPicture &picture : sheet.pictures()) {
        const QByteArray &data = m_book.picture(picture.pictureId);
        lxw_image_options options = {};
        options.x_offset = picture.offsetX;
        options.y_offset = picture.offsetY;
        options.x_scale = picture.scale;
        options.y_scale = picture.scale;
        if (picture.width > 0 || picture.height > 0) {
            const QSize size = QImage::fromData(data).size();
            if (size.width() > 0 && size.height() > 0) {
                options.x_scale = picture.width > 0 ? double(picture.width) / size.width() : 1.0;
                options.y_scale = picture.height > 0 ? double(picture.height) / size.height() : 1.0;
            }
        }
        m_lxw.worksheet_insert_image_buffer_opt(ws, lxw_row_t(picture.row), lxw_col_t(picture.col),
                                                reinterpret_cast<const unsigned char *>(data.constData()),
                                                size_t(data.size()), &options);
    }
    m_lxw.worksheet_outline_settings(ws, LXW_TRUE, sheet.summaryBelow(), sheet.summaryRight(), LXW_FALSE);
    if (sheet.printGridlines())
        m_lxw.worksheet_gridlines(ws, LXW_SHOW_ALL_GRIDLINES);
    if (sheet.splitRow() > 0 || sheet.splitCol() > 0)
        m_lxw.worksheet_freeze_panes(ws, lxw_row_t(sheet.splitRow()), lxw_col_t(sheet.splitCol()));
    if (sheet.protect()) {
        const QByteArray password = QString::fromStdWString(sheet.password()).toUtf8();
        const char *pass = password.isEmpty() ? nullptr : password.constData();
        const int prot = sheet.protection();
        if (prot == PROT_DEFAULT) {
            m_lxw.worksheet_protect(ws, pass, nullptr);
        } else {
            // The flags name what stays allowed; libxlsxwriter's "no_select" fields say the opposite.
            lxw_protection options = {};
            options.no_select_locked_cells = !(prot & PROT_SEL_LOCKED_CELLS);
            options.no_select_unlocked_cells = !(prot & PROT_SEL_UNLOCKED_CELLS);
            options.format_cells = (prot & PROT_FORMAT_CELLS) != 0;
            options.format_columns = (prot & PROT_FORMAT_COLUMNS) != 0;
            options.format_rows = (prot & PROT_FORMAT_ROWS) != 0;
            options.insert_columns = (prot & PROT_INSERT_COLUMNS) != 0;
            options.insert_rows = (prot & PROT_INSERT_ROWS) != 0;
            options.insert_hyperlinks = (prot & PROT_INSERT_HYPERLINKS) != 0;
            options.delete_columns = (prot & PROT_DELETE_COLUMNS) != 0;
            options.delete_rows = (prot & PROT_DELETE_ROWS) != 0;
            options.sort = (prot & PROT_SORT) != 0;
            options.autofilter = (prot & PROT_AUTOFILTER) != 0;
            options.pivot_tables = (prot & PROT_PIVOTTABLES) != 0;
            options.scenarios = (prot & PROT_SCENARIOS) != 0;
            options.objects = (prot & PROT_OBJECTS) != 0;
            m_lxw.worksheet_protect(ws, pass, &options);
        }
    }
    return ws;
}

} // namespace

bool XlsxWriter::write(const XlBook &book, const QString &fileName, std::string *error)
{
    const XlsxWriterLibrary *lxw = XlsxWriterLibrary::get(error);
    if (!lxw)
        return false;
    const QFileInfo target(fileName);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (fileName.isEmpty() || !temporary.open()) {
        *error = kCannotOpen;
        return false;
    }
    temporary.close();
    const QByteArray temporaryPath = QFile::encodeName(temporary.fileName());

    lxw_workbook *workbook = lxw->workbook_new(temporaryPath.constData());
    if (!workbook) {
        *error = kCannotOpen;
        return false;
    }
    Writer writer(*lxw, book, workbook);
    bool ok = true;
    lxw_worksheet *visible = nullptr;
    std::vector<lxw_worksheet *> hidden;
    std::vector<lxw_worksheet *> sheets;
    for (int i = 0; i < book.sheetCount() && ok; ++i) {
        lxw_worksheet *ws = writer.writeSheet(*book.sheetAt(i));
        ok = ws != nullptr;
        sheets.push_back(ws);
        if (ok && book.sheetAt(i)->hidden() != SHEETSTATE_VISIBLE)
            hidden.push_back(ws);
        else if (ok && !visible)
            visible = ws;
    }
    // Hidden sheets need a visible sheet to be the active one.
    if (ok && visible) {
        const int active = book.activeSheet();
        lxw->worksheet_activate(active < int(sheets.size()) && book.sheetAt(active)->hidden() == SHEETSTATE_VISIBLE
                                    ? sheets[size_t(active)]
                                    : visible);
        for (lxw_worksheet *ws : hidden)
            lxw->worksheet_hide(ws);
    }
    const lxw_error closed = lxw->workbook_close(workbook);
    if (!ok) {
        *error = writer.error;
        return false;
    }
    if (closed != LXW_NO_ERROR) {
        *error = closed == LXW_ERROR_CREATING_XLSX_FILE ? kCannotOpen : lxw->lxw_strerror(closed);
        return false;
    }
    if (std::rename(temporaryPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        *error = kCannotOpen;
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

} // namespace libxl
