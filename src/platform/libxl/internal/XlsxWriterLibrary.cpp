#include "XlsxWriterLibrary.h"

#include <dlfcn.h>

namespace libxl {

const char *const XlsxWriterLibrary::fileName = "libxlsxwriter.so.4";

namespace {

struct Loaded
{
    XlsxWriterLibrary functions;
    std::string error;
};

template <typename Function>
bool resolve(void *handle, const char *name, Function *function, std::string *missing)
{
    *function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!*function && missing->empty())
        *missing = name;
    return *function != nullptr;
}

Loaded load()
{
    Loaded loaded;
    const std::string failed = std::string("the workbook writer library ") + XlsxWriterLibrary::fileName
                               + " could not be loaded";
    // Deep binding makes the library and its minizip find their own symbols
    // before the process's; a local load keeps them out of everyone else's way.
    void *handle = dlopen(XlsxWriterLibrary::fileName, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!handle) {
        const char *reason = dlerror();
        loaded.error = reason ? failed + ": " + reason : failed;
        return loaded;
    }
    XlsxWriterLibrary &f = loaded.functions;
    std::string missing;
#define RESOLVE(name) resolve(handle, #name, &f.name, &missing)
    RESOLVE(lxw_strerror);
    RESOLVE(workbook_new);
    RESOLVE(workbook_add_format);
    RESOLVE(workbook_add_worksheet);
    RESOLVE(workbook_close);
    RESOLVE(format_set_align);
    RESOLVE(format_set_bg_color);
    RESOLVE(format_set_bold);
    RESOLVE(format_set_bottom);
    RESOLVE(format_set_font_color);
    RESOLVE(format_set_font_name);
    RESOLVE(format_set_font_size);
    RESOLVE(format_set_font_strikeout);
    RESOLVE(format_set_italic);
    RESOLVE(format_set_left);
    RESOLVE(format_set_num_format);
    RESOLVE(format_set_num_format_index);
    RESOLVE(format_set_pattern);
    RESOLVE(format_set_right);
    RESOLVE(format_set_text_wrap);
    RESOLVE(format_set_top);
    RESOLVE(format_set_underline);
    RESOLVE(worksheet_activate);
    RESOLVE(worksheet_freeze_panes);
    RESOLVE(worksheet_gridlines);
    RESOLVE(worksheet_hide);
    RESOLVE(worksheet_insert_image_buffer_opt);
    RESOLVE(worksheet_merge_range);
    RESOLVE(worksheet_outline_settings);
    RESOLVE(worksheet_protect);
    RESOLVE(worksheet_set_column_opt);
    RESOLVE(worksheet_set_row_opt);
    RESOLVE(worksheet_write_blank);
    RESOLVE(worksheet_write_boolean);
    RESOLVE(worksheet_write_comment);
    RESOLVE(worksheet_write_formula_num);
    RESOLVE(worksheet_write_formula_str);
    RESOLVE(worksheet_write_number);
    RESOLVE(worksheet_write_string);
#undef RESOLVE
    // A complete library stays loaded for the life of the process.
    if (!missing.empty()) {
        loaded.error = failed + ": " + missing + " is missing";
        dlclose(handle);
    }
    return loaded;
}

} // namespace

const XlsxWriterLibrary *XlsxWriterLibrary::get(std::string *error)
{
    // A function-local static is initialised once, also under concurrent first calls.
    static const Loaded loaded = load();
    if (!loaded.error.empty()) {
        *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace libxl
