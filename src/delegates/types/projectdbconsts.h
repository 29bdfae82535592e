#pragma once

#include "vynbusinessdelegates_global.h"

#include "basepricingitem.h"
#include "billitem.h"
#include "billitemsummary.h"
#include "historypricingitem.h"
#include "pricingitem.h"
#include "pricintElement.h"

// Conversions of item types and kinds between the tables; -1 where a value has
// no counterpart.
namespace projectdbconsts {

VYNBUSINESSDELEGATES_EXPORT pricingitem::VYNItemType toPricingItemType(pricintElement::VYNItemKind kind);
// The large category of a kind.
VYNBUSINESSDELEGATES_EXPORT pricintElement::VYNItemKind toBasePriceItemKind(pricintElement::VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT basepricingitem::VYNItemType toBasePricingItemType(pricintElement::VYNItemKind kind);
VYNBUSINESSDELEGATES_EXPORT pricintElement::VYNItemKind toDefaultSubcategoryKind(pricingitem::VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT basepricingitem::VYNItemType toBasePricingItemType(pricingitem::VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT basepricingitem::VYNItemType toBasePricingItemType(historypricingitem::VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT pricingitem::VYNItemType toPricingItemType(basepricingitem::VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT pricingitem::VYNItemType toPricingItemType(historypricingitem::VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT historypricingitem::VYNItemType toHistoryItemType(pricingitem::VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT historypricingitem::VYNItemType toHistoryItemType(basepricingitem::VYNItemType type);
// Head rows: 5, 6, 7 give 105, 106, 107.
VYNBUSINESSDELEGATES_EXPORT billitemsummary::VYNItemType toSummaryItemType(billitem::VYNItemType type);

} // namespace projectdbconsts
