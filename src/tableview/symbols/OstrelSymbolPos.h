#pragma once

#include "kvdtableview_global.h"

// One diameter symbol found in a text: where it starts and which row of the
// symbol table it is.
struct KVDTABLEVIEW_EXPORT OstrelSymbolPos
{
    OstrelSymbolPos(int position, int symbolIndex)
        : position(position)
        , symbolIndex(symbolIndex)
    {
    }

    int position;
    int symbolIndex;
};
