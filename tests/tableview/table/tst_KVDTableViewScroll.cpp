#include "KVDItemSelectionModel.h"
#include "KVDTableView.h"
#include "OstrelHeaderView.h"
#include "OstrelHHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <GInfoFrame.h>

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
class ScrollView : public KVDTableView
{
public:
    using KVDTableView::updateGeometries;
    KVDTableViewPrivate *priv() const { return static_cast<KVDTableViewPrivate *>(d_ptr); }
};

class CountingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    void sort(int column, Qt::SortOrder order) override
    {
        ++sorts;
        QStandardItemModel::sort(column, order);
    }
    int sorts = 0;
};

struct ScrollFixture : ::testing::Test
{
    ScrollFixture()
        : model(30, 8)
    {
        for (int row = 0; row < 30; ++row) {
            for (int column = 0; column < 8; ++column)
                model.setItem(row, column, new QStandardItem(QString::number((row * 7 + column * 3) % 30)));
        }
        view.setModel(&model);
        view.horizontalHeader()->setDefaultSectionSize(50);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(400, 300);
        view.show();
        view.doItemsLayout();
        QApplication::processEvents();
    }
    // Rows of the model's first column as shown.
    QStringList firstColumn() const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.item(row, 0)->text();
        return texts;
    }
    CountingModel model;
    ScrollView view;
};
} // namespace

TEST_F(ScrollFixture, SortingFollowsTheIndicatorAndReplacesColumnSelection)
{
    OstrelHeaderView *header = view.horizontalHeader();
    view.setSortingEnabled(true);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(model.sorts, 1);
    view.setSortingEnabled(true);
    EXPECT_EQ(model.sorts, 1);

    header->setSortIndicator(1, Qt::DescendingOrder);
    EXPECT_EQ(model.sorts, 2);
    EXPECT_GE(model.item(0, 1)->text().toInt(), model.item(29, 1)->text().toInt());

    emit header->sectionPressed(3);
    EXPECT_FALSE(view.selectionModel()->isColumnSelected(3, QModelIndex()));

    view.sortByColumn(8, Qt::AscendingOrder);
    view.sortByColumn(-1, Qt::AscendingOrder);
    EXPECT_EQ(model.sorts, 2);

    view.setSortingEnabled(false);
    EXPECT_FALSE(header->isSortIndicatorShown());
    header->setSortIndicator(2, Qt::AscendingOrder);
    EXPECT_EQ(model.sorts, 2);
    emit header->sectionPressed(3);
    EXPECT_TRUE(view.selectionModel()->isColumnSelected(3, QModelIndex()));
}

TEST_F(ScrollFixture, AHeaderInstalledWhileSortingSortsOnItsIndicator)
{
    view.setSortingEnabled(true);
    const int before = model.sorts;
    auto *header = new OstrelHHeaderView(nullptr);
    view.setHorizontalHeader(header);
    EXPECT_EQ(header->parentWidget(), &view);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(model.sorts, before + 1);
    header->setSortIndicator(4, Qt::AscendingOrder);
    EXPECT_EQ(model.sorts, before + 2);
}

TEST_F(ScrollFixture, ResizedColumnsRepaintOncePerPassFromTheLeftmost)
{
    KVDTableViewPrivate *d = view.priv();
    view.setColumnWidth(4, 60);
    view.setColumnWidth(2, 70);
    view.setColumnWidth(5, 40);
    EXPECT_NE(d->columnUpdateTimerId, 0);
    EXPECT_EQ(d->columnsToUpdate, (QList<int>{ 4, 2, 5 }));
    const int x = view.columnViewportPosition(2);
    EXPECT_EQ(d->updateRegionByColumnsToUpdate(),
              QRect(x, 0, view.viewport()->width() - x, view.viewport()->height()));

    view.setRowHeight(3, 40);
    EXPECT_NE(d->rowUpdateTimerId, 0);
    EXPECT_EQ(d->updateRegionByRowsToUpdate().top(), view.rowViewportPosition(3));

    QApplication::processEvents();
    EXPECT_TRUE(d->columnsToUpdate.isEmpty());
    EXPECT_TRUE(d->rowsToUpdate.isEmpty());
    EXPECT_EQ(d->columnUpdateTimerId, 0);
    EXPECT_EQ(d->rowUpdateTimerId, 0);

    // Rows and columns pending together go through the combined timer.
    d->columnsToUpdate << 1;
    d->rowsToUpdate << 2;
    d->updateAfterRefreshDisplayColRow();
    EXPECT_NE(d->rowColumnUpdateTimerId, 0);
    EXPECT_EQ(d->columnUpdateTimerId, 0);
    QApplication::processEvents();
    EXPECT_EQ(d->rowColumnUpdateTimerId, 0);
    EXPECT_TRUE(d->columnsToUpdate.isEmpty() && d->rowsToUpdate.isEmpty());

    d->resizeRowsToContentsForAll = true;
    d->columnsToUpdate << 6;
    EXPECT_EQ(d->updateRegionByColumnsToUpdate(), view.viewport()->rect());
}

