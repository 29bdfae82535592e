#include "itemBreakdown.h"

namespace itemBreakdown {

QStringList columnFieldNames()
{
    return {QStringLiteral("Item"), QStringLiteral("Description"), QStringLiteral("Percentage"),
            QStringLiteral("Unit"), QStringLiteral("Rate")};
}

} // namespace itemBreakdown
