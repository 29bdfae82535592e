#include "GFooterView.h"
#include "KVDItemDataRole.h"
#include "OstrelFooterBodyModel.h"
#include "OstrelFooterModel.h"
#include "OstrelFooterTableView.h"
#include "OstrelHeaderView.h"
#include "TreeFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// A table whose reset may announce how many total rows it ends with.
class TotalsModel : public QStandardItemModel
{
public:
    TotalsModel(int rows, int columns, QObject *parent)
        : QStandardItemModel(rows, columns, parent)
    {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                setItem(row, column, new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(column)));
        }
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() && role == FooterRowCountRole)
            return announcedTotals;
        return QStandardItemModel::data(index, role);
    }

    void resetAnnouncing(const QVariant &totals)
    {
        beginResetModel();
        announcedTotals = totals;
        endResetModel();
    }

    QVariant announcedTotals;
};

// The grid exposes its viewport margins for the layout checks.
class FooterGrid : public OstrelFooterTableView
{
public:
    using QAbstractScrollArea::viewportMargins;
    using OstrelFooterTableView::updateGeometries;
};

QStringList column0(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

class FooterRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = new TotalsModel(10, 4, &view);
        view.resize(500, 400);
        view.setTotalRowCount(2);
        view.setModel(source);
    }

    FooterGrid view;
    TotalsModel *source = nullptr;
};

} // namespace

TEST_F(FooterRows, BodyShowsAllButTheLastRowsAndTheFooterShowsThem)
{
    ASSERT_NE(view.model(), source);
    EXPECT_EQ(view.model()->rowCount(), 8);
    EXPECT_EQ(column0(view.model()).last(), QStringLiteral("7,0"));
    ASSERT_NE(view.footer()->model(), nullptr);
    EXPECT_EQ(column0(view.footer()->model()), QStringList({"8,0", "9,0"}));

    source->appendRow(new QStandardItem(QStringLiteral("10,0")));
    EXPECT_EQ(view.model()->rowCount(), 9);
    EXPECT_EQ(column0(view.model()).last(), QStringLiteral("8,0"));
    EXPECT_EQ(column0(view.footer()->model()), QStringList({"9,0", "10,0"}));

    // Edits go through to the source, whichever proxy they come from.
    EXPECT_TRUE(view.model()->setData(view.model()->index(0, 1), QStringLiteral("body")));
    EXPECT_EQ(source->index(0, 1).data().toString(), QStringLiteral("body"));
    EXPECT_TRUE(view.footer()->model()->setData(view.footer()->model()->index(1, 1), QStringLiteral("total")));
    EXPECT_EQ(source->index(10, 1).data().toString(), QStringLiteral("total"));
}

TEST(OstrelFooterTableView, ProxiesOverSmallAndTreeSources)
{
    QStandardItemModel one(1, 2);
    OstrelFooterBodyModel body(&one, nullptr);
    body.setFooterRowCount(2);
    EXPECT_EQ(body.rowCount(), 0);

    // Children are not cut: only the top level ends with total rows.
    QStandardItemModel tree;
    auto *parent = new QStandardItem("p");
    parent->appendRow(new QStandardItem("c1"));
    parent->appendRow(new QStandardItem("c2"));
    tree.appendRow(parent);
    tree.appendRow(new QStandardItem("total"));
    OstrelFooterBodyModel treeBody(&tree, nullptr);
    const QModelIndex top = treeBody.index(0, 0);
    EXPECT_EQ(treeBody.rowCount(), 1);
    EXPECT_EQ(treeBody.rowCount(top), 2);
    const QModelIndex child = treeBody.index(1, 0, top);
    EXPECT_EQ(child.data().toString(), QStringLiteral("c2"));
    EXPECT_EQ(treeBody.parent(child), top);
    EXPECT_EQ(treeBody.dataIndex(child), tree.index(1, 0, tree.index(0, 0)));

    OstrelFooterModel footer(&tree, nullptr);
    EXPECT_EQ(footer.rowCount(), 1);
    EXPECT_FALSE(footer.hasChildren(footer.index(0, 0)));
    EXPECT_EQ(footer.index(0, 0).data().toString(), QStringLiteral("total"));
    EXPECT_EQ(footer.footerIndex(tree.index(1, 0)), footer.index(0, 0));
    EXPECT_FALSE(footer.footerIndex(tree.index(0, 0, tree.index(0, 0))).isValid());
}

TEST(OstrelFooterTableView, WithoutTotalRowsTheGridShowsTheSource)
{
    FooterGrid view;
    TotalsModel source(5, 2, nullptr);
    view.resize(400, 300);
    view.setModel(&source);
    EXPECT_EQ(view.model(), &source);
    EXPECT_EQ(view.footer()->model(), nullptr);
    EXPECT_EQ(view.footer()->height(), 0);
    EXPECT_EQ(view.viewportMargins().bottom(), 0);
}

TEST_F(FooterRows, ResetTakesTheTotalCountTheSourceAnnounces)
{
    source->resetAnnouncing(3);
    EXPECT_EQ(view.model()->rowCount(), 7);
    EXPECT_EQ(view.footer()->model()->rowCount(), 2);
    source->resetAnnouncing(QVariant());
    EXPECT_EQ(view.model()->rowCount(), 10);
}

