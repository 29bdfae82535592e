#include "KVDTableView.h"
#include "OstrelHeaderView.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
class GeometryView : public KVDTableView
{
public:
    using KVDTableView::moveCursor;
};

struct GridFixture : ::testing::Test
{
    GridFixture()
        : model(5, 4)
    {
        view.setModel(&model);
        view.resize(600, 400);
        view.horizontalHeader()->setDefaultSectionSize(50);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.doItemsLayout();
    }
    QStandardItemModel model;
    GeometryView view;
};
} // namespace

TEST_F(GridFixture, SetModelBindsBothHeaders)
{
    EXPECT_EQ(view.horizontalHeader()->model(), &model);
    EXPECT_EQ(view.verticalHeader()->model(), &model);
    EXPECT_EQ(view.horizontalHeader()->count(), 4);
    EXPECT_EQ(view.verticalHeader()->count(), 5);
    EXPECT_EQ(view.horizontalHeader()->selectionModel(), view.selectionModel());
    EXPECT_EQ(view.horizontalHeader()->parentWidget(), &view);

    model.insertRows(2, 3);
    model.removeColumns(0, 1);
    EXPECT_EQ(view.verticalHeader()->count(), 8);
    EXPECT_EQ(view.horizontalHeader()->count(), 3);

    QStandardItemModel other(2, 2);
    view.setModel(&other);
    EXPECT_EQ(view.verticalHeader()->count(), 2);
    EXPECT_EQ(view.horizontalHeader()->model(), &other);
}

TEST_F(GridFixture, CellRectanglesAndHitsFollowTheHeaders)
{
    EXPECT_EQ(view.visualRect(model.index(1, 2)), QRect(102, 21, 50, 20));
    EXPECT_EQ(view.indexAt(QPoint(110, 25)), model.index(1, 2));
    EXPECT_FALSE(view.indexAt(QPoint(590, 25)).isValid());

    view.hideColumn(1);
    EXPECT_TRUE(view.visualRect(model.index(0, 1)).isNull());
    EXPECT_EQ(view.visualRect(model.index(0, 2)).left(), 51);
    EXPECT_EQ(view.indexAt(QPoint(60, 5)), model.index(0, 2));

    view.zoomTableView(2.0);
    EXPECT_EQ(view.visualRect(model.index(0, 0)), QRect(0, 0, 100, 40));
    view.zoomTableView(2.0);
    view.zoomTableView(0);
    EXPECT_EQ(view.columnWidth(0), 100);
}

TEST_F(GridFixture, FrozenRowsStayWhileTheRestScrolls)
{
    view.setFixedRowCount(1);
    EXPECT_EQ(view.verticalHeader()->fixedCount(), 1);
    view.setFixedRowCount(-1);
    EXPECT_EQ(view.fixedRowCount(), 1);
    EXPECT_EQ(view.firstVisualRow(), 1);
    view.verticalHeader()->setOffset(21);
    EXPECT_EQ(view.visualRect(model.index(0, 0)).top(), 0);
    EXPECT_EQ(view.visualRect(model.index(2, 0)).top(), 21);
    EXPECT_EQ(view.firstVisualRow(), 2);
}

TEST_F(GridFixture, CursorSkipsHiddenAndDisabledCells)
{
    auto *disabled = new QStandardItem;
    disabled->setEnabled(false);
    model.setItem(0, 2, disabled);
    view.hideColumn(1);
    view.setCurrentIndex(model.index(0, 0));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveRight, Qt::NoModifier), model.index(0, 3));
    view.setCurrentIndex(model.index(0, 3));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveLeft, Qt::NoModifier), model.index(0, 0));
    view.setCurrentIndex(model.index(4, 3));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveDown, Qt::NoModifier), model.index(4, 3));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveNext, Qt::NoModifier), model.index(0, 0));
    view.setCurrentIndex(model.index(2, 0));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveEnd, Qt::ControlModifier), model.index(4, 3));

    view.hideRow(0);
    view.hideRow(1);
    view.hideRow(2);
    view.hideRow(3);
    view.hideRow(4);
    EXPECT_FALSE(view.moveCursor(OstrelAbstractItemView::MoveUp, Qt::NoModifier).isValid());
}

TEST(KVDTableViewSetUp, StartsWithHeadersAndTheGridsDefaults)
{
    KVDTableView view;
    ASSERT_NE(view.horizontalHeader(), nullptr);
    ASSERT_NE(view.verticalHeader(), nullptr);
    EXPECT_EQ(view.horizontalHeader()->orientation(), Qt::Horizontal);
    EXPECT_NE(view.cornerWidget(), nullptr);
    EXPECT_TRUE(view.isEnterJump());
    EXPECT_TRUE(view.wordWrap());
    EXPECT_TRUE(view.showGrid());
    EXPECT_EQ(view.fixedColCount(), 0);
    EXPECT_EQ(view.firstVisualRow(), 0);
}
