#pragma once

#include "kvdzip_global.h"

#include <QString>

class IKVDZipFile;

// A new, empty archive object owned by the caller. A non-empty password
// protects the entries written and opens the entries marked encrypted when reading.
KVDZIP_EXPORT IKVDZipFile *createZipFile(const QString &password);
// True only for a readable ZIP file.
KVDZIP_EXPORT bool isZipFile(const QString &fileName);
