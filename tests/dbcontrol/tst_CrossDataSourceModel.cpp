#include "VYNCrossDataModelGroupAndDetailInfo.h"
#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNCrossDataSourceModelTreeNode.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSQLiteModel.h"
#include "VYNSqlCondition.h"
#include "VYNTestProject.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>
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
    void build(const QList<VYNTableViewHeaderColumn *> &expand, const QVariant &element = QVariant())
    {
        model.reset(new VYNCrossDataSourceModel);
        tester.reset(
            new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        model->settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        for (VYNTableViewHeaderColumn *column : expand)
            model->settings()->addColum(column, false);
        model->settings()->addColum(new VYNTableViewHeaderColumn("Note", "Note", VirtualCol), false);
        masterView = element.isValid()
            ? items->createView(VYNSqlCondition("BillElementID", element.toInt()), nullptr, false)
            : items->createView();
        horzView = columns->createView();
        detailView = details->createView();
        model->setMasterView(masterView);
        model->registerHorzAndDetail(new VYNCrossDataModelHorzAndDetailInfo(
            horzView, "Description", detailView, "BillItemID", "ExpandColumnID", "GridGroup", "Value"));
        model->setActive();
    }

    QAbstractItemModel *item() { return model.get(); }

    // Every cell the model signals through dataChangeSignal, as (record ID, column).
    void recordCellSignals()
    {
        QObject::connect(model.get(), &VYNAbstractDataSourceModel::dataChangeSignal,
                         [this](const QModelIndex &from, const QModelIndex &to) {
                             for (int column = from.column(); column <= to.column(); ++column)
                                 signalled.append({from.data(278).toInt(), column});
                         });
    }

    void registerGroups()
    {
        groups = db->findTable(QStringLiteral("GridGroup"));
        groupDetails = db->findTable(QStringLiteral("GridGroupDetail"));
        ASSERT_TRUE(groups && groupDetails);
        model->registerGroupAndDetail(new VYNCrossDataModelGroupAndDetailInfo(
            groups->createView(), "Description", groupDetails->createView(), "GroupID", "ColumnName"));
    }

    IVYNRecordPtr addRecord(IVYNTable *table, const QVariantMap &values)
    {
        IVYNRecordPtr record = table->newRecord();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            record->setAsVariant(it.key(), it.value());
        EXPECT_TRUE(table->insertRecord(-1, record, false));
        return record;
    }

    QList<QPair<int, int>> signalled;
    IVYNTable *groups = nullptr;
    IVYNTable *groupDetails = nullptr;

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

TEST_F(CrossModel, MasterRecordsInsertedRemovedAndChangedFollowTheTree)
{
    IVYNRecordPtr head = addItem("head");
    IVYNRecordPtr first = addItem("first", head->id());
    IVYNRecordPtr inner = addItem("inner", first->id());
    IVYNRecordPtr other = addItem("other");
    IVYNRecordPtr labour = addColumn("Labour");
    build({expandColumn(labour, "BEExpandColumnDetail")});
    recordCellSignals();
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);

    // A new child is appended under its parent; its cells read the detail table afresh.
    IVYNRecordPtr second = addItem("second", head->id());
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(0).value<QModelIndex>(), cell(head, 0));
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(cell(second, 0).data().toString(), "second");
    addValue(second, labour, 6);
    IVYNRecordPtr third = addItem("third", head->id());
    addValue(third, labour, 9);
    EXPECT_DOUBLE_EQ(cell(third, 1).data().toDouble(), 9);
    EXPECT_DOUBLE_EQ(cell(second, 1).data().toDouble(), 6);

    // A null parent goes under the root even in a tree.
    IVYNRecordPtr top = addItem("top");
    EXPECT_FALSE(cell(top, 0).parent().isValid());

    signalled.clear();
    first->setAsString("Code", "renamed");
    EXPECT_EQ(signalled, (QList<QPair<int, int>>{{first->id(), 0}}));
    EXPECT_EQ(cell(first, 0).data().toString(), "renamed");

    // Re-parenting moves the row with its subtree.
    inserted.clear();
    first->setAsInteger("ItemPID", other->id());
    EXPECT_EQ(cell(first, 0).parent(), cell(other, 0));
    EXPECT_EQ(cell(inner, 0).parent(), cell(first, 0));
    EXPECT_EQ(item()->rowCount(cell(head, 0)), 2);
    inserted.clear();
    first->setAsInteger("ItemPID", other->id());
    EXPECT_EQ(inserted.count(), 0);

    // Removing a row and its child records leaves no node behind.
    const int topRows = item()->rowCount();
    EXPECT_TRUE(items->removeRecord(other));
    EXPECT_EQ(item()->rowCount(), topRows - 1);
    EXPECT_EQ(model->getItemByRec(other), nullptr);
    EXPECT_EQ(model->getItemByRecID(first->id()), nullptr);
    EXPECT_EQ(model->getItemByRecID(inner->id()), nullptr);
}

