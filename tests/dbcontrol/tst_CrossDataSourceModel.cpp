#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNCrossDataSourceModelTreeNode.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"

#include <QAbstractItemModelTester>
#include <QSize>

#include <gtest/gtest.h>

namespace {

VYNTableViewHeaderColumn *expandColumn(const IVYNRecordPtr &horz, const QString &crossTable)
{
    return new VYNTableViewHeaderColumn("Description", horz->asString("Description"), "BEExpandColumn", horz->id(),
                                        crossTable, "BillItemID", "ExpandColumnID", "Value", "GridGroup", -1,
                                        ExpandCol);
}

// The bill item grid's tables in a fresh project: bill items as rows, expand
// column definitions as columns, their values as cells.
class CrossModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        ASSERT_TRUE(db);
        items = db->findTable(QStringLiteral("BillItem"));
        columns = db->findTable(QStringLiteral("BEExpandColumn"));
        details = db->findTable(QStringLiteral("BEExpandColumnDetail"));
        ASSERT_TRUE(items && columns && details);
    }

    void TearDown() override
    {
        tester.reset();
        model.reset();
    }

    IVYNRecordPtr addItem(const QString &code, const QVariant &parent = QVariant())
    {
        IVYNRecordPtr record = items->newRecord();
        record->setAsString("Code", code);
        if (parent.isValid())
            record->setAsInteger("ItemPID", parent.toInt());
        EXPECT_TRUE(items->insertRecord(-1, record, false));
        return record;
    }

    IVYNRecordPtr addColumn(const QString &caption)
    {
        IVYNRecordPtr record = columns->newRecord();
        record->setAsString("Description", caption);
        EXPECT_TRUE(columns->insertRecord(-1, record, false));
        return record;
    }

    IVYNRecordPtr addValue(const IVYNRecordPtr &item, const IVYNRecordPtr &column, double value)
    {
        IVYNRecordPtr record = details->newRecord();
        record->setAsInteger("BillItemID", item->id());
        record->setAsInteger("ExpandColumnID", column->id());
        record->setAsDouble("Value", value);
        EXPECT_TRUE(details->insertRecord(-1, record, false));
        return record;
    }

    // Builds the model with Code, the given expand columns and a virtual column.
    void build(const QList<VYNTableViewHeaderColumn *> &expand)
    {
        model.reset(new VYNCrossDataSourceModel);
        tester.reset(
            new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        model->settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        for (VYNTableViewHeaderColumn *column : expand)
            model->settings()->addColum(column, false);
        model->settings()->addColum(new VYNTableViewHeaderColumn("Note", "Note", VirtualCol), false);
        masterView = items->createView();
        horzView = columns->createView();
        detailView = details->createView();
        model->setMasterView(masterView);
        model->registerHorzAndDetail(new VYNCrossDataModelHorzAndDetailInfo(
            horzView, "Description", detailView, "BillItemID", "ExpandColumnID", "GridGroup", "Value"));
        model->setActive();
    }

    QAbstractItemModel *item() { return model.get(); }

    QModelIndex cell(const IVYNRecordPtr &record, int column)
    {
        return model->nodeToIndex(model->getItemByRec(record), column);
    }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    IVYNTable *columns = nullptr;
    IVYNTable *details = nullptr;
    std::shared_ptr<IVYNTableView> masterView;
    std::shared_ptr<IVYNTableView> horzView;
    std::shared_ptr<IVYNTableView> detailView;
    std::unique_ptr<VYNCrossDataSourceModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(CrossModel, CellsComeFromTheDetailOfItemAndExpandColumn)
{
    IVYNRecordPtr head = addItem("head");
    IVYNRecordPtr first = addItem("first", head->id());
    IVYNRecordPtr second = addItem("second", head->id());
    IVYNRecordPtr labour = addColumn("Labour");
    IVYNRecordPtr plant = addColumn("Plant");
    addValue(first, labour, 10.5);
    addValue(second, plant, 3);
    addValue(first, plant, 7);
    // The later of two values for one cell wins.
    IVYNRecordPtr later = addValue(first, plant, 8);

    build({expandColumn(labour, "BEExpandColumnDetail"), expandColumn(plant, "BEExpandColumnDetail")});

    ASSERT_EQ(item()->columnCount(), 4);
    const QModelIndex headIndex = cell(head, 0);
    ASSERT_TRUE(headIndex.isValid());
    EXPECT_FALSE(headIndex.parent().isValid());
    ASSERT_EQ(item()->rowCount(headIndex), 2);
    EXPECT_EQ(item()->index(0, 0, headIndex).data().toString(), "first");
    EXPECT_EQ(item()->index(1, 0, headIndex).data().toString(), "second");
    EXPECT_EQ(item()->index(0, 0, headIndex).parent(), headIndex);

    EXPECT_DOUBLE_EQ(cell(first, 1).data().toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(cell(first, 2).data().toDouble(), 8);
    EXPECT_EQ(model->getDetailRecord(cell(first, 2)), later);
    EXPECT_FALSE(cell(second, 1).data().isValid());
    EXPECT_DOUBLE_EQ(cell(second, 2).data(Qt::EditRole).toDouble(), 3);
    EXPECT_FALSE(cell(head, 1).data().isValid());
    EXPECT_FALSE(cell(first, 3).data().isValid());
    EXPECT_EQ(model->getDetailRecord(cell(first, 0)), nullptr);
    EXPECT_EQ(model->getMasterRecord(cell(first, 2)), first);
    EXPECT_EQ(cell(first, 2).data(278).toInt(), first->id());

    EXPECT_EQ(model->getFieldName(1), "Value");
    EXPECT_EQ(model->getFieldName(0), "Code");
    EXPECT_TRUE(model->getFieldName(4).isEmpty());
    EXPECT_EQ(model->getHorzRecord(2), plant);
    EXPECT_EQ(model->getHorzRecord(0), nullptr);
    EXPECT_EQ(model->getHorzRecord(4), nullptr);
    EXPECT_EQ(model->getRegeistedInfoByHorzTableRec(labour)->m_detailView, detailView);

    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Labour");
    EXPECT_EQ(item()->headerData(0, Qt::Vertical).toString(), "ssssssssss");
    EXPECT_EQ(item()->headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(100, 22));
    EXPECT_FALSE(item()->headerData(1, Qt::Horizontal, Qt::SizeHintRole).isValid());
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal, 517).toInt(), int(ExpandCol));
    EXPECT_EQ(item()->flags(item()->index(-1, 0)), Qt::NoItemFlags);
}

