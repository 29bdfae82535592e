#pragma once

// The form in which a cell value is asked for: the value itself (numbers as
// numbers) or the text the grid shows.
enum VYNGetFieldValueType : int {
    gfvValue = 0,
    gfvDisplayText = 1,
};