TEST_F(CrossModel, RowLeavingTheViewTakesItsSubtreeInOneRemoval)
{
    IVYNRecordPtr head = addItem("head");
    IVYNRecordPtr child = addItem("child", head->id());
    IVYNRecordPtr grandChild = addItem("grandchild", child->id());
    IVYNRecordPtr next = addItem("next");
    for (const IVYNRecordPtr &record : {head, child, grandChild, next})
        record->setAsInteger("BillElementID", 1);
    build({}, 1);
    ASSERT_NE(model->getItemByRec(grandChild), nullptr);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);

    // The head no longer meets the view's condition while its children still do.
    head->setAsInteger("BillElementID", 2);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_FALSE(removed.at(0).at(0).value<QModelIndex>().isValid());
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 0);
    EXPECT_EQ(item()->rowCount(), 1);
    EXPECT_EQ(model->getItemByRec(head), nullptr);
    EXPECT_EQ(model->getItemByRec(child), nullptr);
    EXPECT_EQ(model->getItemByRec(grandChild), nullptr);
}

TEST_F(CrossModel, BatchDeleteLeavesRowsUntilRemovedByRoot)
{
    IVYNRecordPtr head = addItem("head");
    IVYNRecordPtr child = addItem("child", head->id());
    IVYNRecordPtr labour = addColumn("Labour");
    IVYNRecordPtr value = addValue(child, labour, 2);
    build({expandColumn(labour, "BEExpandColumnDetail")});

    model->beginBatchDelMasterTableRecord();
    EXPECT_TRUE(details->removeRecord(value));
    EXPECT_TRUE(items->removeRecord(child));
    model->endBatchDelMasterTableRecord();
    ASSERT_NE(model->getItemByRec(child), nullptr);
    EXPECT_EQ(model->getDetailRecord(cell(child, 1)), value);

    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    model->removeNodeByRoot(model->getItemByRec(head));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(item()->rowCount(), 0);
    EXPECT_EQ(model->getItemByRec(child), nullptr);
}

TEST_F(CrossModel, DetailRecordsFillMoveAndEmptyTheirCells)
{
    IVYNRecordPtr first = addItem("first");
    IVYNRecordPtr second = addItem("second");
    IVYNRecordPtr labour = addColumn("Labour");
    IVYNRecordPtr plant = addColumn("Plant");
    build({expandColumn(labour, "BEExpandColumnDetail"), expandColumn(plant, "BEExpandColumnDetail")});
    recordCellSignals();

    IVYNRecordPtr value = addValue(first, labour, 4);
    EXPECT_EQ(signalled, (QList<QPair<int, int>>{{first->id(), 1}}));
    EXPECT_EQ(model->getDetailRecord(cell(first, 1)), value);

    signalled.clear();
    value->setAsDouble("Value", 5);
    EXPECT_EQ(signalled, (QList<QPair<int, int>>{{first->id(), 1}}));
    EXPECT_DOUBLE_EQ(cell(first, 1).data().toDouble(), 5);

    // Pointed at another expand column: the old cell empties, the new one shows it.
    value->setAsInteger("ExpandColumnID", plant->id());
    EXPECT_EQ(model->getDetailRecord(cell(first, 1)), nullptr);
    EXPECT_EQ(model->getDetailRecord(cell(first, 2)), value);

    // Pointed at another bill item: the cell moves rows.
    value->setAsInteger("BillItemID", second->id());
    EXPECT_EQ(model->getDetailRecord(cell(first, 2)), nullptr);
    EXPECT_EQ(model->getDetailRecord(cell(second, 2)), value);
    EXPECT_DOUBLE_EQ(cell(second, 2).data().toDouble(), 5);

    // Removals are ignored while filtered or while expand columns are worked in a batch.
    model->filterDelDetailEvent(true);
    EXPECT_TRUE(details->removeRecord(value));
    EXPECT_EQ(model->getDetailRecord(cell(second, 2)), value);
    model->filterDelDetailEvent(false);

    IVYNRecordPtr kept = addValue(first, labour, 1);
    qApp->setProperty("BatchExpandColumn", true);
    EXPECT_TRUE(details->removeRecord(kept));
    qApp->setProperty("BatchExpandColumn", QVariant());
    EXPECT_EQ(model->getDetailRecord(cell(first, 1)), kept);

    IVYNRecordPtr gone = addValue(second, labour, 3);
    signalled.clear();
    EXPECT_TRUE(details->removeRecord(gone));
    EXPECT_EQ(signalled, (QList<QPair<int, int>>{{second->id(), 1}}));
    EXPECT_EQ(model->getDetailRecord(cell(second, 1)), nullptr);

    // A value for a bill item that has no row changes nothing.
    IVYNRecordPtr stray = details->newRecord();
    stray->setAsInteger("BillItemID", 999999);
    stray->setAsInteger("ExpandColumnID", labour->id());
    signalled.clear();
    EXPECT_TRUE(details->insertRecord(-1, stray, false));
    EXPECT_TRUE(signalled.isEmpty());
}

