#pragma once

#include "IKVDZipEntry.h"

#include <quazip5/unzip.h>

class KVDZipArchive;

// An entry read from an archive file (with its position there) or added from a
// file on disk.
class KVDZipArchiveEntry : public IKVDZipEntry
{
public:
    // What the archive's central directory says of an entry.
    struct Stored
    {
        QString name;
        bool directory = false;
        bool symLink = false;
        bool encrypted = false;
        int method = 0;
        quint32 crc = 0;
        quint64 size = 0;
        unz64_file_pos position{};
    };

    // An entry of the archive's loaded file.
    KVDZipArchiveEntry(KVDZipArchive *archive, const Stored &stored);
    // An entry that takes its bytes from a file on disk.
    KVDZipArchiveEntry(const QString &name, const QString &sourceFile);
    ~KVDZipArchiveEntry() override;

    QString name() const override { return m_stored.name; }
    bool isDirectory() const override { return m_stored.directory; }
    bool isSymLink() const override { return m_stored.symLink; }
    void extract(const QString &fileName) override;

    const QString &sourceFile() const { return m_sourceFile; }

private:
    KVDZipArchive *m_archive = nullptr;
    Stored m_stored;
    QString m_sourceFile;
};
