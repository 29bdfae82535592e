#include "KVDItemSelectionModel.h"
#include "KVDStyleOptionViewItem.h"
#include "KVDTableView.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"
#include "../tableviewteststyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

constexpr int Width = 50;
constexpr int Height = 20;
const QColor GridGrey(216, 216, 216);

using tableviewtest::GridStyle;

// Records every cell the grid draws, in order, with the alternate flag it got.
class RecordingPrivate : public KVDTableViewPrivate
{
public:
    void drawCell(QPainter *painter, const KVDStyleOptionViewItem &option, const QModelIndex &index,
                  QRegion &borderRegion) override
    {
        cells.append(QPoint(index.column(), index.row()));
        alternate.append(option.features & QStyleOptionViewItem::Alternate);
        KVDTableViewPrivate::drawCell(painter, option, index, borderRegion);
    }
    QList<QPoint> cells;
    QList<bool> alternate;
};

class PaintView : public KVDTableView
{
public:
    PaintView()
        : KVDTableView(*(recorder = new RecordingPrivate), nullptr)
    {
    }
    using KVDTableView::grapSingleCell;
    RecordingPrivate *recorder;
};

struct PaintFixture : ::testing::Test
{
    explicit PaintFixture(int rows = 6, int columns = 4)
        : model(rows, columns)
    {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem());
        }
        view.setStyle(&style);
        view.setModel(&model);
        view.resize(400, 300);
        view.horizontalHeader()->setDefaultSectionSize(Width);
        view.verticalHeader()->setDefaultSectionSize(Height);
        view.setAlternatingRowColors(false);
        view.show();
        QApplication::processEvents();
        view.doItemsLayout();
    }

    QImage grab()
    {
        view.recorder->cells.clear();
        view.recorder->alternate.clear();
        return view.viewport()->grab().toImage();
    }

    QColor at(const QImage &image, int x, int y) { return QColor(image.pixel(x, y)); }

    // The middle of a cell, away from any text.
    QPoint middle(int row, int column)
    {
        const QRect rect = view.visualRect(model.index(row, column));
        return QPoint(rect.right() - 3, rect.bottom() - 3);
    }

    GridStyle style;
    QStandardItemModel model;
    PaintView view;
};

int lineWidth(const OstrelAbstractItemView *header) { return header->gridLineWidth(); }

int count(const QList<QPoint> &cells, const QPoint &cell)
{
    return int(std::count(cells.begin(), cells.end(), cell));
}

} // namespace

TEST_F(PaintFixture, EveryCellDrawsItsRightAndBottomGridLineOnly)
{
    const QImage image = grab();
    // Cell (0, 0) spans x 0..49 and y 0..19; the gap after it is the grid line.
    EXPECT_EQ(at(image, Width, 10), GridGrey);
    EXPECT_EQ(at(image, 10, Height), GridGrey);
    EXPECT_EQ(at(image, Width + 1 + Width, 30), GridGrey);
    EXPECT_NE(at(image, 0, 10), GridGrey);
    EXPECT_NE(at(image, 10, 0), GridGrey);
    EXPECT_EQ(at(image, 10, 10), view.palette().color(QPalette::Base));

    view.setGridLineColor(QColor(0, 128, 0));
    EXPECT_EQ(view.horizontalHeader()->gridLineColor(), QColor(0, 128, 0));
    EXPECT_EQ(at(grab(), Width, 10), QColor(0, 128, 0));
}

