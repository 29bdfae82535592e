#include "VYNTextStyleSet.h"

#include "VYNTextStyle.h"

VYNTextStyleSet::~VYNTextStyleSet()
{
    qDeleteAll(m_styles);
}

void VYNTextStyleSet::addTextStyle(int type, VYNTextStyle *style)
{
    VYNTextStyle *previous = m_styles.value(type, nullptr);
    if (previous == style)
        return;
    delete previous;
    m_styles.insert(type, style);
}

VYNTextStyle *VYNTextStyleSet::getTextStyle(int type) const
{
    return m_styles.value(type == 9 ? 1 : type, nullptr);
}
