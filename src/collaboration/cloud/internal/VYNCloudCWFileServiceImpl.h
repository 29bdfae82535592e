#pragma once

#include "VYNCWFileService.h"

// Moves project archives and shared files between the disk and the cloud
// object storage, with a local cache of shared files.
class VYNCloudCWFileServiceImpl : public VYNCWFileService
{
public:
    // Address form: the server file name only names the transfer in the log.
    bool download(const QString &url, const QString &serverFile, const QString &localFile,
                  VYNCWFileServiceProgress *progress) override;
    // Project form: the archive "<guid>.VYN".
    bool download(const QString &unused, const QString &localFile, const QString &guid) override;
    bool download(const QString &serverFile, const QString &localFile, VYNCWFileServiceProgress *progress) override;
    bool downloadReportFile(const QString &serverFile, const QString &localFile,
                            VYNCWFileServiceProgress *progress) override;
    // Address form: fills the request members and sends the file by the service protocol.
    bool upload(const QString &url, const QString &localFile, const QString &serverFile, QJsonObject &request,
                const bool withMd5, VYNCWFileServiceProgress *progress) override;
    // Project form: uploads "<guid>.VYN" and then tells the project API a new "Amount".
    bool upload(const QString &localFile, const QString &unused, const QString &guid,
                const QMap<QString, QVariant> &info, int kind, const QString &text) override;
    bool upload(const QString &localFile, const QString &serverFile, VYNCWFileServiceProgress *progress) override;
    bool hasUpload(const QString &unused, const QString &serverFile, int kind) override;

    static const QString Bucket;
    static const QString LibraryGuids[2];

    // Archives end in ".vyn" in any case; everything else is a shared file.
    static bool isProjectArchive(const QString &serverFile);
    // MD5(company account) + "/" [+ MD5(user e-mail) + "/" for archives] + the name.
    static QString storageKey(const QString &serverFile);
    static QString md5Text(const QString &text);

private:
    static bool storageDownload(const QString &key, const QString &localFile, VYNCWFileServiceProgress *progress);
    static void updateAmount(const QString &guid, const QMap<QString, QVariant> &info);
};
