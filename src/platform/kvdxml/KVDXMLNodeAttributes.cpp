#include "KVDXMLNodeAttributes.h"

#include <algorithm>

KVDXMLNodeAttributes::KVDXMLNodeAttributes(const QDomNamedNodeMap &map)
{
    for (int i = 0; i < map.count(); ++i)
        m_attrs.append(map.item(i).toAttr());
    std::stable_sort(m_attrs.begin(), m_attrs.end(),
                     [](const QDomAttr &a, const QDomAttr &b) { return a.name() < b.name(); });
}

int KVDXMLNodeAttributes::count() const
{
    return m_attrs.count();
}

KVDXMLNodeAttribute KVDXMLNodeAttributes::item(int index) const
{
    if (index < 0 || index >= m_attrs.count())
        return KVDXMLNodeAttribute();
    return KVDXMLNodeAttribute(m_attrs.at(index));
}
