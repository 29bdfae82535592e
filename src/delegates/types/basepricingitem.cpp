#include "basepricingitem.h"

namespace basepricingitem {

QString getDefaultCodePrefix(VYNItemType type)
{
    switch (type) {
    case bpMaterial:
        return QStringLiteral("RM");
    case bpLabour:
        return QStringLiteral("RL");
    case bpEquipment:
        return QStringLiteral("RE");
    case bpOthers:
        return QStringLiteral("RO");
    default:
        return QString();
    }
}

} // namespace basepricingitem
