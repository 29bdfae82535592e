#pragma once

#include "vyncollaboration_global.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariant>

class VYNCWFileServiceProgress;

// Uploads and downloads files to and from the collaboration server.
class VYNCOLLABORATION_EXPORT VYNCWFileService
{
public:
    VYNCWFileService() = default;
    VYNCWFileService(const VYNCWFileService &) = default;
    VYNCWFileService &operator=(const VYNCWFileService &) = default;
    virtual ~VYNCWFileService();

    virtual bool download(const QString &serverFile, const QString &localFile, const QString &guid,
                          VYNCWFileServiceProgress *progress) = 0;
    virtual bool download(const QString &serverFile, const QString &localFile, const QString &guid) = 0;
    virtual bool download(const QString &serverFile, const QString &localFile,
                          VYNCWFileServiceProgress *progress) = 0;
    virtual bool downloadReportFile(const QString &serverFile, const QString &localFile,
                                    VYNCWFileServiceProgress *progress) = 0;
    virtual bool upload(const QString &localFile, const QString &serverFile, const QString &guid,
                        QJsonObject &reply, const bool notify, VYNCWFileServiceProgress *progress) = 0;
    virtual bool upload(const QString &localFile, const QString &serverFile, const QString &guid,
                        const QMap<QString, QVariant> &extraFields, int kind, const QString &text) = 0;
    virtual bool upload(const QString &localFile, const QString &serverFile,
                        VYNCWFileServiceProgress *progress) = 0;
    virtual bool hasUpload(const QString &first, const QString &second, int kind) = 0;

    // The lower-case hexadecimal MD5 of the file's content; empty when it cannot be read.
    static QString md5(const QString &fileName);
};