TEST_F(CrossModel, HorizontalRecordsAreAnnouncedAndNameTheirColumns)
{
    addItem("first");
    IVYNRecordPtr labour = addColumn("Labour");
    build({expandColumn(labour, "BEExpandColumnDetail")});
    // Records travel by direct connection only; they are not queued types.
    IVYNRecordList added;
    IVYNRecordList removedHorz;
    QList<QPair<IVYNRecordPtr, QString>> front;
    QObject::connect(model.get(), &VYNCrossDataSourceModel::onAddHorzTableRecord,
                     [&added](const IVYNRecordPtr &rec) { added.append(rec); });
    QObject::connect(model.get(), &VYNCrossDataSourceModel::onRemoveHorzTableRecord,
                     [&removedHorz](const IVYNRecordPtr &rec) { removedHorz.append(rec); });
    QObject::connect(model.get(), &VYNCrossDataSourceModel::onFrontColChanged,
                     [&front](const IVYNRecordPtr &rec, const QString &name) { front.append({rec, name}); });
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy header(model.get(), &QAbstractItemModel::headerDataChanged);

    IVYNRecordPtr plant = addColumn("Plant");
    EXPECT_EQ(added, IVYNRecordList{plant});
    EXPECT_EQ(item()->columnCount(), 3);
    EXPECT_TRUE(columns->removeRecord(plant));
    EXPECT_EQ(removedHorz, IVYNRecordList{plant});

    labour->setAsString("Description", "Wages");
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Wages");
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header.at(0).at(1).toInt(), 1);

    labour->setAsString("FrontColumn", "Code");
    ASSERT_EQ(front.count(), 1);
    EXPECT_EQ(front.at(0).first, labour);
    EXPECT_EQ(front.at(0).second, "FrontColumn");
}

