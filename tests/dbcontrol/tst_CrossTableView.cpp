#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNCrossItemDelegate.h"
#include "VYNCrossTableView.h"
#include "VYNCrossTableViewPrivate.h"
#include "VYNExpandColumnCommand.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNField.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

const QString kDetail = QStringLiteral("BEExpandColumnDetail");

QString onlyNameOf(const IVYNRecordPtr &horz)
{
    return QStringLiteral("BEExpandColumnDetail_%1_Value").arg(horz->id());
}

// Bill items as rows, the expand columns "Labour" and "Plant" after Code and
// Description, the grid wired to the model as the bill item frame wires it.
class CrossTableView : public ::testing::Test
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

        head = addItem("head");
        first = addItem("first", head->id());
        second = addItem("second", head->id());
        other = addItem("other");
        labour = addColumn("Labour");
        plant = addColumn("Plant");
        value = addValue(first, plant, 4.5);

        model.reset(new VYNCrossDataSourceModel);
        model->settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        model->settings()->addColum(new VYNTableViewHeaderColumn("Description", "Item|Description", NormalCol),
                                    false);
        for (const IVYNRecordPtr &horz : {labour, plant})
            model->settings()->addColum(expandColumn(horz), false);
        model->setMasterView(items->createView());
        model->registerHorzAndDetail(new VYNCrossDataModelHorzAndDetailInfo(
            columns->createView(), "Description", details->createView(), "BillItemID", "ExpandColumnID",
            "GridGroup", "Value"));
        model->setActive();

        grid.reset(new VYNCrossTableView);
        grid->setModel(model.get());
        grid->resize(600, 300);
        grid->show();
        grid->setIsTree(true);
        grid->expandAll();
        wire(grid.get());
        db->commandCenter()->clearCommands();
    }

    void TearDown() override
    {
        grid.reset();
        model.reset();
    }

    void wire(VYNCrossTableView *view)
    {
        QObject::connect(model.get(), &VYNCrossDataSourceModel::onAddHorzTableRecord, view,
                         &VYNCrossTableView::onInsertExpandColRecord);
        QObject::connect(model.get(), &VYNCrossDataSourceModel::onRemoveHorzTableRecord, view,
                         &VYNCrossTableView::onDeleteExpandColRecord);
        QObject::connect(view, &VYNCrossTableView::canAddExpandColumnSignal,
                         [this](const IVYNRecordPtr &, bool &canOp) { canOp = acceptColumns; });
        view->registerNotifier2CommandCenter(db.get());
    }

    VYNTableViewHeaderColumn *expandColumn(const IVYNRecordPtr &horz)
    {
        return new VYNTableViewHeaderColumn("Description", horz->asString("Description"), "BEExpandColumn",
                                            horz->id(), kDetail, "BillItemID", "ExpandColumnID", "Value",
                                            "GridGroup", 0, ExpandCol);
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

    IVYNRecordPtr addColumn(const QString &caption, const QString &front = QString())
    {
        IVYNRecordPtr record = columns->newRecord();
        record->setAsString("Description", caption);
        if (!front.isEmpty())
            record->setAsString("FrontColumn", front);
        EXPECT_TRUE(columns->insertRecord(-1, record, false));
        return record;
    }

    IVYNRecordPtr addValue(const IVYNRecordPtr &item, const IVYNRecordPtr &horz, double number)
    {
        IVYNRecordPtr record = details->newRecord();
        record->setAsInteger("BillItemID", item->id());
        record->setAsInteger("ExpandColumnID", horz->id());
        record->setAsDouble("Value", number);
        EXPECT_TRUE(details->insertRecord(-1, record, false));
        return record;
    }

    QStringList onlyNames()
    {
        QStringList names;
        for (int i = 0; i < model->settings()->size(); ++i)
            names << model->settings()->at(i)->getOnlyName();
        return names;
    }

    int columnOf(const IVYNRecordPtr &horz) { return model->settings()->getIndexByOnlyName(onlyNameOf(horz)); }

    void undo()
    {
        IVYNSQLiteModelCommandCenter *center = db->commandCenter();
        center->setUndoRedoState(Undo);
        center->undo(1, false);
        center->resetUndoRedoState();
    }

    void redo()
    {
        IVYNSQLiteModelCommandCenter *center = db->commandCenter();
        center->setUndoRedoState(Redo);
        center->redo(1);
        center->resetUndoRedoState();
    }

    // What the bill item frame records for a column it inserts or removes;
    // the step ends with logCommand.
    void record(const IVYNRecordPtr &horz, int columnIndex, int action, int width, bool keepCurrentCell)
    {
        auto *command = new VYNExpandColumnCommand(grid->expandColumnObserver());
        command->addCommandData(onlyNameOf(horz), columnIndex, action, horz, width, keepCurrentCell);
        command->indexAscendingSort();
        db->commandCenter()->addCommand(command);
    }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    IVYNTable *columns = nullptr;
    IVYNTable *details = nullptr;
    IVYNRecordPtr head, first, second, other, labour, plant, value;
    std::unique_ptr<VYNCrossDataSourceModel> model;
    std::unique_ptr<VYNCrossTableView> grid;
    bool acceptColumns = true;
};

} // namespace

