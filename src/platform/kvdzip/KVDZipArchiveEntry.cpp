#include "KVDZipArchiveEntry.h"

#include "KVDException.h"
#include "KVDZipArchive.h"

#include <QSaveFile>

#include <quazip5/quazip.h>

KVDZipArchiveEntry::KVDZipArchiveEntry(KVDZipArchive *archive, const QString &name, bool directory, bool symLink,
                                       const unz64_file_pos &position)
    : m_archive(archive)
    , m_name(name)
    , m_directory(directory)
    , m_symLink(symLink)
    , m_position(position)
{
}

KVDZipArchiveEntry::KVDZipArchiveEntry(const QString &name, const QString &sourceFile)
    : m_name(name)
    , m_sourceFile(sourceFile)
{
}

KVDZipArchiveEntry::~KVDZipArchiveEntry() = default;

void KVDZipArchiveEntry::extract(const QString &fileName)
{
    QuaZip *zip = m_archive ? m_archive->zip() : nullptr;
    if (!zip || m_directory)
        throw KVDException(QStringLiteral("%1 holds no data to extract").arg(m_name));
    unzFile handle = zip->getUnzFile();
    if (unzGoToFilePos64(handle, &m_position) != UNZ_OK
        || unzOpenCurrentFilePassword(handle, m_archive->password()) != UNZ_OK)
        throw KVDException(QStringLiteral("cannot open %1 in the archive").arg(m_name));
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        unzCloseCurrentFile(handle);
        throw KVDException(QStringLiteral("cannot write %1: %2").arg(fileName, out.errorString()));
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    int n = 0;
    while ((n = unzReadCurrentFile(handle, buffer.data(), unsigned(buffer.size()))) > 0) {
        if (out.write(buffer.constData(), n) != n)
            break;
    }
    // Closing checks the CRC of what was read.
    const int closed = unzCloseCurrentFile(handle);
    if (n != 0 || closed != UNZ_OK) {
        out.cancelWriting();
        throw KVDException(QStringLiteral("cannot extract %1: the entry is damaged or the password is wrong").arg(m_name));
    }
    if (!out.commit())
        throw KVDException(QStringLiteral("cannot write %1: %2").arg(fileName, out.errorString()));
}
