#include "VYNAttachTask.h"

VYNAttachTask::VYNAttachTask(bool download, const QString &localFile, const QString &serverFile, const QString &md5,
                             projectattachmgr::VYNTaskFileType fileType)
    : VYNCWFileServiceProgress(download, nullptr)
    , m_localFile(localFile)
    , m_serverFile(serverFile)
    , m_md5(md5)
    , m_fileType(fileType)
{
}

VYNAttachTask::~VYNAttachTask() = default;