// ---------------------------------------------------------------- expand-column life cycle

TEST_F(CrossTableView, InsertedHorizontalRecordGetsItsColumnBehindItsFrontColumn)
{
    struct Case {
        const char *front;
        int expected; // -1: appended
    };
    const Case cases[] = {
        {"", -1},
        {"UpdateFrontColumn", -1},
        {"NoSuchColumn", -1},
        {"Code", 1},
        {"description", 2}, // unique names match ignoring case
        {"@labour", 3},     // behind another expand column
    };
    QSignalSpy inserted(grid.get(), &VYNCrossTableView::insertExpandColumnSignal);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.front);
        QString front = QString::fromLatin1(c.front);
        if (front == "@labour")
            front = onlyNameOf(labour);
        const int before = model->columnCount();
        IVYNRecordPtr horz = addColumn("Extra", front);
        ASSERT_EQ(model->columnCount(), before + 1);
        const int at = columnOf(horz);
        EXPECT_EQ(at, c.expected == -1 ? before : c.expected);
        VYNTableViewHeaderColumn *column = model->settings()->at(at);
        EXPECT_TRUE(column->isExpandCol());
        EXPECT_EQ(column->getDisplayName(), "Extra");
        EXPECT_EQ(column->getFieldName(), "Description");
        EXPECT_EQ(column->getHorzTableName(), "BEExpandColumn");
        EXPECT_EQ(column->getCrossTablePointMasterTableFKName(), "BillItemID");
        EXPECT_EQ(column->getCrossTablePointHorzTableFKName(), "ExpandColumnID");
        EXPECT_EQ(column->getGroupTableName(), "GridGroup");
        EXPECT_EQ(column->getGroupID(), 0);
        EXPECT_TRUE(grid->hasNewInsertExpandColRecord(horz->id()));
        EXPECT_EQ(grid->getHorzRecord(at)->id(), horz->id());

        EXPECT_TRUE(columns->removeRecord(horz));
        EXPECT_EQ(model->columnCount(), before);
        EXPECT_EQ(columnOf(horz), -1);
    }
    EXPECT_EQ(inserted.count(), int(std::size(cases)));
    grid->clearNewInsertExpandColRecordList();
    EXPECT_FALSE(grid->hasNewInsertExpandColRecord(labour->id() + 3));
}

