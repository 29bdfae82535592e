#pragma once

#include "vynbusinessdelegates_global.h"

#include <QString>

// What a new base pricing item is made with.
struct VYNBUSINESSDELEGATES_EXPORT VYNBasePricingItemParam
{
    int itemType = -1;
    // Insert position in the table.
    int position = -1;
    // The category; -1: the default category of the item type.
    int pricingElementId = -1;
    // Empty: the delegate may generate one from the item type's code prefix.
    QString code;
};
