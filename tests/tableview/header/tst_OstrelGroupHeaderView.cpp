#include "GColumnGroupLabel.h"
#include "KVDTableView.h"
#include "OstrelColumnGroupFrame.h"
#include "OstrelGroupHeaderView.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
// Drops arrive only inside a real drag; the frame's drop step is reached directly.
class TestFrame : public OstrelColumnGroupFrame
{
public:
    using OstrelColumnGroupFrame::dropLabel;
    using OstrelColumnGroupFrame::labelRect;
};

TestFrame *frameOf(OstrelGroupHeaderView *header) { return static_cast<TestFrame *>(header->groupFrame()); }

QVector<int> groupsOf(const QSignalSpy &spy, int i) { return spy.at(i).at(0).value<QVector<int>>(); }

struct GroupGridFixture : ::testing::Test
{
    GroupGridFixture()
        : model(3, 4)
    {
        model.setHorizontalHeaderLabels({"Code", "Trade", "Unit", "Rate"});
        header = new OstrelGroupHeaderView;
        grid.setHorizontalHeader(header);
        grid.setModel(&model);
        grid.resize(600, 300);
        grid.show();
        frame = frameOf(header);
    }
    // The label a section press hands to the drag.
    GColumnGroupLabel *sectionLabel(int column)
    {
        auto *label = new GColumnGroupLabel(column, model.horizontalHeaderItem(column)->text(), &grid);
        label->hide();
        return label;
    }
    QStandardItemModel model;
    KVDTableView grid;
    OstrelGroupHeaderView *header = nullptr;
    TestFrame *frame = nullptr;
};
} // namespace

TEST(GColumnGroupLabel, IsAtLeastSixtyWideAndTwentyTwoHigh)
{
    GColumnGroupLabel narrow(1, QStringLiteral("A"));
    EXPECT_EQ(narrow.size(), QSize(60, 22));
    GColumnGroupLabel wide(2, QStringLiteral("A rather long column caption for grouping"));
    EXPECT_GT(wide.width(), 60);
    EXPECT_EQ(wide.height(), 22);
    EXPECT_EQ(wide.column(), 2);
}

TEST_F(GroupGridFixture, DroppedSectionsGroupAndHideTheirColumns)
{
    QSignalSpy groups(header, &OstrelGroupHeaderView::groupChanged);
    QSignalSpy changed(header, QOverload<>::of(&OstrelGroupHeaderView::cgFrameChanged));
    const int plain = header->drawWidth();
    EXPECT_EQ(frame->frameHeight(), 35);

    frame->dropLabel(sectionLabel(2), QPoint(200, 10));
    EXPECT_TRUE(header->isSectionHidden(2));
    ASSERT_EQ(groups.count(), 1);
    EXPECT_EQ(groupsOf(groups, 0), QVector<int>({2}));
    EXPECT_EQ(changed.count(), 1);

    // Left of the first label: the new label goes in front.
    frame->dropLabel(sectionLabel(0), QPoint(0, 10));
    frame->dropLabel(sectionLabel(3), QPoint(500, 10));
    EXPECT_EQ(groupsOf(groups, 2), QVector<int>({0, 2, 3}));
    EXPECT_TRUE(header->isSectionHidden(0));
    EXPECT_FALSE(header->isSectionHidden(1));
    EXPECT_EQ(frame->frameHeight(), 68);
    EXPECT_EQ(frame->height(), 68);
    EXPECT_EQ(header->drawWidth(), plain + 33);
    // Staircase: each label right of and 11 below the one before.
    EXPECT_EQ(frame->labelRect(0).topLeft(), QPoint(12, 12));
    EXPECT_EQ(frame->labelRect(1).topLeft(), QPoint(12 + frame->label(0)->width() + 5, 23));
    EXPECT_EQ(frame->label(1)->text(), QStringLiteral("Unit"));

    // Column 1 is now the first visible one.
    EXPECT_EQ(header->logicalIndexAt(QPoint(5, 5)), 1);
}

TEST_F(GroupGridFixture, LabelsReorderInsideTheFrameAndLeaveItOntoTheHeader)
{
    frame->dropLabel(sectionLabel(1), QPoint(200, 10));
    frame->dropLabel(sectionLabel(3), QPoint(500, 10));
    QSignalSpy groups(header, &OstrelGroupHeaderView::groupChanged);

    // Dropped at its own place: nothing changes.
    GColumnGroupLabel *first = frame->label(0);
    frame->dropLabel(first, frame->labelRect(0).topLeft());
    EXPECT_EQ(groups.count(), 0);

    // The second label moved in front of the first.
    frame->dropLabel(frame->label(1), QPoint(0, 10));
    ASSERT_EQ(groups.count(), 1);
    EXPECT_EQ(groupsOf(groups, 0), QVector<int>({3, 1}));

    // Dragged back onto the header: the column shows again.
    frame->label(0)->draggedLeaveFrame();
    ASSERT_EQ(groups.count(), 2);
    EXPECT_EQ(groupsOf(groups, 1), QVector<int>({1}));
    EXPECT_FALSE(header->isSectionHidden(3));
    EXPECT_TRUE(header->isSectionHidden(1));
    EXPECT_EQ(frame->labelCount(), 1);
    EXPECT_EQ(frame->frameHeight(), 46);
}

TEST_F(GroupGridFixture, SectionPressStartsTheDragWithThatColumn)
{
    QSignalSpy pressed(header, &OstrelGroupHeaderView::sectionPressed);
    QWidget *vp = header->viewport();
    const QPoint pos(header->sectionViewportPosition(2) + 20, 5);
    QMouseEvent press(QEvent::MouseButtonPress, pos, vp->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 2);
    auto *label = header->findChild<GColumnGroupLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->column(), 2);
    EXPECT_EQ(label->text(), QStringLiteral("Unit"));
    QMouseEvent release(QEvent::MouseButtonRelease, pos, vp->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    // The grouping press selects nothing and sorts nothing.
    EXPECT_FALSE(header->isSectionHidden(2));
}

TEST_F(GroupGridFixture, FramePaintsGreyAboveTheSections)
{
    frame->dropLabel(sectionLabel(0), QPoint(0, 10));
    frame->dropLabel(sectionLabel(1), QPoint(500, 10));
    const QImage image = header->grab().toImage();
    const QColor band(image.pixel(header->width() - 20, 5));
    EXPECT_EQ(band, QColor(Qt::gray));
    // The connector below the first label leads to the second.
    const QRect first = frame->labelRect(0);
    EXPECT_NE(QColor(image.pixel(first.right() - 5, first.bottom() + 3)), QColor(Qt::gray));
    // The sections start below the frame.
    EXPECT_EQ(header->viewport()->geometry().top(), frame->frameHeight());
}
