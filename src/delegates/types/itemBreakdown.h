#pragma once

#include "vynbusinessdelegates_global.h"

#include <QString>
#include <QStringList>

// The item breakdown of a bill item.
namespace itemBreakdown {

// Report item types 17, 18 and 19.
enum VYNItemType : int {
    ibNone = -1,
    ibType0 = 0,
    ibType1 = 1,
    ibType2 = 2,
};

// The fields of the breakdown grid: "Item", "Description", "Percentage", "Unit", "Rate".
VYNBUSINESSDELEGATES_EXPORT QStringList columnFieldNames();

// The hidden-column bit of a breakdown column (1, 2, 4, 8, 16 in the order of
// columnFieldNames); 0 for any other name. Case-sensitive.
VYNBUSINESSDELEGATES_EXPORT int hideColumnValue(const QString &columnName);

} // namespace itemBreakdown