// The owner may refuse a column, and may switch the handling off for exactly
// one notification; the end signal comes in every case.
TEST_F(CrossTableView, RefusedOrSwitchedOffNotificationsLeaveTheColumnsAlone)
{
    QSignalSpy inserted(grid.get(), &VYNCrossTableView::insertExpandColumnSignal);
    const QStringList before = onlyNames();

    acceptColumns = false;
    IVYNRecordPtr refused = addColumn("Refused");
    EXPECT_EQ(onlyNames(), before);
    EXPECT_FALSE(grid->hasNewInsertExpandColRecord(refused->id()));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_TRUE(columns->removeRecord(labour));
    EXPECT_EQ(onlyNames(), before);

    acceptColumns = true;
    grid->setNeedEvenetHandler(false);
    IVYNRecordPtr skipped = addColumn("Skipped");
    EXPECT_EQ(onlyNames(), before);
    EXPECT_TRUE(grid->isNeedEvenetHandler());
    EXPECT_EQ(inserted.count(), 2);

    grid->setNeedEvenetHandler(false);
    EXPECT_TRUE(columns->removeRecord(plant));
    EXPECT_EQ(onlyNames(), before);
    EXPECT_TRUE(grid->isNeedEvenetHandler());
    EXPECT_TRUE(columns->removeRecord(skipped));

    IVYNRecordPtr taken = addColumn("Taken");
    EXPECT_EQ(onlyNames(), before + QStringList{onlyNameOf(taken)});
}

// ---------------------------------------------------------------- undo and redo

// An inserted column goes on undo with the current cell moving to the column
// that takes its place, and comes back on redo at its recorded place and width
// with the current cell on it.
TEST_F(CrossTableView, UndoAndRedoOfAnInsertedColumnRestoreItsPlaceWidthAndCurrentCell)
{
    db->commandCenter()->logCommand("setup");
    // The owner places the column itself, in front of Description, although
    // the record names no front column.
    grid->setNeedEvenetHandler(false);
    IVYNRecordPtr extra = addColumn("Extra");
    model->settings()->insertColum(1, expandColumn(extra), true);
    ASSERT_EQ(columnOf(extra), 1);
    grid->setColumnWidth(1, 77);
    record(extra, 1, VYNExpandColumnCommandItem::Inserted, 77, false);
    db->commandCenter()->logCommand("insert column");
    grid->setCurrentIndex(grid->getRowByRecord(first), 3);

    undo();
    EXPECT_EQ(columnOf(extra), -1);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(grid->getCurrentRow(), 0);
    EXPECT_EQ(grid->getCurrentCol(), 1);

    // Re-created at the end, then moved back to where it was.
    redo();
    const int at = columnOf(extra);
    ASSERT_EQ(at, 4);
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(at), 1);
    EXPECT_EQ(grid->columnWidth(at), 77);
    EXPECT_EQ(grid->getCurrentRow(), 0);
    EXPECT_EQ(grid->getCurrentCol(), 1);
}

struct RemovedColumnCase {
    bool keepCurrentCell;
    int currentColumnAfterRedo;
};

class CrossTableViewRemovedColumn : public CrossTableView, public ::testing::WithParamInterface<RemovedColumnCase>
{};

// A removed column comes back on undo at its place and width; on redo a last
// column hands the current cell to the column before it, unless the entry
// keeps the current cell where it is (as the frame's removals do).
TEST_P(CrossTableViewRemovedColumn, UndoAndRedoRestoreItAndMoveTheCurrentCellAsAsked)
{
    const RemovedColumnCase c = GetParam();
    db->commandCenter()->logCommand("setup");
    const int at = columnOf(plant);
    ASSERT_EQ(at, 3);
    grid->setColumnWidth(at, 91);
    IVYNRecordPtr removed = plant;
    // Recorded before the record goes, so that a redo meets the column still
    // there and can pass the current cell on.
    record(removed, at, VYNExpandColumnCommandItem::Removed, 91, c.keepCurrentCell);
    ASSERT_TRUE(columns->removeRecord(plant));
    ASSERT_EQ(columnOf(removed), -1);
    db->commandCenter()->logCommand("remove column");
    const int otherRow = grid->getRowByRecord(other);
    grid->setCurrentIndex(otherRow, 0);

    undo();
    ASSERT_EQ(columnOf(removed), 3);
    EXPECT_EQ(grid->columnWidth(3), 91);
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(3), 3);
    EXPECT_EQ(grid->getCurrentRow(), c.keepCurrentCell ? otherRow : 0);
    EXPECT_EQ(grid->getCurrentCol(), c.keepCurrentCell ? 0 : 3);

    grid->setCurrentIndex(otherRow, 0);
    redo();
    EXPECT_EQ(columnOf(removed), -1);
    EXPECT_EQ(grid->getCurrentCol(), c.currentColumnAfterRedo);
}

