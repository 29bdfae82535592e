#pragma once

#include "vynbusinessdelegates_global.h"

#include <QStringList>

// The item breakdown of a bill item.
namespace itemBreakdown {

// The fields of the breakdown grid: "Item", "Description", "Percentage", "Unit", "Rate".
VYNBUSINESSDELEGATES_EXPORT QStringList columnFieldNames();

} // namespace itemBreakdown
