#include "KVDTableView.h"
#include "OstrelHeaderView.h"

#include <QApplication>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
struct SizedGrid
{
    SizedGrid()
        : model(4, 4)
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("x")));
        view.setModel(&model);
        view.resize(600, 300);
        view.show();
        QApplication::processEvents();
    }

    QStandardItemModel model;
    KVDTableView view;
};
} // namespace

TEST(KVDTableViewAutoSizes, ColumnListsMarkTheirColumnsAndGiveOthersBack)
{
    SizedGrid grid;
    OstrelHeaderView *h = grid.view.horizontalHeader();
    grid.view.setColsForFitColumnWidth({1, 3});
    EXPECT_EQ(h->resizeMode(1), OstrelHeaderView::Stretch);
    EXPECT_EQ(h->resizeMode(3), OstrelHeaderView::Stretch);
    // The fitted columns take the width the others leave.
    int used = 0;
    for (int c = 0; c < 4; ++c)
        used += grid.view.columnWidth(c) + 1;
    EXPECT_GE(used, grid.view.viewport()->width() - 2);

    grid.view.setColsForFitColumnWidth({3});
    EXPECT_EQ(h->resizeMode(1), OstrelHeaderView::Interactive);
    EXPECT_EQ(grid.view.colsForFitColumnWidth(), QList<int>{3});

    grid.view.setColsForResizeColumnsToContents({2});
    EXPECT_EQ(h->resizeMode(2), OstrelHeaderView::ResizeToContents);
    grid.model.item(1, 2)->setText(QString(40, QLatin1Char('W')));
    grid.view.setColsForResizeColumnsToContents({0, 2});
    EXPECT_GT(grid.view.columnWidth(2), grid.view.fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));

    grid.view.setResizeRowsToContentsForAll(true, false);
    EXPECT_EQ(grid.view.verticalHeader()->resizeMode(), OstrelHeaderView::ResizeToContents);
    grid.view.setResizeRowsToContentsForAll(false, false);
    EXPECT_EQ(grid.view.verticalHeader()->resizeMode(), OstrelHeaderView::Interactive);
}

TEST(KVDTableViewAutoSizes, ResizeAllFollowsContentsAndDefaultHeights)
{
    SizedGrid grid;
    grid.model.item(3, 1)->setText(QString(50, QLatin1Char('M')));
    grid.model.item(2, 0)->setText(QStringLiteral("1\n2\n3\n4"));
    grid.model.setData(grid.model.index(1, 0), 60, Qt::UserRole + 3);
    grid.view.resizeColumnsToContents();
    EXPECT_GT(grid.view.columnWidth(1), grid.view.fontMetrics().horizontalAdvance(QString(50, QLatin1Char('M'))));
    EXPECT_LT(grid.view.columnWidth(2), grid.view.columnWidth(1));

    grid.view.resizeRowsToContents();
    EXPECT_EQ(grid.view.rowHeight(1), 60);
    EXPECT_GT(grid.view.rowHeight(2), 3 * grid.view.fontMetrics().height());
}
