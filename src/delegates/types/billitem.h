#pragma once

// Bill item rows ("BillItem").
namespace billitem {

// 4 is stored as 1 and reported for a bill item under a bill item.
enum VYNItemType : int {
    biNone = -1,
    biHeading = 0,
    biBillItem = 1,
    biUnitRateSubItem = 2,
    biNote = 3,
    biBillSubItem = 4,
    biBillHead = 5,
    biElementHead = 6,
    biPageHead = 7,
    // A bill item priced by a composite unit rate.
    biCompositeItem = 8,
    // A split item: its breakdown prices its parent or the siblings of its unit.
    biSplitItem = 9,
    biSubtotal = 10,
};

enum VYNRateType : int {
    rtNormal = 0,
    rtRateOnly = 1,
    rtAmountOnly = 2,
    rtFixedRate = 3,
    rtFixedAmount = 4,
    rtNotPriced = 5,
    rtProvisionalPrice = 6,
};

} // namespace billitem