TEST_F(CrossModel, ExpandColumnsAddedRemovedAndMovedKeepCellsWithTheirColumns)
{
    IVYNRecordPtr head = addItem("head");
    IVYNRecordPtr child = addItem("child", head->id());
    IVYNRecordPtr labour = addColumn("Labour");
    IVYNRecordPtr plant = addColumn("Plant");
    addValue(head, labour, 1);
    addValue(child, plant, 2);
    build({expandColumn(labour, "BEExpandColumnDetail")});
    QSignalSpy insertedColumns(model.get(), &QAbstractItemModel::columnsInserted);
    QSignalSpy removedColumns(model.get(), &QAbstractItemModel::columnsRemoved);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    VYNDataSourceModelSettings *settings = model->settings();

    // A new expand column fills nested rows from the detail table.
    settings->insertColum(2, expandColumn(plant, "BEExpandColumnDetail"), true);
    ASSERT_EQ(insertedColumns.count(), 1);
    EXPECT_EQ(insertedColumns.at(0).at(1).toInt(), 2);
    EXPECT_DOUBLE_EQ(cell(child, 2).data().toDouble(), 2);
    EXPECT_FALSE(cell(head, 2).data().isValid());
    EXPECT_EQ(cell(child, 3).data().toString(), QString());

    // A normal column shows the master field, a virtual one nothing; the later cells stay put.
    settings->insertColum(1, new VYNTableViewHeaderColumn("Description", "Text", NormalCol), true);
    settings->insertColum(0, new VYNTableViewHeaderColumn("Flag", "Flag", VirtualCol), true);
    child->setAsString("Description", "nested");
    EXPECT_EQ(cell(child, 2).data().toString(), "nested");
    EXPECT_FALSE(cell(child, 0).data().isValid());
    EXPECT_DOUBLE_EQ(cell(head, 3).data().toDouble(), 1);
    EXPECT_DOUBLE_EQ(cell(child, 4).data().toDouble(), 2);

    settings->moveColumn(4, 1, true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_DOUBLE_EQ(cell(child, 1).data().toDouble(), 2);
    EXPECT_EQ(cell(child, 2).data().toString(), "child");
    EXPECT_DOUBLE_EQ(cell(head, 4).data().toDouble(), 1);

    VYNTableViewHeaderColumn *gone = settings->getColumn(1);
    settings->deleteColumn(1);
    delete gone;
    EXPECT_EQ(removedColumns.count(), 1);
    EXPECT_EQ(cell(child, 1).data().toString(), "child");
    EXPECT_DOUBLE_EQ(cell(head, 3).data().toDouble(), 1);
    EXPECT_EQ(model->getDetailRecord(cell(child, 1)), nullptr);

    // Column signals are ignored while the model is refreshed; a rebuild catches up.
    model->beginRefreshModel();
    settings->addColum(expandColumn(plant, "BEExpandColumnDetail"), true);
    model->endRefreshModel();
    EXPECT_EQ(insertedColumns.count(), 3);
    EXPECT_EQ(model->getDetailRecord(cell(child, item()->columnCount() - 1)), nullptr);
    model->setActive();
    EXPECT_DOUBLE_EQ(cell(child, item()->columnCount() - 1).data().toDouble(), 2);
}

TEST_F(CrossModel, GroupCaptionsFollowGroupAndColumnRecords)
{
    addItem("first");
    IVYNRecordPtr labour = addColumn("Labour");
    IVYNRecordPtr plant = addColumn("Plant");
    build({expandColumn(labour, "BEExpandColumnDetail"), expandColumn(plant, "BEExpandColumnDetail")});
    registerGroups();
    VYNDataSourceModelSettings *settings = model->settings();
    VYNTableViewHeaderColumn *labourColumn = settings->getColumn(1);
    int groupDetailSignals = 0;
    QList<QPair<int, int>> joined;
    QObject::connect(model.get(), &VYNCrossDataSourceModel::insertGroupDetilRecord,
                     [&groupDetailSignals] { ++groupDetailSignals; });
    QObject::connect(model.get(), &VYNCrossDataSourceModel::newGroupDetailInserted,
                     [&joined](int group, int &column) { joined.append({group, column}); });

    IVYNRecordPtr costs = addRecord(groups, {{"Description", "Costs"}});
    IVYNRecordPtr member =
        addRecord(groupDetails, {{"GroupID", costs->id()}, {"ColumnName", labourColumn->getOnlyName()}});
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Costs|Labour");
    EXPECT_EQ(labourColumn->getGroupID(), costs->id());
    EXPECT_EQ(joined, (QList<QPair<int, int>>{{costs->id(), 1}}));
    EXPECT_EQ(groupDetailSignals, 1);

    // A caption that already has a group is left alone; the signal still comes.
    addRecord(groupDetails, {{"GroupID", costs->id()}, {"ColumnName", labourColumn->getOnlyName()}});
    addRecord(groupDetails, {{"GroupID", costs->id()}, {"ColumnName", "NoSuchColumn"}});
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Costs|Labour");
    EXPECT_EQ(groupDetailSignals, 3);
    EXPECT_EQ(joined.size(), 1);

    costs->setAsString("Description", "Prices");
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Prices|Labour");
    labour->setAsString("Description", "Wages");
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Prices|Wages");
    EXPECT_EQ(item()->headerData(2, Qt::Horizontal).toString(), "Plant");

    IVYNRecordPtr other = addRecord(groups, {{"Description", "Other"}});
    member->setAsInteger("GroupID", other->id());
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Other|Wages");
    EXPECT_EQ(labourColumn->getGroupID(), other->id());

    EXPECT_TRUE(groupDetails->removeRecord(member));
    EXPECT_EQ(item()->headerData(1, Qt::Horizontal).toString(), "Wages");
    EXPECT_EQ(labourColumn->getGroupID(), 0);

    // Only horizontal captions inside the columns can be set; the answer is true all the same.
    EXPECT_TRUE(item()->setHeaderData(0, Qt::Vertical, "x"));
    EXPECT_TRUE(item()->setHeaderData(9, Qt::Horizontal, "x"));
    EXPECT_EQ(item()->headerData(0, Qt::Horizontal).toString(), "Code");
}

namespace {

// Creates the detail record an empty expand cell lacks, as the bill item grid's role does.
class CreatingRole : public VYNDefaultItemDataRole
{
public:
    bool setData(const QModelIndex &index, std::shared_ptr<IVYNField> field, const QVariant &, bool &handled,
                 bool &, IVYNSQLiteModel **) override
    {
        handled = handles;
        auto *cross = static_cast<VYNCrossDataSourceModel *>(getModel(index));
        if (field || !createIn || !cross->isExpandCol(index))
            return answer;
        IVYNRecordPtr record = createIn->newRecord();
        record->setAsInteger("BillItemID", cross->getMasterRecord(index)->id());
        record->setAsInteger("ExpandColumnID", cross->getHorzRecord(index)->id());
        createIn->insertRecord(-1, record, false);
        return answer;
    }
    void afterUpdateField(const QStringList &fieldNames) override { updates.append(fieldNames); }

    IVYNTable *createIn = nullptr;
    bool handles = false;
    bool answer = true;
    QList<QStringList> updates;
};

} // namespace

TEST_F(CrossModel, EditCreatesTheDetailRecordAndUndoRedoFollow)
{
    IVYNRecordPtr first = addItem("first");
    IVYNRecordPtr labour = addColumn("Labour");
    build({expandColumn(labour, "BEExpandColumnDetail")});
    CreatingRole role;
    role.createIn = details;
    model->registerItemDataRole(&role);
    db->commandCenter()->logCommand("setup");

    const QModelIndex value = cell(first, 1);
    EXPECT_TRUE(item()->setData(value, ""));
    EXPECT_EQ(details->recordsCount(), 0);

    QSignalSpy edits(model.get(), &VYNAbstractDataSourceModel::editRoleDataChange);

    EXPECT_TRUE(item()->setData(value, 12.5));
    ASSERT_EQ(details->recordsCount(), 1);
    IVYNRecordPtr created = model->getDetailRecord(value);
    ASSERT_NE(created, nullptr);
    EXPECT_DOUBLE_EQ(created->asDouble("Value"), 12.5);
    EXPECT_DOUBLE_EQ(value.data().toDouble(), 12.5);
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(1).toDouble(), 12.5);
    EXPECT_FALSE(edits.at(0).at(2).isValid());
    // The held-back updates reach the role once, when the edit ends.
    ASSERT_EQ(role.updates.size(), 1);
    EXPECT_TRUE(role.updates.at(0).contains("Value"));

    EXPECT_TRUE(item()->setData(value, 12.5));
    EXPECT_EQ(edits.count(), 1);
    db->commandCenter()->logCommand("edit");

    IVYNSQLiteModelCommandCenter *center = db->commandCenter();
    center->setUndoRedoState(Undo);
    center->undo(1, false);
    center->resetUndoRedoState();
    EXPECT_EQ(details->recordsCount(), 0);
    ASSERT_NE(model->getItemByRec(first), nullptr);
    EXPECT_EQ(model->getDetailRecord(cell(first, 1)), nullptr);
    EXPECT_FALSE(cell(first, 1).data().isValid());

    center->setUndoRedoState(Redo);
    center->redo(1);
    center->resetUndoRedoState();
    ASSERT_NE(model->getDetailRecord(cell(first, 1)), nullptr);
    EXPECT_DOUBLE_EQ(cell(first, 1).data().toDouble(), 12.5);
}

