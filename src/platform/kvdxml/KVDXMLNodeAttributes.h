#pragma once

#include "kvdxml_global.h"

#include "KVDXMLNodeAttribute.h"

#include <QDomNamedNodeMap>
#include <QList>

// The attributes of one element. QDom keeps no attribute order, so they are
// handed out sorted by name.
class KVDXML_EXPORT KVDXMLNodeAttributes
{
public:
    KVDXMLNodeAttributes() = default;
    explicit KVDXMLNodeAttributes(const QDomNamedNodeMap &map);

    int count() const;
    // A null attribute outside 0..count-1.
    KVDXMLNodeAttribute item(int index) const;

private:
    QList<QDomAttr> m_attrs;
};
