#include "XlZipPackage.h"

#include <zlib.h>

namespace libxl {

namespace {

quint16 u16(const uchar *p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 u32(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

bool XlZipPackage::open(std::string *error)
{
    if (!m_file.open(QIODevice::ReadOnly) || m_file.size() < 22) {
        *error = "not an .xlsx file";
        return false;
    }
    m_size = m_file.size();
    m_data = m_file.map(0, m_size);
    if (!m_data) {
        *error = "can't read file";
        return false;
    }
    // The end record lies in the last 64 KiB plus its own 22 bytes.
    qint64 end = -1;
    for (qint64 pos = m_size - 22; pos >= 0 && pos >= m_size - 22 - 65535; --pos) {
        if (u32(m_data + pos) == 0x06054b50) {
            end = pos;
            break;
        }
    }
    if (end < 0) {
        *error = "not an .xlsx file";
        return false;
    }
    const quint16 count = u16(m_data + end + 10);
    qint64 pos = u32(m_data + end + 16);
    for (quint16 i = 0; i < count; ++i) {
        if (pos + 46 > m_size || u32(m_data + pos) != 0x02014b50) {
            *error = "damaged .xlsx file";
            return false;
        }
        const uchar *p = m_data + pos;
        Entry entry{u16(p + 8), u16(p + 10), u32(p + 16), u32(p + 20), u32(p + 24), u32(p + 42)};
        const quint16 nameLength = u16(p + 28);
        if (pos + 46 + nameLength > m_size) {
            *error = "damaged .xlsx file";
            return false;
        }
        m_entries.insert(QString::fromUtf8(reinterpret_cast<const char *>(p + 46), nameLength), entry);
        pos += 46 + nameLength + u16(p + 30) + u16(p + 32);
    }
    return true;
}

bool XlZipPackage::read(const QString &name, qint64 maxSize, QByteArray *data, std::string *error)
{
    const auto it = m_entries.constFind(name);
    const std::string entryName = name.toStdString();
    if (it == m_entries.constEnd()) {
        *error = "missing part " + entryName;
        return false;
    }
    const Entry &entry = *it;
    if (qint64(entry.size) > maxSize) {
        *error = "part too large: " + entryName;
        return false;
    }
    if ((entry.flags & 1) || (entry.method != 0 && entry.method != 8)) {
        *error = "unsupported part " + entryName;
        return false;
    }
    const qint64 local = entry.offset;
    if (local + 30 > m_size || u32(m_data + local) != 0x04034b50) {
        *error = "damaged part " + entryName;
        return false;
    }
    const qint64 start = local + 30 + u16(m_data + local + 26) + u16(m_data + local + 28);
    if (start + qint64(entry.compressedSize) > m_size) {
        *error = "damaged part " + entryName;
        return false;
    }
    const uchar *source = m_data + start;
    data->clear();
    if (entry.method == 0) {
        if (entry.compressedSize != entry.size) {
            *error = "damaged part " + entryName;
            return false;
        }
        *data = QByteArray(reinterpret_cast<const char *>(source), int(entry.size));
    } else {
        z_stream stream = {};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
            *error = "damaged part " + entryName;
            return false;
        }
        stream.next_in = const_cast<uchar *>(source);
        stream.avail_in = entry.compressedSize;
        // The declared size may lie, so the cap holds while inflating too.
        data->resize(int(qMin<qint64>(qint64(entry.size) + 1, maxSize + 1)));
        int result = Z_OK;
        qint64 produced = 0;
        while (result == Z_OK) {
            if (produced == data->size()) {
                if (produced > maxSize)
                    break;
                data->resize(int(qMin<qint64>(produced * 2 + 1024, maxSize + 1)));
            }
            stream.next_out = reinterpret_cast<Bytef *>(data->data() + produced);
            stream.avail_out = uInt(data->size() - produced);
            result = inflate(&stream, Z_NO_FLUSH);
            produced = qint64(stream.total_out);
        }
        inflateEnd(&stream);
        if (produced > maxSize) {
            *error = "part too large: " + entryName;
            return false;
        }
        if (result != Z_STREAM_END) {
            *error = "damaged part " + entryName;
            return false;
        }
        data->resize(int(produced));
    }
    if (quint32(data->size()) != entry.size
        || crc32(0, reinterpret_cast<const Bytef *>(data->constData()), uInt(data->size())) != entry.crc) {
        *error = "damaged part " + entryName;
        return false;
    }
    return true;
}

} // namespace libxl
