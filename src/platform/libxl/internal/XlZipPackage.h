#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

#include <string>

namespace libxl {

// Read access to the entries of a ZIP package, with zlib alone: QuaZip and the
// minizip copy inside libxlsxwriter export the same symbols, and whichever a
// process loads first breaks the other, so the reader keeps clear of both.
class XlZipPackage
{
public:
    explicit XlZipPackage(const QString &fileName) : m_file(fileName) {}

    bool open(std::string *error);
    bool contains(const QString &name) const { return m_entries.contains(name); }
    // The entry's bytes, refused above maxSize or when its size or checksum is wrong.
    bool read(const QString &name, qint64 maxSize, QByteArray *data, std::string *error);

private:
    struct Entry
    {
        quint16 flags, method;
        quint32 crc, compressedSize, size, offset;
    };

    QFile m_file;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    QHash<QString, Entry> m_entries;
};

} // namespace libxl
