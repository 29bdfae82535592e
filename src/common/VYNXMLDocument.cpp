#include "VYNXMLDocument.h"

#include "VYNCustomItem.h"

KVDXMLNode VYNXMLDocument::findChildElement(KVDXMLNode &parent, const QString &name)
{
    for (int i = 0; i < parent.childNodes().count(); ++i) {
        KVDXMLNode child = parent.childNodes().at(i);
        if (child.nodeName() == name)
            return child;
    }
    return KVDXMLNode();
}

KVDXMLNode VYNXMLDocument::getOrCreateElement(KVDXMLNode &parent, const QString &name)
{
    KVDXMLNode child = findChildElement(parent, name);
    if (child.isNull())
        child = parent.addChild(name);
    return child;
}

bool VYNXMLDocument::hasChildElement(KVDXMLNode &node)
{
    if (node.isNull())
        return false;
    const KVDXMLNodeList children = node.childNodes();
    if (children.count() > 1)
        return true;
    return children.count() == 1 && children.at(0).isElement();
}

void VYNXMLDocument::readElement(KVDXMLNode &node, bool recursive, VYNCustomItem &item)
{
    if (node.isNull())
        return;
    if (!hasChildElement(node)) {
        item.setAsString(node.tagName(), node.nodeValue());
        return;
    }
    const KVDXMLNodeList children = node.childNodes();
    for (int i = 0; i < children.count(); ++i) {
        KVDXMLNode child = children.at(i);
        if (hasChildElement(child)) {
            if (recursive)
                readElement(child, recursive, item);
        } else {
            item.setAsString(child.tagName(), child.nodeValue());
        }
    }
}

void VYNXMLDocument::readNodeAttr(KVDXMLNode &node, VYNCustomItem &item)
{
    const KVDXMLNodeAttributes attrs = node.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const KVDXMLNodeAttribute attr = attrs.item(i);
        if (!attr.isNull())
            item.append(attr.nodeName(), attr.nodeValue());
    }
}

void VYNXMLDocument::elementsByTagName(KVDXMLNode &node, const QString &tag, QList<KVDXMLNode> &list)
{
    const KVDXMLNodeList children = node.childNodes();
    for (int i = 0; i < children.count(); ++i) {
        KVDXMLNode child = children.item(i);
        if (child.tagName() == tag)
            list.append(child);
        if (child.hasChildNodes())
            elementsByTagName(child, tag, list);
    }
}
