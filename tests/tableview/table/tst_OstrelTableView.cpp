#include "TreeFixture.h"

#include "KVDEvent.h"
#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "OstrelTableView.h"
#include "OstrelTreeDrawInfo.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class TreeView : public OstrelTableView
{
public:
    using KVDTableView::setSelection;
};

struct TreeGrid
{
    TreeGrid()
    {
        fillTree(model);
        view.resize(400, 300);
        view.setModel(&model);
        view.setIsTree(true);
        view.setIsRememberExpandState(true);
        view.show();
        QApplication::processEvents();
    }

    QString hidden()
    {
        QString text;
        for (int r = 0; r < view.rowCount(); ++r)
            text += view.isRowHidden(r) ? 'h' : '.';
        return text;
    }

    // The middle of the expand box of a tree-column cell at the given level.
    QPoint boxOf(int row, int level)
    {
        const QRect cell = view.visualRect(view.modelIndex(row, 0));
        return QPoint(cell.x() + level * 10 + 2 + 6, cell.center().y());
    }

    QStandardItemModel model;
    TreeView view;
};

int send(OstrelTableView &view, int type)
{
    KVDEvent event(type, 0, 0);
    QApplication::sendEvent(&view, &event);
    return int(event.result());
}
} // namespace

TEST(OstrelTableView, ShowsEveryNodeAsARowInTreeMode)
{
    TreeGrid grid;
    EXPECT_EQ(grid.view.rowCount(), 5);
    EXPECT_EQ(grid.view.verticalHeader()->count(), 5);
    EXPECT_EQ(grid.view.modelIndex(2, 1).data().toString(), "A1a*");
    EXPECT_EQ(grid.view.rowCount(grid.view.modelIndex(0, 0)), 3);
    EXPECT_EQ(send(grid.view, 2066), 1);

    // Off tree mode the grid shows the top level only.
    grid.view.setIsTree(false);
    EXPECT_EQ(grid.view.treeDrawInfo(), nullptr);
    EXPECT_EQ(grid.view.rowCount(), 2);
    EXPECT_EQ(grid.view.verticalHeader()->count(), 2);
    EXPECT_EQ(send(grid.view, 2067), 0);
    // The remember switch lived in the draw info that is gone.
    grid.view.setIsTree(true);
    EXPECT_FALSE(grid.view.isRememberExpandState());
}

TEST(OstrelTableView, CollapsingHidesDescendantRowsAndSignalsOnce)
{
    TreeGrid grid;
    QSignalSpy expanded(&grid.view, &KVDTableView::expanded);
    QSignalSpy collapsed(&grid.view, &KVDTableView::collapsed);
    grid.view.collapse(1);
    EXPECT_EQ(grid.hidden(), "..h..");
    grid.view.collapse(0);
    EXPECT_EQ(grid.hidden(), ".hhh.");
    EXPECT_EQ(collapsed.count(), 2);
    EXPECT_EQ(grid.model.data(grid.view.modelIndex(0, 0), ExpandRole), QVariant(false));

    grid.view.collapse(0);
    EXPECT_EQ(collapsed.count(), 2);
    grid.view.expand(0);
    EXPECT_EQ(grid.hidden(), "..h..");
    ASSERT_EQ(expanded.count(), 1);
    EXPECT_EQ(expanded.at(0).at(0).toInt(), 0);
    grid.view.expand(0, false);
    EXPECT_EQ(expanded.count(), 1);

    // A row is hidden only with its parent.
    grid.view.hideRow(4);
    EXPECT_FALSE(grid.view.isRowHidden(4));
}

TEST(OstrelTableView, CollapseAllSignalsEveryRowAndLeavesTheModelAlone)
{
    TreeGrid grid;
    QSignalSpy collapsed(&grid.view, &KVDTableView::collapsed);
    send(grid.view, 2017);
    EXPECT_EQ(grid.hidden(), ".hhh.");
    QList<int> rows;
    for (const QList<QVariant> &call : collapsed)
        rows << call.at(0).toInt();
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(grid.model.data(grid.view.modelIndex(0, 0), ExpandRole).isValid());

    send(grid.view, 2016);
    EXPECT_EQ(grid.hidden(), ".....");
}

TEST(OstrelTableView, CommandsActOnTheCurrentRow)
{
    TreeGrid grid;
    grid.view.setCurrentIndex(grid.view.modelIndex(1, 0));
    EXPECT_EQ(send(grid.view, 2064), 1);
    send(grid.view, 2015);
    EXPECT_FALSE(grid.view.isRowExpanded(1));
    EXPECT_EQ(grid.hidden(), "..h..");
    send(grid.view, 2014);
    EXPECT_EQ(grid.hidden(), ".....");
    grid.view.setCurrentIndex(grid.view.modelIndex(4, 0));
    EXPECT_EQ(send(grid.view, 2065), 0);
}

