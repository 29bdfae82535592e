#pragma once

// Expand columns of a bill ("BEExpandColumn" rows).
namespace beexpandcolumn {

// The kind of an expand column: 0 quantity, 1 total, 2 rate, 3 custom text,
// 4 to 7 the project's special columns, 8 and 9 contractor columns.
enum VYNItemType : int;

} // namespace beexpandcolumn
