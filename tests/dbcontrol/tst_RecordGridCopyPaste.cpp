#include "ClipboardGrid.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "VYNDefaulTableViewClipbrdRule.h"
#include "VYNDefaultItemDelegate.h"
#include "VYNDefaultPasteOptionsWidget.h"
#include "VYNDefaultTableViewClipbrd.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace cliptest;

namespace {

constexpr int description = 1;
constexpr int qty = 2;

// The record grid with the protected flows opened up and its fill hooks counted.
class CopyGrid : public RecordGrid
{
public:
    using RecordGrid::RecordGrid;
    using VYNAbstractTableView::doRangeFill;
    using VYNAbstractTableView::isUseCacheCopyContent;
    using VYNAbstractTableView::state;

    void doQueryNeedHandle(const QModelIndex &source, const QModelIndex &target, bool &handle) override
    {
        ++cellQueries;
        handle = target.row() != skipRow;
    }
    void doQueryNeedHandleAll(const QModelIndex &, const QVector<QModelIndex> &targets, bool &) override
    {
        ++allQueries;
        allTargets = targets.count();
        sawFillUpwards = rangeFillEndRow() < rangeFillSourceRect().top();
    }

    int cellQueries = 0;
    int allQueries = 0;
    int allTargets = 0;
    int skipRow = -1;
    bool sawFillUpwards = false;
};

// A fresh template project with bill items "r0".."r<n-1>" in a copy grid.
class CopyGridFixture : public BillItemGrid
{
public:
    explicit CopyGridFixture(int count) : BillItemGrid(count)
    {
        grid.reset();
        copyGrid = new CopyGrid(&model);
        grid.reset(copyGrid);
        copyGrid->setItemDelegate(new VYNDefaultItemDelegate(copyGrid));
        copyGrid->setAllowCopy(true);
        copyGrid->setAllowCut(true);
        copyGrid->setAllowPaste(true);
        copyGrid->resize(400, 300);
        copyGrid->show();
        db->commandCenter()->logCommand("setup");
    }

    void setText(int row, const QString &text)
    {
        records.at(row)->setAsString(vynfield::BillItem::Description(), text);
    }
    QString text(int row) const { return records.at(row)->asString(vynfield::BillItem::Description()); }
    QString cell(int row, int column) const { return model.index(row, column).data(Qt::EditRole).toString(); }

    CopyGrid *copyGrid = nullptr;
};

void putOnSystemClipboard(const QString &text)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), text.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

QString systemClipboardText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? QString::fromUtf8(data->data(QStringLiteral("text/plain"))) : QString();
}

QRect selectionBounds(VYNAbstractTableView *grid)
{
    QRect bounds;
    for (const QModelIndex &index : grid->selectionModel()->selectedIndexes())
        bounds |= QRect(index.column(), index.row(), 1, 1);
    return bounds;
}

} // namespace

TEST(RecordGridCopyPaste, CopiedCellsGoToTheSystemClipboardAndPasteIntoAnotherGrid)
{
    CopyGridFixture source(3);
    source.setText(0, "plain");
    source.setText(1, "tab\there, \"quoted\"\nand a new line");
    source.records.at(0)->setAsString(vynfield::BillItem::Qty(), "2");
    source.records.at(1)->setAsString(vynfield::BillItem::Qty(), "3.5");
    source.copyGrid->selectCells(0, description, 1, qty);
    source.copyGrid->copy(false);

    ASSERT_TRUE(source.copyGrid->isCopyCellState());
    EXPECT_EQ(systemClipboardText(), QStringLiteral("plain\t2\r\n\"tab\there, \"\"quoted\"\"\nand a new line\"\t3.5\r\n"));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("text/plain"));

    CopyGridFixture target(4);
    QSignalSpy checkOut(target.copyGrid, &VYNAbstractTableView::beforePasteCheckOutSignal);
    target.copyGrid->selectCells(1, description, 1, description);
    target.copyGrid->paste();

    EXPECT_EQ(target.text(1), "plain");
    EXPECT_EQ(target.text(2), "tab\there, \"quoted\"\nand a new line");
    EXPECT_EQ(target.cell(2, qty).toDouble(), 3.5);
    EXPECT_EQ(target.text(0), QString());
    EXPECT_EQ(selectionBounds(target.copyGrid), QRect(description, 1, 2, 2));
    ASSERT_EQ(checkOut.count(), 1);
    EXPECT_EQ(checkOut.first().at(0).value<QList<int>>(),
              (QList<int>{target.records.at(1)->id(), target.records.at(2)->id()}));
}

