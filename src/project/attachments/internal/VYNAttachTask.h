#pragma once

#include "vynproject_global.h"

#include "VYNCWFileServiceProgress.h"
#include "projectattachmgr.h"

#include <QRunnable>
#include <QString>

// One transfer of an attachment, run on the attachment manager's pool. It is the
// progress object of its own transfer and reports its result by a signal.
class VYNPROJECT_EXPORT VYNAttachTask : public VYNCWFileServiceProgress, public QRunnable
{
    Q_OBJECT

public:
    VYNAttachTask(bool download, const QString &localFile, const QString &serverFile, const QString &md5,
                  projectattachmgr::VYNTaskFileType fileType);
    ~VYNAttachTask() override;

signals:
    void attachTaskResult(int taskType, QString file, bool ok);

protected:
    QString m_localFile;
    QString m_serverFile;
    QString m_md5;
    projectattachmgr::VYNTaskFileType m_fileType;
};
