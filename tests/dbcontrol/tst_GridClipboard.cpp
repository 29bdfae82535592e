#include "ClipboardGrid.h"

#include "VYNAbstractCellInfo.h"
#include "VYNAbstractCellsInfo.h"
#include "VYNDefaulTableViewClipbrdRule.h"
#include "VYNDefaultTableViewClipbrd.h"
#include "VYNTableViewCellDetailsClipbrdDelegate.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

using namespace cliptest;

namespace {

// A frame's rule: refuses what it is told to, and pastes copies of the
// records into another grid's table after that grid's current record, which
// must exist.
class FrameRule : public VYNDefaulTableViewClipbrdRule
{
public:
    void queryCanCopyOrCutSlot(const IVYNRecordPtrList &, const VYNTableViewCopyType, bool &canCopy) override
    {
        canCopy = allowCopy;
    }
    void onAfterCopyOrCutOperSlot(const IVYNRecordPtrList &records, const VYNTableViewCopyType type) override
    {
        afterCopy.append({records.count(), int(type)});
    }
    void queryCanPasteSignalSlot(const IVYNRecordPtr &current, const IVYNRecordPtrList &, const VYNTableViewCopyType,
                                 bool &canPaste) override
    {
        canPaste = current && (!target || target->getCurrentRecord());
    }
    void doPasteRowOperSlot(const IVYNRecordPtr &, const IVYNRecordPtrList &selected, const VYNTableViewCopyType type,
                            IVYNRecordPtrList &results) override
    {
        ++pastes;
        if (!target)
            return;
        int position = target->getCurrentRow() + 1;
        for (const IVYNRecordPtr &source : selected) {
            IVYNRecordPtr record = targetTable->newRecord();
            record->setAsString(vynfield::BillItem::Code(), source->asString(vynfield::BillItem::Code()));
            targetTable->insertRecord(position++, record, false);
            results.append(record);
        }
        m_bIsAllowShowPasteOption = type == TableViewCopy;
    }

    bool allowCopy = true;
    QList<QPair<int, int>> afterCopy;
    int pastes = 0;
    RecordGrid *target = nullptr;
    IVYNTable *targetTable = nullptr;
};

struct PasteReport
{
    IVYNRecordPtrList results;
    int type = -2;
    bool showOptions = true;
    int count = 0;
};

class GridClipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clip.reset(new VYNDefaultTableViewClipbrd(fixture.grid.get(), fixture.grid.get()));
        QObject::connect(clip.get(), &VYNDefaultTableViewClipbrd::onAfterPasteOperSignal,
                         [this](const IVYNRecordPtrList &results, const VYNTableViewCopyType type, bool show) {
                             report.results = results;
                             report.type = type;
                             report.showOptions = show;
                             ++report.count;
                         });
        QObject::connect(clip.get(), &VYNDefaultTableViewClipbrd::doPasteCellOperSignal,
                         [this](const VYNTableViewCopyType type) { cellPastes.append(type); });
    }

    FrameRule *installFrameRule()
    {
        auto *rule = new FrameRule;
        clip->setCustomViewClipbrdRule(rule);
        return rule;
    }

    BillItemGrid fixture{6};
    RecordGrid *grid() { return fixture.grid.get(); }
    std::unique_ptr<VYNDefaultTableViewClipbrd> clip;
    PasteReport report;
    QList<int> cellPastes;
};

} // namespace

TEST_F(GridClipboard, CellCopyHoldsTheCellsAndPutsTheirTextOnTheSystemClipboard)
{
    QList<bool> states;
    QObject::connect(clip.get(), &VYNDefaultTableViewClipbrd::copingStateChanged,
                     [&states](bool copying) { states.append(copying); });
    FrameRule *rule = installFrameRule();
    grid()->selectCells(1, 0, 2, 1);
    clip->copy(TableViewCopy, false);

    EXPECT_TRUE(clip->isCopyCellState());
    EXPECT_FALSE(clip->isCopyingRowState());
    EXPECT_EQ(clip->getCopyType(), TableViewCopy);
    EXPECT_EQ(clip->getCopiedBounds(), QRect(1, 0, 2, 1));
    EXPECT_EQ(clip->getCopiedIndexes().count(), 4);
    EXPECT_EQ(clip->getCellRecords().keys(), QList<int>({1, 2}));
    EXPECT_EQ(clip->getCellRecords().value(2), fixture.records.at(2));
    EXPECT_TRUE(clip->getCopyRecordList().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("r1\t\r\nr2\t\r\n"));
    EXPECT_EQ(rule->afterCopy, (QList<QPair<int, int>>{{0, TableViewCopy}}));
    EXPECT_EQ(states, QList<bool>({true}));

    EXPECT_TRUE(clip->isMultiCell());
    EXPECT_FALSE(clip->isSingleCell());

    // Pasting cells is the view's work: it is only asked to.
    clip->paste();
    EXPECT_EQ(cellPastes, QList<int>({TableViewCopy}));
    EXPECT_FALSE(clip->isPasting());
    EXPECT_TRUE(clip->isCopyCellState());

    clip->clear(true);
    EXPECT_FALSE(clip->isCopyingState());
    EXPECT_EQ(clip->getCopyType(), TableViewCopyNone);
    EXPECT_TRUE(clip->getCopiedIndexes().isEmpty());
    EXPECT_TRUE(clip->getCellRecords().isEmpty());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(states, QList<bool>({true, false}));
}

