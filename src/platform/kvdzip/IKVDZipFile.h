#pragma once

#include "kvdzip_global.h"

#include <QString>

class IKVDZipEntry;

// A ZIP archive held in memory as a list of entries: either read from a file
// (load) or gathered from files on disk (addFile) and written out (save).
// Failures throw KVDException.
class KVDZIP_EXPORT IKVDZipFile
{
public:
    IKVDZipFile() = default;
    IKVDZipFile(const IKVDZipFile &) = delete;
    IKVDZipFile &operator=(const IKVDZipFile &) = delete;
    virtual ~IKVDZipFile();

    // Forgets every entry and closes the archive file.
    virtual void reset() = 0;
    virtual void load(const QString &fileName) = 0;
    virtual int count() const = 0;
    // Null outside 0 .. count() - 1.
    virtual IKVDZipEntry *entry(int index) const = 0;
    // Null when the file cannot be read; the bytes are taken when saving.
    virtual IKVDZipEntry *addFile(const QString &name, const QString &fileName) = 0;
    // Writes every added entry; an existing file stays as it was when that fails.
    virtual void save(QString fileName) = 0;
};
