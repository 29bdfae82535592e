#pragma once

#include <array>
#include <memory>

class VYNDBEventHandler;
class VYNPricingItemDelegate;

// The three event handlers through which the database event service reports
// the changes of "PricingItem" and "BillItemPricingItemRelation" rows to the
// delegate; a handler detaches when it goes.
class VYNPricingItemEventHandlers
{
public:
    explicit VYNPricingItemEventHandlers(VYNPricingItemDelegate &q);
    ~VYNPricingItemEventHandlers();

    // Makes the handlers that are missing.
    void registerHandlers();
    void unregisterHandlers();

private:
    VYNPricingItemDelegate &q;
    std::array<std::unique_ptr<VYNDBEventHandler>, 3> handlers;
};
