#include "KVDXMLNodeList.h"

#include "KVDXMLNode.h"

KVDXMLNodeList::KVDXMLNodeList(const QDomNodeList &list)
    : m_list(list)
{
}

int KVDXMLNodeList::count() const
{
    return m_list.count();
}

KVDXMLNode KVDXMLNodeList::at(int index) const
{
    return KVDXMLNode(m_list.item(index));
}

KVDXMLNode KVDXMLNodeList::item(int index) const
{
    return at(index);
}
