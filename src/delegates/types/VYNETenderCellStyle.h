#pragma once

#include "VYNMicroFont.h"

// The font and horizontal alignment (Qt alignment flags; -1 not set) with
// which values are written into the cells of one header type.
struct VYNETenderCellStyle
{
    VYNMicroFont font;
    int textAlign = -1;
};
