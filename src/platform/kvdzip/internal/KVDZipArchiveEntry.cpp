#include "KVDZipArchiveEntry.h"

#include "KVDException.h"
#include "KVDZipArchive.h"

#include <QSaveFile>

#include <quazip5/quacrc32.h>
#include <quazip5/quazip.h>

namespace {

constexpr int MethodStored = 0;
constexpr int MethodDeflated = 8;

QString methodName(int method)
{
    switch (method) {
    case 12:
        return QStringLiteral("bzip2");
    case 14:
        return QStringLiteral("LZMA");
    case 93:
        return QStringLiteral("Zstandard");
    case 95:
        return QStringLiteral("XZ");
    case 98:
        return QStringLiteral("PPMd");
    case 99:
        return QStringLiteral("AES encryption");
    default:
        return QStringLiteral("method %1").arg(method);
    }
}

} // namespace

KVDZipArchiveEntry::KVDZipArchiveEntry(KVDZipArchive *archive, const Stored &stored)
    : m_archive(archive)
    , m_stored(stored)
{
}

KVDZipArchiveEntry::KVDZipArchiveEntry(const QString &name, const QString &sourceFile)
    : m_sourceFile(sourceFile)
{
    m_stored.name = name;
}

KVDZipArchiveEntry::~KVDZipArchiveEntry() = default;

void KVDZipArchiveEntry::extract(const QString &fileName)
{
    const QString &name = m_stored.name;
    QuaZip *zip = m_archive ? m_archive->zip() : nullptr;
    if (!zip || m_stored.directory)
        throw KVDException(QStringLiteral("%1 holds no data to extract").arg(name));
    // The ZIP library would hand out other methods' bytes still compressed.
    if (m_stored.method != MethodStored && m_stored.method != MethodDeflated)
        throw KVDException(QStringLiteral("cannot extract %1: its compression (%2) is not supported, only stored "
                                          "and deflate")
                               .arg(name, methodName(m_stored.method)));
    // A password given to a plain entry would be taken for its encryption header.
    const char *password = m_stored.encrypted ? m_archive->password() : nullptr;
    if (m_stored.encrypted && !password)
        throw KVDException(QStringLiteral("cannot extract %1: the entry is encrypted and no password was given").arg(name));
    unzFile handle = zip->getUnzFile();
    unz64_file_pos position = m_stored.position;
    if (unzGoToFilePos64(handle, &position) != UNZ_OK || unzOpenCurrentFilePassword(handle, password) != UNZ_OK)
        throw KVDException(QStringLiteral("cannot open %1 in the archive").arg(name));
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        unzCloseCurrentFile(handle);
        throw KVDException(QStringLiteral("cannot write %1: %2").arg(fileName, out.errorString()));
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    QuaCrc32 crc;
    quint64 total = 0;
    bool written = true;
    int n = 0;
    while ((n = unzReadCurrentFile(handle, buffer.data(), unsigned(buffer.size()))) > 0) {
        crc.update(QByteArray::fromRawData(buffer.constData(), n));
        total += quint64(n);
        if (out.write(buffer.constData(), n) != n) {
            written = false;
            break;
        }
    }
    const int closed = unzCloseCurrentFile(handle);
    if (!written) {
        out.cancelWriting();
        throw KVDException(QStringLiteral("cannot write %1: %2").arg(fileName, out.errorString()));
    }
    // Checked here too: the library skips its own check when the sizes disagree.
    const bool matches = total == m_stored.size && crc.value() == m_stored.crc;
    if (n != 0 || closed != UNZ_OK || !matches) {
        out.cancelWriting();
        if (m_stored.encrypted)
            throw KVDException(
                QStringLiteral("cannot extract %1: the entry is damaged or the password is wrong").arg(name));
        throw KVDException(QStringLiteral("cannot extract %1: the entry is damaged (its CRC or size does not match)")
                               .arg(name));
    }
    if (!out.commit())
        throw KVDException(QStringLiteral("cannot write %1: %2").arg(fileName, out.errorString()));
}
