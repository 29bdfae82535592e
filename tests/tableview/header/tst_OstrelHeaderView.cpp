#include "KVDTableView.h"
#include "OstrelHHeaderView.h"
#include "OstrelVHeaderView.h"
#include "../tableviewteststyle.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
using tableviewtest::GridStyle;

// Reaches the bookkeeping the owning grid drives.
class TestHeader : public OstrelHHeaderView
{
public:
    using OstrelHHeaderView::OstrelHHeaderView;
    using OstrelHeaderView::sectionsInserted;
    using OstrelHeaderView::sectionsRemoved;
    using OstrelHeaderView::setOffsetToSectionPosition;
};

// The grid owns zoom and frozen counts of its headers.
struct GridHeaderFixture : ::testing::Test
{
    GridHeaderFixture()
        : model(4, 3)
    {
        grid.setModel(&model);
        grid.resize(500, 200);
        header = grid.horizontalHeader();
    }
    QStandardItemModel model;
    KVDTableView grid;
    OstrelHeaderView *header = nullptr;
};

struct HeaderFixture : ::testing::Test
{
    HeaderFixture()
        : model(4, 3)
    {
        header.setModel(&model);
        header.resize(400, 30);
    }
    QStandardItemModel model;
    TestHeader header;
};

void press(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}
} // namespace

TEST_F(HeaderFixture, SectionsCountOneGridLineEach)
{
    ASSERT_EQ(header.count(), 3);
    EXPECT_EQ(header.length(), 303);
    EXPECT_EQ(header.sectionPosition(1), 101);
    EXPECT_EQ(header.sectionPosition(2), 202);
    const struct { int pos; int section; } cases[] = { { 0, 0 }, { 100, 0 }, { 101, 1 }, { 302, 2 }, { 303, -1 } };
    for (const auto &c : cases)
        EXPECT_EQ(header.logicalIndexAt(c.pos), c.section) << c.pos;
}

TEST_F(GridHeaderFixture, HiddenSectionsRememberTheirUnzoomedSize)
{
    header->hideSection(1);
    EXPECT_EQ(header->length(), 202);
    EXPECT_EQ(header->sectionSize(1), 0);
    EXPECT_EQ(header->logicalIndexAt(101), 2);
    header->resizeSection(1, 60);
    EXPECT_EQ(header->length(), 202);
    grid.zoomTableView(1.5);
    header->showSection(1);
    EXPECT_EQ(header->sectionSize(1), 90);
    EXPECT_EQ(header->sectionSize(0), 150);
    EXPECT_EQ(header->length(), 150 + 90 + 150 + 3);
}

TEST_F(GridHeaderFixture, ZoomRoundsUpAndNewSectionsTruncate)
{
    header->resizeSection(0, 25);
    grid.zoomTableView(1.5);
    EXPECT_EQ(header->sectionSize(0), 38);
    header->setDefaultSectionSize(25);
    model.insertColumns(3, 2);
    EXPECT_EQ(header->count(), 5);
    EXPECT_EQ(header->sectionSize(3), 37);
}

TEST_F(HeaderFixture, InsertedAndRemovedSectionsKeepHiddenSizesAndSortIndicator)
{
    header.hideSection(2);
    header.setSortIndicator(2, Qt::AscendingOrder);
    model.insertColumns(1, 2);
    header.sectionsInserted(1, 2);
    EXPECT_EQ(header.count(), 5);
    EXPECT_TRUE(header.isSectionHidden(4));
    EXPECT_FALSE(header.isSectionHidden(2));
    EXPECT_EQ(header.sortIndicatorSection(), 4);
    EXPECT_EQ(header.length(), 4 * 101);

    QSignalSpy counts(&header, &OstrelHeaderView::sectionCountChanged);
    model.removeColumns(4, 1);
    header.sectionsRemoved(4, 4);
    EXPECT_EQ(header.sortIndicatorSection(), -1);
    EXPECT_EQ(header.hiddenSectionCount(), 0);
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(1).toInt(), 4);
    // A second notice of the same insertion changes nothing.
    model.insertColumns(0, 1);
    header.sectionsInserted(0, 0);
    header.sectionsInserted(0, 0);
    EXPECT_EQ(header.count(), 5);
}

TEST_F(GridHeaderFixture, FixedSectionsDoNotScroll)
{
    grid.setFixedColCount(1);
    header->setOffset(101);
    EXPECT_EQ(header->sectionViewportPosition(0), 0);
    EXPECT_EQ(header->sectionViewportPosition(2), 101);
    EXPECT_EQ(header->logicalIndexAt(50), 0);
    EXPECT_EQ(header->logicalIndexAt(150), 2);
}

