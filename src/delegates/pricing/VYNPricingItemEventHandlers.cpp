#include "VYNPricingItemEventHandlers.h"

#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNPricingItemDelegate.h"

VYNPricingItemEventHandlers::VYNPricingItemEventHandlers(VYNPricingItemDelegate &q)
    : q(q)
{
}

VYNPricingItemEventHandlers::~VYNPricingItemEventHandlers() = default;

void VYNPricingItemEventHandlers::registerHandlers()
{
    static const VYNDBEventHandlerFactory::VYNDBEventHandlerType types[3] = {
        VYNDBEventHandlerFactory::PricingItemRelation, VYNDBEventHandlerFactory::PricingItemUpdates,
        VYNDBEventHandlerFactory::PricingItemDelegate};
    for (int i = 0; i < 3; ++i) {
        if (!handlers[i])
            handlers[i].reset(VYNDBEventHandlerFactory::createEventHandler(
                q.model(), &q, VYNDBEventHandlerFactory::Pricing, types[i]));
    }
}

void VYNPricingItemEventHandlers::unregisterHandlers()
{
    for (std::unique_ptr<VYNDBEventHandler> &handler : handlers)
        handler.reset();
}
