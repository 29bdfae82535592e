#pragma once

// History pricing items ("HistoryPricingItem"), numbered as pricing items.
namespace historypricingitem {

enum VYNItemType : int {
    hpNone = -1,
    hpUnitRate = 1,
    hpMaterial = 2,
    hpCompositeMaterial = 3,
    hpLabour = 4,
    hpEquipment = 5,
    hpOthers = 6,
    hpResource = 8,
    hpCompositeLabour = 14,
};

} // namespace historypricingitem