TEST_F(FooterRows, FooterHeightFollowsItsRowsAndMakesTheBottomMargin)
{
    view.footer()->setRowHeight(0, 22);
    view.footer()->setRowHeight(1, 22);
    EXPECT_EQ(view.footer()->height(), 44);
    view.updateGeometries();
    EXPECT_EQ(view.viewportMargins().bottom(), 44);
    EXPECT_EQ(view.footer()->geometry().height(), 44);
    EXPECT_GE(view.footer()->geometry().top(), view.viewport()->geometry().bottom());
}

TEST_F(FooterRows, FooterFollowsColumnsAndScrolling)
{
    OstrelHeaderView *footerHeader = view.footer()->horizontalHeader();
    view.setColumnWidth(1, 140);
    EXPECT_EQ(footerHeader->sectionSize(1), 140);
    view.setColumnHidden(2, true);
    view.synchronizeColumn();
    EXPECT_TRUE(footerHeader->isSectionHidden(2));
    view.setColumnHidden(2, false);
    view.horizontalHeader()->moveSection(0, 3);
    EXPECT_EQ(footerHeader->visualIndex(0), 3);

    for (int column = 0; column < 4; ++column)
        view.setColumnWidth(column, 300);
    view.show();
    QApplication::processEvents();
    view.updateGeometries();
    view.horizontalScrollBar()->setValue(1);
    ASSERT_EQ(view.horizontalScrollBar()->value(), 1);
    EXPECT_EQ(view.footer()->horizontalScrollBar()->value(), view.horizontalScrollBar()->value());
    view.footer()->horizontalScrollBar()->setValue(0);
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.footer()->horizontalScrollBar()->value());

    // The scroll mode is shared both ways.
    static_cast<OstrelAbstractItemView &>(view).setHorizontalScrollMode(OstrelAbstractItemView::ScrollPerPixel);
    EXPECT_EQ(view.footer()->horizontalScrollMode(), OstrelAbstractItemView::ScrollPerPixel);
    static_cast<OstrelAbstractItemView *>(view.footer())->setHorizontalScrollMode(OstrelAbstractItemView::ScrollPerItem);
    EXPECT_EQ(view.horizontalScrollMode(), OstrelAbstractItemView::ScrollPerItem);
}

TEST_F(FooterRows, FooterCellsOpenNoEditor)
{
    GFooterView *footer = view.footer();
    const QModelIndex cell = footer->model()->index(0, 1);
    EXPECT_FALSE(footer->edit(cell));
    EXPECT_FALSE(footer->isEditing());
    bool readOnly = false;
    EXPECT_EQ(footer->itemDelegate()->editStyle(cell, readOnly), esNone);
}

TEST_F(FooterRows, CurrentColumnFollowsBetweenGridAndFooter)
{
    // A source index of a body row selects that body cell.
    view.setCurrentIndex(source->index(3, 2));
    EXPECT_EQ(view.currentIndex().row(), 3);
    EXPECT_EQ(view.currentIndex().column(), 2);
    EXPECT_EQ(view.currentIndex().model(), view.model());
    EXPECT_EQ(view.footer()->currentIndex().column(), 2);

    // The footer's clicks move the grid only once the link is made.
    view.footer()->setCurrentIndex(view.footer()->model()->index(0, 1));
    EXPECT_EQ(view.currentIndex().column(), 2);
    view.setTotalRowAtFooter(false);
    view.setTotalRowAtFooter(true);
    view.footer()->setCurrentIndex(view.footer()->model()->index(0, 3));
    EXPECT_EQ(view.currentIndex().row(), 3);
    EXPECT_EQ(view.currentIndex().column(), 3);
}

TEST_F(FooterRows, HiddenVerticalHeaderHidesTheFootersToo)
{
    view.verticalHeader()->hide();
    view.updateGeometries();
    EXPECT_TRUE(view.footer()->verticalHeader()->isHidden());
    EXPECT_EQ(view.footer()->verticalHeader()->drawWidth(), 0);
    EXPECT_EQ(view.footer()->geometry().left(), view.viewport()->geometry().left());
}

TEST_F(FooterRows, ChangingTheTotalCountRebuildsTheProxies)
{
    view.setTotalRowCount(3);
    EXPECT_EQ(view.model()->rowCount(), 7);
    EXPECT_EQ(column0(view.footer()->model()), QStringList({"7,0", "8,0", "9,0"}));
    view.setTotalRowCount(0);
    view.setModel(nullptr);
    view.setModel(source);
    EXPECT_EQ(view.model(), source);
}

// The footer grid is a tree grid: the body's nodes are its rows, the last
// top-level row goes to the footer.
TEST(OstrelFooterTableView, TreeBodyAboveTheTotalRow)
{
    OstrelFooterTableView view;
    QStandardItemModel model;
    fillTree(model);
    view.resize(400, 300);
    view.setTotalRowCount(1);
    view.setModel(&model);
    view.setIsTree(true);
    view.expandAll();

    EXPECT_EQ(view.rowCount(), 4);
    EXPECT_EQ(view.modelIndex(2, 0).data().toString(), QStringLiteral("A1a"));
    EXPECT_EQ(view.rowNo(view.modelIndex(3, 1)), 3);
    EXPECT_EQ(column0(view.footer()->model()), QStringList{"B"});

    view.collapse(0);
    EXPECT_TRUE(view.isRowHidden(1));
    EXPECT_TRUE(view.isRowHidden(3));
    EXPECT_EQ(view.rowCount(), 4);
}
