#include "GCustomCommentFrame.h"
#include "KVDItemDataRole.h"
#include "KVDItemSelectionModel.h"
#include "KVDMergeIDHandler.h"
#include "KVDTableView.h"
#include "OstrelHeaderView.h"
#include "internal/GSpanCollection.h"
#include "../tableviewteststyle.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {
constexpr int MergeIdRole = Qt::UserRole + 12;
constexpr int Width = 50;
constexpr int Height = 20;

using tableviewtest::GridStyle;

class SpanView : public KVDTableView
{
public:
    using KVDTableView::grapSingleCell;
    using KVDTableView::moveCursor;
    using KVDTableView::setSelection;
    QList<QRect> refused;

protected:
    bool canRangeFill(const QRect &cells) override { return !refused.contains(cells); }
};

// Every cell of every stored span finds its span; every other cell finds none.
void expectConsistent(const GSpanCollection &spans, int rows, int columns)
{
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const GSpan *expected = nullptr;
            for (GSpan *span : spans.spans) {
                if (r >= span->top && r <= span->bottom && c >= span->left && c <= span->right)
                    expected = span;
            }
            EXPECT_EQ(spans.spanAt(c, r), expected) << "row " << r << " column " << c;
        }
    }
}

GSpan *block(int top, int left, int bottom, int right)
{
    auto *span = new GSpan;
    span->top = top;
    span->left = left;
    span->bottom = bottom;
    span->right = right;
    return span;
}
} // namespace

TEST(SpanCollection, FollowsInsertedAndRemovedRowsAndColumns)
{
    GSpanCollection spans;
    GSpan *tall = block(2, 1, 4, 1);
    GSpan *wide = block(3, 3, 3, 5);
    GSpan *square = block(6, 0, 7, 1);
    spans.addSpan(tall);
    spans.addSpan(wide);
    spans.addSpan(square);
    expectConsistent(spans, 10, 8);
    EXPECT_EQ(spans.spansInRect(1, 3, 0, 0), QList<GSpan *>{ tall });
    EXPECT_EQ(spans.spansInRect(2, 2, 1, 1), QList<GSpan *>{ wide });

    spans.updateInsertedRows(3, 4);  // inside the tall block: it grows; the others move down
    EXPECT_EQ(tall->bottom, 6);
    EXPECT_EQ(wide->top, 5);
    EXPECT_EQ(square->top, 8);
    expectConsistent(spans, 12, 8);

    spans.updateInsertedColumns(0, 0);
    EXPECT_EQ(square->left, 1);
    EXPECT_EQ(wide->right, 6);
    expectConsistent(spans, 12, 8);

    spans.updateRemovedRows(1, 3);  // takes the tall block's first rows
    EXPECT_EQ(tall->top, 1);
    EXPECT_EQ(tall->bottom, 3);
    EXPECT_EQ(wide->top, 2);
    expectConsistent(spans, 12, 8);

    spans.updateRemovedColumns(4, 6);  // the wide block shrinks to one cell and goes
    EXPECT_EQ(spans.spans.size(), 2);
    expectConsistent(spans, 12, 8);

    spans.updateRemovedRows(0, 20);
    EXPECT_TRUE(spans.spans.isEmpty());
    EXPECT_TRUE(spans.index.isEmpty());
}

struct SpanGrid : ::testing::Test
{
    SpanGrid()
        : model(8, 5)
    {
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 5; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
        }
        // Rows 1-2 by columns 1-2 share one id; cells with id 0 never merge.
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 2; ++c)
                model.setData(model.index(r, c), 7, MergeIdRole);
        }
        model.setData(model.index(1, 1), QColor(Qt::yellow), Qt::BackgroundRole);
        view.setStyle(&style);
        view.setModel(&model);
        view.resize(400, 300);
        view.horizontalHeader()->setDefaultSectionSize(Width);
        view.verticalHeader()->setDefaultSectionSize(Height);
        view.show();
        QApplication::processEvents();
        view.doItemsLayout();
        view.setMergeInfoHandler(new KVDMergeIDHandler(&view));
    }
    QModelIndex at(int row, int column) const { return model.index(row, column); }
    QSet<QModelIndex> selected() const
    {
        const QModelIndexList list = view.selectionModel()->selectedIndexes();
        return QSet<QModelIndex>(list.begin(), list.end());
    }

    GridStyle style;
    QStandardItemModel model;
    SpanView view;
};

TEST_F(SpanGrid, AMergedBlockIsOneCellToGeometryPaintingAndPictures)
{
    EXPECT_EQ(view.rowSpan(2, 2), 2);
    EXPECT_EQ(view.columnSpan(1, 1), 2);
    EXPECT_EQ(view.spanAt(2, 2), at(1, 1));
    EXPECT_FALSE(view.spanAt(0, 0).isValid());
    const QRect merged = view.visualRect(at(1, 1));
    // Two cells and the grid line between them.
    EXPECT_EQ(merged.size(), view.visualRect(at(0, 0)).size() * 2 + QSize(1, 1));
    EXPECT_EQ(view.visualRect(at(2, 2)), merged);
    EXPECT_EQ(view.indexAt(merged.bottomRight() - QPoint(3, 3)), at(1, 1));

    // The grid line between the block's own cells is not drawn: the background runs through.
    const QImage image = view.viewport()->grab().toImage();
    const QRect inner = view.visualRect(at(0, 1));
    EXPECT_EQ(QColor(image.pixel(inner.right(), merged.bottom() - 3)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(image.pixel(merged.right() - 3, inner.bottom() + Height)), QColor(Qt::yellow));

    const QPixmap picture = view.grapSingleCell(1, 1);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), merged.width() - 2);
    EXPECT_TRUE(view.grapSingleCell(2, 2).isNull());
    EXPECT_TRUE(view.grapSingleCell(1, 5).isNull());
    EXPECT_TRUE(view.grapSingleCell(1, 9).isNull());
    EXPECT_EQ(view.mergeInfoHandler()->spans()->spans.size(), 1);
}

