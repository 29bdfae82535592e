#include "TestGridView.h"

#include "OstrelDefaultItemDelegate.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts what the view asks of it while dragging.
class DragModel : public QStandardItemModel
{
public:
    DragModel()
        : QStandardItemModel(6, 2)
    {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 2; ++c)
                setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    }
    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        ++mimeRequests;
        return QStandardItemModel::mimeData(indexes);
    }
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override
    {
        return !refuseDrops && QStandardItemModel::canDropMimeData(data, action, row, column, parent);
    }
    mutable int mimeRequests = 0;
    bool refuseDrops = false;
};

struct DragGrid
{
    DragGrid()
    {
        view.resize(200, 200);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.setDragDropMode(OstrelAbstractItemView::DragDrop);
        view.show();
    }
    QPoint at(int row, int column, int dy) const
    {
        const QRect r = view.visualRect(model.index(row, column));
        return QPoint(r.center().x(), dy >= 0 ? r.top() + dy : r.bottom() + dy + 1);
    }
    std::unique_ptr<QMimeData> payload() const { return std::unique_ptr<QMimeData>(model.mimeData({model.index(0, 0)})); }
    // Enters and moves a drag to pos; answers whether the view would take it.
    bool dragTo(const QPoint &pos, const QMimeData *data, Qt::DropAction action = Qt::CopyAction)
    {
        QDragEnterEvent enter(pos, action, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(pos, action, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        return move.isAccepted();
    }
    DragModel model;
    OstrelDefaultItemDelegate delegate;
    TestGridView view;
};

} // namespace

TEST(ItemViewDragDrop, ModesSwitchDraggingAndDropping)
{
    TestGridView view;
    using V = OstrelAbstractItemView;
    EXPECT_EQ(view.dragDropMode(), V::NoDragDrop);
    view.setDragDropMode(V::DropOnly);
    EXPECT_FALSE(view.dragEnabled());
    EXPECT_TRUE(view.acceptDrops());
    EXPECT_EQ(view.dragDropMode(), V::DropOnly);
    view.setDragDropMode(V::DragDrop);
    view.setAcceptDrops(false);
    EXPECT_EQ(view.dragDropMode(), V::DragOnly);
    view.setDragDropMode(V::InternalMove);
    EXPECT_EQ(view.dragDropMode(), V::InternalMove);
    view.setDragEnabled(false);
    EXPECT_EQ(view.dragDropMode(), V::DropOnly);
}

TEST(ItemViewDragDrop, DragStartsOnlyPastTheDragDistance)
{
    DragGrid g;
    QWidget *vp = g.view.viewport();
    const QPoint start = g.at(1, 0, 10);
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, start);
    const auto moveTo = [&](const QPoint &p) {
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    };
    moveTo(start + QPoint(1, 0));
    EXPECT_EQ(g.view.state(), OstrelAbstractItemView::DraggingState);
    const int distance = QApplication::startDragDistance();
    moveTo(start + QPoint(distance, 0));
    EXPECT_TRUE(g.view.drags.empty());
    moveTo(start + QPoint(distance, 1));
    ASSERT_EQ(g.view.drags.size(), 1u);
    EXPECT_EQ(g.view.drags[0], g.model.supportedDragActions());
    EXPECT_EQ(g.view.state(), OstrelAbstractItemView::NoState);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, start);

    // A view that refuses the drag starts none, however far the mouse goes.
    g.view.dragAllowed = false;
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, g.at(1, 0, 10));
    moveTo(g.at(1, 0, 11));
    moveTo(g.at(3, 1, 10));
    EXPECT_EQ(g.view.drags.size(), 1u);
    EXPECT_EQ(g.view.selectionModel()->selectedIndexes(), QModelIndexList{g.model.index(1, 0)});
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, g.at(3, 1, 10));

    // Without dragging the same moves select.
    g.view.setDragEnabled(false);
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, g.at(1, 0, 10));
    moveTo(g.at(3, 1, 10));
    EXPECT_EQ(g.view.selectionModel()->selectedIndexes().size(), 6);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, g.at(3, 1, 10));

    // The real drag asks the model for its data; cells that may not be dragged are left out.
    g.view.realDrag = true;
    g.view.startDrag(Qt::CopyAction);
    EXPECT_EQ(g.model.mimeRequests, 1);
    for (const QModelIndex &i : g.view.selectionModel()->selectedIndexes())
        g.model.itemFromIndex(i)->setDragEnabled(false);
    g.view.startDrag(Qt::CopyAction);
    EXPECT_EQ(g.model.mimeRequests, 1);
}

