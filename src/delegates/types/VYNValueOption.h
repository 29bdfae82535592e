#pragma once

#include "vynbusinessdelegates_global.h"

// How the value queries of the pricing delegates give a value: mode 0 the
// stored value, mode 1 the display text, which by default groups thousands and
// shows the decimals the query works with.
struct VYNBUSINESSDELEGATES_EXPORT VYNValueOption
{
    explicit VYNValueOption(int mode = 0)
        : mode(mode)
        , thousandsSeparator(mode == 1)
        , fixedDecimals(mode == 1)
    {
    }

    int mode;
    bool thousandsSeparator;
    bool fixedDecimals;
};
