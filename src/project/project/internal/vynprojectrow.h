#pragma once

#include "IVYNRecord.h"
#include "VYNProjectConsts.h"
#include "projectinfo.h"

#include <QString>

class IVYNProjectDelegate;
class IVYNProjectDelegates;

// What a project reads from its own "ProjectInfo" row and project delegate, the same for
// the open project and for the further projects held in its database. Null in, defaults out.
namespace vynprojectrow {

IVYNProjectDelegate *projectDelegateOf(IVYNProjectDelegates *delegates);
IVYNRecordPtr infoRecordOf(IVYNProjectDelegates *delegates);
IVYNRecordPtr tenderDocumentRecordOf(IVYNProjectDelegates *delegates);

QString guidOf(const IVYNRecordPtr &info);
QString nameOf(const IVYNRecordPtr &info);
int idOf(const IVYNRecordPtr &info);
// A stored number outside the territories is logged and read as SG, the territory of an unset value.
VYNProductTerritoryType territoryOf(const IVYNRecordPtr &info);

projectinfo::VYNProjectKind kindOf(IVYNProjectDelegate *project);
projectinfo::VYNProjectType typeOf(IVYNProjectDelegate *project);
projectinfo::VYNProjectState stateOf(IVYNProjectDelegate *project);
void setState(IVYNProjectDelegate *project, projectinfo::VYNProjectState state);
void setName(IVYNProjectDelegate *project, const QString &name);
QString amountOf(IVYNProjectDelegate *project);

// Singapore, Hong Kong and the TLD territory cooperate on pages.
bool isPageCooperate(VYNProductTerritoryType territory);
bool isHKorTLD(VYNProductTerritoryType territory);
// False without an origin version.
bool isLessEqualPublishedVersion(const QString &originVersion, const QString &version);

} // namespace vynprojectrow
