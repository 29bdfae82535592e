#include "VYNDownloadTask.h"

#include "VYNCWFileService.h"
#include "VYNCollaborator.h"
#include "VYNLog.h"
#include "kvdcommon.h"
#include "vynfileutils.h"

VYNDownloadTask::VYNDownloadTask(const QString &localFile, const QString &serverFile, const QString &md5,
                                 projectattachmgr::VYNTaskFileType fileType)
    : VYNAttachTask(true, localFile, serverFile, md5, fileType)
{
}

VYNDownloadTask::~VYNDownloadTask() = default;

void VYNDownloadTask::run()
{
    VYN_LOG_DEBUG(QStringLiteral("VYNDownloadTask::run"));
    if (fileExists(m_localFile)) {
        if (getFileMD5(m_localFile).compare(m_md5, Qt::CaseInsensitive) == 0) {
            VYN_LOG_DEBUG(QStringLiteral("VYNDownloadTask::run->File Exist"));
            emit attachTaskResult(projectattachmgr::TaskDownload, m_serverFile, true);
            return;
        }
        VYN_LOG_DEBUG(QStringLiteral("VYNDownloadTask::run->delete File"));
        deleteFile(m_localFile);
    }
    VYN_LOG_DEBUG(QStringLiteral("VYNDownloadTask::run->begin download"));
    VYNCWFileService *service = VYNCollaborator::getInstance()->fileService();
    bool ok = false;
    if (service) {
        ok = m_fileType == projectattachmgr::ReportAttachment
                 ? service->downloadReportFile(m_serverFile, m_localFile, this)
                 : service->download(m_serverFile, m_localFile, this);
    }
    VYN_LOG_DEBUG(QStringLiteral("VYNDownloadTask::run->end download"));
    emit attachTaskResult(projectattachmgr::TaskDownload, m_serverFile, ok);
    VYN_LOG_DEBUG(QStringLiteral("VYNDownloadTask::run->end Emit"));
}
