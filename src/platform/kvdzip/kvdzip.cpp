#include "kvdzip.h"

#include "IKVDZipEntry.h"
#include "KVDZipArchive.h"

#include <quazip5/quazip.h>

IKVDZipEntry::~IKVDZipEntry() = default;

IKVDZipFile::~IKVDZipFile() = default;

IKVDZipFile *createZipFile(const QString &password)
{
    return new KVDZipArchive(password.toUtf8());
}

bool isZipFile(const QString &fileName)
{
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    zip.close();
    return true;
}
