#pragma once

#include "vynbusinessdelegates_global.h"

// Pricing categories ("PricingElement" rows).
namespace pricintElement {

// The kind of a category: large categories and their default subcategories.
enum VYNItemKind : int;

// The ordinary kind of a default subcategory kind (10 to 15 give 1 to 6, 17
// gives 16); -1 for a kind that is no default subcategory kind.
VYNBUSINESSDELEGATES_EXPORT VYNItemKind defaultCategoryKindToNormal(VYNItemKind kind);

} // namespace pricintElement
