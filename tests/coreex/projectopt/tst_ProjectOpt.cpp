#include "../controller/serverprojectsfixture.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCollector.h"
#include "VYNProjectOpt.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using coreextest::ServerProjects;
using coreextest::TowerGuid;

using ProjectOptClose = ServerProjects;

TEST_F(ProjectOptClose, ClosesTheProjectOnTheServerAndSendsItsMeasuredStatus)
{
    putOnServer(QStringLiteral("Tower"), TowerGuid);
    IVYNProject *project = open(QStringLiteral("Tower"), TowerGuid, QStringLiteral("Secret"), nullptr);
    ASSERT_NE(project, nullptr);
    const int elements = project->DatabaseModel()->findTable(QStringLiteral("BillElement"))->recordsCount();
    QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);

    EXPECT_FALSE(VYNProjectOpt::closeProject(project));
    EXPECT_EQ(controller->getCurrProject(), nullptr);
    EXPECT_EQ(openServer.calls("closeProject"), 1);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0][0].toString(), QStringLiteral("Project"));
    EXPECT_EQ(events[0][1].toString(), QStringLiteral("Close Project"));
    EXPECT_EQ(events[0][2].toString(),
              QStringLiteral("{\"BillElemCount\":%1,\"BillItemCount\":0,\"PDFCount\":0,\"PDFPages\":0,\"Projduration\":0}")
                  .arg(elements));
    EXPECT_EQ(events[0][3].toInt(), -1);

    // Without a project only the event goes out.
    EXPECT_FALSE(VYNProjectOpt::closeProject(nullptr));
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(openServer.calls("closeProject"), 1);
}

} // namespace
