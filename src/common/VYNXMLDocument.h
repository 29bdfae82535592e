#pragma once

#include "vyncommon_global.h"

#include <KVDXMLDocument.h>
#include <KVDXMLNode.h>

#include <QString>

class VYNCustomItem;

// The suite's XML document: a KVDXML document with helpers that find, create
// and read child elements.
class VYNCOMMON_EXPORT VYNXMLDocument : public KVDXMLDocument
{
public:
    VYNXMLDocument() = default;
    VYNXMLDocument(const VYNXMLDocument &other) = default;
    VYNXMLDocument &operator=(const VYNXMLDocument &other) = default;
    ~VYNXMLDocument() = default;

    // The first direct child named exactly `name`; null when there is none.
    static KVDXMLNode findChildElement(KVDXMLNode &parent, const QString &name);
    // That child, or a new one appended to `parent`.
    KVDXMLNode getOrCreateElement(KVDXMLNode &parent, const QString &name);
    // True with two or more children, or one child that is an element.
    bool hasChildElement(KVDXMLNode &node);
    // Flattens leaf values into `item` under their tag names; a later equal name
    // replaces an earlier one. Nested elements are descended into only when
    // `recursive` is true.
    void readElement(KVDXMLNode &node, bool recursive, VYNCustomItem &item);
    static void readNodeAttr(KVDXMLNode &node, VYNCustomItem &item);
    // Every descendant tagged `tag`, depth first, a node before its descendants.
    static void elementsByTagName(KVDXMLNode &node, const QString &tag, QList<KVDXMLNode> &list);
};
