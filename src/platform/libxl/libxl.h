#pragma once

#include "libxl_global.h"

namespace libxl {

class IBookT;

enum CellType { CELLTYPE_EMPTY, CELLTYPE_NUMBER, CELLTYPE_STRING, CELLTYPE_BOOLEAN, CELLTYPE_BLANK, CELLTYPE_ERROR };

enum AlignH {
    ALIGNH_GENERAL, ALIGNH_LEFT, ALIGNH_CENTER, ALIGNH_RIGHT, ALIGNH_FILL, ALIGNH_JUSTIFY, ALIGNH_MERGE,
    ALIGNH_DISTRIBUTED
};

enum AlignV { ALIGNV_TOP, ALIGNV_CENTER, ALIGNV_BOTTOM, ALIGNV_JUSTIFY, ALIGNV_DISTRIBUTED };

// Values as a spreadsheet file stores them (0 none, 1 thin, ...).
enum BorderStyle {
    BORDERSTYLE_NONE, BORDERSTYLE_THIN, BORDERSTYLE_MEDIUM, BORDERSTYLE_DASHED, BORDERSTYLE_DOTTED,
    BORDERSTYLE_THICK, BORDERSTYLE_DOUBLE, BORDERSTYLE_HAIR
};

enum FillPattern { FILLPATTERN_NONE, FILLPATTERN_SOLID };

enum Underline { UNDERLINE_NONE, UNDERLINE_SINGLE, UNDERLINE_DOUBLE };

// 0 visible, 1 hidden, 2 hidden and not offered to the user.
enum SheetState { SHEETSTATE_VISIBLE, SHEETSTATE_HIDDEN, SHEETSTATE_VERYHIDDEN };

// What a protected sheet still allows: PROT_DEFAULT leaves the writer's defaults,
// PROT_ALL allows nothing, the other values add up.
enum EnhancedProtection {
    PROT_DEFAULT = -1, PROT_ALL = 0, PROT_OBJECTS = 1, PROT_SCENARIOS = 2, PROT_FORMAT_CELLS = 4,
    PROT_FORMAT_COLUMNS = 8, PROT_FORMAT_ROWS = 16, PROT_INSERT_COLUMNS = 32, PROT_INSERT_ROWS = 64,
    PROT_INSERT_HYPERLINKS = 128, PROT_DELETE_COLUMNS = 256, PROT_DELETE_ROWS = 512, PROT_SEL_LOCKED_CELLS = 1024,
    PROT_SORT = 2048, PROT_AUTOFILTER = 4096, PROT_PIVOTTABLES = 8192, PROT_SEL_UNLOCKED_CELLS = 16384
};

// Colours: 0 to 63 index the standard palette (8 black, 9 white); colorPack gives larger values.
enum Color { COLOR_BLACK = 8, COLOR_WHITE = 9, COLOR_NONE = -1 };

} // namespace libxl

// The two book factories: a binary .xls book and an .xlsx book; the caller ends each with release().
extern "C" LIBXL_EXPORT libxl::IBookT *xlCreateBookW();
extern "C" LIBXL_EXPORT libxl::IBookT *xlCreateXMLBookW();
