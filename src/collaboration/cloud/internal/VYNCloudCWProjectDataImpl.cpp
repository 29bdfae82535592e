#include "VYNCloudCWProjectDataImpl.h"

#include "IVYNCWProjectAdditionalInfo.h"
#include "VYNCWFileService.h"
#include "VYNCWLogin.h"
#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNProjectInfo.h"
#include "VYNUser.h"

#include <QDateTime>

void VYNCloudCWProjectDataImpl::initProjectGUID(const QString &guid)
{
    m_projectGuid = guid;
}

void VYNCloudCWProjectDataImpl::setContext(void *context)
{
    m_project = context;
}

QString VYNCloudCWProjectDataImpl::projectGUID()
{
    return m_projectGuid;
}

VYNCWProjectData::ErrorCode VYNCloudCWProjectDataImpl::saveProject(IVYNCWProjectAdditionalInfo *info)
{
    if (!info || !info->saveProject())
        return LocalSaveFailed;
    QMap<QString, QVariant> values;
    info->additionalInfo(values);
    const QString projectFile = values.value(QStringLiteral("ProjectFile")).toString();

    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    VYNCWFileService *files = collaborator->fileService();
    if (!files || !files->upload(projectFile, QString(), m_projectGuid, values, -1, QString()))
        return UploadFailed;

    VYNCWProjectList *list = collaborator->projectListManager();
    if (VYNProjectInfo *project = list ? list->getProjectInfoByGUID(m_projectGuid) : nullptr) {
        project->setAmount(values.value(QStringLiteral("Amount")).toString());
        VYNCWLogin *login = collaborator->loginManager();
        VYNUser *user = login ? login->currentUser() : nullptr;
        if (user)
            project->setLastEditor(user->name(), user->email());
        project->setModifiedTime(QDateTime::currentDateTime());
    }
    return Saved;
}

VYNCWProjectData::ErrorCode VYNCloudCWProjectDataImpl::syncLogs()
{
    return Saved;
}
