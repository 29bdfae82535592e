#pragma once

#include "IKVDZipEntry.h"

#include <quazip5/unzip.h>

class KVDZipArchive;

// An entry read from an archive file (with its position there) or added from a
// file on disk.
class KVDZipArchiveEntry : public IKVDZipEntry
{
public:
    // An entry of the archive's loaded file.
    KVDZipArchiveEntry(KVDZipArchive *archive, const QString &name, bool directory, bool symLink,
                       const unz64_file_pos &position);
    // An entry that takes its bytes from a file on disk.
    KVDZipArchiveEntry(const QString &name, const QString &sourceFile);
    ~KVDZipArchiveEntry() override;

    QString name() const override { return m_name; }
    bool isDirectory() const override { return m_directory; }
    bool isSymLink() const override { return m_symLink; }
    void extract(const QString &fileName) override;

    const QString &sourceFile() const { return m_sourceFile; }

private:
    KVDZipArchive *m_archive = nullptr;
    QString m_name;
    QString m_sourceFile;
    bool m_directory = false;
    bool m_symLink = false;
    unz64_file_pos m_position{};
};
