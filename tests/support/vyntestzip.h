#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QList>

// ZIP archives written byte by byte, for entries that neither QuaZip nor the
// zip tool write on demand: other compression methods, names in a code page,
// wrong checksums.
namespace vyntest {

inline quint32 crc32Of(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

struct RawZipEntry
{
    QByteArray name;   // the name's bytes as they stand in the archive
    QByteArray stored; // the entry's bytes as they lie in the archive
    quint32 crc = 0;   // of the content once unpacked
    quint32 size = 0;  // of the content once unpacked
    quint16 method = 0;
    quint16 flags = 0;
};

// An entry stored without compression; the flags as given (bit 11: UTF-8 name).
inline RawZipEntry storedZipEntry(const QByteArray &name, const QByteArray &data, quint16 flags = 0)
{
    return {name, data, crc32Of(data), quint32(data.size()), 0, flags};
}

// "Bill 1: excavation, 120 m3" compressed with bzip2 (ZIP method 12).
inline RawZipEntry bzip2ZipEntry(const QByteArray &name)
{
    static const unsigned char compressed[] = {
        0x42, 0x5a, 0x68, 0x39, 0x31, 0x41, 0x59, 0x26, 0x53, 0x59, 0x9c, 0xcf, 0x7b, 0x58, 0x00, 0x00, 0x05,
        0x9d, 0x80, 0x40, 0x04, 0x78, 0x10, 0x10, 0x00, 0x2a, 0x27, 0x85, 0x40, 0x20, 0x00, 0x22, 0x26, 0x8d,
        0x32, 0x06, 0x46, 0xd4, 0x29, 0x93, 0x13, 0x20, 0xc8, 0xc3, 0xe3, 0x24, 0x32, 0x93, 0x41, 0xe6, 0x5c,
        0x2b, 0x87, 0x94, 0x15, 0x92, 0x1f, 0x17, 0x72, 0x45, 0x38, 0x50, 0x90, 0x9c, 0xcf, 0x7b, 0x58};
    const QByteArray content("Bill 1: excavation, 120 m3");
    return {name, QByteArray(reinterpret_cast<const char *>(compressed), int(sizeof(compressed))), crc32Of(content),
            quint32(content.size()), 12, 0};
}

// The archive's bytes: local headers with the data, the central directory, its end.
inline QByteArray rawZip(const QList<RawZipEntry> &entries)
{
    QByteArray local;
    QByteArray central;
    QDataStream out(&local, QIODevice::WriteOnly);
    QDataStream dir(&central, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    dir.setByteOrder(QDataStream::LittleEndian);
    for (const RawZipEntry &e : entries) {
        const quint32 offset = quint32(local.size());
        const quint16 version = e.method == 12 ? 46 : 20;
        out << quint32(0x04034b50) << version << e.flags << e.method << quint16(0) << quint16(0x21) << e.crc
            << quint32(e.stored.size()) << e.size << quint16(e.name.size()) << quint16(0);
        out.writeRawData(e.name.constData(), e.name.size());
        out.writeRawData(e.stored.constData(), e.stored.size());
        // Made on MS-DOS (0), as Windows tools write it; a plain file.
        dir << quint32(0x02014b50) << version << version << e.flags << e.method << quint16(0) << quint16(0x21)
            << e.crc << quint32(e.stored.size()) << e.size << quint16(e.name.size()) << quint16(0) << quint16(0)
            << quint16(0) << quint16(0) << quint32(0x20) << offset;
        dir.writeRawData(e.name.constData(), e.name.size());
    }
    QByteArray end;
    QDataStream tail(&end, QIODevice::WriteOnly);
    tail.setByteOrder(QDataStream::LittleEndian);
    tail << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(entries.size()) << quint16(entries.size())
         << quint32(central.size()) << quint32(local.size()) << quint16(0);
    return local + central + end;
}

} // namespace vyntest
