#include "VYNCWProjectAdditionalInfo.h"

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNProject.h"
#include "VYNProjectFileMgr.h"

VYNCWProjectAdditionalInfo::VYNCWProjectAdditionalInfo() = default;

VYNCWProjectAdditionalInfo::~VYNCWProjectAdditionalInfo() = default;

void VYNCWProjectAdditionalInfo::setProject(IVYNProject *project)
{
    m_project = dynamic_cast<VYNProject *>(project);
}

void VYNCWProjectAdditionalInfo::additionalInfo(QMap<QString, QVariant> &info)
{
    info.clear();
    if (!m_project)
        return;
    VYNProjectFileMgr *archive = m_project->projectFileMgr();
    info.insert(QStringLiteral("Amount"), m_project->projectAmount());
    info.insert(QStringLiteral("ProjectLogFile"), m_project->logFile());
    info.insert(QStringLiteral("ProjectFile"), archive ? archive->projectFile() : QString());
    info.insert(QStringLiteral("ProjectTempDirectory"), archive ? archive->tempDirectory() : QString());
}

bool VYNCWProjectAdditionalInfo::saveProject()
{
    if (!m_project)
        return false;
    m_project->updateProjectAmount();
    IVYNSQLiteModel *model = m_project->DatabaseModel();
    if (IVYNSQLiteModelCommandCenter *center = model ? model->commandCenter() : nullptr)
        center->flushLogFile();
    return m_project->save();
}
