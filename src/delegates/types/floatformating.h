#pragma once

// Float formatting types: the key of a "FloatFormating" row. The base project
// delegate knows 0 to 4; the pricing delegates add their own higher types.
namespace floatformating {

enum VYNItemType : int {
    ffNone = -1,
    ffQty = 0,
    ffRate = 1,
    ffMarkupRate = 2,
    ffNetAmount = 3,
    ffAmount = 4,
};

} // namespace floatformating
