#include "VYNProjectOpt.h"

#include "IVYNProject.h"
#include "VYNAppController.h"
#include "VYNCollector.h"
#include "VYNLog.h"
#include "VYNProjectStatusFacade.h"

#include <QString>

bool VYNProjectOpt::closeProject(IVYNProject *project)
{
    if (project) {
        VYNAppController *controller = VYNAppController::getInstance();
        controller->checkinAllBillElemt();
        controller->checkinSORSubcAndItems();
        VYNProjectStatusFacade::getInstance()->notify(project);
        controller->closeProject(project);
    }
    VYNCollector *collector = VYNCollector::getInstance();
    collector->sendEvent(QStringLiteral("Project"), QStringLiteral("Close Project"),
                         VYNProjectStatusFacade::getInstance()->toJsonStr(), -1);
    collector->setProjGUID(QString());
    collector->setProjRegion(QString());
    return false;
}

int VYNProjectOpt::newProject(VYNNewProjectInfo *, double *)
{
    VYNLog::logError(QStringLiteral("VYNProjectOpt::newProject: not built yet"));
    return 0;
}

bool VYNProjectOpt::switchProjectConfirm(IVYNProject *current, const QString &, const QString &)
{
    if (!current)
        return true;
    VYNLog::logError(QStringLiteral("VYNProjectOpt::switchProjectConfirm: not built yet"));
    return false;
}

int VYNProjectOpt::confirmSaveProject(bool, int, bool)
{
    VYNLog::logError(QStringLiteral("VYNProjectOpt::confirmSaveProject: not built yet"));
    // Cancel.
    return 0x80000;
}