TEST_F(CrossModel, UnregisteredDetailTableKeepsCellsAligned)
{
    IVYNRecordPtr first = addItem("first");
    IVYNRecordPtr second = addItem("second");
    IVYNRecordPtr labour = addColumn("Labour");
    IVYNRecordPtr custom = addColumn("Custom");
    IVYNRecordPtr plant = addColumn("Plant");
    addValue(first, labour, 1);
    addValue(second, plant, 2);
    addValue(first, custom, 99);

    build({expandColumn(labour, "BEExpandColumnDetail"), expandColumn(custom, "BECustomExpandColumnDetail"),
           expandColumn(plant, "BEExpandColumnDetail")});

    ASSERT_EQ(item()->columnCount(), 5);
    for (const IVYNRecordPtr &record : {first, second}) {
        EXPECT_EQ(cell(record, 0).data().toString(), record->asString("Code"));
        EXPECT_EQ(model->getDetailRecord(cell(record, 2)), nullptr);
        EXPECT_FALSE(cell(record, 2).data().isValid());
    }
    EXPECT_DOUBLE_EQ(cell(first, 1).data().toDouble(), 1);
    EXPECT_DOUBLE_EQ(cell(second, 3).data().toDouble(), 2);
    EXPECT_FALSE(cell(first, 3).data().isValid());
    EXPECT_EQ(model->getHorzRecord(2), nullptr);
}

TEST_F(CrossModel, CycleGoesUnderTheRootAndChildBeforeParentKeepsViewOrder)
{
    IVYNRecordPtr child = addItem("child");
    IVYNRecordPtr parent = addItem("parent");
    IVYNRecordPtr sibling = addItem("sibling", parent->id());
    child->setAsInteger("ItemPID", parent->id());
    IVYNRecordPtr a = addItem("a");
    IVYNRecordPtr b = addItem("b", a->id());
    a->setAsInteger("ItemPID", b->id());
    IVYNRecordPtr labour = addColumn("Labour");
    addValue(a, labour, 4);
    addValue(b, labour, 5);

    build({expandColumn(labour, "BEExpandColumnDetail")});

    const QModelIndex parentIndex = cell(parent, 0);
    ASSERT_EQ(item()->rowCount(parentIndex), 2);
    EXPECT_EQ(item()->index(0, 0, parentIndex).data().toString(), "child");
    EXPECT_EQ(item()->index(1, 0, parentIndex).data().toString(), "sibling");

    // Both records of the cycle show once, one of them at the top.
    ASSERT_NE(model->getItemByRec(a), nullptr);
    ASSERT_NE(model->getItemByRec(b), nullptr);
    EXPECT_EQ(model->getItemByRec(a)->level() + model->getItemByRec(b)->level(), 1);
    EXPECT_DOUBLE_EQ(cell(a, 1).data().toDouble(), 4);
    EXPECT_DOUBLE_EQ(cell(b, 1).data().toDouble(), 5);

    int rows = 0;
    QList<QModelIndex> parents{QModelIndex()};
    while (!parents.isEmpty()) {
        const QModelIndex at = parents.takeFirst();
        for (int row = 0; row < item()->rowCount(at); ++row, ++rows)
            parents.append(item()->index(row, 0, at));
    }
    EXPECT_EQ(rows, masterView->recordsCount());
}
