#include "pricintElement.h"

namespace pricintElement {

VYNItemKind defaultCategoryKindToNormal(VYNItemKind kind)
{
    const int value = static_cast<int>(kind);
    if (value >= 10 && value <= 15)
        return static_cast<VYNItemKind>(value - 9);
    if (value == 17)
        return static_cast<VYNItemKind>(16);
    return static_cast<VYNItemKind>(-1);
}

} // namespace pricintElement