TEST(RecordGridCopyPaste, PlainTextPastesRowByRowAndIsCutAtTheLastRow)
{
    struct Case
    {
        const char *name;
        QString text;
        int top;
        QStringList expected; // descriptions of rows 0..3 after the paste
        int selectedRows;
    };
    const QList<Case> cases = {
        {"carriage return and line feed", "a\r\nb\r\n", 0, {"a", "b", "", ""}, 2},
        {"line feeds only", "a\nb\n", 1, {"", "a", "b", ""}, 2},
        {"no final line break", "a\r\nb", 0, {"a", "b", "", ""}, 2},
        {"line break inside a quoted cell", "\"x\r\ny\"\r\nz\r\n", 0, {"x\ny", "z", "", ""}, 2},
        // A line break counts only with an even number of quotes after it.
        {"stray quote further on", "a\r\nb\"\r\nc\r\n", 0, {"a\r\nb\"", "c", "", ""}, 2},
        {"three lines at the second-to-last row", "a\r\nb\r\nc\r\n", 2, {"", "", "a", "b"}, 2},
        {"covered cell of a merged area", "inValidCopyCell\r\nb\r\n", 0, {"", "b", "", ""}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CopyGridFixture fixture(4);
        putOnSystemClipboard(c.text);
        fixture.copyGrid->selectCells(c.top, description, c.top, description);
        fixture.copyGrid->paste();
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(fixture.text(row), c.expected.at(row)) << "row " << row;
        EXPECT_EQ(selectionBounds(fixture.copyGrid).height(), c.selectedRows);
    }
}

TEST(RecordGridCopyPaste, PasteIsRefusedWithoutEffect)
{
    CopyGridFixture fixture(3);
    putOnSystemClipboard("new\r\n");

    // A receiver declines.
    auto decline = QObject::connect(fixture.copyGrid, &VYNAbstractTableView::queryNeedHandleOnPaste,
                                    [](const QModelIndexList &, bool &handle) { handle = false; });
    fixture.copyGrid->selectCells(0, description, 0, description);
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.text(0), QString());
    QObject::disconnect(decline);

    // Two separate cells are not one rectangle.
    fixture.copyGrid->selectCells(0, 0, 0, 0);
    fixture.copyGrid->selectionModel()->select(fixture.model.index(2, qty), QItemSelectionModel::Select);
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.text(0), QString());
    EXPECT_EQ(fixture.cell(0, 0), "r0");

    // Paste switched off.
    fixture.copyGrid->setAllowPaste(false);
    fixture.copyGrid->selectCells(0, description, 0, description);
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.text(0), QString());

    // A read-only cell is skipped, the rest of the line written.
    class ReadOnlyDescription : public VYNDefaultItemDelegate
    {
    public:
        using VYNDefaultItemDelegate::VYNDefaultItemDelegate;
        bool canEditable(const QModelIndex &index) const override { return index.column() != description; }
    };
    fixture.copyGrid->setItemDelegate(new ReadOnlyDescription(fixture.copyGrid));
    fixture.copyGrid->setAllowPaste(true);
    putOnSystemClipboard("new\t7\r\n");
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.text(0), QString());
    EXPECT_EQ(fixture.cell(0, qty).toDouble(), 7.0);
}

TEST(RecordGridCopyPaste, CopyAndCutAreSwitchedOffUntilAllowed)
{
    CopyGridFixture fixture(2);
    fixture.copyGrid->setAllowCopy(false);
    fixture.copyGrid->setAllowCut(false);
    fixture.copyGrid->selectWholeRows(0, 0);
    fixture.copyGrid->copy(false);
    fixture.copyGrid->cut(false);
    EXPECT_FALSE(fixture.copyGrid->isCopyingState());

    // Cells alone are not cut; whole rows are.
    fixture.copyGrid->setAllowCut(true);
    fixture.copyGrid->selectCells(0, 0, 0, 0);
    fixture.copyGrid->cut(false);
    EXPECT_FALSE(fixture.copyGrid->isCopyingState());
    fixture.copyGrid->selectWholeRows(0, 0);
    fixture.copyGrid->cut(false);
    EXPECT_TRUE(fixture.copyGrid->isCopyingRowState());
    EXPECT_EQ(fixture.copyGrid->getClipBroad()->getCopyType(), TableViewCut);
}

