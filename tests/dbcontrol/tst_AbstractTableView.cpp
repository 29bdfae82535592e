#include "VYNAbstractTableView.h"
#include "VYNDataSourceModel.h"
#include "GFooterView.h"
#include "VYNDefaultItemDelegate.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNSelectRecordCommand.h"
#include "VYNSelectRecordObserver.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "KVDItemSelectionModel.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"
#include "vynschemanames.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A record grid over a flat VYNDataSourceModel, as the concrete grids map
// records and rows.
class RecordGrid : public VYNAbstractTableView
{
public:
    explicit RecordGrid(VYNDataSourceModel *records) : m_records(records) { setModel(records); }

    int getRowByRecord(std::shared_ptr<IVYNRecord> record) override
    {
        return record ? getRowByRecordID(record->id()) : -1;
    }
    int getRowByRecordID(int id) override
    {
        VYNCustomTreeNode *node = m_records->getItemByRecID(id);
        return node ? m_records->nodeToIndex(node, 0).row() : -1;
    }
    std::shared_ptr<IVYNRecord> getRecordAtRow(int row) override
    {
        return m_records->getMasterRecord(m_records->index(row, 0));
    }
    std::shared_ptr<IVYNRecord> getCurrentRecord() override { return getRecordAtRow(getCurrentRow()); }
    QList<std::shared_ptr<IVYNRecord>> getSelectedRecords(bool, VYNSortType) override
    {
        QList<int> rows;
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            if (!rows.contains(index.row()))
                rows.append(index.row());
        }
        std::sort(rows.begin(), rows.end());
        QList<std::shared_ptr<IVYNRecord>> result;
        for (int row : rows)
            result.append(getRecordAtRow(row));
        return result;
    }

    // Counts the updates that reach the library grid, paused ones excluded.
    void refreshDisplayColRow() override
    {
        if (!isPauseUpdate())
            ++refreshes;
        VYNAbstractTableView::refreshDisplayColRow();
    }
    void updateGeometries() override
    {
        if (!isPauseUpdate())
            ++layouts;
        VYNAbstractTableView::updateGeometries();
    }

    // A grid that puts its record selection back in its own reset.
    void afterReset() override
    {
        VYNAbstractTableView::afterReset();
        if (!selectOnReset.infos.isEmpty())
            setSelectedRecords(selectOnReset);
    }

    int refreshes = 0;
    int layouts = 0;
    VYNSelectInfoList selectOnReset;

private:
    VYNDataSourceModel *m_records;
};

// The same grid mapping records through the grid's view rows, as a tree
// grid must: in tree mode a child's model row is not its view row.
class TreeRecordGrid : public RecordGrid
{
public:
    explicit TreeRecordGrid(VYNDataSourceModel *records) : RecordGrid(records), m_tree(records) {}

    int getRowByRecordID(int id) override
    {
        VYNCustomTreeNode *node = m_tree->getItemByRecID(id);
        return node ? rowNo(m_tree->nodeToIndex(node, 0)) : -1;
    }
    std::shared_ptr<IVYNRecord> getRecordAtRow(int row) override
    {
        return m_tree->getMasterRecord(modelIndex(row, 0));
    }
    QList<std::shared_ptr<IVYNRecord>> getSelectedRecords(bool, VYNSortType) override
    {
        QList<std::shared_ptr<IVYNRecord>> result;
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            const std::shared_ptr<IVYNRecord> record = m_tree->getMasterRecord(index);
            if (record && !result.contains(record))
                result.append(record);
        }
        return result;
    }

private:
    VYNDataSourceModel *m_tree;
};

