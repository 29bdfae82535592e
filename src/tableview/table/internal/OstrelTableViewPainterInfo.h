#pragma once

// One band of cells that a paint pass draws, in visual sections, with the
// sections visible in the viewport for that pass.
struct OstrelTableViewPainterInfo
{
    int rowFrom = 0;
    int rowTo = -1;
    int colFrom = 0;
    int colTo = -1;
    int firstVisualRow = 0;
    int lastVisualRow = -1;
    int firstVisualColumn = 0;
    int lastVisualColumn = -1;
    bool alternateBase = false;
};
