#pragma once

#include "vynbusinessdelegates_global.h"

// Expand columns of a bill ("BEExpandColumn" rows).
namespace beexpandcolumn {

// The kind of an expand column. 4 to 7 are the project's special columns, kept
// on the project's root bill element.
enum VYNItemType : int {
    ecNone = -1,
    ecQuantity = 0,
    ecTotal = 1,
    ecRate = 2,
    ecCustom = 3,
    ecSubConRate = 4,
    ecSubConTotal = 5,
    ecNetRate = 6,
    ecNetAmount = 7,
    ecContractorQuantity = 8,
    ecContractorTotal = 9,
};

// Types 4 to 7.
VYNBUSINESSDELEGATES_EXPORT bool isSpecialExpandCol(const VYNItemType &type);

} // namespace beexpandcolumn