namespace {

// Pastes copies of the copied records after the current row, as a frame's rule does.
class AppendRule : public VYNDefaulTableViewClipbrdRule
{
public:
    explicit AppendRule(CopyGridFixture *target) : m_target(target) { m_bIsAllowShowPasteOption = true; }
    void doPasteRowOperSlot(const IVYNRecordPtr &, const IVYNRecordPtrList &selected, const VYNTableViewCopyType,
                            IVYNRecordPtrList &results) override
    {
        int position = m_target->copyGrid->getCurrentRow() + 1;
        for (const IVYNRecordPtr &source : selected) {
            IVYNRecordPtr record = m_target->items->newRecord();
            record->setAsString(vynfield::BillItem::Code(), source->asString(vynfield::BillItem::Code()) + "'");
            m_target->items->insertRecord(position++, record, false);
            results.append(record);
        }
    }

private:
    CopyGridFixture *m_target;
};

} // namespace

TEST(RecordGridCopyPaste, RowPasteSelectsThePastedRowsAndOffersThePasteOptions)
{
    CopyGridFixture fixture(4);
    fixture.copyGrid->setTableViewClipbrdRule(new AppendRule(&fixture));
    fixture.copyGrid->selectWholeRows(0, 1);
    fixture.copyGrid->copy(false);
    ASSERT_TRUE(fixture.copyGrid->isCopyingRowState());

    fixture.copyGrid->selectCells(2, 0, 2, 0);
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.code(3), "r0'");
    EXPECT_EQ(fixture.code(4), "r1'");
    EXPECT_EQ(selectionBounds(fixture.copyGrid), QRect(0, 3, fixture.copyGrid->model()->columnCount(), 2));
    // The records the paste inserted do not end the copy state.
    EXPECT_TRUE(fixture.copyGrid->isCopyingRowState());
    EXPECT_TRUE(fixture.copyGrid->isInPasting());
    auto *options = fixture.copyGrid->findChild<VYNDefaultPasteOptionsWidget *>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());

    // The next copy hides the pop-up.
    fixture.copyGrid->selectCells(0, 0, 0, 0);
    fixture.copyGrid->copy(false);
    EXPECT_FALSE(options->isVisible());
    EXPECT_FALSE(fixture.copyGrid->isInPasting());
}

TEST(RecordGridCopyPaste, AOneRowGridShowsThePasteOptionsUnderTheHeader)
{
    CopyGridFixture fixture(1);
    auto *options = fixture.copyGrid->findChild<VYNDefaultPasteOptionsWidget *>();
    ASSERT_NE(options, nullptr);
    // Selecting pasted records alone shows nothing.
    fixture.copyGrid->afterPasteSelectRecords({fixture.records.at(0)});
    EXPECT_EQ(selectionBounds(fixture.copyGrid), QRect(0, 0, fixture.copyGrid->model()->columnCount(), 1));
    EXPECT_FALSE(options->isVisible());
    fixture.copyGrid->onAfterPasteOperSlot({fixture.records.at(0)}, TableViewCopy, true);
    ASSERT_TRUE(options->isVisible());
    EXPECT_EQ(options->pos(), QPoint(fixture.copyGrid->verticalHeader()->width(),
                                     2 * fixture.copyGrid->horizontalHeader()->height()));
}

TEST(RecordGridCopyPaste, PasteFromTheGridsOwnCopyTakesTheCacheAndAsksForCheckOut)
{
    CopyGridFixture fixture(4);
    fixture.setText(0, "one");
    fixture.setText(1, "two");
    fixture.copyGrid->selectCells(0, description, 1, description);
    fixture.copyGrid->copy(false);
    EXPECT_TRUE(fixture.copyGrid->isUseCacheCopyContent());

    QSignalSpy checkOut(fixture.copyGrid, &VYNAbstractTableView::beforePasteCheckOutSignal);
    QSignalSpy before(fixture.copyGrid, &VYNAbstractTableView::onBeforePasteSignal);
    fixture.copyGrid->selectCells(2, description, 2, description);
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.text(2), "one");
    EXPECT_EQ(fixture.text(3), "two");
    EXPECT_EQ(before.count(), 1);
    ASSERT_EQ(checkOut.count(), 1);
    EXPECT_EQ(checkOut.first().at(0).value<QList<int>>(),
              (QList<int>{fixture.records.at(2)->id(), fixture.records.at(3)->id()}));

    // Another program's text on the clipboard wins over the cache.
    putOnSystemClipboard("other\r\n");
    EXPECT_FALSE(fixture.copyGrid->isUseCacheCopyContent());
    fixture.copyGrid->selectCells(0, description, 0, description);
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.text(0), "other");
    EXPECT_EQ(fixture.text(1), "two");
}