// Six bill items "r0".."r5" shown in a grid of three columns.
class AbstractTableView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        ASSERT_TRUE(db);
        items = db->findTable(vyntable::BillItem());
        ASSERT_NE(items, nullptr);
        for (int i = 0; i < 6; ++i)
            add(QStringLiteral("r%1").arg(i));
        model.settings()->addColum(new VYNTableViewHeaderColumn(vynfield::BillItem::Code(), "Code", NormalCol), false);
        model.settings()->addColum(
            new VYNTableViewHeaderColumn(vynfield::BillItem::Description(), "Description", NormalCol), false);
        model.settings()->addColum(new VYNTableViewHeaderColumn(vynfield::BillItem::Qty(), "Quantity", NormalCol),
                                   false);
        model.setView(items->createView(), nullptr, false);
        grid.reset(new RecordGrid(&model));
        grid->resize(400, 300);
        grid->show();
        db->commandCenter()->clearCommands();
    }

    void TearDown() override
    {
        grid.reset();
        model.settings()->clear();
    }

    IVYNRecordPtr add(const QString &code)
    {
        IVYNRecordPtr record = items->newRecord();
        record->setAsString(vynfield::BillItem::Code(), code);
        EXPECT_TRUE(items->insertRecord(-1, record, false));
        codes[code] = record;
        return record;
    }

    int row(const QString &code) { return grid->getRowByRecord(codes.value(code)); }

    // Undo brings removed records back as new objects: compare by code.
    QString currentCode()
    {
        const IVYNRecordPtr current = grid->getCurrentRecord();
        return current ? current->asString(vynfield::BillItem::Code()) : QString();
    }

    QSet<QPair<int, int>> selectedCells()
    {
        QSet<QPair<int, int>> cells;
        for (const QModelIndex &index : grid->selectionModel()->selectedIndexes())
            cells.insert({index.row(), index.column()});
        return cells;
    }

    QSet<QPair<int, int>> cellsOf(const QStringList &names, const QList<int> &columns)
    {
        QSet<QPair<int, int>> cells;
        for (const QString &name : names) {
            for (int column : columns)
                cells.insert({row(name), column});
        }
        return cells;
    }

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

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    QMap<QString, IVYNRecordPtr> codes;
    VYNDataSourceModel model;
    std::unique_ptr<RecordGrid> grid;
};

} // namespace

TEST_F(AbstractTableView, CurrentCellAndCounts)
{
    // Callers holding only the widget reach the interfaces.
    QWidget *widget = grid.get();
    EXPECT_EQ(qobject_cast<IVYNSelectRecordObserver *>(widget), static_cast<IVYNSelectRecordObserver *>(grid.get()));
    EXPECT_EQ(qobject_cast<VYNAbstractTableViewDataIntf *>(widget),
              static_cast<VYNAbstractTableViewDataIntf *>(grid.get()));

    EXPECT_EQ(grid->getCurrentRow(), -1);
    EXPECT_EQ(grid->getCurrentCol(), -1);
    grid->selectFirstIndexDefault();
    EXPECT_EQ(grid->currentIndex(), model.index(0, 0));

    grid->setCurrentIndex(2, 1);
    EXPECT_EQ(grid->getCurrentRow(), 2);
    EXPECT_EQ(grid->getCurrentCol(), 1);
    EXPECT_EQ(currentCode(), "r2");
    EXPECT_EQ(grid->displayValue(2, 0).toString(), "r2");
    EXPECT_FALSE(grid->displayValue(99, 0).isValid());

    // While the footer carries the total row the current cell stays.
    grid->setTotalRowAtFooter(true);
    grid->setCurrentIndex(4, 2);
    EXPECT_EQ(grid->currentIndex(), model.index(2, 1));
    grid->setTotalRowAtFooter(false);

    EXPECT_EQ(grid->getDataRowCount(), 6);
    EXPECT_EQ(grid->getDataColCount(), 3);
    grid->setColumnHidden(0, true);
    EXPECT_EQ(grid->getVisibleColCount(), 2);
    EXPECT_EQ(grid->getFirstVisibleColumn(), 1);

    EXPECT_EQ(grid->customFixColumnCount(), grid->fixedColCount());
    grid->setCustomFixColumnCount(2);
    EXPECT_EQ(grid->customFixColumnCount(), 2);
    EXPECT_EQ(grid->fixedColCount(), 2);
}

TEST_F(AbstractTableView, NewFocusAfterRemovingRecords)
{
    struct Case
    {
        QStringList removed;
        QString focus;
    };
    const QList<Case> cases = {
        {{"r1", "r2"}, "r3"}, // the record below the last
        {{"r4", "r5"}, "r3"}, // the last rows: the record above the first
        {{"r0", "r1", "r2", "r3", "r4", "r5"}, QString()},
    };
    for (const Case &c : cases) {
        QList<IVYNRecordPtr> removed;
        for (const QString &code : c.removed)
            removed << codes.value(code);
        EXPECT_EQ(grid->getNewFocusRecord(removed), codes.value(c.focus)) << c.removed.join(',').toStdString();
    }
}

