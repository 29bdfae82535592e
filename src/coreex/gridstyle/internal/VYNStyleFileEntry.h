#pragma once

#include <QMetaObject>
#include <QString>

class VYNSimpleGridStyle;
class VYNXMLIOGridStyle;

// One style file opened by the XML manager: a grid-less style bound to its reader and writer.
struct VYNStyleFileEntry
{
    explicit VYNStyleFileEntry(const QString &path);
    ~VYNStyleFileEntry();

    VYNStyleFileEntry(const VYNStyleFileEntry &) = delete;
    VYNStyleFileEntry &operator=(const VYNStyleFileEntry &) = delete;

    QString file;
    VYNSimpleGridStyle *style = nullptr;
    VYNXMLIOGridStyle *io = nullptr;

private:
    QMetaObject::Connection m_readConnection;
    QMetaObject::Connection m_writeConnection;
};
