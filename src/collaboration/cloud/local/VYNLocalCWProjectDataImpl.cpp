#include "VYNLocalCWProjectDataImpl.h"

#include "IVYNCWProjectAdditionalInfo.h"
#include "VYNCWFileService.h"
#include "VYNCWLogin.h"
#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNProjectInfo.h"
#include "VYNUser.h"

#include <QDateTime>

VYNCWProjectData::ErrorCode VYNLocalCWProjectDataImpl::saveProject(IVYNCWProjectAdditionalInfo *info)
{
    if (!info || !info->saveProject())
        return LocalSaveFailed;
    QMap<QString, QVariant> values;
    info->additionalInfo(values);
    const QString projectFile = values.value(QStringLiteral("ProjectFile")).toString();
    const QString guid = projectGUID();

    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    VYNCWFileService *files = collaborator->fileService();
    if (!files || !files->upload(projectFile, QString(), guid, values, -1, QString()))
        return UploadFailed;

    // Editor and time are for the list on screen; the stored row keeps its own.
    VYNCWProjectList *list = collaborator->projectListManager();
    if (VYNProjectInfo *project = list ? list->getProjectInfoByGUID(guid) : nullptr) {
        project->setAmount(values.value(QStringLiteral("Amount")).toString());
        VYNCWLogin *login = collaborator->loginManager();
        if (VYNUser *user = login ? login->currentUser() : nullptr)
            project->setLastEditor(user->name(), user->email());
        project->setModifiedTime(QDateTime::currentDateTime());
    }
    return Saved;
}