// The selection is kept as records, so it comes back on the same records
// after a reset that moved their rows.
TEST_F(AbstractTableView, SelectionReappliedByIDAcrossReset)
{
    struct Case
    {
        const char *name;
        QStringList selected;
        QList<int> columns; // empty: whole rows
        QString current;
        QStringList expectedRows;
        QList<int> expectedColumns;
    };
    const QList<Case> cases = {
        {"cells", {"r1", "r3"}, {2, 0}, "r3", {"r1", "r3"}, {0, 2}},
        // Whole rows select every row between the first and the last.
        {"whole rows", {"r2", "r4"}, {}, "r2", {"r2", "r3", "r4"}, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid->clearSelection();
        grid->setCurrentIndex(row(c.current), c.columns.isEmpty() ? 0 : c.columns.first());
        grid->clearSelection();
        for (const QString &code : c.selected) {
            if (c.columns.isEmpty())
                grid->selectionModel()->select(model.index(row(code), 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            for (int column : c.columns)
                grid->selectionModel()->select(model.index(row(code), column), QItemSelectionModel::Select);
        }
        QList<IVYNRecordPtr> records;
        for (const QString &code : c.selected)
            records << codes.value(code);
        grid->saveCurrentSelectRecordID(records);
        VYNSelectInfoList saved = grid->getSelectRecordDataCache()->undoList;
        ASSERT_EQ(saved.infos.size(), c.selected.size());
        EXPECT_EQ(saved.wholeRows, c.columns.isEmpty());

        // A record inserted at the top moves every row down by one.
        IVYNRecordPtr top = items->newRecord();
        top->setAsString(vynfield::BillItem::Code(), "top");
        ASSERT_TRUE(items->insertRecord(0, top, false));
        model.setView(items->createView(), nullptr, false);
        ASSERT_EQ(grid->getRecordAtRow(0), top);

        grid->setSelectedRecords(saved);
        EXPECT_EQ(selectedCells(), cellsOf(c.expectedRows, c.expectedColumns));
        EXPECT_EQ(currentCode(), c.current);
        items->removeRecord(top);
        model.setView(items->createView(), nullptr, false);
    }
}

// The selection model clears itself on the model's reset signal as well: a selection that the grid
// puts back in its own reset must not be cleared after it.
TEST_F(AbstractTableView, SelectionPutBackInTheGridsResetOutlivesTheModelReset)
{
    grid->selectOnReset.infos << VYNSelectInfo(codes.value("r1")->id(), {1, 2}, true)
                              << VYNSelectInfo(codes.value("r4")->id(), {1}, false);
    grid->selectionModel()->select(model.index(0, 0), QItemSelectionModel::ClearAndSelect);

    model.setView(items->createView(), nullptr, false);
    EXPECT_EQ(selectedCells(), (QSet<QPair<int, int>>{{row("r1"), 1}, {row("r1"), 2}, {row("r4"), 1}}));
    EXPECT_EQ(currentCode(), "r1");
}

TEST_F(AbstractTableView, FocusWithoutColumnsSelectsNoCell)
{
    grid->selectionModel()->select(model.index(0, 1), QItemSelectionModel::Select);
    VYNSelectInfoList list;
    list.infos << VYNSelectInfo(codes.value("r4")->id(), {}, true) << VYNSelectInfo(-5, {1}, true);
    grid->setSelectedRecords(list);
    EXPECT_EQ(grid->currentIndex(), model.index(4, 0));
    // The unknown record maps to no row and selects nothing.
    EXPECT_TRUE(selectedCells().isEmpty());

    // An empty list leaves the selection alone.
    grid->selectionModel()->select(model.index(1, 1), QItemSelectionModel::Select);
    VYNSelectInfoList empty;
    grid->setSelectedRecords(empty);
    EXPECT_EQ(selectedCells(), (QSet<QPair<int, int>>{{1, 1}}));
}

TEST_F(AbstractTableView, SelectRecordKeepsColumnsOfFocusRow)
{
    grid->setCurrentIndex(1, 2);
    grid->selectionModel()->select(model.index(1, 1), QItemSelectionModel::Select);
    grid->selectRecord(codes.value("r5"), false);
    EXPECT_EQ(selectedCells(), (QSet<QPair<int, int>>{{5, 1}, {5, 2}}));
    EXPECT_EQ(currentCode(), "r5");
    EXPECT_EQ(db->commandCenter()->undoCount(), 0);

    QList<IVYNRecordPtr> list{codes.value("r0"), codes.value("r3")};
    grid->selectRecords(list, 2);
    EXPECT_EQ(selectedCells(), (QSet<QPair<int, int>>{{0, 2}, {3, 2}}));
}

TEST_F(AbstractTableView, PausedUpdatesAreDeferredOrDropped)
{
    struct Case
    {
        const char *name;
        bool refresh, geometries, force, hidden;
        int refreshes, layouts;
    };
    const QList<Case> cases = {
        {"both deferred, both asked", true, true, false, false, 1, 1},
        {"geometries not asked: dropped", true, false, false, false, 1, 0},
        {"nothing asked, forced", false, false, true, false, 0, 0},
        {"hidden grid drops both", true, true, false, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid->setVisible(!c.hidden);
        grid->beginPauseUpdate();
        EXPECT_FALSE(grid->tryBeginPauseUpdate());
        grid->refreshes = grid->layouts = 0;
        grid->updateTableView();
        grid->updateGeometries();
        EXPECT_EQ(grid->refreshes + grid->layouts, 0);

        grid->endPauseUpdate(c.refresh, c.geometries, c.force);
        EXPECT_FALSE(grid->isPauseUpdate());
        EXPECT_EQ(grid->refreshes, c.refreshes);
        EXPECT_EQ(grid->layouts, c.layouts);
    }
    grid->show();

    // Nothing deferred: forcing still updates.
    ASSERT_TRUE(grid->tryBeginPauseUpdate());
    grid->refreshes = grid->layouts = 0;
    grid->endPauseUpdate(true, true, true);
    EXPECT_EQ(grid->refreshes, 1);
    EXPECT_EQ(grid->layouts, 1);
}

TEST_F(AbstractTableView, ZoomScalesColumns)
{
    const int width = grid->columnWidth(1);
    grid->zoomTableView(1.5);
    EXPECT_DOUBLE_EQ(grid->factor(), 1.5);
    EXPECT_NEAR(grid->columnWidth(1), width * 1.5, 1.0);
}

// Deleting two selected rows and undoing it selects them again; redo gives
// back the selection the deletion made.
TEST_F(AbstractTableView, UndoAndRedoRestoreSelection)
{
    grid->registerNotifier2CommandCenter(db.get());
    grid->selectRows(2, 3);
    grid->selectionModel()->setCurrentIndex(model.index(row("r3"), 1), QItemSelectionModel::NoUpdate);
    QList<IVYNRecordPtr> removed{codes.value("r2"), codes.value("r3")};
    grid->saveCurrentSelectRecordID(removed);
    IVYNRecordPtr focus = grid->getNewFocusRecord(removed);
    ASSERT_EQ(focus, codes.value("r4"));
    for (const IVYNRecordPtr &record : removed)
        ASSERT_TRUE(items->removeRecord(record));
    grid->selectRecord(focus, true);
    db->commandCenter()->logCommand("delete");
    EXPECT_EQ(selectedCells(), cellsOf({"r4"}, {0, 1, 2}));

    // An action without a selection command leaves the selection to the edits.
    codes.value("r0")->setAsString(vynfield::BillItem::Description(), "renamed");
    db->commandCenter()->logCommand("rename");
    undo();
    EXPECT_EQ(selectedCells(), cellsOf({"r4"}, {0, 1, 2}));

    undo();
    ASSERT_EQ(row("r2"), 2);
    EXPECT_EQ(selectedCells(), cellsOf({"r2", "r3"}, {0, 1, 2}));
    EXPECT_EQ(currentCode(), "r3");

    redo();
    EXPECT_EQ(row("r2"), -1);
    EXPECT_EQ(selectedCells(), cellsOf({"r4"}, {0, 1, 2}));
    EXPECT_EQ(currentCode(), "r4");
}

TEST_F(AbstractTableView, CommandsOutliveTheGrid)
{
    grid->registerNotifier2CommandCenter(db.get());
    grid->setCurrentIndex(1, 0);
    QList<IVYNRecordPtr> removed{codes.value("r1")};
    grid->saveCurrentSelectRecordID(removed);
    ASSERT_TRUE(items->removeRecord(codes.value("r1")));
    grid->selectRecord(codes.value("r2"), true);
    db->commandCenter()->logCommand("delete");

    grid.reset();
    undo();
    EXPECT_NE(items->findByID(codes.value("r1")->id()), nullptr);
    redo();
    EXPECT_EQ(items->findByID(codes.value("r1")->id()), nullptr);

    // A grid built again is not reached by the old commands.
    grid.reset(new RecordGrid(&model));
    grid->registerNotifier2CommandCenter(db.get());
    grid->setCurrentIndex(4, 2);
    undo();
    EXPECT_EQ(currentCode(), "r5");

    auto observer = std::make_shared<VYNSelectRecordObserver>(nullptr);
    VYNSelectRecordCommand command(observer);
    EXPECT_EQ(command.cmdID(), 1001u);
    EXPECT_TRUE(command.undo(db.get()));
    EXPECT_TRUE(command.redo(db.get()));
}

// Without a selection saved by the frame, the undo step takes the selection
// the grid showed before the action.
TEST_F(AbstractTableView, UndoRestoresLiveSelectionWhenNothingSaved)
{
    grid->registerNotifier2CommandCenter(db.get());
    grid->setCurrentIndex(1, 1);
    grid->selectionModel()->select(model.index(3, 1), QItemSelectionModel::Select);
    grid->selectRecord(codes.value("r4"), true);
    db->commandCenter()->logCommand("select");
    EXPECT_EQ(selectedCells(), cellsOf({"r4"}, {1}));

    undo();
    EXPECT_EQ(selectedCells(), cellsOf({"r1", "r3"}, {1}));
    EXPECT_EQ(currentCode(), "r1");
    redo();
    EXPECT_EQ(selectedCells(), cellsOf({"r4"}, {1}));

    // A second command centre does not take the grid from the first.
    vyntest::VYNTestProject other;
    std::unique_ptr<IVYNSQLiteModel> otherDb(CreateSQLiteModel(other.path(), true, QString(), QString()));
    grid->registerNotifier2CommandCenter(otherDb.get());
    grid->clearSelection();
    undo();
    EXPECT_EQ(selectedCells(), cellsOf({"r1", "r3"}, {1}));
}

TEST_F(AbstractTableView, RowsSelectedStateCountsVisibleColumns)
{
    EXPECT_TRUE(grid->isRowsSelectedState());
    grid->setColumnHidden(2, true);
    grid->selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
    grid->selectionModel()->select(model.index(1, 1), QItemSelectionModel::Select);
    EXPECT_TRUE(grid->isRowsSelectedState());
    grid->selectionModel()->select(model.index(2, 0), QItemSelectionModel::Select);
    EXPECT_FALSE(grid->isRowsSelectedState());

    EXPECT_FALSE(grid->isRowsSelectedStateByViewIndex({}));
    EXPECT_TRUE(grid->isRowsSelectedStateByViewIndex({model.index(1, 0), model.index(1, 1)}));
    EXPECT_FALSE(grid->isRowsSelectedStateByViewIndex({model.index(1, 0), model.index(1, 1), model.index(2, 0)}));
}

TEST_F(AbstractTableView, TreeRowsAndSelectionFollowRecordsAcrossCollapse)
{
    // r0 (r1, r2), r3 (r4), r5.
    codes["r1"]->setAsInteger(vynfield::BillItem::ItemPID(), codes["r0"]->id());
    codes["r2"]->setAsInteger(vynfield::BillItem::ItemPID(), codes["r0"]->id());
    codes["r4"]->setAsInteger(vynfield::BillItem::ItemPID(), codes["r3"]->id());
    grid.reset();
    model.setView(items->createView(), nullptr, true);
    auto *tree = new TreeRecordGrid(&model);
    grid.reset(tree);
    grid->resize(400, 300);
    grid->show();
    grid->setIsTree(true);
    grid->expandAll();

    ASSERT_EQ(static_cast<QAbstractItemModel &>(model).rowCount(), 3);
    EXPECT_EQ(grid->getDataRowCount(), 6);
    const int r4 = row("r4");
    ASSERT_EQ(r4, 4);
    grid->setCurrentIndex(r4, 1);
    EXPECT_EQ(grid->getCurrentRow(), r4);
    EXPECT_EQ(currentCode(), "r4");

    // The selection of r4's cells is read back as r4, not as the record at
    // r4's model row.
    const QModelIndex r4Index = grid->modelIndex(r4, 0);
    grid->selectionModel()->select(grid->modelIndex(r4, 1), QItemSelectionModel::Select);
    grid->selectionModel()->select(grid->modelIndex(r4, 2), QItemSelectionModel::Select);
    VYNSelectRecordCommandData saved;
    grid->getSelectRecordsIDList(saved);
    ASSERT_EQ(saved.undoList.infos.size(), 1);
    EXPECT_EQ(saved.undoList.infos.first().recordID, codes["r4"]->id());
    EXPECT_EQ(QSet<int>(saved.undoList.infos.first().columns.begin(), saved.undoList.infos.first().columns.end()),
              (QSet<int>{1, 2}));

    // Collapsing hides r4; its view row stays, and the selection comes back on it.
    grid->collapse(row("r3"));
    EXPECT_TRUE(grid->isRowHidden(r4));
    grid->clearSelection();
    grid->collapse(row("r0"));
    grid->expand(row("r3"));
    grid->setSelectedRecords(saved.undoList);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 2);
    EXPECT_TRUE(grid->selectionModel()->isSelected(r4Index.sibling(r4Index.row(), 1)));
    EXPECT_TRUE(grid->selectionModel()->isSelected(r4Index.sibling(r4Index.row(), 2)));
    EXPECT_EQ(currentCode(), "r4");
    EXPECT_FALSE(grid->isRowsSelectedState());

    // Showing a record hidden in a collapsed subtree expands its ancestors.
    grid->collapse(row("r0"));
    const QModelIndex r1Index = grid->modelIndex(row("r1"), 0);
    ASSERT_TRUE(grid->isRowHidden(row("r1")));
    grid->showHiddenRow(r1Index);
    EXPECT_FALSE(grid->isRowHidden(row("r1")));
    EXPECT_TRUE(grid->isRowExpanded(row("r0")));
}

TEST_F(AbstractTableView, TotalRowInTheFooter)
{
    grid->setTotalRowCount(1);
    EXPECT_EQ(grid->getDataRowCount(), 5);
    ASSERT_NE(grid->footer()->model(), nullptr);
    ASSERT_EQ(grid->footer()->model()->rowCount(), 1);
    EXPECT_EQ(grid->footer()->model()->index(0, 0).data().toString(), "r5");
    EXPECT_EQ(grid->displayValue(4, 0).toString(), "r4");

    // The record grid starts with the footer's current cell not followed.
    EXPECT_FALSE(grid->totalRowAtFooter());
    grid->setCurrentIndex(1, 1);
    EXPECT_EQ(grid->getCurrentRow(), 1);
    grid->setTotalRowAtFooter(true);
    grid->setCurrentIndex(3, 2);
    EXPECT_EQ(grid->getCurrentRow(), 1);
    EXPECT_EQ(grid->getCurrentCol(), 1);
}

TEST_F(AbstractTableView, RowHeightFittingBlockedAndRestored)
{
    auto flags = [this] {
        return QPair<bool, bool>(grid->resizeRowsToContentsForAll(), grid->resizeRowsByAllColumns());
    };
    // Restoring without a block gives back the switches the grid was built with.
    grid->setResizeRowsToContentsForAll(true, true);
    grid->restoreCalcSuitRowHeight();
    EXPECT_EQ(flags(), qMakePair(false, false));

    grid->setResizeRowsToContentsForAll(true, false);
    grid->blockCalcSuitRowHeight();
    EXPECT_EQ(flags(), qMakePair(false, false));
    grid->restoreCalcSuitRowHeight();
    EXPECT_EQ(flags(), qMakePair(true, false));
}

TEST_F(AbstractTableView, CellEditableAsksTheRecordDelegate)
{
    QWidget *widget = grid.get();
    IOstrelTableViewProxy *proxy = qobject_cast<IOstrelTableViewProxy *>(widget);
    ASSERT_EQ(proxy, static_cast<IOstrelTableViewProxy *>(grid.get()));

    // The library's own delegate cannot tell.
    EXPECT_FALSE(proxy->getCellEditable(1, 2.9));

    class ReadOnlyCode : public VYNDefaultItemDelegate
    {
    public:
        using VYNDefaultItemDelegate::VYNDefaultItemDelegate;
        bool canEditable(const QModelIndex &index) const override { return index.column() != 0; }
    };
    grid->setItemDelegate(new ReadOnlyCode(grid.get()));
    EXPECT_TRUE(proxy->getCellEditable(1, 2.9));
    EXPECT_FALSE(proxy->getCellEditable(0, 2.9));
}
