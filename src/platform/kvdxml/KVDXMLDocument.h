#pragma once

#include "kvdxml_global.h"

#include "KVDXMLNode.h"

#include <QDomDocument>
#include <QString>

// An XML document. Copies are independent documents.
class KVDXML_EXPORT KVDXMLDocument
{
public:
    KVDXMLDocument() = default;
    KVDXMLDocument(const KVDXMLDocument &other);
    KVDXMLDocument &operator=(const KVDXMLDocument &other);
    ~KVDXMLDocument();

    // A missing or unreadable file leaves an empty document and gives false.
    // Whitespace-only text between elements is dropped.
    bool loadFromFile(const QString &path);
    // Writes the whole document as UTF-8 through a temporary file renamed over
    // the target, so a failed save leaves the old file.
    bool saveToFile(const QString &path) const;
    void clear();
    bool isNull() const;

    KVDXMLNode documentElement() const;
    KVDXMLNode root() const;
    // Makes the element the root, replacing any earlier root.
    void setRoot(const KVDXMLNode &node);

    // New nodes not yet in the tree.
    KVDXMLNode createElement(const QString &name);
    // Type 0 is an element, the only kind offered.
    KVDXMLNode createNode(const QString &name, int type);

private:
    QDomDocument m_doc;
};
