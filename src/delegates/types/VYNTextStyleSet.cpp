#include "VYNTextStyleSet.h"

#include "VYNTextStyle.h"

VYNTextStyleSet::~VYNTextStyleSet()
{
    qDeleteAll(m_styles);
}

VYNTextStyleSet::VYNTextStyleSet(VYNTextStyleSet &&other) noexcept
    : m_styles(std::move(other.m_styles))
{
    other.m_styles.clear();
}

VYNTextStyleSet &VYNTextStyleSet::operator=(VYNTextStyleSet &&other) noexcept
{
    if (this != &other) {
        qDeleteAll(m_styles);
        m_styles = std::move(other.m_styles);
        other.m_styles.clear();
    }
    return *this;
}

void VYNTextStyleSet::addTextStyle(int type, VYNTextStyle *style)
{
    // A replaced style is the caller's to dispose of: it may still be in use.
    m_styles.insert(type, style);
}

VYNTextStyle *VYNTextStyleSet::getTextStyle(int type) const
{
    return m_styles.value(type == 9 ? 1 : type, nullptr);
}
