#include "VYNProjectConsts.h"

namespace VYNProjectConsts {

QString parseProductType(const PXNProductType &type)
{
    switch (int(type)) {
    case ptVYN:
        return QStringLiteral("VYN");
    case ptJOV:
        return QStringLiteral("JOV");
    default:
        return QStringLiteral("Unknown");
    }
}

QString parseTerritoryType(const VYNProductTerritoryType &type)
{
    static const char *const codes[] = {"SG", "HK", "MY", "MAC", "GB", "IN", "ID", "GL", "TLD"};
    const int index = int(type);
    if (index < 0 || index >= int(sizeof(codes) / sizeof(codes[0])))
        return QString();
    return QString::fromLatin1(codes[index]);
}

} // namespace VYNProjectConsts
