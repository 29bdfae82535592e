#pragma once

#include "VYNCWProjectData.h"

#include <QString>

// Saves a project by saving it locally and uploading its archive; the cloud
// keeps no change logs to merge.
class VYNCloudCWProjectDataImpl : public VYNCWProjectData
{
public:
    enum : int { Saved = 1, UploadFailed = 6, LocalSaveFailed = 10 };

    void initProjectGUID(const QString &guid) override;
    void setContext(void *context) override;
    QString projectGUID() override;
    ErrorCode saveProject(IVYNCWProjectAdditionalInfo *info) override;
    ErrorCode syncLogs() override;

private:
    QString m_projectGuid;
    void *m_project = nullptr;
};