TEST_F(ScrollFixture, ScrollBarRangesCountWholeSectionsAndSkipHiddenOnes)
{
    QScrollBar *vertical = view.verticalScrollBar();
    const int height = view.viewport()->height();
    const int fit = height / 21;
    EXPECT_EQ(vertical->maximum(), 30 - fit);
    EXPECT_EQ(vertical->pageStep(), fit);

    view.hideRow(7);
    view.updateGeometries();
    EXPECT_EQ(vertical->maximum(), 29 - fit);

    view.setFixedRowCount(2);
    view.updateGeometries();
    const int fitBelowFrozen = (height - 42) / 21;
    EXPECT_EQ(vertical->maximum(), 30 - fitBelowFrozen - 2 - 1);

    view.setVerticalScrollMode(OstrelAbstractItemView::ScrollPerPixel);
    view.updateGeometries();
    EXPECT_EQ(vertical->maximum(), view.verticalHeader()->length() - height);
    EXPECT_EQ(vertical->pageStep(), height);
}

TEST_F(ScrollFixture, ScrollToBringsCellsIntoViewAndLeavesFrozenOnesAlone)
{
    QScrollBar *vertical = view.verticalScrollBar();
    QScrollBar *horizontal = view.horizontalScrollBar();
    view.setFixedRowCount(2);
    view.setFixedColCount(1);
    view.updateGeometries();

    view.scrollTo(model.index(20, 0));
    EXPECT_GT(vertical->value(), 0);
    const QRect cell = view.visualRect(model.index(20, 0));
    EXPECT_LE(cell.bottom(), view.viewport()->height());
    EXPECT_GE(cell.top(), 42);

    const int value = vertical->value();
    view.scrollTo(model.index(1, 0));
    EXPECT_EQ(vertical->value(), value);
    view.scrollTo(model.index(20, 0));
    EXPECT_EQ(vertical->value(), value);

    view.hideRow(5);
    view.scrollTo(model.index(10, 0), OstrelAbstractItemView::PositionAtTop);
    EXPECT_EQ(vertical->value(), 10 - 1 - 2);

    view.scrollTo(model.index(0, 7));
    EXPECT_GT(horizontal->value(), 0);
    EXPECT_LE(view.visualRect(model.index(0, 7)).right(), view.viewport()->width());
    const int across = horizontal->value();
    view.scrollTo(model.index(0, 0));
    EXPECT_EQ(horizontal->value(), across);

    view.scrollTo(model.index(25, 3), OstrelAbstractItemView::PositionAtTop);
    view.setRowHidden(25, true);
    const int stay = vertical->value();
    view.scrollTo(model.index(25, 3), OstrelAbstractItemView::PositionAtCenter);
    EXPECT_EQ(vertical->value(), stay);
}

TEST_F(ScrollFixture, ZoomScalesSectionsAndIgnoresNonsense)
{
    view.zoomTableView(1.0);
    EXPECT_EQ(view.columnWidth(0), 50);
    view.zoomTableView(0);
    view.zoomTableView(-2);
    EXPECT_EQ(view.columnWidth(0), 50);
    view.zoomTableView(1.5);
    EXPECT_EQ(view.columnWidth(0), 75);
    EXPECT_EQ(view.rowHeight(0), 30);
    view.zoomTableView(1.0);
    EXPECT_EQ(view.columnWidth(0), 50);
}

TEST_F(ScrollFixture, FittedColumnsShareTheRemainingWidth)
{
    // Default widths 100 and 50 for columns 1 and 3; the others 200 wide with their grid lines.
    model.setColumnCount(4);
    model.setData(model.index(0, 1), 100, Qt::UserRole + 4);
    model.setData(model.index(0, 3), 50, Qt::UserRole + 4);
    view.setColumnWidth(0, 99);
    view.setColumnWidth(2, 99);
    view.resize(view.width() + 500 - view.viewport()->width(), 300);
    ASSERT_EQ(view.viewport()->width(), 500);
    KVDTableViewPrivate *d = view.priv();
    d->colsForFitColumnWidth = { 1, 3 };
    d->adjustingFitColWidths = true;
    d->doAdjustFitColWidths();
    d->adjustingFitColWidths = false;
    EXPECT_EQ(view.columnWidth(1), 197);
    EXPECT_EQ(view.columnWidth(3), 101);

    // Too narrow: the defaults, and the view scrolls.
    view.setColumnWidth(0, 600);
    d->doAdjustFitColWidths();
    EXPECT_EQ(view.columnWidth(1), 100);
    EXPECT_EQ(view.columnWidth(3), 50);

    // A resize arriving while fitted widths are applied changes nothing.
    QApplication::processEvents();
    d->adjustingFitColWidths = true;
    view.columnResized(2, 99, 80, true);
    EXPECT_TRUE(d->columnsToUpdate.isEmpty());
    d->adjustingFitColWidths = false;
}

