#pragma once

#include "vynbusinessdelegates_global.h"

// Entities recognised on an electronic tender page.
namespace etenderpageentifyschema {

// The entity type; values run from -1 (none) to 27.
enum VYNItemType : int;

// Whether cells of the entity type show negative numbers in the negative-number format.
VYNBUSINESSDELEGATES_EXPORT bool bNeedConvertToNegativeNum(VYNItemType type);

} // namespace etenderpageentifyschema
