#include "VYNStyleFileEntry.h"

#include "VYNSimpleGridStyle.h"
#include "VYNXMLIOGridStyle.h"

#include <QObject>

VYNStyleFileEntry::VYNStyleFileEntry(const QString &path)
    : file(path)
    , style(new VYNSimpleGridStyle(nullptr))
    , io(new VYNXMLIOGridStyle(path))
{
    m_readConnection = QObject::connect(style, &VYNGridStyle::readStyle, io, &VYNXMLIOGridStyle::readStyle);
    m_writeConnection = QObject::connect(style, &VYNGridStyle::writeStyle, io, &VYNXMLIOGridStyle::writeStyle);
}

VYNStyleFileEntry::~VYNStyleFileEntry()
{
    QObject::disconnect(m_readConnection);
    QObject::disconnect(m_writeConnection);
    delete style;
    delete io;
}
