#pragma once

// Base pricing items, the rows of the resource library ("BasePricingItem").
namespace basepricingitem {

enum VYNItemType : int;

} // namespace basepricingitem
