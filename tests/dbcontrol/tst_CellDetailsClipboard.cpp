#include "ClipboardGrid.h"

#include "IVYNTableViewCellCopyDelegate.h"
#include "VYNAbstractCellInfo.h"
#include "VYNAbstractCellsInfo.h"
#include "VYNTableViewCellDetailsClipbrdDelegate.h"

#include <QStringList>

using namespace cliptest;

namespace {

// Records the pairs it is asked to copy, in order, and copies the code with a mark.
class MarkingCopyDelegate : public IVYNTableViewCellCopyDelegate
{
public:
    void copyCellInfo(VYNAbstractCellInfo *source, VYNAbstractCellInfo *target) override
    {
        const QString code = source->record()->asString(vynfield::BillItem::Code());
        log.append(code + ">" + target->record()->asString(vynfield::BillItem::Code()));
        target->record()->setAsString(target->fieldName(), code + "*");
    }
    void beforePasteCellDetails() override { log.append("before"); }
    void afterPasteCellDetails() override { log.append("after"); }

    QStringList log;
};

class CellDetailsClipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid()->detailsCopyable = true;
        QObject::connect(grid(), &VYNAbstractTableView::onAfterPasteSignal, [this] { ++afterPastes; });
    }

    RecordGrid *grid() { return fixture.grid.get(); }

    // Copies the Code cells of rows top..bottom and pastes them from the given row on.
    void copyAndPaste(int top, int bottom, int at)
    {
        grid()->selectCells(top, 0, bottom, 0);
        ASSERT_TRUE(details.canCopyCellDetails());
        details.copyCellDetails();
        ASSERT_TRUE(details.isValid());
        grid()->selectCells(at, 0, at, 0);
        ASSERT_TRUE(details.canPasteCellDetails());
        details.pasteCellDetails();
    }

    QStringList codes()
    {
        QStringList result;
        for (int row = 0; row < fixture.records.count(); ++row)
            result.append(fixture.code(row));
        return result;
    }

    QList<int> selectedRows()
    {
        QList<int> rows;
        for (const QModelIndex &index : grid()->selectionModel()->selectedIndexes())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    BillItemGrid fixture{8};
    VYNTableViewCellDetailsClipbrdDelegate details{fixture.grid.get(), nullptr};
    int afterPastes = 0;
};

} // namespace

TEST_F(CellDetailsClipboard, OverlappingPasteBelowTheCopiedCellsReadsEachSourceFirst)
{
    copyAndPaste(4, 6, 5);
    EXPECT_EQ(codes(), QStringList({"r0", "r1", "r2", "r3", "r4", "r4", "r5", "r6"}));
    EXPECT_EQ(selectedRows(), QList<int>({5, 6, 7}));
    EXPECT_EQ(afterPastes, 1);

    // The held details paste again, with the values their records hold now.
    grid()->selectCells(1, 0, 1, 0);
    details.pasteCellDetails();
    EXPECT_EQ(codes(), QStringList({"r0", "r4", "r4", "r5", "r4", "r4", "r5", "r6"}));
}

TEST_F(CellDetailsClipboard, TargetCutAtTheLastRowAndDeletedSourcesSkipped)
{
    MarkingCopyDelegate delegate;
    details.setDelegate(&delegate);

    grid()->selectCells(0, 0, 4, 0);
    details.copyCellDetails();
    // r1 disappears after the copy: its pair is skipped, the others still count.
    ASSERT_TRUE(fixture.items->removeRecord(fixture.records.at(1)));
    grid()->selectCells(4, 0, 4, 0);
    ASSERT_TRUE(details.canPasteCellDetails());
    details.pasteCellDetails();

    // Rows 4..6 of the seven left: three targets for five cells, from the last pair back.
    EXPECT_EQ(delegate.log, QStringList({"before", "r2>r7", "r0>r5", "after"}));
    EXPECT_EQ(selectedRows(), QList<int>({4, 5, 6}));
    EXPECT_EQ(afterPastes, 1);
}

TEST_F(CellDetailsClipboard, WhatCanBeCopiedAndWhere)
{
    // A grid that says its cells carry no details.
    grid()->detailsCopyable = false;
    EXPECT_FALSE(details.canCopyCellDetails());
    VYNTableViewCellDetailsClipbrdDelegate withoutGrid(nullptr, nullptr);
    EXPECT_FALSE(withoutGrid.canCopyCellDetails());
    withoutGrid.copyCellDetails();
    EXPECT_FALSE(withoutGrid.canPasteCellDetails());

    // Nothing held, nothing to paste.
    EXPECT_FALSE(details.isValid());
    EXPECT_FALSE(details.canPasteCellDetails());

    // Details of two fields, or pasted at another field, do not fit.
    grid()->selectCells(0, 0, 0, 1);
    details.copyCellDetails();
    EXPECT_TRUE(details.isValid());
    grid()->selectCells(3, 0, 3, 0);
    EXPECT_FALSE(details.canPasteCellDetails());
    grid()->selectCells(0, 2, 1, 2);
    details.copyCellDetails();
    grid()->selectCells(3, 0, 3, 0);
    EXPECT_FALSE(details.canPasteCellDetails());
    grid()->selectCells(3, 2, 3, 2);
    EXPECT_TRUE(details.canPasteCellDetails());

    details.clear();
    EXPECT_FALSE(details.isValid());
    details.pasteCellDetails();
    EXPECT_EQ(afterPastes, 0);
}

TEST(VYNAbstractCellInfo, ValidWhileItsRecordIsInItsTableAndCopiesAcrossFields)
{
    BillItemGrid fixture(2);
    const IVYNRecordPtr first = fixture.records.at(0);
    const IVYNRecordPtr second = fixture.records.at(1);
    VYNAbstractCellsInfo cells;
    VYNAbstractCellInfo *code = cells.append(first, vynfield::BillItem::Code());
    VYNAbstractCellInfo *description = cells.append(second, vynfield::BillItem::Description());
    EXPECT_EQ(cells.count(), 2);
    EXPECT_EQ(cells.at(-1), nullptr);
    EXPECT_EQ(cells.at(cells.count()), nullptr);

    // Without a cell copy delegate the value goes from the source's field to the target's.
    description->copyFrom(code);
    EXPECT_EQ(second->asString(vynfield::BillItem::Description()), QStringLiteral("r0"));
    description->copyFrom(nullptr);
    VYNAbstractCellInfo empty;
    empty.copyFrom(code);
    code->copyFrom(&empty);
    EXPECT_EQ(first->asString(vynfield::BillItem::Code()), QStringLiteral("r0"));

    EXPECT_TRUE(code->isValid());
    EXPECT_FALSE(empty.isValid());
    ASSERT_TRUE(fixture.items->removeRecord(first));
    EXPECT_FALSE(code->isValid());
    EXPECT_TRUE(description->isValid());
}
