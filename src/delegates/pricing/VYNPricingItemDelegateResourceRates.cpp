// Rates typed into the cost-split rate columns of a bill item: they become, replace or remove the
// pricing items of that resource in the bill item's build-up.

#include "VYNPricingItemDelegate.h"

#include "VYNPricingItemDelegatePrivate.h"
#include "kvdcommon.h"
#include "pricingitem.h"
#include "vynpricingfields.h"

using vynpricingfields::evaluate;

int VYNPricingItemDelegate::resourceRateEditMode(IVYNRecordPtr billItem, int resourceType, IVYNRecordPtr &target)
{
    const int type = pricingitem::resourceTypeToItemType(pricingitem::VYNResourceType(resourceType));
    if (!billItemHasResourceItems(billItem, resourceType))
        return 0;
    IVYNRecordPtr candidate = d->resourceSums.passThroughResource(billItem, type);
    if (resourceType == pricingitem::rtAllInRate && d->rateColumns.hasSeveralTopItems(billItem))
        candidate.reset();
    else if (resourceType == pricingitem::rtMaterial)
        candidate =
            d->rateColumns.singleBaseItemOfTypes(billItem, pricingitem::piMaterial, pricingitem::piCompositeMaterial);
    else if (resourceType == pricingitem::rtLabour)
        candidate =
            d->rateColumns.singleBaseItemOfTypes(billItem, pricingitem::piLabour, pricingitem::piCompositeLabour);
    if (resourceType == pricingitem::rtAllInRate && candidate) {
        if (isAllInRateEditable(billItem)) {
            target = candidate;
            return 1;
        }
        return 2;
    }
    if (candidate) {
        target = candidate;
        return 1;
    }
    return 2;
}

bool VYNPricingItemDelegate::setBillItemResourceRate(VYNResourceRateRequest &request)
{
    if (!request.billItem)
        return false;
    if (request.input.text.isEmpty())
        return d->rateColumns.clearRateColumn(request);
    if (!evaluate(request.input.text, request.input.value))
        return false;
    // A linked line names its cell in its description; until that text is built nothing is changed.
    if (request.input.itemFrom == 1) {
        d->notBuiltYet("setBillItemResourceRate (a rate taken from a tender cell)");
        return false;
    }
    lastRateText = floatToStr(request.input.value);
    const int type = pricingitem::resourceTypeToItemType(pricingitem::VYNResourceType(request.resourceType));
    switch (request.editMode) {
    case 0:
        return d->rateColumns.addResourceRate(request, type);
    case 1:
        return d->rateColumns.editResourceRate(request, type);
    case 2:
        return d->rateColumns.replaceResourceRate(request, type);
    default:
        return false;
    }
}
