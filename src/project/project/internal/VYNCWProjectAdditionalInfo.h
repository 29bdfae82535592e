#pragma once

#include "vynproject_global.h"

#include "IVYNCWProjectAdditionalInfo.h"

class VYNProject;

// What an open project gives the project data synchroniser for one save: the
// values to upload and the local save itself.
class VYNPROJECT_EXPORT VYNCWProjectAdditionalInfo : public IVYNCWProjectAdditionalInfo
{
public:
    VYNCWProjectAdditionalInfo();
    ~VYNCWProjectAdditionalInfo() override;

    void setProject(IVYNProject *project) override;
    // "Amount", "ProjectLogFile", "ProjectFile" and "ProjectTempDirectory", as texts.
    void additionalInfo(QMap<QString, QVariant> &info) override;
    // Sums the project amount, flushes the command log and saves the archive.
    bool saveProject() override;

private:
    VYNProject *m_project = nullptr;
};
