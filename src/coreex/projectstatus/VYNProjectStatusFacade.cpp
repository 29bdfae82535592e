#include "VYNProjectStatusFacade.h"

#include "IVYNProject.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCollector.h"
#include "VYNProjectConsts.h"
#include "vynschemanames.h"

namespace {

int recordsOf(IVYNSQLiteModel *model, const QString &table)
{
    IVYNTable *found = model ? model->findTable(table) : nullptr;
    return found ? found->recordsCount() : 0;
}

} // namespace

VYNProjectStatusFacade::VYNProjectStatusFacade() = default;

VYNProjectStatusFacade::~VYNProjectStatusFacade()
{
    m_project = nullptr;
}

void VYNProjectStatusFacade::notify(IVYNProject *project)
{
    if (!project)
        return;
    // A new project may take the address of a deleted one; its GUID tells them apart.
    if (project == m_project && project->projectGUID() == m_status.projectGuid) {
        m_status.endClock = VYNProjectStatus::clock();
        IVYNSQLiteModel *model = project->DatabaseModel();
        m_status.billElementCount = recordsOf(model, vyntable::BillElement());
        m_status.billItemCount = recordsOf(model, vyntable::BillItem());
        m_status.pdfCount = recordsOf(model, vyntable::ETender());
        m_status.pdfPages = recordsOf(model, vyntable::ETenderPage());
        return;
    }
    m_project = project;
    m_status.projectGuid = project->projectGUID();
    const VYNProductTerritoryType territory = project->projectTerritoryType();
    m_status.region = QString::number(int(territory));
    VYNCollector *collector = VYNCollector::getInstance();
    collector->setProjGUID(m_status.projectGuid);
    collector->setProjRegion(m_status.region);
    collector->setProjRegionCode(VYNProjectConsts::parseTerritoryType(VYNProductTerritoryType(m_status.region.toInt())));
    m_status.startClock = VYNProjectStatus::clock();
}

QString VYNProjectStatusFacade::toJsonStr() const
{
    return m_status.toJsonStr();
}
