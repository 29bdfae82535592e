#pragma once

// Float formatting types: the key of a "FloatFormating" row.
namespace floatformating {

enum VYNItemType : int;

} // namespace floatformating