INSTANTIATE_TEST_SUITE_P(KeepOrMove, CrossTableViewRemovedColumn,
                         ::testing::Values(RemovedColumnCase{true, 0}, RemovedColumnCase{false, 2}));

// The commands outlive the grid: once it is gone they do nothing and succeed,
// and the record edits of their steps are still undone and redone.
TEST_F(CrossTableView, CommandsOutliveTheGrid)
{
    db->commandCenter()->logCommand("setup");
    IVYNRecordPtr extra = addColumn("Extra", "Code");
    auto *command = new VYNExpandColumnCommand(grid->expandColumnObserver());
    command->addCommandData(onlyNameOf(extra), 1, VYNExpandColumnCommandItem::Inserted, extra, 60, false);
    VYNExpandColumnCommand copy(*command);
    db->commandCenter()->addCommand(command);
    db->commandCenter()->logCommand("insert column");

    grid.reset();
    EXPECT_TRUE(copy.undo(db.get()));
    EXPECT_TRUE(copy.redo(db.get()));
    EXPECT_EQ(copy.cmdID(), 1002u);
    undo();
    EXPECT_EQ(columns->findByID(extra->id()), nullptr);
    redo();
    EXPECT_NE(columns->findByID(extra->id()), nullptr);

    // A new grid on the same model takes the steps over.
    grid.reset(new VYNCrossTableView);
    grid->setModel(model.get());
    wire(grid.get());
    undo();
    EXPECT_EQ(columnOf(extra), -1);
}

TEST(ExpandColumnCommand, SortsItsEntriesByColumnIndex)
{
    VYNExpandColumnCommand command(nullptr);
    command.addCommandData("c", 7, VYNExpandColumnCommandItem::Removed, nullptr, 10, true);
    command.addCommandData("a", 2, VYNExpandColumnCommandItem::Inserted, nullptr, 20, false);
    command.addCommandData("b", 5, VYNExpandColumnCommandItem::Inserted, nullptr, 30, false);
    command.indexAscendingSort();
    QStringList order;
    for (const VYNExpandColumnCommandItem &item : command.data().items)
        order << item.onlyName;
    EXPECT_EQ(order, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(command.data().items.at(2).width, 10);
    EXPECT_TRUE(command.data().items.at(2).keepCurrentCell);
    EXPECT_TRUE(command.undo(nullptr));
}

// ---------------------------------------------------------------- records and fields

TEST_F(CrossTableView, RecordsAndFieldsByRowAndCell)
{
    // Rows: head, first, second, other.
    EXPECT_EQ(grid->getRowByRecord(head), 0);
    EXPECT_EQ(grid->getRowByRecord(second), 2);
    EXPECT_EQ(grid->getRowByRecordID(other->id()), 3);
    EXPECT_EQ(grid->getRowByRecordID(-5), -1);
    EXPECT_EQ(grid->getRowByRecord(nullptr), -1);
    EXPECT_EQ(grid->getRecordAtRow(1), first);
    EXPECT_EQ(grid->getMasterRecordAtRow(4), nullptr);
    EXPECT_EQ(grid->getMasterRecordAtRow(-1), nullptr);
    EXPECT_EQ(grid->getTreeNode(0), model->getItemByRec(head));

    EXPECT_EQ(grid->getColFieldName(1), "Description");
    // An expand column is named by its caption field.
    EXPECT_EQ(grid->getColFieldName(3), "Description");
    EXPECT_EQ(grid->getColDisplayName(1), "Item|Description");
    EXPECT_EQ(grid->getColDisplayName(2), "Labour");
    EXPECT_TRUE(grid->getColFieldName(4).isEmpty());
    EXPECT_TRUE(grid->getColDisplayName(-1).isEmpty());
    EXPECT_EQ(grid->getHorzRecord(3), plant);
    EXPECT_EQ(grid->getHorzRecord(0), nullptr);

    IVYNFieldPtr code = grid->getField(3, 0);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->asString(), "other");
    EXPECT_EQ(grid->getField(9, 0), nullptr);

    EXPECT_EQ(grid->getCurrentRecord(), nullptr);
    EXPECT_EQ(grid->getCurrentDetailRecord(), nullptr);
    EXPECT_TRUE(grid->getCurrentColFieldName().isEmpty());
    grid->setCurrentIndex(1, 3);
    EXPECT_EQ(grid->getCurrentRecord(), first);
    EXPECT_EQ(grid->getCurrentMasterRecord(), first);
    EXPECT_EQ(grid->getCurrentHorzRecord(), plant);
    EXPECT_EQ(grid->getCurrentDetailRecord(), value);
    EXPECT_EQ(grid->getCurrentColFieldName(), "Description");
    ASSERT_NE(grid->getCurrentField(), nullptr);
    EXPECT_DOUBLE_EQ(grid->getCurrentField()->asDouble(), 4.5);
}

