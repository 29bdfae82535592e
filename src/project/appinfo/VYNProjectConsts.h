#pragma once

#include "vynproject_global.h"

#include <QString>

// The product that runs: the suite itself, or the take-off product that drives it.
// Both are held as int: the code functions are also asked about numbers past the
// listed values, and those must still be values of the type.
enum PXNProductType : int { ptVYN = 0, ptJOV = 1 };

// The territory whose rules a project follows (its "ProductRuleType").
enum VYNProductTerritoryType : int {
    pttSG = 0,
    pttHK = 1,
    pttMY = 2,
    pttMAC = 3,
    pttGB = 4,
    pttIN = 5,
    pttID = 6,
    pttGL = 7,
    pttTLD = 8
};

namespace VYNProjectConsts {

// "VYN", "JOV", else "Unknown".
VYNPROJECT_EXPORT QString parseProductType(const PXNProductType &type);
// The territory's code ("SG", "HK", ...); empty for any other value.
VYNPROJECT_EXPORT QString parseTerritoryType(const VYNProductTerritoryType &type);

} // namespace VYNProjectConsts
