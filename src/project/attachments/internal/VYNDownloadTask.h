#pragma once

#include "VYNAttachTask.h"

// Fetches a server file into the local file, unless the local file already has
// the expected checksum.
class VYNPROJECT_EXPORT VYNDownloadTask : public VYNAttachTask
{
    Q_OBJECT

public:
    VYNDownloadTask(const QString &localFile, const QString &serverFile, const QString &md5,
                    projectattachmgr::VYNTaskFileType fileType);
    ~VYNDownloadTask() override;

    void run() override;
};