TEST_F(CrossModel, EditWritesWithTheFieldTypeAndReturnsTheRoleAnswer)
{
    IVYNRecordPtr first = addItem("first");
    IVYNRecordPtr labour = addColumn("Labour");
    IVYNRecordPtr stored = addValue(first, labour, 3);
    build({expandColumn(labour, "BEExpandColumnDetail")});
    const QModelIndex code = cell(first, 0);
    const QModelIndex value = cell(first, 1);

    // Without a role: an empty expand cell has nothing to write to.
    IVYNRecordPtr second = addItem("second");
    EXPECT_TRUE(item()->setData(cell(second, 1), 4));
    EXPECT_EQ(details->recordsCount(), 1);

    EXPECT_TRUE(item()->setData(value, "7.5"));
    EXPECT_DOUBLE_EQ(stored->asDouble("Value"), 7.5);
    EXPECT_FALSE(item()->setData(value, "seven"));
    EXPECT_DOUBLE_EQ(stored->asDouble("Value"), 7.5);
    EXPECT_TRUE(item()->setData(value, QVariant()));
    EXPECT_TRUE(stored->isNull("Value"));
    EXPECT_TRUE(item()->setData(code, "A1"));
    EXPECT_EQ(first->asString("Code"), "A1");

    CreatingRole role;
    model->registerItemDataRole(&role);
    role.answer = false;
    EXPECT_FALSE(item()->setData(code, "B2"));
    EXPECT_EQ(first->asString("Code"), "B2");
    role.handles = true;
    role.answer = true;
    EXPECT_TRUE(item()->setData(code, "C3"));
    EXPECT_EQ(first->asString("Code"), "B2");

    EXPECT_FALSE(item()->setData(QModelIndex(), 1));
    EXPECT_FALSE(item()->setData(code, 1, Qt::DisplayRole));
    EXPECT_TRUE(item()->setData(code, 1, 257));

    QSignalSpy checks(model.get(), &VYNAbstractDataSourceModel::checkStateChanged);
    model->showCheckBox(true);
    model->setCheckState(model->getItemByRec(first), 0, Qt::Checked);
    EXPECT_EQ(checks.count(), 1);
    EXPECT_EQ(model->getCheckState(model->getItemByRec(first), 0).toInt(), int(Qt::Checked));
}

