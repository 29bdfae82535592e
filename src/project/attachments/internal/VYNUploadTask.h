#pragma once

#include "VYNAttachTask.h"

// Sends a local file to the server under the server file name.
class VYNPROJECT_EXPORT VYNUploadTask : public VYNAttachTask
{
    Q_OBJECT

public:
    VYNUploadTask(const QString &localFile, const QString &serverFile, const QString &md5,
                  projectattachmgr::VYNTaskFileType fileType);
    ~VYNUploadTask() override;

    void run() override;
};