TEST(RecordGridCopyPaste, RangeFillWritesTheSourceDownOrUpAndIsUndoneInOneStep)
{
    struct Case
    {
        const char *name;
        int sourceRow;
        int endRow;
        QStringList expected;
        bool upwards;
    };
    const QList<Case> cases = {
        {"top to bottom", 1, 4, {"", "s", "s", "s", "s"}, false},
        {"bottom to top", 3, 0, {"s", "s", "s", "s", ""}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CopyGridFixture fixture(5);
        fixture.setText(c.sourceRow, "s");
        fixture.db->commandCenter()->logCommand("source");
        QSignalSpy checkOut(fixture.copyGrid, &VYNAbstractTableView::beforeFillCellCheckOutSignal);
        QSignalSpy before(fixture.copyGrid, &VYNAbstractTableView::onBeforeRangeFillSignal);
        QSignalSpy after(fixture.copyGrid, &VYNAbstractTableView::onAfterRangeFillSignal);

        const QRect source(description, c.sourceRow, 1, 1);
        EXPECT_TRUE(fixture.copyGrid->canRangeFill(source));
        fixture.copyGrid->doRangeFill(source, QPoint(description, c.endRow));

        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(fixture.text(row), c.expected.at(row)) << "row " << row;
        EXPECT_EQ(fixture.copyGrid->allQueries, 1);
        EXPECT_EQ(fixture.copyGrid->cellQueries, 3);
        EXPECT_EQ(fixture.copyGrid->sawFillUpwards, c.upwards);
        EXPECT_EQ(before.count(), 1);
        EXPECT_EQ(after.count(), 1);
        ASSERT_EQ(checkOut.count(), 1);
        EXPECT_EQ(checkOut.first().at(0).value<QModelIndexList>().count(), 3);

        fixture.db->commandCenter()->logCommand("fill");
        IVYNSQLiteModelCommandCenter *center = fixture.db->commandCenter();
        center->setUndoRedoState(Undo);
        center->undo(1, false);
        center->resetUndoRedoState();
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(fixture.text(row), row == c.sourceRow ? "s" : "") << "after undo, row " << row;
    }
}

TEST(RecordGridCopyPaste, RangeFillTakesOneSourceCellAndSkipsCellsAHookDeclines)
{
    CopyGridFixture fixture(4);
    EXPECT_FALSE(fixture.copyGrid->canRangeFill(QRect(description, 0, 1, 2)));
    EXPECT_FALSE(fixture.copyGrid->canRangeFill(QRect(description, 0, 2, 1)));

    fixture.setText(0, "s");
    fixture.copyGrid->skipRow = 2;
    fixture.copyGrid->doRangeFill(QRect(description, 0, 1, 1), QPoint(description, 3));
    EXPECT_EQ(fixture.text(1), "s");
    EXPECT_EQ(fixture.text(2), QString());
    EXPECT_EQ(fixture.text(3), "s");
}

TEST(RecordGridCopyPaste, CopyStateEndsOnAnEditARowInsertAndEscape)
{
    struct Case
    {
        const char *name;
        std::function<void(CopyGridFixture &)> action;
    };
    const QList<Case> cases = {
        {"an edit", [](CopyGridFixture &f) { f.setText(1, "edited"); }},
        {"a row insert",
         [](CopyGridFixture &f) {
             IVYNRecordPtr record = f.items->newRecord();
             record->setAsString(vynfield::BillItem::Code(), "new");
             f.items->insertRecord(-1, record, false);
         }},
        {"Escape",
         [](CopyGridFixture &f) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(f.copyGrid, &escape);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CopyGridFixture fixture(3);
        fixture.copyGrid->selectCells(0, 0, 0, 0);
        fixture.copyGrid->copy(false);
        ASSERT_TRUE(fixture.copyGrid->isCopyingState());
        c.action(fixture);
        EXPECT_FALSE(fixture.copyGrid->isCopyingState());
        EXPECT_TRUE(systemClipboardText().isEmpty());
    }
}

TEST(RecordGridCopyPaste, PastingIntoTheCopiedGridKeepsItsCopyState)
{
    CopyGridFixture fixture(4);
    fixture.setText(0, "one");
    fixture.copyGrid->selectCells(0, description, 0, description);
    fixture.copyGrid->copy(false);
    fixture.copyGrid->selectCells(3, description, 3, description);
    fixture.copyGrid->paste();
    EXPECT_EQ(fixture.text(3), "one");
    EXPECT_TRUE(fixture.copyGrid->isCopyingState());
}

TEST(RecordGridCopyPaste, ACopyInOneGridEndsAnothersButKeepsTheClipboardText)
{
    CopyGridFixture first(2);
    CopyGridFixture second(2);
    CopyGridFixture outsider(2);
    first.copyGrid->setCopyStateMutex(true);
    second.copyGrid->setCopyStateMutex(true);

    first.copyGrid->selectCells(0, 0, 0, 0);
    first.copyGrid->copy(false);
    outsider.copyGrid->selectCells(1, 0, 1, 0);
    outsider.copyGrid->copy(false);
    ASSERT_TRUE(first.copyGrid->isCopyingState());

    second.copyGrid->selectCells(1, 0, 1, 0);
    second.copyGrid->copy(false);
    EXPECT_FALSE(first.copyGrid->isCopyingState());
    EXPECT_TRUE(second.copyGrid->isCopyingState());
    // A grid that did not join keeps its own copy.
    EXPECT_TRUE(outsider.copyGrid->isCopyingState());
    EXPECT_EQ(systemClipboardText(), "r1\r\n");

    // A grid that left, or is gone, hears nothing more.
    second.copyGrid->setCopyStateMutex(false);
    first.copyGrid->copy(false);
    EXPECT_TRUE(second.copyGrid->isCopyingState());
    second.grid.reset();
    first.copyGrid->copy(false);
    EXPECT_TRUE(first.copyGrid->isCopyingState());
}

TEST(RecordGridCopyPaste, AModelResetKeepsTheCopyStateAndReselectsTheCopiedCells)
{
    const int columns = 3;
    struct Case
    {
        const char *name;
        QRect copied; // x and width are columns, y and height rows
        bool rowState;
    } const cases[] = {
        {"cells", QRect(0, 0, 2, 2), false},
        {"whole rows", QRect(0, 1, columns, 2), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CopyGridFixture fixture(3);
        fixture.copyGrid->selectCells(c.copied.top(), c.copied.left(), c.copied.bottom(), c.copied.right());
        fixture.copyGrid->copy(false);
        ASSERT_EQ(fixture.copyGrid->isCopyingRowState(), c.rowState);
        fixture.copyGrid->selectCells(2, qty, 2, qty);

        // A new record view resets the model; the selection model clears itself on that signal too.
        fixture.model.setView(fixture.items->createView(), nullptr, false);
        EXPECT_TRUE(fixture.copyGrid->isCopyingState());
        EXPECT_EQ(selectionBounds(fixture.copyGrid), c.copied);
        // The copy frame follows the cells selected again.
        const QItemSelection frame = fixture.copyGrid->getClipBroad()->getCopiedSelection();
        EXPECT_FALSE(frame.isEmpty());
        EXPECT_EQ(frame, fixture.copyGrid->selectionModel()->selection());
    }
}

TEST(RecordGridCopyPaste, EditingEndsTheCopyStateOnTheNextTimerTick)
{
    CopyGridFixture fixture(2);
    fixture.copyGrid->selectCells(0, description, 0, description);
    fixture.copyGrid->copy(false);
    fixture.copyGrid->edit(fixture.model.index(0, description));
    ASSERT_EQ(fixture.copyGrid->state(), OstrelAbstractItemView::EditingState);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fixture.copyGrid->isCopyingState(); }, 1000));
    EXPECT_TRUE(systemClipboardText().isEmpty());
}