TEST_F(CrossModel, DragDataListsEachRowOnceByRecordIdAndSortKeepsOrder)
{
    IVYNRecordPtr first = addItem("first");
    IVYNRecordPtr second = addItem("second");
    IVYNRecordPtr labour = addColumn("Labour");
    build({expandColumn(labour, "BEExpandColumnDetail")});

    const QStringList types = item()->mimeTypes();
    ASSERT_EQ(types, QStringList{"application/x-VYNCrossDataSourceModelDataList"});
    EXPECT_EQ(item()->mimeData({}), nullptr);
    std::unique_ptr<QMimeData> mime(item()->mimeData({cell(second, 0), cell(first, 1), cell(second, 1)}));
    ASSERT_TRUE(mime);
    QByteArray bytes = mime->data(types.first());
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QStringList rows;
    while (!stream.atEnd()) {
        QString row;
        stream >> row;
        rows.append(row);
    }
    EXPECT_EQ(rows, (QStringList{"BillItem|" + QString::number(first->id()),
                                 "BillItem|" + QString::number(second->id())}));

    EXPECT_TRUE(item()->dropMimeData(mime.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    EXPECT_FALSE(item()->dropMimeData(mime.get(), Qt::LinkAction, 0, 0, QModelIndex()));
    EXPECT_FALSE(item()->dropMimeData(nullptr, Qt::CopyAction, 0, 0, QModelIndex()));

    item()->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(item()->index(0, 0).data().toString(), "first");
    EXPECT_EQ(item()->index(1, 0).data().toString(), "second");
}

TEST_F(CrossModel, MovedAndPositionedRecordsTakeTheirPlaceAmongSiblings)
{
    IVYNRecordPtr a = addItem("a");
    addItem("b");
    addItem("c");
    build({});
    QSignalSpy moved(model.get(), &QAbstractItemModel::rowsAboutToBeMoved);

    // One step down: Qt's destination is one past the new position.
    ASSERT_TRUE(items->move(0, 1));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 0);
    EXPECT_EQ(moved.at(0).at(4).toInt(), 2);
    EXPECT_EQ(cell(a, 0).row(), 1);
    EXPECT_EQ(item()->index(0, 0).data().toString(), "b");

    IVYNRecordPtr inserted = items->newRecord();
    inserted->setAsString("Code", "first");
    ASSERT_TRUE(items->insertRecord(0, inserted, false));
    QStringList order;
    for (int row = 0; row < item()->rowCount(); ++row)
        order.append(item()->index(row, 0).data().toString());
    EXPECT_EQ(order, (QStringList{"first", "b", "a", "c"}));
}