TEST_F(ScrollFixture, SuitedSizesNeverFallBelowTheDefaults)
{
    KVDTableViewPrivate *d = view.priv();
    EXPECT_TRUE(d->colsForSuitRowHeightInViewport().isEmpty());
    EXPECT_EQ(d->calcSuitHeight({}, 4), 20);

    d->colsForResizeRowsToContents = { 2 };
    EXPECT_EQ(d->colsForSuitRowHeightInViewport(), QList<int>{ 2 });
    model.setData(model.index(4, 0), 45, Qt::UserRole + 3);
    EXPECT_EQ(d->calcSuitHeight(d->colsForSuitRowHeightInViewport(), 4), 45);
    model.item(5, 2)->setText(QStringLiteral("one\ntwo\nthree\nfour"));
    const int oneLine = d->calcSuitHeight({ 2 }, 6);
    EXPECT_GE(oneLine, 20);
    EXPECT_GT(d->calcSuitHeight({ 2 }, 5), oneLine + 2 * view.fontMetrics().height());

    EXPECT_EQ(d->calcSuitWidth(3, false), 50);
    d->colsForResizeColumnsToContents = { 3 };
    model.setData(model.index(0, 3), 90, Qt::UserRole + 4);
    EXPECT_EQ(d->calcSuitWidth(3, false), 90);
    model.item(9, 3)->setText(QString(60, QLatin1Char('W')));
    EXPECT_GT(d->calcSuitWidth(3, false), 300);
}

TEST_F(ScrollFixture, ResizeInfoFrameTellsTheSizeWhileDragging)
{
    KVDTableViewPrivate *d = view.priv();
    QPoint where(30, 40);
    view.setDisplayResizeInfoFrame(false);
    emit view.horizontalHeader()->sectionResizing(where, Qt::Horizontal, OstrelHeaderView::ResizeStarted);
    EXPECT_EQ(d->resizeInfoFrame, nullptr);

    view.setDisplayResizeInfoFrame(true);
    emit view.horizontalHeader()->sectionResizing(where, Qt::Horizontal, OstrelHeaderView::ResizeStarted);
    ASSERT_NE(d->resizeInfoFrame, nullptr);
    EXPECT_TRUE(d->resizeInfoFrame->isVisibleTo(&view));
    EXPECT_TRUE(d->resizeInfoLineFrame->isVisibleTo(&view));
    EXPECT_EQ(d->resizeInfoLineFrame->width(), 1);
    // The pointer has not moved: the first column, 50 pixels, is the one at the edge.
    const QString millimetres = QString::number(double(float(50 / double(view.logicalDpiX()) * 25.4)), 'f', 1);
    EXPECT_EQ(d->resizeInfoFrame->text(), QStringLiteral("width:50pixel(%1millimetre)").arg(millimetres));

    emit view.horizontalHeader()->sectionResizing(where, Qt::Horizontal, OstrelHeaderView::ResizeFinished);
    EXPECT_FALSE(d->resizeInfoFrame->isVisibleTo(&view));
    EXPECT_FALSE(d->resizeInfoLineFrame->isVisibleTo(&view));

    emit view.verticalHeader()->sectionResizing(where, Qt::Vertical, OstrelHeaderView::ResizeStarted);
    EXPECT_TRUE(d->resizeInfoFrame->text().startsWith(QStringLiteral("height:20pixel(")));
    EXPECT_EQ(d->resizeInfoLineFrame->height(), 1);
    EXPECT_EQ(d->resizeInfoFrame->pos(), where);
}

TEST_F(ScrollFixture, RemovingAllColumnsForgetsTheColumnSettings)
{
    KVDTableViewPrivate *d = view.priv();
    d->colsForFitColumnWidth = { 1 };
    d->colsForResizeRowsToContents = { 2 };
    model.setColumnCount(0);
    EXPECT_TRUE(d->colsForFitColumnWidth.isEmpty());
    EXPECT_TRUE(d->colsForResizeRowsToContents.isEmpty());
    d->colsForFitColumnWidth = { 1 };
    model.setColumnCount(3);
    EXPECT_EQ(d->colsForFitColumnWidth, QList<int>{ 1 });
}
