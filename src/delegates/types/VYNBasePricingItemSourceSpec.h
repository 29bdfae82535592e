#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNRecord.h"

// What a new resource item is made from: another record (a pricing item, or
// any row with the resource fields), where it goes and whether it becomes an
// "others" resource whatever the source's type.
struct VYNBUSINESSDELEGATES_EXPORT VYNBasePricingItemSourceSpec
{
    IVYNRecordPtr source;
    // Insert position in the table; -1 appends.
    int position = -1;
    // The category; -1: the default category of the item type.
    int pricingElementId = -1;
    bool asOthers = false;
};
