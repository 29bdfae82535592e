#pragma once

#include "vynbusinessdelegates_global.h"

// The number formatting of one value type, from the project's "FloatFormating"
// table or, with privateSetting, from a record's own columns.
struct VYNBUSINESSDELEGATES_EXPORT VYNFloatFormating
{
    static constexpr int NotSet = -100;
    // decimal: no fixed number of decimals.
    static constexpr int FreeDecimals = -99;

    VYNFloatFormating() = default;
    explicit VYNFloatFormating(int type)
        : type(type)
    {
    }

    // Valid once both decimal and formulaMode are set.
    bool isValid() const { return decimal != NotSet && formulaMode != -1; }

    int decimal = NotSet;
    int formulaMode = -1;
    int displayDecimal = NotSet;
    int type = -1;
    bool privateSetting = false;
    int calcMode = -1;
};
