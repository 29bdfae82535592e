#include "GHeaderSpanCollection.h"
#include "KVDTableView.h"
#include "OstrelMultiHeaderView.h"
#include "../tableviewteststyle.h"

#include <QApplication>
#include <QImage>
#include "KVDItemSelectionModel.h"
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
using tableviewtest::GridStyle;

void setTitles(QStandardItemModel &model, const QStringList &titles)
{
    model.setColumnCount(titles.count());
    for (int i = 0; i < titles.count(); ++i)
        model.setHeaderData(i, Qt::Horizontal, titles.at(i));
}

void mouse(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void click(QWidget *viewport, const QPoint &pos)
{
    mouse(viewport, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}

struct SpanCase
{
    QStringList titles;
    int levels;
    // Expected span of each listed cell: row, column -> first row, first column, last row, last column, caption.
    struct Cell
    {
        int row, column, firstRow, firstColumn, lastRow, lastColumn;
        const char *text;
    };
    QVector<Cell> cells;
};

struct MultiHeaderFixture : ::testing::Test
{
    MultiHeaderFixture()
        : model(3, 0)
        , header(Qt::Horizontal)
    {
        header.setStyle(&style);
    }
    void load(const QStringList &titles)
    {
        header.resize(400, 80);
        header.show();
        setTitles(model, titles);
        header.setModel(&model);
    }
    GridStyle style;
    QStandardItemModel model;
    OstrelMultiHeaderView header;
};
} // namespace

TEST_F(MultiHeaderFixture, CaptionsSplitIntoLevelsAndTouchingCaptionsMerge)
{
    const SpanCase cases[] = {
        {{"Quantity|Budget", "Quantity|Actual"}, 2,
         {{0, 0, 0, 0, 0, 1, "Quantity"}, {0, 1, 0, 0, 0, 1, "Quantity"}, {1, 0, 1, 0, 1, 0, "Budget"},
          {1, 1, 1, 1, 1, 1, "Actual"}}},
        // The caption above starts a new group, so X does not join its neighbour.
        {{"A|X", "B|X"}, 2, {{1, 0, 1, 0, 1, 0, "X"}, {1, 1, 1, 1, 1, 1, "X"}}},
        {{"A|A"}, 2, {{0, 0, 0, 0, 1, 0, "A"}, {1, 0, 0, 0, 1, 0, "A"}}},
        {{"A|B|C", "Code"}, 3, {{0, 1, 0, 1, 2, 1, "Code"}, {2, 1, 0, 1, 2, 1, "Code"}, {2, 0, 2, 0, 2, 0, "C"}}},
        // Blank captions merge, empty ones never do.
        {{"|", "|"}, 2, {{0, 0, 0, 0, 1, 1, " "}, {1, 1, 0, 0, 1, 1, " "}}},
        {{"P||Q", "P||R"}, 3, {{1, 0, 1, 0, 1, 0, ""}, {1, 1, 1, 1, 1, 1, ""}, {0, 1, 0, 0, 0, 1, "P"}}},
    };
    for (const auto &c : cases) {
        load(c.titles);
        const QString name = c.titles.join(QLatin1Char(','));
        EXPECT_EQ(header.rowCount(), c.levels) << qPrintable(name);
        const GHeaderSpanCollection *spans = header.headerData();
        for (const auto &cell : c.cells) {
            const KVDHeaderSpan *span = spans->span(spans->spanAt(cell.row, cell.column));
            ASSERT_TRUE(span) << qPrintable(name) << " " << cell.row << "," << cell.column;
            EXPECT_EQ(QList<int>({span->firstRow, span->firstColumn, span->lastRow, span->lastColumn}),
                      QList<int>({cell.firstRow, cell.firstColumn, cell.lastRow, cell.lastColumn}))
                << qPrintable(name) << " " << cell.row << "," << cell.column;
            EXPECT_EQ(span->text, QString::fromUtf8(cell.text)) << qPrintable(name);
        }
    }
}

TEST_F(MultiHeaderFixture, IdentifiersAndEmptyHeaders)
{
    load({QStringLiteral("Amount<id>amt 01</id>tail|Rate"), QStringLiteral("Other")});
    const KVDHeaderSpan *span = header.headerData()->span(header.headerData()->spanAt(0, 0));
    ASSERT_TRUE(span);
    EXPECT_EQ(span->text, QStringLiteral("Amount"));
    EXPECT_EQ(span->id, QStringLiteral("amt01"));
    EXPECT_EQ(header.headerSectionText(1, 0), QStringLiteral("Rate"));
    EXPECT_EQ(header.headerSectionText(5, 5), QString());
    EXPECT_TRUE(header.headerSpanRect(-1).isNull());
    const KVDHeaderSpan none = header.visualSpan(99);
    EXPECT_EQ(QList<int>({none.firstRow, none.firstColumn, none.lastRow, none.lastColumn}), QList<int>({-1, -1, -1, -1}));

    QStandardItemModel blank(1, 2);
    blank.setHorizontalHeaderLabels({QString(), QString()});
    OstrelMultiHeaderView empty(Qt::Horizontal);
    empty.show();
    empty.setModel(&blank);
    EXPECT_EQ(empty.drawWidth(), 0);
    EXPECT_EQ(empty.rowCount(), 1);
    EXPECT_EQ(empty.headerData()->count(), 2);
    EXPECT_EQ(empty.headerSpanAt(QPoint(50, 5)), -1);
}

TEST_F(MultiHeaderFixture, LevelsStackAndSpansSkipHiddenColumns)
{
    load({QStringLiteral("Q|A"), QStringLiteral("Q|B"), QStringLiteral("Q|C"), QStringLiteral("Total")});
    const int top = header.minSectionHeight(0);
    const int bottom = header.minSectionHeight(1);
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
    EXPECT_EQ(header.drawWidth(), top + bottom);
    EXPECT_EQ(header.minSectionHeight(2), 0);

    QVector<int> minimum{40, 10};
    header.setMinSectionHeight(minimum);
    EXPECT_EQ(header.minSectionHeight(0), 40);
    EXPECT_EQ(header.drawWidth(), 40 + bottom);

    const int q = header.headerData()->spanAt(0, 0);
    EXPECT_EQ(header.headerSpanRect(q), QRect(0, 0, 303, 40));
    const int total = header.headerData()->spanAt(0, 3);
    EXPECT_EQ(header.headerSpanRect(total), QRect(303, 0, 101, 40 + bottom));

    header.hideSection(0);
    EXPECT_EQ(header.headerSpanRect(q), QRect(0, 0, 202, 40));
    header.hideSection(1);
    header.showSection(0);
    EXPECT_EQ(header.headerSpanRect(q), QRect(0, 0, 202, 40));
    const KVDHeaderSpan visual = header.visualSpan(q);
    EXPECT_EQ(visual.firstColumn, 0);
    EXPECT_EQ(visual.lastColumn, 2);
    EXPECT_EQ(visual.sourceSection, -1);
    EXPECT_TRUE(visual.text.isEmpty());

    // Points in the grip margin at a span border belong to the resize handle.
    EXPECT_EQ(header.headerSpanAt(QPoint(50, 50)), header.headerData()->spanAt(1, 0));
    EXPECT_EQ(header.headerSpanAt(QPoint(201, 50)), -1);
}

TEST_F(MultiHeaderFixture, PaintsEachSpanOnceWithItsSourceSectionsBackground)
{
    load({QStringLiteral("Q|A"), QStringLiteral("Q|B")});
    model.setHeaderData(0, Qt::Horizontal, QBrush(QColor(200, 20, 20)), Qt::BackgroundRole);
    model.setHeaderData(1, Qt::Horizontal, QBrush(QColor(20, 20, 200)), Qt::BackgroundRole);
    QVector<int> sizes{30, 30};
    header.setMinSectionHeight(sizes);
    const QImage image = header.viewport()->grab().toImage();
    auto reddish = [&](int x, int y) {
        const QColor c(image.pixel(x, y));
        return c.red() - c.blue() > 80;
    };
    auto bluish = [&](int x, int y) {
        const QColor c(image.pixel(x, y));
        return c.blue() - c.red() > 80;
    };
    const int bottomY = header.minSectionHeight(0) + header.minSectionHeight(1) / 2;
    // The merged caption takes its first section's colours over both columns.
    EXPECT_TRUE(reddish(50, 15));
    EXPECT_TRUE(reddish(150, 15));
    // At the seam between the columns the top band has no section border.
    EXPECT_TRUE(reddish(101, 15));
    EXPECT_TRUE(reddish(50, bottomY));
    EXPECT_TRUE(bluish(150, bottomY));
}

TEST(OstrelMultiHeaderViewGrid, SpanPressesSelectTheSpannedColumns)
{
    GridStyle style;
    QStandardItemModel model(4, 0);
    setTitles(model, {QStringLiteral("Q|A"), QStringLiteral("Q|B"), QStringLiteral("Rate")});
    KVDTableView grid;
    grid.setStyle(&style);
    auto *header = new OstrelMultiHeaderView(Qt::Horizontal);
    grid.setHorizontalHeader(header);
    grid.setModel(&model);
    grid.resize(500, 300);
    grid.show();
    QSignalSpy spans(header, &OstrelMultiHeaderView::headerSpanPressed);
    QWidget *vp = header->viewport();
    const QRect q = header->headerSpanRect(header->headerData()->spanAt(0, 0));
    mouse(vp, QEvent::MouseButtonPress, q.center(), Qt::LeftButton);
    ASSERT_EQ(spans.count(), 1);
    EXPECT_EQ(spans.at(0).at(0).toInt(), 0);
    EXPECT_EQ(spans.at(0).at(2).toInt(), 1);
    KVDItemSelectionModel *selection = grid.selectionModel();
    EXPECT_TRUE(selection->isColumnSelected(0, QModelIndex()));
    EXPECT_TRUE(selection->isColumnSelected(1, QModelIndex()));
    EXPECT_FALSE(selection->isColumnSelected(2, QModelIndex()));
    mouse(vp, QEvent::MouseButtonRelease, q.center(), Qt::NoButton);

    // A span pressed on a single lower level selects only its column.
    const QRect b = header->headerSpanRect(header->headerData()->spanAt(1, 1));
    click(vp, b.center());
    EXPECT_FALSE(selection->isColumnSelected(0, QModelIndex()));
    EXPECT_TRUE(selection->isColumnSelected(1, QModelIndex()));
}

TEST_F(MultiHeaderFixture, ClicksSortByTheSpansFirstSectionAndReportIds)
{
    load({QStringLiteral("X|A"), QStringLiteral("Amount<id>amt 01</id>|B")});
    header.setMovable(false);
    QSignalSpy ids(&header, &OstrelMultiHeaderView::HeaderSpanPressed);
    QSignalSpy spans(&header, &OstrelMultiHeaderView::headerSpanPressed);
    QWidget *vp = header.viewport();
    const QPoint amount = header.headerSpanRect(header.headerData()->spanAt(0, 1)).center();
    const Qt::SortOrder expected[] = {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder};
    for (Qt::SortOrder order : expected) {
        click(vp, amount);
        EXPECT_EQ(header.sortIndicatorSection(), 1);
        EXPECT_EQ(header.sortIndicatorOrder(), order);
    }
    ASSERT_EQ(ids.count(), 3);
    EXPECT_EQ(ids.at(0).at(0).toString(), QStringLiteral("amt01"));
    click(vp, header.headerSpanRect(header.headerData()->spanAt(0, 0)).center());
    EXPECT_EQ(spans.count(), 4);
    EXPECT_EQ(ids.count(), 3);
}

TEST_F(MultiHeaderFixture, SpansMoveAsABlockOnlyAmongSiblings)
{
    load({QStringLiteral("G|A"), QStringLiteral("G|B"), QStringLiteral("H|C"), QStringLiteral("H|D")});
    QWidget *vp = header.viewport();
    const int g = header.headerData()->spanAt(0, 0);
    const int lower = header.minSectionHeight(0) + 3;

    // Dragging G past H moves A and B together behind D.
    mouse(vp, QEvent::MouseButtonPress, QPoint(50, 5), Qt::LeftButton);
    mouse(vp, QEvent::MouseMove, QPoint(250, 5), Qt::LeftButton);
    mouse(vp, QEvent::MouseMove, QPoint(395, 5), Qt::LeftButton);
    mouse(vp, QEvent::MouseButtonRelease, QPoint(395, 5), Qt::NoButton);
    EXPECT_EQ(header.visualIndex(2), 0);
    EXPECT_EQ(header.visualIndex(3), 1);
    EXPECT_EQ(header.visualIndex(0), 2);
    EXPECT_EQ(header.visualIndex(1), 3);
    EXPECT_EQ(header.headerSpanRect(g).left(), 202);

    // C may not leave its group H: the move is refused.
    mouse(vp, QEvent::MouseButtonPress, QPoint(50, lower), Qt::LeftButton);
    mouse(vp, QEvent::MouseMove, QPoint(250, lower), Qt::LeftButton);
    mouse(vp, QEvent::MouseMove, QPoint(395, lower), Qt::LeftButton);
    EXPECT_EQ(header.cursor().shape(), Qt::ForbiddenCursor);
    mouse(vp, QEvent::MouseButtonRelease, QPoint(395, lower), Qt::NoButton);
    EXPECT_EQ(header.visualIndex(2), 0);
    EXPECT_EQ(header.visualIndex(3), 1);
}