TEST(RecordGridCopyPaste, CopyAcrossParentsInATreeGridFollowsTheGridsRows)
{
    // r0 (r1, r2), r3 (r4): grid rows r0 r1 r2 r3 r4, model rows under each parent 0 0 1 1 0.
    CopyGridFixture fixture(5);
    for (int i = 0; i < 5; ++i)
        fixture.setText(i, QStringLiteral("t%1").arg(i));
    fixture.records.at(1)->setAsInteger(vynfield::BillItem::ItemPID(), fixture.records.at(0)->id());
    fixture.records.at(2)->setAsInteger(vynfield::BillItem::ItemPID(), fixture.records.at(0)->id());
    fixture.records.at(4)->setAsInteger(vynfield::BillItem::ItemPID(), fixture.records.at(3)->id());
    fixture.model.setView(fixture.items->createView(), nullptr, true);
    CopyGrid *grid = fixture.copyGrid;
    grid->setIsTree(true);
    grid->expandAll();
    ASSERT_EQ(grid->getDataRowCount(), 5);

    grid->selectionModel()->clearSelection();
    for (int row = 1; row <= 4; ++row)
        grid->selectionModel()->select(grid->modelIndex(row, description), QItemSelectionModel::Select);
    grid->copy(false);

    EXPECT_EQ(systemClipboardText(), QStringLiteral("t1\r\nt2\r\nt3\r\nt4\r\n"));
}
