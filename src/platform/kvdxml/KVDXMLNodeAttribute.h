#pragma once

#include "kvdxml_global.h"

#include <QDomAttr>
#include <QString>

// A handle to one attribute of an element; may be null.
class KVDXML_EXPORT KVDXMLNodeAttribute
{
public:
    KVDXMLNodeAttribute() = default;
    explicit KVDXMLNodeAttribute(const QDomAttr &attr);

    bool isNull() const;
    QString nodeName() const;
    QString nodeValue() const;

private:
    QDomAttr m_attr;
};
