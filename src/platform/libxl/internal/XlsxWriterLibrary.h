#pragma once

#include <xlsxwriter.h>

#include <string>

namespace libxl {

// The libxlsxwriter functions the writer calls, resolved from the library loaded
// at run time into a symbol scope of its own: the minizip it links exports the
// same names as QuaZip with another ABI, and whichever came first in the global
// scope would take the other's calls.
struct XlsxWriterLibrary
{
    // The shared file loaded.
    static const char *const fileName;

    // Loads the library on the first call; null with *error set when it or one
    // of its functions is missing (the outcome of the first call is kept).
    static const XlsxWriterLibrary *get(std::string *error);

    decltype(&::lxw_strerror) lxw_strerror = nullptr;

    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;

    decltype(&::format_set_align) format_set_align = nullptr;
    decltype(&::format_set_bg_color) format_set_bg_color = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_bottom) format_set_bottom = nullptr;
    decltype(&::format_set_font_color) format_set_font_color = nullptr;
    decltype(&::format_set_font_name) format_set_font_name = nullptr;
    decltype(&::format_set_font_size) format_set_font_size = nullptr;
    decltype(&::format_set_font_strikeout) format_set_font_strikeout = nullptr;
    decltype(&::format_set_italic) format_set_italic = nullptr;
    decltype(&::format_set_left) format_set_left = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::format_set_num_format_index) format_set_num_format_index = nullptr;
    decltype(&::format_set_pattern) format_set_pattern = nullptr;
    decltype(&::format_set_right) format_set_right = nullptr;
    decltype(&::format_set_text_wrap) format_set_text_wrap = nullptr;
    decltype(&::format_set_top) format_set_top = nullptr;
    decltype(&::format_set_underline) format_set_underline = nullptr;

    decltype(&::worksheet_activate) worksheet_activate = nullptr;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
    decltype(&::worksheet_gridlines) worksheet_gridlines = nullptr;
    decltype(&::worksheet_hide) worksheet_hide = nullptr;
    decltype(&::worksheet_insert_image_buffer_opt) worksheet_insert_image_buffer_opt = nullptr;
    decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
    decltype(&::worksheet_outline_settings) worksheet_outline_settings = nullptr;
    decltype(&::worksheet_protect) worksheet_protect = nullptr;
    decltype(&::worksheet_set_column_opt) worksheet_set_column_opt = nullptr;
    decltype(&::worksheet_set_row_opt) worksheet_set_row_opt = nullptr;
    decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean = nullptr;
    decltype(&::worksheet_write_comment) worksheet_write_comment = nullptr;
    decltype(&::worksheet_write_formula_num) worksheet_write_formula_num = nullptr;
    decltype(&::worksheet_write_formula_str) worksheet_write_formula_str = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
};

} // namespace libxl