// The focus goes to the nearest row below or above that is neither being
// deleted nor hidden.
TEST_F(CrossTableView, NearestRecordSkipsDeletedAndHiddenRows)
{
    IVYNRecordPtrList deleted{first};
    EXPECT_EQ(grid->getRecordNotContainsInDelListBelow(head, deleted), second);
    EXPECT_EQ(grid->getRecordNotContainsInDelListAbove(second, deleted), head);
    grid->setRowHidden(2, true);
    EXPECT_EQ(grid->getRecordNotContainsInDelListBelow(head, deleted), other);
    deleted.append(other);
    EXPECT_EQ(grid->getRecordNotContainsInDelListBelow(head, deleted), nullptr);
    EXPECT_EQ(grid->getRecordNotContainsInDelListAbove(head, deleted), nullptr);
}

TEST_F(CrossTableView, SelectedMasterRecordsOncePerRowWithChildrenOnRequest)
{
    using Sort = VYNAbstractTableViewDataIntf::VYNSortType;
    QItemSelectionModel *selection = grid->selectionModel();
    // Selected out of row order, head in two cells.
    selection->select(grid->modelIndex(3, 1), QItemSelectionModel::Select);
    selection->select(grid->modelIndex(0, 2), QItemSelectionModel::Select);
    selection->select(grid->modelIndex(0, 0), QItemSelectionModel::Select);
    selection->select(grid->modelIndex(2, 0), QItemSelectionModel::Select);

    struct Case {
        bool children;
        Sort sort;
        IVYNRecordPtrList expected;
    };
    const Case cases[] = {
        {false, Sort::SortByRowAscending, {head, second, other}},
        {false, Sort::SortByRowDescending, {other, second, head}},
        {true, Sort::SortByRowAscending, {head, first, second, other}},
        {true, Sort::SortByRowDescending, {other, second, head, first}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("children %1 sort %2").arg(c.children).arg(int(c.sort)).toStdString());
        EXPECT_EQ(grid->getSelectedRecords(c.children, c.sort), c.expected);
    }
    // Without sorting each row still comes once.
    const IVYNRecordPtrList unsorted = grid->getSelectedRecords(false, Sort::NoSort);
    EXPECT_EQ(unsorted.size(), 3);
    for (const IVYNRecordPtr &expected : {head, second, other})
        EXPECT_TRUE(unsorted.contains(expected));
}

