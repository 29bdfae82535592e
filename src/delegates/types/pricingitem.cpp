#include "pricingitem.h"

#include "basepricingitem.h"
#include "projectdbconsts.h"

namespace pricingitem {

bool isLabor(VYNItemType type)
{
    return type == piLabour || type == piCompositeLabour;
}

bool isMaterial(VYNItemType type)
{
    return type == piMaterial || type == piCompositeMaterial;
}

bool isComposite(VYNItemType type)
{
    return type == piCompositeMaterial || type == piCompositeLabour;
}

bool isComUnitRateItemType(VYNItemType type)
{
    return type == piUnitRate || isComposite(type);
}

bool isBaseHasCompositeType(VYNItemType type)
{
    return type == piMaterial || type == piLabour;
}

bool isBaseLMMOItemType(VYNItemType type)
{
    return type == piMaterial || type == piLabour || type == piEquipment || type == piOthers;
}

bool isDividerItem(const VYNItemType &type)
{
    return type == piDivider || type == piDivider2 || type == piDivider3;
}

VYNItemType getBaseCompositeType(VYNItemType type)
{
    switch (type) {
    case piMaterial:
        return piCompositeMaterial;
    case piLabour:
        return piCompositeLabour;
    default:
        return piNone;
    }
}

VYNItemType getCompositeBaseType(VYNItemType type)
{
    switch (type) {
    case piCompositeMaterial:
        return piMaterial;
    case piCompositeLabour:
        return piLabour;
    default:
        return piNone;
    }
}

bool isSameBaseType(VYNItemType a, VYNItemType b)
{
    if (a == b)
        return true;
    return isBaseHasCompositeType(a) && getBaseCompositeType(a) == b;
}

QString getDefaultCodePrefix(VYNItemType type)
{
    const QString prefix = basepricingitem::getDefaultCodePrefix(projectdbconsts::toBasePricingItemType(type));
    if (!prefix.isEmpty())
        return prefix;
    switch (type) {
    case piUnitRate:
        return QStringLiteral("UR");
    case piCompositeMaterial:
        return QStringLiteral("RCM");
    case piCompositeLabour:
        return QStringLiteral("RCL");
    default:
        return QString();
    }
}

QString resourceTypeToFieldName(VYNResourceType resourceType)
{
    switch (resourceType) {
    case rtMaterial:
        return QStringLiteral("Material");
    case rtLabour:
        return QStringLiteral("Labour");
    case rtEquipment:
        return QStringLiteral("Equipment");
    case rtOthers:
        return QStringLiteral("Others");
    case rtAllInRate:
        return QStringLiteral("AllInRate");
    default:
        return QString();
    }
}

VYNItemType resourceTypeToItemType(VYNResourceType resourceType)
{
    switch (resourceType) {
    case rtMaterial:
        return piMaterial;
    case rtLabour:
        return piLabour;
    case rtEquipment:
        return piEquipment;
    case rtOthers:
        return piOthers;
    case rtAllInRate:
        return piUnitRate;
    default:
        return piNone;
    }
}

VYNItemType virtualFieldNameToItemType(const QString &name)
{
    if (name == QLatin1String("Material"))
        return piMaterial;
    if (name == QLatin1String("Labour"))
        return piLabour;
    if (name == QLatin1String("Equipment"))
        return piEquipment;
    if (name == QLatin1String("Others"))
        return piOthers;
    if (name == QLatin1String("AllInRate"))
        return piUnitRate;
    return piNone;
}

VYNResourceType virtualFieldNameToResourceType(const QString &name)
{
    if (name == QLatin1String("VirtualColumnMaterialRate"))
        return rtMaterial;
    if (name == QLatin1String("VirtualColumnLaborRate"))
        return rtLabour;
    if (name == QLatin1String("VirtualColumnEquipRate"))
        return rtEquipment;
    if (name == QLatin1String("VirtualColumnOtherRate"))
        return rtOthers;
    return rtNone;
}

} // namespace pricingitem