TEST(ItemViewDragDrop, TheDropIndicatorFollowsTheCellEdges)
{
    DragGrid g;
    const auto data = g.payload();
    using V = OstrelAbstractItemView;
    const QRect cell = g.view.visualRect(g.model.index(2, 1));
    const struct {
        int dy;
        bool overwrite;
        V::DropIndicatorPosition position;
        QRect indicator;
    } cases[] = {
        {1, false, V::AboveItem, QRect(cell.left(), cell.top(), cell.width(), 0)},
        {-2, false, V::BelowItem, QRect(cell.left(), cell.bottom(), cell.width(), 0)},
        {10, false, V::OnItem, cell},
        {1, true, V::OnItem, cell},
    };
    for (const auto &c : cases) {
        g.view.setDragDropOverwriteMode(c.overwrite);
        EXPECT_TRUE(g.dragTo(g.at(2, 1, c.dy), data.get())) << c.dy;
        EXPECT_EQ(g.view.dropIndicatorPosition(), c.position) << c.dy;
        EXPECT_EQ(g.view.priv()->dropIndicatorRect, c.indicator) << c.dy;
        EXPECT_EQ(g.view.state(), V::DraggingState);
    }
    g.view.setDragDropOverwriteMode(false);

    // Leaving clears the indicator.
    QDragLeaveEvent leave;
    QApplication::sendEvent(g.view.viewport(), &leave);
    EXPECT_TRUE(g.view.priv()->dropIndicatorRect.isNull());
    EXPECT_EQ(g.view.state(), V::NoState);

    // A model that refuses the drop leaves the move ignored and draws no indicator.
    g.model.refuseDrops = true;
    EXPECT_FALSE(g.dragTo(g.at(2, 1, 10), data.get()));
    EXPECT_TRUE(g.view.priv()->dropIndicatorRect.isNull());
    g.model.refuseDrops = false;

    // Data the model cannot read is not taken.
    QMimeData text;
    text.setText(QStringLiteral("plain"));
    EXPECT_FALSE(g.dragTo(g.at(2, 1, 10), &text));

    // Moving within the view only: a drag from elsewhere is not taken.
    g.view.setDragDropMode(V::InternalMove);
    EXPECT_FALSE(g.dragTo(g.at(2, 1, 10), data.get(), Qt::MoveAction));
}

TEST(ItemViewDragDrop, ADropNearAnEdgeInsertsBesideTheCell)
{
    DragGrid g;
    const auto data = g.payload();
    const QPoint pos = g.at(3, 0, 1);
    ASSERT_TRUE(g.dragTo(pos, data.get()));
    QDropEvent drop(pos, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.view.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(g.model.rowCount(), 7);
    EXPECT_EQ(g.model.index(3, 0).data().toString(), QStringLiteral("0,0"));
    EXPECT_EQ(g.model.index(4, 0).data().toString(), QStringLiteral("3,0"));
    EXPECT_TRUE(g.view.priv()->dropIndicatorRect.isNull());
    EXPECT_EQ(g.view.state(), OstrelAbstractItemView::NoState);

    // One pixel above the bottom edge inserts below the cell.
    const QPoint below = g.at(0, 0, -2);
    ASSERT_TRUE(g.dragTo(below, data.get()));
    QDropEvent dropBelow(below, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.view.viewport(), &dropBelow);
    ASSERT_EQ(g.model.rowCount(), 8);
    EXPECT_EQ(g.model.index(1, 0).data().toString(), QStringLiteral("0,0"));
}