TEST_F(HeaderFixture, MovesCanBeVetoedAndNeverLandOnFixedSections)
{
    header.show();
    QSignalSpy moved(&header, &OstrelHeaderView::sectionMoved);
    bool allow = false;
    QObject::connect(&header, &OstrelHeaderView::canSectionMove, [&allow](int, int, bool &canMove) { canMove = allow; });
    QWidget *vp = header.viewport();
    auto drag = [&](int from, int to) {
        press(vp, QEvent::MouseButtonPress, QPoint(from, 10), Qt::LeftButton);
        press(vp, QEvent::MouseMove, QPoint(to, 10), Qt::LeftButton);
        press(vp, QEvent::MouseButtonRelease, QPoint(to, 10), Qt::NoButton);
    };
    drag(250, 20);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(header.logicalIndex(0), 0);
    allow = true;
    drag(250, 20);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(header.logicalIndex(0), 2);
}

TEST_F(GridHeaderFixture, NothingMovesOntoAFrozenSection)
{
    grid.show();
    grid.setFixedColCount(1);
    header->setMovable(true);
    int asked = 0;
    QObject::connect(header, &OstrelHeaderView::canSectionMove, [&asked](int, int, bool &) { ++asked; });
    QSignalSpy moved(header, &OstrelHeaderView::sectionMoved);
    QWidget *vp = header->viewport();
    press(vp, QEvent::MouseButtonPress, QPoint(250, 10), Qt::LeftButton);
    press(vp, QEvent::MouseMove, QPoint(20, 10), Qt::LeftButton);
    press(vp, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(HeaderFixture, InteractiveResizeAppliesOnRelease)
{
    header.show();
    QSignalSpy resized(&header, &OstrelHeaderView::sectionResized);
    QWidget *vp = header.viewport();
    press(vp, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton);
    press(vp, QEvent::MouseMove, QPoint(160, 10), Qt::LeftButton);
    EXPECT_EQ(header.sectionSize(0), 100);
    EXPECT_EQ(resized.count(), 0);
    press(vp, QEvent::MouseButtonRelease, QPoint(160, 10), Qt::NoButton);
    EXPECT_EQ(header.sectionSize(0), 160);
    ASSERT_EQ(resized.count(), 1);
    EXPECT_TRUE(resized.at(0).at(3).toBool());
    // The guide line stops at the minimum section size.
    header.setMinimumSectionSize(30);
    press(vp, QEvent::MouseButtonPress, QPoint(160, 10), Qt::LeftButton);
    press(vp, QEvent::MouseMove, QPoint(5, 10), Qt::LeftButton);
    press(vp, QEvent::MouseButtonRelease, QPoint(5, 10), Qt::NoButton);
    EXPECT_EQ(header.sectionSize(0), 30);
}

TEST_F(HeaderFixture, ClickSortsAndCloseIconSwallowsTheClick)
{
    header.show();
    QSignalSpy clicked(&header, &OstrelHeaderView::sectionClicked);
    QSignalSpy closed(&header, &OstrelHeaderView::closeBtnClicked);
    QWidget *vp = header.viewport();
    press(vp, QEvent::MouseButtonPress, QPoint(150, 10), Qt::LeftButton);
    press(vp, QEvent::MouseButtonRelease, QPoint(150, 10), Qt::NoButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(header.sortIndicatorSection(), 1);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(header.logicalIndex(1), 1);

    QPixmap icon(12, 12);
    icon.fill(Qt::red);
    model.setHeaderData(2, Qt::Horizontal, icon, Qt::UserRole + 25);
    press(vp, QEvent::MouseButtonPress, QPoint(296, 15), Qt::LeftButton);
    press(vp, QEvent::MouseButtonRelease, QPoint(296, 15), Qt::NoButton);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(OstrelHeaderView, PaintsSectionsWithTheModelsBackground)
{
    GridStyle style;
    QStandardItemModel model(2, 3);
    model.setHeaderData(1, Qt::Horizontal, QBrush(QColor(10, 200, 30)), Qt::BackgroundRole);
    OstrelHHeaderView header;
    header.setStyle(&style);
    header.setModel(&model);
    header.resize(400, 30);
    const QImage image = header.grab().toImage();
    // The style shades the section's brush; the plain section keeps its grey.
    const QColor tinted(image.pixel(150, 15));
    const QColor plain(image.pixel(50, 15));
    EXPECT_GT(tinted.green() - tinted.red(), 100);
    EXPECT_LT(qAbs(plain.green() - plain.red()), 20);

    OstrelVHeaderView rows;
    rows.setStyle(&style);
    rows.setModel(&model);
    rows.hideSection(0);
    rows.hideSection(1);
    EXPECT_TRUE(rows.isAllSectionHidden());
    EXPECT_EQ(rows.drawWidth(), 0);
}