// ---------------------------------------------------------------- the view as observer and the delegate

TEST_F(CrossTableView, AnswersForTheObserverAndItsHeaders)
{
    QObject *object = grid.get();
    EXPECT_EQ(static_cast<IVYNExpandColumnObserver *>(object->qt_metacast("IVYNExpandColumnObserver")),
              static_cast<IVYNExpandColumnObserver *>(grid.get()));
    EXPECT_NE(object->qt_metacast("VYNAbstractTableView"), nullptr);
    EXPECT_TRUE(grid->horizontalHeader()->inherits("VYNMultiHeaderView"));
    EXPECT_TRUE(grid->verticalHeader()->inherits("VYNHeaderView"));
    EXPECT_EQ(grid->horizontalHeader()->parent(), grid.get());
}

TEST_F(CrossTableView, DelegateTellsExpandAndVirtualColumns)
{
    model->settings()->addColum(new VYNTableViewHeaderColumn("Note", "Note", VirtualCol), true);
    VYNCrossItemDelegate delegate;
    const QModelIndex row = model->index(1, 0);
    EXPECT_FALSE(delegate.isExpandCol(row));
    EXPECT_TRUE(delegate.isExpandCol(row.siblingAtColumn(2)));
    EXPECT_FALSE(delegate.isVirtualColumn(row.siblingAtColumn(2)));
    EXPECT_TRUE(delegate.isVirtualColumn(row.siblingAtColumn(4)));
    EXPECT_EQ(delegate.getExpandColHorzTableID(row.siblingAtColumn(3)), plant->id());
    EXPECT_EQ(delegate.getExpandColHorzTableID(QModelIndex()), -1);
    EXPECT_FALSE(delegate.isExpandCol(QModelIndex()));

    QStandardItemModel plain(2, 2);
    EXPECT_FALSE(delegate.isExpandCol(plain.index(0, 0)));
    EXPECT_FALSE(delegate.isVirtualColumn(plain.index(0, 0)));
    EXPECT_EQ(delegate.getExpandColHorzTableID(plain.index(0, 0)), -1);
}

// ---------------------------------------------------------------- range fill

TEST_F(CrossTableView, RangeFillIsAskedWithTheMasterField)
{
    EXPECT_TRUE(grid->canRangeFill(QRect(0, 3, 1, 1)));
    QList<QPair<QString, QModelIndex>> asked;
    bool answer = false;
    QObject::connect(grid.get(), QOverload<IVYNFieldPtr, const QModelIndex &, bool &>::of(&VYNCrossTableView::canRangeFill),
                     [&](IVYNFieldPtr field, const QModelIndex &index, bool &canFill) {
                         EXPECT_TRUE(canFill);
                         asked.append({field ? field->asString() : QString(), index});
                         canFill = answer;
                     });
    EXPECT_FALSE(grid->canRangeFill(QRect(0, 3, 1, 1)));
    answer = true;
    EXPECT_TRUE(grid->canRangeFill(QRect(0, 1, 1, 1)));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(0).first, "other");
    EXPECT_EQ(asked.at(0).second, grid->modelIndex(3, 0));
    EXPECT_EQ(asked.at(1).first, "first");
}

// ---------------------------------------------------------------- paste and fill hooks

namespace {

// Opens the hooks that the paste and fill flows call.
class HookGrid : public VYNCrossTableView
{
public:
    using VYNCrossTableView::doQueryNeedHandle;
    using VYNCrossTableView::doQueryNeedHandleAll;
    using VYNCrossTableView::doSetDataOnPaste;

    void setFill(const QRect &source, int endRow)
    {
        viewPrivate()->rangeFillSource = source;
        viewPrivate()->rangeFillEndRow = endRow;
    }
};

QString text(const IVYNFieldPtr &field)
{
    return field ? field->asString() : QStringLiteral("<null>");
}

} // namespace

