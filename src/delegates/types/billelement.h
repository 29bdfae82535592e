#pragma once

// Nodes of the bill tree ("BillElement" rows).
namespace billelement {

// A page under a page is stored as 3 and reported as 4.
enum VYNItemType : int {
    beNone = -1,
    beRoot = 0,
    beBill = 1,
    beElement = 2,
    bePage = 3,
    beSubPage = 4,
};

// The kind of a bill; report pages use the same numbers.
enum VYNItemKind : int {
    bkNone = 0,
    bkNormal = 1,
    bkPreliminaries = 2,
    bkProvisionalSums = 3,
};

} // namespace billelement
