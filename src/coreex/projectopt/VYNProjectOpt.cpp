#include "VYNProjectOpt.h"

#include "IVYNProject.h"
#include "VYNAppController.h"
#include "VYNCollector.h"
#include "VYNProjectStatusFacade.h"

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
