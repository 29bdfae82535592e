#include "VYNUploadTask.h"

#include "VYNCWFileService.h"
#include "VYNCollaborator.h"

VYNUploadTask::VYNUploadTask(const QString &localFile, const QString &serverFile, const QString &md5,
                             projectattachmgr::VYNTaskFileType fileType)
    : VYNAttachTask(false, localFile, serverFile, md5, fileType)
{
}

VYNUploadTask::~VYNUploadTask() = default;

void VYNUploadTask::run()
{
    VYNCWFileService *service = VYNCollaborator::getInstance()->fileService();
    const bool ok = service && service->upload(m_localFile, m_serverFile, this);
    emit attachTaskResult(projectattachmgr::TaskUpload, m_serverFile, ok);
}