TEST_F(GridClipboard, SelectionShapes)
{
    // One row by two columns is not a single cell; a lone cell is.
    grid()->selectCells(3, 0, 3, 1);
    clip->copy(TableViewCopy, false);
    EXPECT_FALSE(clip->isSingleCell());
    grid()->selectCells(3, 2, 3, 2);
    clip->copy(TableViewCopy, false);
    EXPECT_TRUE(clip->isSingleCell());
    EXPECT_EQ(clip->getCopiedBounds(), QRect(3, 2, 3, 2));

    clip->clearSelection();
    EXPECT_TRUE(clip->isMultiCell());
    EXPECT_FALSE(clip->isSingleCell());

    // Rows first: a column outside the bounds only counts on a row already inside them.
    clip->setSelectionRowColumn(
        {fixture.model.index(2, 1), fixture.model.index(4, 0), fixture.model.index(3, 2), fixture.model.index(1, 2)});
    EXPECT_EQ(clip->getCopiedBounds(), QRect(1, 1, 4, 2));
}

TEST_F(GridClipboard, CopyOrCutOfRowsAndOfCells)
{
    struct Case
    {
        const char *name;
        VYNTableViewCopyType type;
        bool wholeRows;
        bool copying;
        bool rows;
        int records; // a record copy stays held until another replaces it
    };
    const Case cases[] = {
        {"copy rows", TableViewCopy, true, true, true, 2},
        {"cut rows", TableViewCut, true, true, true, 2},
        {"copy cells", TableViewCopy, false, true, false, 2},
        // Cells alone are not cut.
        {"cut cells", TableViewCut, false, false, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FrameRule *rule = installFrameRule();
        if (c.wholeRows)
            grid()->selectWholeRows(2, 3);
        else
            grid()->selectCells(2, 0, 3, 1);
        clip->copy(c.type, false);
        EXPECT_EQ(clip->getCopyType(), c.type);
        EXPECT_EQ(clip->isCopyingState(), c.copying);
        EXPECT_EQ(clip->isCopyingRowState(), c.rows);
        EXPECT_EQ(clip->getCopyRecordList().count(), c.records);
        EXPECT_EQ(clip->getRowRecords().isEmpty(), !c.rows);
        if (c.rows) {
            EXPECT_EQ(clip->getCopyRecordList(), IVYNRecordPtrList({fixture.records.at(2), fixture.records.at(3)}));
            EXPECT_EQ(clip->getRowRecords().value(3), fixture.records.at(3));
            EXPECT_EQ(rule->afterCopy.last(), qMakePair(2, int(c.type)));
        }
        if (!c.copying) {
            EXPECT_TRUE(rule->afterCopy.isEmpty());
        }
    }

    // Types other than copy and cut change nothing.
    grid()->selectWholeRows(0, 0);
    clip->copy(static_cast<VYNTableViewCopyType>(2), false);
    EXPECT_EQ(clip->getCopyType(), TableViewCut);
    EXPECT_FALSE(clip->isCopyingState());
}

TEST_F(GridClipboard, RuleRefusingARowCopyEndsTheCopyButKeepsTheText)
{
    FrameRule *rule = installFrameRule();
    rule->allowCopy = false;
    grid()->selectWholeRows(4, 5);
    clip->copy(TableViewCopy, false);
    EXPECT_FALSE(clip->isCopyingState());
    EXPECT_TRUE(clip->getCopyRecordList().isEmpty());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("r4\t")));

    // A paste then falls back to cells.
    clip->paste();
    EXPECT_EQ(report.count, 0);
    EXPECT_EQ(cellPastes.count(), 1);
}

TEST_F(GridClipboard, DefaultRuleHoldsRowsAndPastesNothing)
{
    grid()->selectWholeRows(0, 1);
    clip->copy(TableViewCopy, false);
    ASSERT_TRUE(clip->isCopyingRowState());
    clip->paste();
    EXPECT_EQ(report.count, 1);
    EXPECT_TRUE(report.results.isEmpty());
    EXPECT_EQ(report.type, TableViewCopy);
    EXPECT_FALSE(report.showOptions);
    EXPECT_TRUE(cellPastes.isEmpty());
    EXPECT_EQ(fixture.items->createView()->recordsCount(), 6);
}

