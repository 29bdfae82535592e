#pragma once

#include "VYNCWFileService.h"

// Files of the local back end, project archives among them, kept as plain
// copies in the local data folder. Copies go through a temporary file renamed
// over the target, so a failed copy leaves the target as it was.
class VYNLocalCWFileServiceImpl : public VYNCWFileService
{
public:
    VYNLocalCWFileServiceImpl();
    ~VYNLocalCWFileServiceImpl() override;

    bool download(const QString &address, const QString &serverFile, const QString &localFile,
                  VYNCWFileServiceProgress *progress) override;
    // The archive of the project with the GUID.
    // The project forms take their arguments in the interface's order, as the controller calls them.
    bool download(const QString &serverFile, const QString &localFile, const QString &guid) override;
    bool download(const QString &serverFile, const QString &localFile, VYNCWFileServiceProgress *progress) override;
    bool downloadReportFile(const QString &serverFile, const QString &localFile,
                            VYNCWFileServiceProgress *progress) override;
    bool upload(const QString &address, const QString &localFile, const QString &serverFile, QJsonObject &reply,
                const bool withMd5, VYNCWFileServiceProgress *progress) override;
    // Stores the project's archive and, when the map holds a non-zero "Amount",
    // the project's amount.
    bool upload(const QString &localFile, const QString &serverFile, const QString &guid,
                const QMap<QString, QVariant> &projectInfo, int kind, const QString &other) override;
    bool upload(const QString &localFile, const QString &serverFile, VYNCWFileServiceProgress *progress) override;
    bool hasUpload(const QString &text, const QString &serverFile, int kind) override;
};
