#include "KVDXMLNode.h"

#include <QDomDocument>
#include <QDomElement>

KVDXMLNode::KVDXMLNode(const QDomNode &node)
    : m_node(node)
{
}

bool KVDXMLNode::isNull() const
{
    return m_node.isNull();
}

bool KVDXMLNode::isElement() const
{
    return m_node.isElement();
}

bool KVDXMLNode::hasChildNodes() const
{
    return m_node.hasChildNodes();
}

KVDXMLNodeList KVDXMLNode::childNodes() const
{
    return KVDXMLNodeList(m_node.childNodes());
}

KVDXMLNode KVDXMLNode::firstChildElement(const QString &name) const
{
    return KVDXMLNode(m_node.firstChildElement(name));
}

KVDXMLNode KVDXMLNode::nextSiblingElement(const QString &name) const
{
    return KVDXMLNode(m_node.nextSiblingElement(name));
}

KVDXMLNode KVDXMLNode::prevSibling() const
{
    return KVDXMLNode(m_node.previousSibling());
}

QString KVDXMLNode::nodeName() const
{
    return m_node.nodeName();
}

QString KVDXMLNode::tagName() const
{
    if (m_node.isElement())
        return m_node.toElement().tagName();
    return m_node.nodeName();
}

QString KVDXMLNode::nodeValue() const
{
    if (m_node.isElement())
        return m_node.toElement().text();
    return m_node.nodeValue();
}

void KVDXMLNode::setNodeValue(const QString &value)
{
    if (!m_node.isElement()) {
        m_node.setNodeValue(value);
        return;
    }
    while (m_node.hasChildNodes())
        m_node.removeChild(m_node.firstChild());
    if (!value.isEmpty())
        m_node.appendChild(m_node.ownerDocument().createTextNode(value));
}

void KVDXMLNode::setAsString(const QString &value)
{
    setNodeValue(value);
}

void KVDXMLNode::setAsInteger(int value)
{
    setNodeValue(QString::number(value));
}

void KVDXMLNode::setAsBoolean(bool value)
{
    setNodeValue(value ? QStringLiteral("true") : QStringLiteral("false"));
}

KVDXMLNode KVDXMLNode::addChild(const QString &name)
{
    if (m_node.isNull() || !(m_node.isElement() || m_node.isDocument()))
        return KVDXMLNode();
    return KVDXMLNode(m_node.appendChild(ownerDocument().createElement(name)));
}

KVDXMLNode KVDXMLNode::appendChild(const KVDXMLNode &node)
{
    if (m_node.isNull() || node.isNull())
        return KVDXMLNode();
    return KVDXMLNode(m_node.appendChild(adopt(node)));
}

KVDXMLNode KVDXMLNode::insertBefore(const KVDXMLNode &node, const KVDXMLNode &reference)
{
    if (reference.isNull())
        return appendChild(node);
    if (m_node.isNull() || node.isNull())
        return KVDXMLNode();
    return KVDXMLNode(m_node.insertBefore(adopt(node), reference.m_node));
}

KVDXMLNode KVDXMLNode::insertAfter(const KVDXMLNode &node, const KVDXMLNode &reference)
{
    if (m_node.isNull() || node.isNull())
        return KVDXMLNode();
    return KVDXMLNode(m_node.insertAfter(adopt(node), reference.m_node));
}

KVDXMLNode KVDXMLNode::removeChild(const KVDXMLNode &node)
{
    return KVDXMLNode(m_node.removeChild(node.m_node));
}

QString KVDXMLNode::attribute(const QString &name, const QString &defaultValue) const
{
    return m_node.toElement().attribute(name, defaultValue);
}

void KVDXMLNode::setAttribute(const QString &name, const QString &value)
{
    QDomElement element = m_node.toElement();
    if (!element.isNull())
        element.setAttribute(name, value);
}

bool KVDXMLNode::hasAttribute(const QString &name) const
{
    return m_node.toElement().hasAttribute(name);
}

KVDXMLNodeAttributes KVDXMLNode::attributes() const
{
    return KVDXMLNodeAttributes(m_node.attributes());
}

bool KVDXMLNode::operator==(const KVDXMLNode &other) const
{
    return m_node == other.m_node;
}

bool KVDXMLNode::operator!=(const KVDXMLNode &other) const
{
    return !(*this == other);
}

QDomNode KVDXMLNode::adopt(const KVDXMLNode &node) const
{
    QDomDocument owner = ownerDocument();
    if (node.m_node.ownerDocument() == owner)
        return node.m_node;
    return owner.importNode(node.m_node, true);
}

QDomDocument KVDXMLNode::ownerDocument() const
{
    return m_node.isDocument() ? m_node.toDocument() : m_node.ownerDocument();
}
