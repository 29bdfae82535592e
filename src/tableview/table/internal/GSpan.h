#pragma once

// A merged block of cells, inclusive on every side, in logical rows and columns.
struct GSpan
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // Set only while a removal of rows or columns discards the block.
    bool willBeDeleted = false;
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};
