#include "KVDZipArchive.h"

#include "KVDException.h"
#include "KVDZipArchiveEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

#include <quazip5/quacrc32.h>
#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

namespace {

constexpr quint32 UnixTypeMask = 0170000;
constexpr quint32 UnixDirectory = 0040000;
constexpr quint32 UnixSymLink = 0120000;
constexpr quint32 DosDirectory = 0x10;
constexpr quint16 MadeOnUnix = 3;
constexpr uLong Utf8NameFlag = 1u << 11;

bool madeOnUnix(const unz_file_info64 &info)
{
    return (info.version >> 8) == MadeOnUnix;
}

quint32 unixType(const unz_file_info64 &info)
{
    return (info.external_fa >> 16) & UnixTypeMask;
}

// Names without the UTF-8 flag are in the writer's code page; the Windows tools
// of Chinese locales write GB18030 (GBK), others often UTF-8 anyway.
QString decodeName(const QByteArray &raw, bool utf8Flag)
{
    if (utf8Flag)
        return QString::fromUtf8(raw);
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(raw.constData(), raw.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return utf8;
    if (QTextCodec *gb18030 = QTextCodec::codecForName("GB18030"))
        return gb18030->toUnicode(raw);
    return QString::fromUtf8(raw);
}

// The CRC of a file's content; traditional ZIP encryption needs it up front.
quint32 fileCrc(QFile &file)
{
    QuaCrc32 crc;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 n = 0;
    while ((n = file.read(buffer.data(), buffer.size())) > 0)
        crc.update(QByteArray::fromRawData(buffer.constData(), int(n)));
    if (n < 0 || !file.seek(0))
        throw KVDException(QStringLiteral("cannot read %1").arg(file.fileName()));
    return crc.value();
}

} // namespace

KVDZipArchive::KVDZipArchive(const QByteArray &password)
    : m_password(password)
{
}

KVDZipArchive::~KVDZipArchive()
{
    reset();
}

void KVDZipArchive::reset()
{
    m_entries.clear();
    if (m_zip && m_zip->isOpen())
        m_zip->close();
    m_zip.reset();
}

void KVDZipArchive::load(const QString &fileName)
{
    reset();
    m_zip = std::make_unique<QuaZip>(fileName);
    if (!m_zip->open(QuaZip::mdUnzip)) {
        m_zip.reset();
        throw KVDException(QStringLiteral("cannot open the ZIP archive %1").arg(fileName));
    }
    unzFile handle = m_zip->getUnzFile();
    for (bool more = m_zip->goToFirstFile(); more; more = m_zip->goToNextFile()) {
        // Read raw: the name's bytes are decoded here, by the entry's own flag.
        unz_file_info64 info{};
        QByteArray rawName;
        unz64_file_pos position{};
        bool read = unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
        if (read) {
            rawName.resize(int(info.size_filename));
            read = unzGetCurrentFileInfo64(handle, &info, rawName.data(), uLong(rawName.size()), nullptr, 0, nullptr,
                                           0)
                       == UNZ_OK
                   && unzGetFilePos64(handle, &position) == UNZ_OK;
        }
        if (!read)
            throw KVDException(QStringLiteral("cannot read the entries of %1").arg(fileName));
        KVDZipArchiveEntry::Stored stored;
        stored.name = decodeName(rawName, (info.flag & Utf8NameFlag) != 0);
        stored.directory = stored.name.endsWith(QLatin1Char('/'))
                           || (madeOnUnix(info) ? unixType(info) == UnixDirectory
                                                : (info.external_fa & DosDirectory) != 0);
        stored.symLink = madeOnUnix(info) && unixType(info) == UnixSymLink;
        stored.encrypted = (info.flag & 1u) != 0;
        stored.method = int(info.compression_method);
        stored.crc = quint32(info.crc);
        stored.size = quint64(info.uncompressed_size);
        stored.position = position;
        m_entries.push_back(std::make_unique<KVDZipArchiveEntry>(this, stored));
    }
    const int error = m_zip->getZipError();
    if (error != UNZ_OK && error != UNZ_END_OF_LIST_OF_FILE)
        throw KVDException(QStringLiteral("cannot read the entries of %1 (error %2)").arg(fileName).arg(error));
}

int KVDZipArchive::count() const
{
    return int(m_entries.size());
}

IKVDZipEntry *KVDZipArchive::entry(int index) const
{
    return index >= 0 && index < count() ? m_entries[size_t(index)].get() : nullptr;
}

IKVDZipEntry *KVDZipArchive::addFile(const QString &name, const QString &fileName)
{
    const QFileInfo info(fileName);
    if (name.isEmpty() || !info.isFile() || !info.isReadable())
        return nullptr;
    m_entries.push_back(std::make_unique<KVDZipArchiveEntry>(name, fileName));
    return m_entries.back().get();
}

void KVDZipArchive::save(QString fileName)
{
    // The archive is written into a save file that is committed only at the end;
    // dropped on any failure, it leaves an existing file as it was.
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
        throw KVDException(QStringLiteral("cannot write %1: %2").arg(fileName, target.errorString()));
    QuaZip zip(&target);
    zip.setAutoClose(false);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        throw KVDException(QStringLiteral("cannot create the ZIP archive %1").arg(fileName));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (const auto &entry : m_entries) {
        if (entry->sourceFile().isEmpty())
            continue;
        QFile in(entry->sourceFile());
        if (!in.open(QIODevice::ReadOnly))
            throw KVDException(QStringLiteral("cannot read %1").arg(entry->sourceFile()));
        const quint32 crc = password() ? fileCrc(in) : 0;
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entry->name(), entry->sourceFile()), password(), crc))
            throw KVDException(QStringLiteral("cannot add %1 to %2").arg(entry->name(), fileName));
        qint64 n = 0;
        while ((n = in.read(buffer.data(), buffer.size())) > 0) {
            if (out.write(buffer.constData(), n) != n)
                break;
        }
        out.close();
        if (n != 0 || out.getZipError() != UNZ_OK)
            throw KVDException(QStringLiteral("cannot add %1 to %2").arg(entry->name(), fileName));
    }
    zip.close();
    if (zip.getZipError() != UNZ_OK)
        throw KVDException(QStringLiteral("cannot write %1 (error %2)").arg(fileName).arg(zip.getZipError()));
    if (!target.commit())
        throw KVDException(QStringLiteral("cannot write %1: %2").arg(fileName, target.errorString()));
}
