#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

namespace {

// Range filling allowed along rows or columns, and while an editor is open.
constexpr int FillDirections = 1 | 2;
constexpr int FillInEditing = 4;

} // namespace

bool KVDTableViewPrivate::allowRangeFill(const QRect &cells)
{
    if (!cells.isValid() || !(rangeFillingStyle & FillDirections))
        return false;
    if (state == OstrelAbstractItemView::EditingState && !(rangeFillingStyle & FillInEditing))
        return false;
    return q()->canRangeFill(cells) && !isInMutiSelect && selectionModel;
}

QRect KVDTableViewPrivate::calcRangeFillHandleRect(const QRect &selection, bool show)
{
    rangeFillHandleRect = QRect();
    if (!show)
        return QRect();
    QRect handle(0, 0, 5, 5);
    switch (rangeFillHandlePosition) {
    case 0:
        rangeFillHandleRect = QRect(selection.left() + 1, selection.bottom() - 1, 4, 4);
        handle.moveTopLeft(rangeFillHandleRect.topLeft());
        break;
    case 2:
        rangeFillHandleRect = QRect(selection.right() - 1, selection.top() + 1, 4, 4);
        handle.moveTopRight(rangeFillHandleRect.topRight());
        break;
    default:
        rangeFillHandleRect = QRect(selection.right() - 1, selection.bottom() - 1, 4, 4);
        handle.moveBottomRight(rangeFillHandleRect.bottomRight());
        break;
    }
    return handle;
}

QRect KVDTableViewPrivate::visualRectForSelection() const
{
    if (!selectionModel)
        return QRect();
    const QItemSelection selection = selectionModel->selection();
    if (selection.isEmpty())
        return QRect();
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
    for (const QItemSelectionRange &range : selection) {
        left = qMin(left, horizontalHeader->visualIndex(range.left()));
        top = qMin(top, verticalHeader->visualIndex(range.top()));
        right = qMax(right, horizontalHeader->visualIndex(range.right()));
        bottom = qMax(bottom, verticalHeader->visualIndex(range.bottom()));
    }
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

QItemSelection KVDTableViewPrivate::getItemSelectionAccordingToSelectState(int behavior) const
{
    if (!selectionModel)
        return QItemSelection();
    if (!isInMutiSelect)
        return selectionModel->selection();
    if (behavior != OstrelAbstractItemView::SelectItems)
        return QItemSelection();
    const QModelIndex current = q_ptr->currentIndex();
    if (!current.isValid())
        return QItemSelection();
    const GSpan block = span(rowNo(current), current.column());
    return QItemSelection(current, modelIndex(block.bottom, block.right));
}

QRect KVDTableViewPrivate::visualBoundingRectForSelection(int width) const
{
    const QItemSelection selection = getItemSelectionAccordingToSelectState(selectionBehavior);
    if (selection.isEmpty() || selection.indexes().isEmpty())
        return QRect();
    const KVDTableView *view = q();
    const QRegion region = view->visualRegionForSelection(selection);
    QRect rect = region.boundingRect();
    int leftmost = INT_MAX;
    int rightmost = -1;
    int topmost = INT_MAX;
    int bottommost = -1;
    for (const QItemSelectionRange &range : selection) {
        leftmost = qMin(leftmost, range.left());
        rightmost = qMax(rightmost, range.right());
        topmost = qMin(topmost, range.top());
        bottommost = qMax(bottommost, range.bottom());
    }
    const int g = gridExtent();

    if (fixedColCount > 0) {
        const int edge = fixedColumnsWidth;
        if (leftmost < fixedColCount && rightmost >= fixedColCount) {
            if (rect.left() < edge && rect.right() >= edge) {
                rect.setLeft(horizontalHeader->sectionVisualPosition(visualColumn(leftmost)));
            } else if (rect.left() < edge || rect.isNull()) {
                // The scrolling part of the selection is out of sight.
                rect.setRight(edge - g);
                rect.setLeft(horizontalHeader->sectionVisualPosition(visualColumn(leftmost)));
                if (region.isEmpty()) {
                    rect.setTop(verticalHeader->sectionViewportPosition(topmost));
                    rect.setBottom(verticalHeader->sectionViewportPosition(bottommost)
                                   + verticalHeader->sectionSize(bottommost));
                }
            }
        } else if (leftmost >= fixedColCount) {
            if (rect.right() > edge && rect.left() < edge)
                rect.setLeft(edge);
            else if (rect.right() <= edge)
                rect = QRect();
        }
    }
    if (fixedRowCount > 0 && !rect.isNull()) {
        const int edge = fixedRowsHeight;
        if (topmost < fixedRowCount && bottommost >= fixedRowCount) {
            if (rect.top() < edge && rect.bottom() >= edge) {
                rect.setTop(verticalHeader->sectionVisualPosition(visualRow(topmost)));
            } else if (rect.top() < edge) {
                rect.setBottom(edge - g);
                rect.setTop(verticalHeader->sectionVisualPosition(visualRow(topmost)));
            }
        } else if (topmost >= fixedRowCount) {
            if (rect.bottom() > edge && rect.top() < edge)
                rect.setTop(edge);
            else if (rect.bottom() <= edge)
                rect = QRect();
        }
    }

    if (rect.isEmpty())
        return rect;
    // Room for the line: odd widths start a pixel further up and left.
    if (width & 1)
        rect.adjust(-1, -1, 0, 0);
    rect.adjust(0, 0, 1, 1);
    if (rect.x() == 0 && verticalHeader->isVisible())
        rect.setLeft(rect.left() - 1);
    if (rect.y() == 0 && horizontalHeader->isVisible())
        rect.setTop(rect.top() - 1);
    return rect;
}