TEST_F(SpanGrid, SelectionAndCursorTreatTheBlockAsOneCell)
{
    view.setSelection(at(0, 0), at(1, 1), QItemSelectionModel::ClearAndSelect);
    QSet<QModelIndex> expected;
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c <= 2; ++c)
            expected.insert(at(r, c));
    }
    EXPECT_EQ(selected(), expected);

    view.setCurrentIndex(at(1, 0));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveRight, Qt::NoModifier), at(1, 1));
    view.setCurrentIndex(at(1, 1));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveRight, Qt::NoModifier), at(1, 3));
    EXPECT_EQ(view.moveCursor(OstrelAbstractItemView::MoveDown, Qt::NoModifier), at(3, 1));
}

TEST_F(SpanGrid, SpansFollowModelRowsAndGoWithTheHandler)
{
    model.insertRow(0);
    EXPECT_EQ(view.spanAt(2, 1), at(2, 1));
    model.removeRows(0, 3);  // the block's last row is left
    EXPECT_EQ(view.spanAt(0, 2), at(0, 1));
    EXPECT_EQ(view.rowSpan(0, 1), 1);
    model.removeRow(0);
    EXPECT_FALSE(view.spanAt(0, 1).isValid());
    view.setMergeInfoHandler(nullptr);
    EXPECT_EQ(view.rowSpan(1, 1), 1);
}

TEST_F(SpanGrid, DraggingTheFillHandleCopiesTheSourceAsATile)
{
    view.setMergeInfoHandler(nullptr);
    // Source: rows 0-2 of column 4; dropped on row 7 the fill writes 0, 1, 2, 0, 1.
    view.refused.append(QRect(4, 5, 1, 1));
    view.setRangeFillingStyle(KVDTableView::FillInRow | KVDTableView::FillInColumn);
    view.setSelection(at(0, 4), at(2, 4), QItemSelectionModel::ClearAndSelect);
    view.setFocus();
    view.viewport()->repaint();
    QSignalSpy filling(&view, &KVDTableView::rangeFilling);
    QSignalSpy filled(&view, &KVDTableView::rangeFilled);
    const QRect selection = view.visualRect(at(2, 4));
    const QPoint handle(selection.right(), selection.bottom());
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    const QPoint drop = view.visualRect(at(7, 4)).center();
    QMouseEvent move(QEvent::MouseMove, drop, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, drop);
    EXPECT_EQ(model.index(3, 4).data().toString(), QStringLiteral("0,4"));
    EXPECT_EQ(model.index(4, 4).data().toString(), QStringLiteral("1,4"));
    EXPECT_EQ(model.index(5, 4).data().toString(), QStringLiteral("5,4"));  // refused by canRangeFill
    EXPECT_EQ(model.index(6, 4).data().toString(), QStringLiteral("0,4"));
    EXPECT_EQ(model.index(7, 4).data().toString(), QStringLiteral("1,4"));
    EXPECT_EQ(model.index(7, 3).data().toString(), QStringLiteral("7,3"));
    EXPECT_EQ(filling.count(), 1);
    EXPECT_EQ(filled.count(), 1);
    EXPECT_TRUE(selected().contains(at(7, 4)));
}

TEST_F(SpanGrid, CommentsAreShownEditedAndHidden)
{
    const QModelIndex cell = at(4, 0);
    EXPECT_FALSE(view.isShowComment(cell));
    view.addComment(cell, QStringLiteral("check"));
    EXPECT_EQ(cell.data(CommentRole).toString(), QStringLiteral("check"));
    EXPECT_TRUE(view.isShowComment(cell));

    auto *frame = view.viewport()->findChild<GCustomCommentFrame *>();
    ASSERT_NE(frame, nullptr);
    auto *editor = frame->findChild<QPlainTextEdit *>();
    ASSERT_NE(editor, nullptr);
    view.setCanInputCommentTextSize(8);
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral(" this"));
    EXPECT_EQ(cell.data(CommentRole).toString(), QStringLiteral("check th"));

    view.showOrHideCommentPersistent(cell, false);
    EXPECT_FALSE(view.isShowComment(cell));
    EXPECT_EQ(cell.data(CommentRole).toString(), QStringLiteral("check th"));

    view.editComment(cell);
    EXPECT_TRUE(view.isShowComment(cell));
    EXPECT_EQ(frame->commentText(), QStringLiteral("check th"));

    // A new model takes every frame away.
    QStandardItemModel other(2, 2);
    view.setModel(&other);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.viewport()->findChild<GCustomCommentFrame *>(), nullptr);
}
