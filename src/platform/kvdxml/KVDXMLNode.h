#pragma once

#include "kvdxml_global.h"

#include "KVDXMLNodeAttributes.h"
#include "KVDXMLNodeList.h"

#include <QDomDocument>
#include <QDomNode>
#include <QString>

// A handle to one node of a document, copied by value; copies refer to the same
// node. A default-constructed handle is null.
class KVDXML_EXPORT KVDXMLNode
{
public:
    KVDXMLNode() = default;
    explicit KVDXMLNode(const QDomNode &node);

    bool isNull() const;
    bool isElement() const;
    bool hasChildNodes() const;
    KVDXMLNodeList childNodes() const;
    KVDXMLNode firstChildElement(const QString &name) const;
    // An empty name means any element.
    KVDXMLNode nextSiblingElement(const QString &name = QString()) const;
    KVDXMLNode prevSibling() const;

    QString nodeName() const;
    QString tagName() const;
    // For an element: its text, empty when it has none; otherwise the node's own value.
    QString nodeValue() const;
    // For an element the children are replaced by the one text.
    void setNodeValue(const QString &value);
    void setAsString(const QString &value);
    void setAsInteger(int value);
    // "true" or "false", the texts the common text-to-boolean conversion reads.
    void setAsBoolean(bool value);

    // Appends a new child element; null when this node cannot hold one.
    KVDXMLNode addChild(const QString &name);
    // Each returns the node now in this document (a node of another document is
    // copied in), or a null node on failure.
    KVDXMLNode appendChild(const KVDXMLNode &node);
    // A null reference appends.
    KVDXMLNode insertBefore(const KVDXMLNode &node, const KVDXMLNode &reference);
    KVDXMLNode insertAfter(const KVDXMLNode &node, const KVDXMLNode &reference);
    KVDXMLNode removeChild(const KVDXMLNode &node);

    QString attribute(const QString &name, const QString &defaultValue = QString()) const;
    void setAttribute(const QString &name, const QString &value);
    bool hasAttribute(const QString &name) const;
    KVDXMLNodeAttributes attributes() const;

    bool operator==(const KVDXMLNode &other) const;
    bool operator!=(const KVDXMLNode &other) const;

private:
    friend class KVDXMLDocument;

    QDomDocument ownerDocument() const;
    QDomNode adopt(const KVDXMLNode &node) const;

    QDomNode m_node;
};
