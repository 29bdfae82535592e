#include "VYNInnerRLProjectMgr.h"

#include "IVYNProject.h"
#include "VYNLog.h"

VYNInnerRLProjectMgr::VYNInnerRLProjectMgr() = default;

VYNInnerRLProjectMgr::~VYNInnerRLProjectMgr() = default;

IVYNProject *VYNInnerRLProjectMgr::getInnerRLProject(const QString &projectGuid) const
{
    return m_projects.value(projectGuid, nullptr);
}

void VYNInnerRLProjectMgr::appendInnerRLProject(const QString &projectGuid, IVYNProject *project)
{
    m_projects.insert(projectGuid, project);
}

void VYNInnerRLProjectMgr::closeAllInnerRLProject()
{
    VYN_LOG_INFO(QStringLiteral("VYNInnerRLMgr.closeInnerRLProject"));
    for (IVYNProject *project : qAsConst(m_projects)) {
        if (!project)
            continue;
        delete project;
        VYN_LOG_INFO(QStringLiteral("Close InnerRL Project."));
    }
    m_projects.clear();
}
