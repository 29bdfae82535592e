#include "emptyPriceInfo.h"

emptyPriceInfo::emptyPriceInfo(int billElementID, int expandColID)
    : m_billElementID(billElementID)
    , m_expandColID(expandColID)
{
    for (int i = 0; i < 5; ++i)
        m_values.append(QVariant());
}

bool emptyPriceInfo::isNull(emptyPriceCacheType type) const
{
    if (type < 0 || type >= m_values.size())
        return true;
    const QVariant &value = m_values.at(type);
    return !value.isValid() || value.isNull();
}