TEST_F(CrossTableView, FillAndPasteCellsGoToTheOwnerWithTheirFields)
{
    HookGrid hooks;
    // Without a cross model nobody is asked and the default stays.
    int asked = 0;
    QObject::connect(&hooks, &VYNCrossTableView::handleRangeFillCellSignal, [&] { ++asked; });
    QObject::connect(&hooks, &VYNCrossTableView::handleRangeFillFieldLstSignal, [&] { ++asked; });
    QObject::connect(&hooks, &VYNCrossTableView::handleCellPasteSignal, [&] { ++asked; });
    bool handle = true;
    hooks.doQueryNeedHandle(QModelIndex(), QModelIndex(), handle);
    hooks.doQueryNeedHandleAll(QModelIndex(), {}, handle);
    hooks.doSetDataOnPaste(QModelIndex(), 1, handle);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(handle);
    hooks.setModel(model.get());
    hooks.setIsTree(true);
    hooks.expandAll();

    const QModelIndex headCode = hooks.modelIndex(0, 0);
    const QModelIndex firstCode = hooks.modelIndex(1, 0);
    const QModelIndex otherCode = hooks.modelIndex(3, 0);
    const QModelIndex firstPlant = hooks.modelIndex(1, 3);

    // One target cell: the slot may take the cell over and swap the field.
    IVYNFieldPtr replacement = grid->getField(2, 0);
    QStringList cells;
    QObject::connect(&hooks, &VYNCrossTableView::handleRangeFillCellSignal,
                     [&](const QModelIndex &source, const IVYNFieldPtr &sourceField, const QModelIndex &target,
                         IVYNFieldPtr &targetField, bool &needInternal) {
                         cells << text(sourceField) << text(targetField);
                         EXPECT_EQ(source, headCode);
                         EXPECT_EQ(target, otherCode);
                         EXPECT_TRUE(needInternal);
                         targetField = replacement;
                         needInternal = false;
                     });
    handle = true;
    hooks.doQueryNeedHandle(headCode, otherCode, handle);
    EXPECT_FALSE(handle);
    EXPECT_EQ(cells, (QStringList{"head", "other"}));

    // A whole column: the fields in target order and the fill direction.
    struct Case {
        int endRow;
        bool topToBottom;
    };
    for (const Case c : {Case{3, true}, Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.endRow);
        hooks.setFill(QRect(0, 1, 1, 1), c.endRow);
        QStringList targets;
        bool direction = !c.topToBottom;
        auto connection = QObject::connect(
            &hooks, &VYNCrossTableView::handleRangeFillFieldLstSignal,
            [&](const IVYNFieldPtr &source, const QVector<IVYNFieldPtr> &fields, bool topToBottom, bool &) {
                targets << text(source);
                for (const IVYNFieldPtr &field : fields)
                    targets << text(field);
                direction = topToBottom;
            });
        handle = true;
        hooks.doQueryNeedHandleAll(firstCode, {otherCode, headCode, firstPlant}, handle);
        QObject::disconnect(connection);
        EXPECT_EQ(targets, (QStringList{"first", "other", "head", "4.5"}));
        EXPECT_EQ(direction, c.topToBottom);
    }

    // A pasted cell comes with its field and the value.
    QVariant pasted;
    QString field;
    QObject::connect(&hooks, &VYNCrossTableView::handleCellPasteSignal,
                     [&](const QModelIndex &index, IVYNFieldPtr &destField, const QVariant &variant,
                         bool &needInternal) {
                         EXPECT_EQ(index, firstPlant);
                         field = text(destField);
                         pasted = variant;
                         needInternal = false;
                     });
    handle = true;
    hooks.doSetDataOnPaste(firstPlant, "12", handle);
    EXPECT_FALSE(handle);
    EXPECT_EQ(field, "4.5");
    EXPECT_EQ(pasted.toString(), "12");
}
