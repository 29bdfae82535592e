#include "KVDXMLDocument.h"

#include <QDomElement>
#include <QFile>
#include <QSaveFile>

KVDXMLDocument::KVDXMLDocument(const KVDXMLDocument &other)
    : m_doc(other.m_doc.cloneNode(true).toDocument())
{
}

KVDXMLDocument &KVDXMLDocument::operator=(const KVDXMLDocument &other)
{
    if (this != &other)
        m_doc = other.m_doc.cloneNode(true).toDocument();
    return *this;
}

KVDXMLDocument::~KVDXMLDocument() = default;

bool KVDXMLDocument::loadFromFile(const QString &path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return false;
    m_doc = doc;
    return true;
}

bool KVDXMLDocument::saveToFile(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QDomNode first = m_doc.firstChild();
    if (!(first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")))
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    file.write(m_doc.toByteArray(2));
    return file.commit();
}

void KVDXMLDocument::clear()
{
    m_doc = QDomDocument();
}

bool KVDXMLDocument::isNull() const
{
    return !m_doc.hasChildNodes();
}

KVDXMLNode KVDXMLDocument::documentElement() const
{
    return KVDXMLNode(m_doc.documentElement());
}

KVDXMLNode KVDXMLDocument::root() const
{
    return documentElement();
}

void KVDXMLDocument::setRoot(const KVDXMLNode &node)
{
    if (!node.isElement())
        return;
    QDomNode element = node.m_node;
    if (element.ownerDocument() != m_doc)
        element = m_doc.importNode(element, true);
    const QDomElement old = m_doc.documentElement();
    if (old.isNull())
        m_doc.appendChild(element);
    else if (old != element)
        m_doc.replaceChild(element, old);
}

KVDXMLNode KVDXMLDocument::createElement(const QString &name)
{
    return KVDXMLNode(m_doc.createElement(name));
}

KVDXMLNode KVDXMLDocument::createNode(const QString &name, int type)
{
    if (type != 0)
        return KVDXMLNode();
    return createElement(name);
}