TEST(OstrelTableView, FollowsExpandStateChangesOfTheModel)
{
    TreeGrid grid;
    grid.view.collapse(1);
    QSignalSpy expanded(&grid.view, &KVDTableView::expanded);
    grid.model.setData(grid.view.modelIndex(1, 0), true, ExpandRole);
    EXPECT_EQ(grid.hidden(), ".....");
    EXPECT_EQ(expanded.count(), 1);
    grid.model.setData(grid.view.modelIndex(1, 0), true, ExpandRole);
    EXPECT_EQ(expanded.count(), 1);
}

TEST(OstrelTableView, PressOnTheExpandBoxTogglesWithoutSelecting)
{
    TreeGrid grid;
    QSignalSpy collapsed(&grid.view, &KVDTableView::collapsed);
    QSignalSpy doubleClicked(&grid.view, &OstrelAbstractItemView::doubleClicked);
    QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, {}, grid.boxOf(1, 1));
    EXPECT_EQ(collapsed.count(), 1);
    EXPECT_EQ(grid.hidden(), "..h..");
    EXPECT_FALSE(grid.view.selectionModel()->isSelected(grid.view.modelIndex(1, 0)));

    QTest::mouseDClick(grid.view.viewport(), Qt::LeftButton, {}, grid.boxOf(0, 0));
    EXPECT_EQ(doubleClicked.count(), 0);

    // A top-level leaf has no box: a press there selects as usual.
    QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, {}, grid.boxOf(4, 0));
    EXPECT_TRUE(grid.view.isRowExpanded(4));
    EXPECT_EQ(grid.view.currentIndex(), grid.view.modelIndex(4, 0));
}

TEST(OstrelTableView, KeepsRowsInStepWithInsertedAndRemovedNodes)
{
    TreeGrid grid;
    grid.view.collapse(0);
    QStandardItem *a = grid.model.item(0);
    a->appendRow(new QStandardItem("A3"));
    EXPECT_EQ(grid.view.rowCount(), 6);
    EXPECT_EQ(grid.view.verticalHeader()->count(), 6);
    EXPECT_EQ(grid.hidden(), ".hhhh.");
    grid.model.removeRow(0);
    EXPECT_EQ(grid.view.rowCount(), 1);
    EXPECT_EQ(grid.view.verticalHeader()->count(), 1);
    EXPECT_EQ(grid.view.modelIndex(0, 0).data().toString(), "B");
}

TEST(OstrelTableView, SelectsRunsOfSiblingsAndWholeSubtrees)
{
    TreeGrid grid;
    KVDItemSelectionModel *selection = grid.view.selectionModel();
    // A block from A1 to B: A1, then its child, then A2 with A1 again, then B.
    grid.view.setSelection(grid.view.modelIndex(1, 0), grid.view.modelIndex(4, 1),
                           QItemSelectionModel::ClearAndSelect);
    const QItemSelection ranges = selection->selection();
    EXPECT_EQ(ranges.size(), 3);
    for (int r = 1; r <= 4; ++r)
        EXPECT_TRUE(selection->isSelected(grid.view.modelIndex(r, 1))) << r;
    EXPECT_FALSE(selection->isSelected(grid.view.modelIndex(0, 0)));

    // Selecting the row A takes its whole subtree along.
    selection->clear();
    grid.view.selectRow(0);
    for (int r = 0; r <= 3; ++r) {
        const QModelIndex node = grid.view.modelIndex(r, 0);
        EXPECT_TRUE(selection->isRowSelected(node.row(), node.parent())) << r;
    }
    EXPECT_FALSE(selection->isSelected(grid.view.modelIndex(4, 0)));
}

TEST(OstrelTableView, DecoratesOnlyTheTreeColumnAndMovesWithIt)
{
    TreeGrid grid;
    auto cellImage = [&](int row, int column) {
        return grid.view.viewport()->grab(grid.view.visualRect(grid.view.modelIndex(row, column))).toImage();
    };
    const QImage decorated = cellImage(1, 0);
    grid.view.setTreeDecorationStyle(OstrelTableView::NoTreeDecoration);
    EXPECT_EQ(grid.view.property("TreeDecorationStyle").toInt(), 0);
    EXPECT_NE(cellImage(1, 0), decorated);
    grid.view.setTreeDecorationStyle(OstrelTableView::DefaultTreeDecoration);
    EXPECT_EQ(cellImage(1, 0), decorated);

    // The expand box follows the tree column at once.
    grid.view.setTreeColumn(1);
    const QRect second = grid.view.visualRect(grid.view.modelIndex(1, 1));
    QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, {}, grid.boxOf(1, 1));
    EXPECT_TRUE(grid.view.isRowExpanded(1));
    QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, {}, QPoint(second.x() + 10 + 2 + 6, second.center().y()));
    EXPECT_FALSE(grid.view.isRowExpanded(1));
}
