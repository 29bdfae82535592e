#include "vynprojectrow.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "VYNLog.h"
#include "VYNUpgradeHelper.h"

namespace vynprojectrow {

IVYNProjectDelegate *projectDelegateOf(IVYNProjectDelegates *delegates)
{
    return delegates ? delegates->billElementDelegate() : nullptr;
}

IVYNRecordPtr infoRecordOf(IVYNProjectDelegates *delegates)
{
    return delegates ? delegates->projectInfoRecord() : IVYNRecordPtr();
}

IVYNRecordPtr tenderDocumentRecordOf(IVYNProjectDelegates *delegates)
{
    return delegates ? delegates->tenderDocumentInfoRecord() : IVYNRecordPtr();
}

QString guidOf(const IVYNRecordPtr &info)
{
    return info ? info->asString(QStringLiteral("ProjectGuid")) : QString();
}

QString nameOf(const IVYNRecordPtr &info)
{
    return info ? info->asString(QStringLiteral("ProjectName")) : QString();
}

int idOf(const IVYNRecordPtr &info)
{
    return info ? info->id() : -1;
}

VYNProductTerritoryType territoryOf(const IVYNRecordPtr &info)
{
    const int stored = info ? info->asInteger(QStringLiteral("ProductRuleType"), true) : pttSG;
    // A number past the enumeration is no territory; it reads as an unset one does.
    if (stored < pttSG || stored > pttTLD) {
        VYN_LOG_WARN(
            QStringLiteral("ProjectInfo ProductRuleType %1 is no territory, read as %2").arg(stored).arg(pttSG));
        return pttSG;
    }
    return VYNProductTerritoryType(stored);
}

projectinfo::VYNProjectKind kindOf(IVYNProjectDelegate *project)
{
    return projectinfo::VYNProjectKind(project ? project->projectKind() : 0);
}

projectinfo::VYNProjectType typeOf(IVYNProjectDelegate *project)
{
    return projectinfo::VYNProjectType(project ? project->projectType() : 0);
}

projectinfo::VYNProjectState stateOf(IVYNProjectDelegate *project)
{
    return projectinfo::VYNProjectState(project ? project->projectState() : 0);
}

void setState(IVYNProjectDelegate *project, projectinfo::VYNProjectState state)
{
    if (project)
        project->setProjectState(state);
}

void setName(IVYNProjectDelegate *project, const QString &name)
{
    if (project)
        project->setProjectName(name);
}

QString amountOf(IVYNProjectDelegate *project)
{
    return project ? project->projectAmountText() : QString();
}

bool isPageCooperate(VYNProductTerritoryType territory)
{
    return territory == pttSG || territory == pttHK || territory == pttTLD;
}

bool isHKorTLD(VYNProductTerritoryType territory)
{
    return territory == pttHK || territory == pttTLD;
}

bool isLessEqualPublishedVersion(const QString &originVersion, const QString &version)
{
    return !originVersion.isEmpty()
           && VYNUpgradeHelper::compareTaskVersionStr(originVersion, version, true) != VYNUpgradeHelper::VerHigher;
}

} // namespace vynprojectrow
