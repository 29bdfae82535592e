#pragma once

// Names the quantities that one bill item (or one of its expand-column values)
// takes from external projects of one kind.
struct VYNJovLinkKey
{
    int billItemId = -1;
    // -1: the bill item's own quantity.
    int expandDetailId = -1;
    // Compared with "ExternalProject"."ItemType".
    int kind = 0;
};
