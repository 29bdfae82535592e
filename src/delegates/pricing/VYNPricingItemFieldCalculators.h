#pragma once

class VYNPricingItemDelegate;
class VYNPricingItemDelegatePrivate;

// The calculators of the calculated "PricingItem" fields ("AdjustQty",
// "AdjustAmount", "MarkupAmount", and "PctProfit", "FixProfit", "Rate" while
// null). The field schemas own them and outlive the delegate.
class VYNPricingItemFieldCalculators
{
public:
    VYNPricingItemFieldCalculators(VYNPricingItemDelegate &q, VYNPricingItemDelegatePrivate &d);

    void installFieldCalculators();
    // Takes back the calculators that point at the delegate.
    void removeFieldCalculators();

private:
    VYNPricingItemDelegate &q;
    VYNPricingItemDelegatePrivate &d;
};
