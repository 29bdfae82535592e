#pragma once

// Pricing items ("PricingItem" rows).
namespace pricingitem {

enum VYNItemType : int;

} // namespace pricingitem