TEST_F(GridClipboard, RecordsPastedIntoAnotherGridThroughTheRule)
{
    BillItemGrid other(2);
    FrameRule *rule = installFrameRule();
    rule->target = other.grid.get();
    rule->targetTable = other.items;

    grid()->selectWholeRows(3, 4);
    clip->copy(TableViewCopy, false);

    // No current record in the target: the rule refuses, nothing happens.
    clip->paste();
    EXPECT_EQ(rule->pastes, 0);
    EXPECT_EQ(report.count, 0);
    EXPECT_FALSE(clip->isPasting());

    other.grid->setCurrentIndex(0, 0);
    clip->paste();
    ASSERT_EQ(rule->pastes, 1);
    ASSERT_EQ(report.results.count(), 2);
    EXPECT_EQ(report.type, TableViewCopy);
    EXPECT_TRUE(report.showOptions);
    EXPECT_EQ(clip->getPasteRecordList(), report.results);
    EXPECT_EQ(other.grid->getRowByRecord(report.results.at(0)), 1);
    EXPECT_EQ(other.code(1), QStringLiteral("r3"));
    EXPECT_EQ(other.code(2), QStringLiteral("r4"));
    EXPECT_EQ(other.code(3), QStringLiteral("r1"));

    // The pasting flag stays until the pop-up goes; the copy can be pasted again.
    EXPECT_TRUE(clip->isPasting());
    clip->onPasteFinsh();
    EXPECT_FALSE(clip->isPasting());
    EXPECT_TRUE(clip->isCopyingRowState());
    clip->paste();
    EXPECT_EQ(other.grid->getDataRowCount(), 6);
    EXPECT_EQ(clip->getPasteRecordList().count(), 2);

    // A cut pastes without offering options.
    grid()->selectWholeRows(0, 0);
    clip->copy(TableViewCut, false);
    EXPECT_FALSE(clip->isPasting());
    EXPECT_TRUE(clip->getPasteRecordList().isEmpty());
    clip->paste();
    EXPECT_EQ(report.type, TableViewCut);
    EXPECT_FALSE(report.showOptions);
}

TEST_F(GridClipboard, ReplacedRuleHearsNothingAndIsDeletedLater)
{
    grid()->setCurrentIndex(0, 0);
    auto *first = new FrameRule;
    clip->setCustomViewClipbrdRule(first);
    QPointer<FrameRule> old(first);
    auto *second = new FrameRule;
    clip->setCustomViewClipbrdRule(second);
    EXPECT_EQ(clip->clipbrdRule(), second);

    grid()->selectWholeRows(1, 1);
    clip->copy(TableViewCopy, false);
    clip->paste();
    ASSERT_FALSE(old.isNull());
    EXPECT_TRUE(old->afterCopy.isEmpty());
    EXPECT_EQ(old->pastes, 0);
    EXPECT_EQ(second->afterCopy.count(), 1);
    EXPECT_EQ(second->pastes, 1);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

TEST_F(GridClipboard, CellDetailsCopiedWithACellCopyArePastedInsteadOfValues)
{
    clip->setDefaultCellDetailsClipbrdDelegate(nullptr);
    VYNTableViewCellDetailsClipbrdDelegate *details = clip->cellDetailsClipbrdDelegate();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->parent(), clip.get());

    // A grid without details, or a cut, holds none.
    grid()->selectCells(0, 0, 1, 0);
    clip->copy(TableViewCopy, false);
    EXPECT_FALSE(details->isValid());
    grid()->detailsCopyable = true;
    grid()->selectWholeRows(0, 0);
    clip->copy(TableViewCut, false);
    EXPECT_FALSE(details->isValid());

    grid()->selectCells(0, 0, 1, 0);
    clip->copy(TableViewCopy, false);
    EXPECT_TRUE(details->isValid());

    // Another field takes the values, the same field the details.
    grid()->selectCells(3, 1, 3, 1);
    clip->paste();
    EXPECT_EQ(cellPastes, QList<int>({TableViewCopy}));
    grid()->selectCells(3, 0, 3, 0);
    clip->paste();
    EXPECT_EQ(cellPastes.count(), 1);
    EXPECT_EQ(fixture.code(3), QStringLiteral("r0"));
    EXPECT_EQ(fixture.code(4), QStringLiteral("r1"));

    // Leaving the copy state drops them.
    clip->clear(false);
    EXPECT_FALSE(details->isValid());
}