TEST_F(PaintFixture, GridSwitchesReachTheHeadersAndTheCells)
{
    view.setShowHorizontalGridLine(false);
    EXPECT_EQ(lineWidth(view.verticalHeader()), 0);
    EXPECT_EQ(lineWidth(view.horizontalHeader()), 1);
    QImage image = grab();
    EXPECT_EQ(at(image, Width, 10), GridGrey);
    EXPECT_NE(at(image, 10, Height), GridGrey);

    view.setShowHorizontalGridLine(true);
    view.setShowGrid(false);
    EXPECT_EQ(lineWidth(view.horizontalHeader()), 0);
    EXPECT_EQ(lineWidth(view.verticalHeader()), 0);
    EXPECT_EQ(view.currentGridLineWidth(), 0);
    model.setData(model.index(0, 0), int(3u << 24), Qt::UserRole + 18);
    image = grab();
    for (int x = 45; x < 56; ++x)
        EXPECT_NE(at(image, x, 10), GridGrey) << x;

    view.setShowGrid(true);
    view.setGridLineWidth(2);
    EXPECT_EQ(lineWidth(view.verticalHeader()), 2);
    EXPECT_EQ(view.visualRect(model.index(1, 1)).topLeft(), QPoint(Width + 2, Height + 2));
}

TEST_F(PaintFixture, AWideBorderIsCentredOnTheGapAndNotPaintedOver)
{
    // Right border 3 px wide in red on cell (1, 0); its right neighbour asks nothing.
    model.setData(model.index(1, 0), int(3u << 24), Qt::UserRole + 18);
    model.setData(model.index(1, 0), QColor(Qt::red), Qt::UserRole + 20);
    model.setData(model.index(1, 1), QColor(Qt::yellow), Qt::BackgroundRole);
    const QImage image = grab();
    const int y = Height + 1 + 10;
    EXPECT_EQ(at(image, Width - 2, y), QColor(Qt::white));
    EXPECT_EQ(at(image, Width - 1, y), QColor(Qt::red));
    EXPECT_EQ(at(image, Width, y), QColor(Qt::red));
    EXPECT_EQ(at(image, Width + 1, y), QColor(Qt::red));
    EXPECT_EQ(at(image, Width + 2, y), QColor(Qt::yellow));
}

TEST_F(PaintFixture, ALeftOrTopSideIsDrawnOnlyWhenWiderThanTheNeighboursFacingSide)
{
    auto *view = this->view.recorder;
    // Left 2 px on (0, 1); the neighbour's right side is the grid width 1.
    model.setData(model.index(0, 1), int(2u << 16), Qt::UserRole + 18);
    const QModelIndex cell = model.index(0, 1);
    const QRect rect = this->view.visualRect(cell);
    EXPECT_TRUE(view->isDrawBorderLine(cell, rect, KVDTableView::gpLeft));
    model.setData(model.index(0, 0), int(2u << 24), Qt::UserRole + 18);
    EXPECT_FALSE(view->isDrawBorderLine(cell, rect, KVDTableView::gpLeft));
    // A hidden neighbour is stepped over.
    model.setData(model.index(0, 2), int(2u << 16), Qt::UserRole + 18);
    this->view.hideColumn(1);
    EXPECT_EQ(view->aroundCellBorderLineWidth(model.index(0, 2), KVDTableView::gpLeft), 2);
    // The outer edges are never drawn by the cells.
    EXPECT_FALSE(view->isDrawBorderLine(model.index(0, 0), QRect(0, 0, 50, 20), KVDTableView::gpLeft));
    EXPECT_FALSE(view->isDrawBorderLine(model.index(0, 0), QRect(0, 0, 50, 20), KVDTableView::gpTop));
    EXPECT_TRUE(view->isDrawBorderLine(model.index(0, 0), QRect(0, 0, 50, 20), KVDTableView::gpRight));

    model.setData(model.index(2, 2), QStringLiteral("#0000ff"), Qt::UserRole + 21);
    EXPECT_EQ(view->getCellGridPen(model.index(2, 2), KVDTableView::gpBottom).color(), QColor(Qt::blue));
    EXPECT_EQ(view->getCellGridPen(model.index(2, 2), KVDTableView::gpRight).color(), GridGrey);
}

struct BackgroundCase
{
    const char *name;
    bool blend;
    bool modelBackground;
    bool current;
    bool showCurrent;
    QColor expected;
};

class SelectedBackground : public PaintFixture, public ::testing::WithParamInterface<BackgroundCase>
{
};

