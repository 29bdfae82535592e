#include "ormtesthelpers.h"

#include "IVYNReportAnalyzeMgr.h"

using namespace ormtest;

namespace {

IVYNReportAnalyzeMgr *reports(const ModelPtr &model)
{
    return dynamic_cast<IVYNReportAnalyzeMgr *>(model->findTable(IVYNReportAnalyzeMgr::tableName()));
}

QList<int> ids(const QList<IVYNReportRecordPtr> &rows)
{
    QList<int> result;
    for (const IVYNReportRecordPtr &row : rows)
        result.append(row->itemId());
    return result;
}

} // namespace

// Groups come out by record number, not by id.
TEST(ReportAnalyzeMgr, GroupsAndChildrenInRecordNumberOrder)
{
    vyntest::VYNTestProject project;
    runSql(project.path(), {
        "INSERT INTO Report (ItemID, recno, ItemType, Description) VALUES (7, 3, 0, 'g7')",
        "INSERT INTO Report (ItemID, recno, ItemType, Description) VALUES (8, 1, 0, 'g8')",
        "INSERT INTO Report (ItemID, recno, ItemType, Description) VALUES (9, 2, 0, 'g9')",
        "INSERT INTO Report (ItemID, recno, ItemPID, ItemType, FileName) VALUES (10, 0, 7, 1, 'b.rpt')",
        "INSERT INTO Report (ItemID, recno, ItemPID, ItemType, FileName) VALUES (11, 4, 7, 1, 'c.rpt')",
    });
    ModelPtr model = openProject(project.path());
    IVYNReportAnalyzeMgr *manager = reports(model);
    ASSERT_NE(manager, nullptr);

    EXPECT_EQ(manager->groupCount(), 3);
    EXPECT_EQ(ids(manager->groups()), (QList<int>{8, 9, 7}));
    EXPECT_EQ(manager->group(0)->itemId(), 8);
    EXPECT_TRUE(manager->group(-1).isNull());
    EXPECT_TRUE(manager->group(3).isNull());

    const IVYNReportRecordPtr group = manager->findRow(7);
    EXPECT_EQ(manager->childCount(group), 2);
    EXPECT_EQ(ids(manager->children(group)), (QList<int>{10, 11}));
    EXPECT_EQ(manager->child(1, group)->fileName(), "c.rpt");
    EXPECT_TRUE(manager->child(2, group).isNull());
    EXPECT_EQ(manager->childCount(IVYNReportRecordPtr()), 0);

    EXPECT_EQ(manager->findGroupOf(11)->itemId(), 7);
    EXPECT_EQ(manager->findGroupOf(8)->itemId(), 8);
    EXPECT_TRUE(manager->findGroupOf(99).isNull());
    EXPECT_TRUE(manager->findRow(99).isNull());
}

TEST(ReportAnalyzeMgr, InsertedRowsAndTheirFields)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    IVYNReportAnalyzeMgr *manager = reports(model);
    const IVYNReportRecordPtr first = manager->insertGroup(-1, "first");
    const IVYNReportRecordPtr second = manager->insertGroup(0, "second");
    EXPECT_EQ(ids(manager->groups()), (QList<int>{second->itemId(), first->itemId()}));

    const IVYNReportRecordPtr report = manager->insertReport(first->itemId(), -1, "cost", "cost.rpt", "abc");
    EXPECT_EQ(report->recNo(), 2) << "position -1 appends";
    EXPECT_EQ(report->itemType(), 1);
    EXPECT_EQ(report->itemPID(), first->itemId());
    EXPECT_EQ(report->description(), "cost");
    EXPECT_EQ(report->md5(), "abc");
    EXPECT_EQ(first->itemPID(), 0) << "an empty ItemPID reads 0";
    report->setMd5("def");
    report->setFileName("other.rpt");
    EXPECT_EQ(report.sharedPtr()->asString("MD5"), "def");
    EXPECT_EQ(report.sharedPtr()->asString("FileName"), "other.rpt");
}

TEST(ReportAnalyzeMgr, RemovingAGroupLeavesItsReports)
{
    vyntest::VYNTestProject project;
    ModelPtr model = openProject(project.path());
    IVYNReportAnalyzeMgr *manager = reports(model);
    const IVYNReportRecordPtr group = manager->insertGroup(-1, "group");
    const int reportId = manager->insertReport(group->itemId(), -1, "r", "r.rpt", QString())->itemId();

    EXPECT_TRUE(manager->removeRow(group));
    EXPECT_EQ(manager->groupCount(), 0);
    EXPECT_FALSE(manager->findRow(reportId).isNull());
    EXPECT_TRUE(manager->deleteRow(manager->findRow(reportId)));
    EXPECT_TRUE(manager->findRow(reportId).isNull());
    EXPECT_FALSE(manager->removeRow(IVYNReportRecordPtr()));
}

TEST(ReportAnalyzeMgr, RowsOneToFiveAreTheDefaultReports)
{
    vyntest::VYNTestProject project;
    QStringList rows;
    for (int id = 1; id <= 6; ++id)
        rows << QString("INSERT INTO Report (ItemID, recno, ItemType) VALUES (%1, %2, 0)").arg(id).arg(id - 1);
    runSql(project.path(), rows);
    ModelPtr model = openProject(project.path());
    IVYNReportAnalyzeMgr *manager = reports(model);
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(manager->findRow(id)->isDefaultReport(), id <= 5) << id;
}
