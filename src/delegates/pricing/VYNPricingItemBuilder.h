#pragma once

#include "IVYNRecord.h"
#include "VYNRecordListItem.h"
#include "pricintElement.h"

#include <initializer_list>

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// New pricing item rows: their default values, the links of build-up lines to
// resources, and the library rate rows of pricing elements.
class VYNPricingItemBuilder
{
public:
    VYNPricingItemBuilder(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    VYNRecordListItem newItemDefaults(int itemType);
    // Makes the line use the resource; without one the line stands for no resource.
    void linkLineToResource(const IVYNRecordPtr &line, const IVYNRecordPtr &resource);
    void copyResourceFields(const IVYNRecordPtr &source, const IVYNRecordPtr &target);
    // The kind of pricing element that holds items of the type; -1 for none.
    pricintElement::VYNItemKind elementKindOfItemType(int itemType) const;
    // The library's own rate items (of a pricing element, else of all), item types in leftOut left out.
    IVYNRecordList libraryRateRows(bool sorted, const IVYNRecordPtr &pricingElement,
                                   std::initializer_list<int> leftOut);

private:
    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};
