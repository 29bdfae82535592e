#pragma once

#include "kvdzip_global.h"

#include <QString>

// One entry of a ZIP archive object; the archive owns it.
class KVDZIP_EXPORT IKVDZipEntry
{
public:
    IKVDZipEntry() = default;
    IKVDZipEntry(const IKVDZipEntry &) = delete;
    IKVDZipEntry &operator=(const IKVDZipEntry &) = delete;
    virtual ~IKVDZipEntry();

    // The relative name inside the archive, "/" as separator.
    virtual QString name() const = 0;
    virtual bool isDirectory() const = 0;
    virtual bool isSymLink() const = 0;
    // Writes the entry's bytes to the file; the file is replaced only when every
    // byte was read and its CRC and size checked. Throws KVDException on failure,
    // also for compression methods other than stored and deflate.
    virtual void extract(const QString &fileName) = 0;
};
