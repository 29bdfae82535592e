#pragma once

#include "vyncommon_global.h"

#include <QMap>
#include <QString>

#include <memory>

class IKVDZipFile;

// Packs files into one ZIP archive and unpacks an archive into a folder. Callers
// use the two static operations; the object holds one archive for one call.
class VYNCOMMON_EXPORT VYNZipFile
{
public:
    explicit VYNZipFile(const QString &password = QString());
    VYNZipFile(const VYNZipFile &) = delete;
    VYNZipFile &operator=(const VYNZipFile &) = delete;
    virtual ~VYNZipFile();

    // Unpacks the archive into the folder and adds each written file to `files`
    // (entry name to path). Entries that would land outside the folder and
    // symbolic links are left out. False when the archive is missing, no ZIP
    // file, or an entry cannot be unpacked whole (another compression than stored
    // or deflate, a CRC that does not match) or written.
    static bool extractFiles(const QString &archive, const QString &folder, QMap<QString, QString> &files,
                             const QString &password);
    // Writes a new archive at the path holding one entry per item (entry name to
    // file on disk). The archive is replaced only when all of it was written.
    static bool compressFiles(const QString &archive, const QMap<QString, QString> &files, const QString &password);

protected:
    bool doExtractFiles(const QString &archive, const QString &folder, QMap<QString, QString> &files);
    bool doCompressFiles(const QString &archive, const QMap<QString, QString> &files);
    static bool makeDir(const QString &path);

private:
    std::unique_ptr<IKVDZipFile> m_zip;
    QString m_password;
};
