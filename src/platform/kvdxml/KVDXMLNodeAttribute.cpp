#include "KVDXMLNodeAttribute.h"

KVDXMLNodeAttribute::KVDXMLNodeAttribute(const QDomAttr &attr)
    : m_attr(attr)
{
}

bool KVDXMLNodeAttribute::isNull() const
{
    return m_attr.isNull();
}

QString KVDXMLNodeAttribute::nodeName() const
{
    return m_attr.name();
}

QString KVDXMLNodeAttribute::nodeValue() const
{
    return m_attr.value();
}
