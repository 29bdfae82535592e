#pragma once

#include "kvdxml_global.h"

#include <QDomNodeList>

class KVDXMLNode;

// The direct children of a node in document order; follows later changes of the tree.
class KVDXML_EXPORT KVDXMLNodeList
{
public:
    KVDXMLNodeList() = default;
    explicit KVDXMLNodeList(const QDomNodeList &list);

    int count() const;
    // A null node outside 0..count-1.
    KVDXMLNode at(int index) const;
    KVDXMLNode item(int index) const;

private:
    QDomNodeList m_list;
};
