#include "itemBreakdown.h"

namespace itemBreakdown {

QStringList columnFieldNames()
{
    return {QStringLiteral("Item"), QStringLiteral("Description"), QStringLiteral("Percentage"),
            QStringLiteral("Unit"), QStringLiteral("Rate")};
}

int hideColumnValue(const QString &columnName)
{
    const int index = columnFieldNames().indexOf(columnName);
    return index < 0 ? 0 : 1 << index;
}

} // namespace itemBreakdown
