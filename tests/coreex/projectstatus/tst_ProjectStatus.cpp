#include "IVYNProject.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNAppController.h"
#include "VYNProjectStatus.h"
#include "VYNProjectStatusFacade.h"
#include "VYNTestProject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ProjectStatus, WritesCompactJsonWithSortedKeysAndWholeSeconds)
{
    VYNProjectStatus status;
    status.startClock = 1000;
    status.endClock = 63999;
    status.billElementCount = 12;
    status.billItemCount = 345;
    status.pdfCount = 2;
    status.pdfPages = 40;
    status.region = QStringLiteral("3");
    status.projectGuid = QStringLiteral("{g}");
    EXPECT_EQ(status.toJsonStr(),
              QStringLiteral("{\"BillElemCount\":12,\"BillItemCount\":345,\"PDFCount\":2,\"PDFPages\":40,\"Projduration\":62}"));
}

// The first notice registers the project; later ones measure it without restarting the period.
TEST(ProjectStatusFacade, MeasuresTheRegisteredProjectAndRegistersAnotherOne)
{
    vyntest::VYNTestProject first;
    vyntest::VYNTestProject second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    std::unique_ptr<IVYNProject> project(VYNAppController::getInstance()->openDBProject(first.path()));
    std::unique_ptr<IVYNProject> other(VYNAppController::getInstance()->openDBProject(second.path()));
    VYNProjectStatusFacade *facade = VYNProjectStatusFacade::getInstance();
    facade->notify(nullptr);

    facade->notify(project.get());
    facade->notify(project.get());
    const int elements = project->DatabaseModel()->findTable(QStringLiteral("BillElement"))->recordsCount();
    EXPECT_EQ(facade->toJsonStr(),
              QStringLiteral("{\"BillElemCount\":%1,\"BillItemCount\":0,\"PDFCount\":0,\"PDFPages\":0,\"Projduration\":0}")
                  .arg(elements));

    // Another project starts a new period; the counts wait for its first measurement.
    facade->notify(other.get());
    EXPECT_EQ(facade->toJsonStr().section(QLatin1Char(','), 0, 0), QStringLiteral("{\"BillElemCount\":%1").arg(elements));
}

} // namespace