TEST_P(SelectedBackground, FollowsTheSelectionAndBlendRules)
{
    const BackgroundCase c = GetParam();
    view.setSelectedCellBackgroundColor(QColor(0, 0, 255));
    view.setUseBlendColor(c.blend);
    view.setShowCurCellBackgroundColor(c.showCurrent);
    if (c.modelBackground)
        model.setData(model.index(1, 1), QColor(255, 0, 0), Qt::BackgroundRole);
    view.setCurrentIndex(c.current ? model.index(1, 1) : model.index(3, 3));
    view.selectionModel()->select(model.index(1, 1), QItemSelectionModel::Select);
    const QPoint p = middle(1, 1);
    EXPECT_EQ(at(grab(), p.x(), p.y()), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Paint, SelectedBackground,
    ::testing::Values(BackgroundCase{ "plain", false, false, false, false, QColor(0, 0, 255) },
                      BackgroundCase{ "blended", true, true, false, false, QColor(127, 0, 127) },
                      BackgroundCase{ "blended without model colour", true, false, false, false,
                                      QColor(236, 236, 236) },
                      BackgroundCase{ "current keeps its own", false, true, true, false, QColor(255, 0, 0) },
                      BackgroundCase{ "current shows selection", false, true, true, true, QColor(0, 0, 255) }),
    [](const ::testing::TestParamInfo<BackgroundCase> &info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST_F(PaintFixture, RowSelectionColourAndMultiSelectFallback)
{
    view.setSelectedCellBackgroundColor(QColor(0, 0, 255));
    view.setAlwaysShowRowSelectedBgColor(true);
    view.setCurrentIndex(model.index(2, 0));
    view.selectionModel()->select(model.index(4, 0), QItemSelectionModel::Select);
    QPoint p = middle(2, 3);
    EXPECT_EQ(at(grab(), p.x(), p.y()), QColor(0, 0, 255));

    // A selection colour equal to the base colour gives way to the multi-select blue.
    view.setAlwaysShowRowSelectedBgColor(false);
    view.setSelectedCellBackgroundColor(view.palette().color(QPalette::Base));
    view.recorder->isInMutiSelect = true;
    p = middle(4, 0);
    EXPECT_EQ(at(grab(), p.x(), p.y()), QColor(51, 153, 255));
}

TEST_F(PaintFixture, FrozenCornerRowsAndColumnsComeFirstAndNoCellTwice)
{
    view.setFixedRowCount(1);
    view.setFixedColCount(1);
    view.verticalHeader()->setOffset(Height + 1);
    view.horizontalHeader()->setOffset(Width + 1);
    grab();
    const QList<QPoint> &cells = view.recorder->cells;
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells.first(), QPoint(0, 0));
    // Row 0 and column 0 stay; row 1 and column 1 are scrolled under them.
    EXPECT_EQ(cells.at(1), QPoint(2, 0));
    EXPECT_EQ(count(cells, QPoint(1, 0)), 0);
    EXPECT_EQ(count(cells, QPoint(0, 1)), 0);
    EXPECT_EQ(count(cells, QPoint(1, 1)), 0);
    for (const QPoint &cell : cells)
        EXPECT_EQ(count(cells, cell), 1) << cell.x() << "," << cell.y();
    const int firstScrolling = cells.indexOf(QPoint(2, 2));
    const int lastFrozenColumn = cells.indexOf(QPoint(0, 5));
    EXPECT_LT(lastFrozenColumn, firstScrolling);
}

TEST_F(PaintFixture, AlternateRowsCountVisibleRowsOnly)
{
    view.setAlternatingRowColors(true);
    view.hideRow(1);
    view.hideRow(2);
    grab();
    const QList<QPoint> &cells = view.recorder->cells;
    auto alternateOf = [&](int row) { return view.recorder->alternate.at(cells.indexOf(QPoint(0, row))); };
    EXPECT_FALSE(alternateOf(0));
    EXPECT_TRUE(alternateOf(3));
    EXPECT_FALSE(alternateOf(4));
    EXPECT_EQ(cells.indexOf(QPoint(0, 1)), -1);
}

TEST_F(PaintFixture, NothingIsDrawnWithoutRowsOrColumns)
{
    model.setColumnCount(0);
    grab();
    EXPECT_TRUE(view.recorder->cells.isEmpty());
    model.setColumnCount(2);
    model.setRowCount(0);
    grab();
    EXPECT_TRUE(view.recorder->cells.isEmpty());
}

TEST_F(PaintFixture, ACommentShowsARedCornerMarker)
{
    model.setData(model.index(1, 1), QStringLiteral("check the rate"), Qt::UserRole + 5);
    model.setData(model.index(1, 2), QString(), Qt::UserRole + 5);
    const QImage image = grab();
    const QRect commented = view.visualRect(model.index(1, 1));
    const QRect plain = view.visualRect(model.index(1, 2));
    EXPECT_EQ(at(image, commented.right() - 1, commented.top() + 1), QColor(Qt::red));
    EXPECT_NE(at(image, commented.right() - 4, commented.top() + 4), QColor(Qt::red));
    EXPECT_NE(at(image, plain.right() - 1, plain.top() + 1), QColor(Qt::red));
}

TEST_F(PaintFixture, TheSelectionOutlineFollowsFocusAndTheFillHandle)
{
    view.setCurrentIndex(model.index(1, 1));
    view.selectionModel()->select(model.index(1, 1), QItemSelectionModel::ClearAndSelect);
    view.clearFocus();
    const QRect cell = view.visualRect(model.index(1, 1));
    QImage image = grab();
    EXPECT_EQ(at(image, cell.center().x(), cell.top()), QColor(128, 128, 128));
    EXPECT_EQ(view.recorder->rangeFillHandleRect, QRect());

    view.setSelectedBoundLineColor(QColor());
    EXPECT_EQ(view.selectedBoundLineColor(), QColor(QStringLiteral("#39a9d1")));
    view.setNoFocusSelectedBoundLineColor(QColor(0, 128, 0));
    view.setRangeFillingStyle(KVDTableView::FillInColumn);
    image = grab();
    EXPECT_EQ(at(image, cell.center().x(), cell.top()), QColor(0, 128, 0));
    // The 4 by 4 hit zone sits on the bottom-right corner, inside a white 5 by 5 square.
    const QRect handle = view.recorder->rangeFillHandleRect;
    ASSERT_EQ(handle.size(), QSize(4, 4));
    EXPECT_EQ(at(image, handle.center().x(), handle.center().y()), QColor(0, 128, 0));
    EXPECT_EQ(at(image, handle.left() - 1, handle.top()), QColor(Qt::white));
}

TEST_F(PaintFixture, ASingleCellPictureLeavesTheGridLinesOut)
{
    model.setData(model.index(2, 1), QColor(Qt::yellow), Qt::BackgroundRole);
    model.setData(model.index(2, 1), int(3u << 24), Qt::UserRole + 18);
    const QPixmap picture = view.grapSingleCell(2, 1);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(Width - 1, Height - 1));
    const QImage image = picture.toImage();
    EXPECT_EQ(QColor(image.pixel(image.width() - 1, image.height() - 1)), QColor(Qt::yellow));
    EXPECT_TRUE(view.grapSingleCell(2, 9).isNull());
    EXPECT_TRUE(view.grapSingleCell(-1, 0).isNull());
}

TEST_F(PaintFixture, OuterLinesShowOnlyWhereAHeaderIsHidden)
{
    EXPECT_NE(at(grab(), 10, 0), GridGrey);
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    QApplication::processEvents();
    const QImage image = grab();
    EXPECT_EQ(at(image, 10, 0), GridGrey);
    EXPECT_EQ(at(image, 0, 10), GridGrey);
    view.setDrawTopAndLeftBorderLine(false);
    EXPECT_FALSE(view.drawTopAndLeftBorderLine());
    EXPECT_FALSE(view.horizontalHeader()->drawTopAndLeftBorderLine());
    EXPECT_NE(at(grab(), 10, 0), GridGrey);
}
