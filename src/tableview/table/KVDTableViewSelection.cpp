#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "KVDSelectEditData.h"
#include "OstrelHeaderView.h"
#include "KVDBaseMergeInfoHandler.h"
#include "internal/KVDTableViewPrivate.h"

#include <QScrollBar>

namespace {
// The pixels around a selection that its bound line covers.
const int SelectionBoundingMargin = 4;
} // namespace

// Accessors

bool KVDTableView::allowSelectRow() const { return d_func()->allowSelectRow; }
void KVDTableView::setAllowSelectRow(bool allow) { d_func()->allowSelectRow = allow; }
bool KVDTableView::allowSelectCol() const { return d_func()->allowSelectCol; }
void KVDTableView::setAllowSelectCol(bool allow) { d_func()->allowSelectCol = allow; }

QColor KVDTableView::selectedCellBackgroundColor() const
{
    const QColor color = d_func()->selectedCellBackgroundColor;
    return color.isValid() ? color : palette().color(QPalette::Highlight);
}

QModelIndexList KVDTableView::rangeToList(QRect cells) const
{
    int rows = 0;
    int columns = 0;
    return indexesFromRect(cells, rows, columns);
}

QModelIndexList KVDTableView::selectedIndexes() const { return OstrelAbstractItemView::selectedIndexes(); }

// Whole rows and columns

bool KVDTableViewPrivate::selectRows(int start, int end, bool anchor)
{
    KVDTableView *view = q();
    if (end < start || start < 0 || end >= verticalHeader->count())
        return false;
    if (!allowSelectRow) {
        clearSelectionModel();
        return false;
    }
    if (selectionBehavior == OstrelAbstractItemView::SelectColumns
        || (selectionMode == OstrelAbstractItemView::SingleSelection
            && selectionBehavior == OstrelAbstractItemView::SelectItems))
        return false;
    rangeFillHandlePosition = 0;
    const int row = logicalRow(start);
    const int column = horizontalHeader->logicalIndexAt(view->isRightToLeft() ? view->viewport()->width() : 0);
    const QModelIndex index = modelIndex(row, column);
    QItemSelectionModel::SelectionFlags command = view->selectionCommand(index, nullptr);
    isInMutiSelect = command & QItemSelectionModel::Toggle;
    const bool single = selectionMode == OstrelAbstractItemView::SingleSelection;
    bool moved = true;
    if (anchor) {
        const QModelIndex current = view->currentIndex();
        if (!current.isValid()) {
            moved = view->moveCurrent(current, index, QItemSelectionModel::NoUpdate, MoveByProgram);
        } else {
            if (!closeEditorOnFocusOut && !view->commitDataAndCloseEditor())
                return false;
            moved = view->moveCurrent(current, modelIndex(row, columnNo(view->currentIndex())),
                                      QItemSelectionModel::NoUpdate, MoveByProgram);
        }
        if (!(command & QItemSelectionModel::Current) || single)
            rowSectionAnchor = row;
    } else if (single) {
        rowSectionAnchor = row;
    }
    if (!single && (command & QItemSelectionModel::Toggle)) {
        if (anchor) {
            const QModelIndexList rows = selectionModel->selectedRows(0);
            ctrlDragSelectionFlag = rows.contains(modelIndex(row, 0)) ? QItemSelectionModel::Deselect
                                                                      : QItemSelectionModel::Select;
        }
        command &= ~QItemSelectionModel::SelectionFlags(QItemSelectionModel::Toggle);
        command |= QItemSelectionModel::SelectionFlag(ctrlDragSelectionFlag);
        if (!anchor)
            command |= QItemSelectionModel::Current;
    }
    const int anchorVisual = visualRow(rowSectionAnchor);
    const int top = qMin(start, anchorVisual < 0 ? start : anchorVisual);
    const int bottom = qMax(end, anchorVisual);
    if (!moved)
        return false;
    return doSelectRows(modelIndex(logicalRow(top), logicalColumn(0)),
                        modelIndex(logicalRow(bottom), logicalColumn(columnCount() - 1)), command);
}

bool KVDTableViewPrivate::doSelectRows(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       QItemSelectionModel::SelectionFlags command)
{
    setSelectionByIndex(topLeft, bottomRight, command);
    return true;
}

bool KVDTableViewPrivate::selectColumns(int start, int end, bool anchor)
{
    KVDTableView *view = q();
    if (end < start || start < 0 || end >= horizontalHeader->count())
        return false;
    if (!allowSelectCol) {
        clearSelectionModel();
        return false;
    }
    if (selectionBehavior == OstrelAbstractItemView::SelectRows
        || (selectionMode == OstrelAbstractItemView::SingleSelection
            && selectionBehavior == OstrelAbstractItemView::SelectItems))
        return false;
    rangeFillHandlePosition = 2;
    const int column = logicalColumn(start);
    const int row = verticalHeader->logicalIndexAt(0);
    const QModelIndex index = modelIndex(row, column);
    QItemSelectionModel::SelectionFlags command = view->selectionCommand(index, nullptr);
    isInMutiSelect = command & QItemSelectionModel::Toggle;
    const bool single = selectionMode == OstrelAbstractItemView::SingleSelection;
    bool moved = true;
    if (anchor) {
        const QModelIndex current = view->currentIndex();
        if (!current.isValid()) {
            moved = view->moveCurrent(current, index, QItemSelectionModel::NoUpdate, MoveByProgram);
        } else {
            if (!closeEditorOnFocusOut && !view->commitDataAndCloseEditor())
                return false;
            moved = view->moveCurrent(current, modelIndex(rowNo(view->currentIndex()), column),
                                      QItemSelectionModel::NoUpdate, MoveByProgram);
        }
        if (!(command & QItemSelectionModel::Current) || single)
            columnSectionAnchor = column;
    } else if (single) {
        columnSectionAnchor = column;
    }
    if (!single && (command & QItemSelectionModel::Toggle)) {
        if (anchor) {
            const QModelIndexList columns = selectionModel->getSelectedColumns(0);
            ctrlDragSelectionFlag = columns.contains(modelIndex(0, column)) ? QItemSelectionModel::Deselect
                                                                            : QItemSelectionModel::Select;
        }
        command &= ~QItemSelectionModel::SelectionFlags(QItemSelectionModel::Toggle);
        command |= QItemSelectionModel::SelectionFlag(ctrlDragSelectionFlag);
        if (!anchor)
            command |= QItemSelectionModel::Current;
    }
    const int anchorVisual = visualColumn(columnSectionAnchor);
    const int left = qMin(start, anchorVisual < 0 ? start : anchorVisual);
    const int right = qMax(end, anchorVisual);
    if (!moved)
        return false;
    if (command & QItemSelectionModel::Clear)
        selectionModel->clearSelection();
    setSelectionByIndex(modelIndex(logicalRow(0), logicalColumn(left)),
                        modelIndex(logicalRow(rowCount() - 1), logicalColumn(right)), command);
    return true;
}

void KVDTableViewPrivate::selectRow(int row, bool anchor)
{
    const int visual = visualRow(row);
    if (!selectRows(visual, visual, anchor))
        return;
    q()->scrollTo(modelIndex(row, columnNo(q()->currentIndex())), OstrelAbstractItemView::EnsureVisible);
}

void KVDTableViewPrivate::selectColumn(int column, bool anchor)
{
    const int visual = visualColumn(column);
    if (!selectColumns(visual, visual, anchor))
        return;
    q()->scrollTo(modelIndex(rowNo(q()->currentIndex()), column), OstrelAbstractItemView::EnsureVisible);
}

void KVDTableView::selectRow(int row) { d_func()->selectRow(row, true); }
void KVDTableView::selectColumn(int column) { d_func()->selectColumn(column, true); }
void KVDTableView::selectRows(int startVisual, int endVisual) { d_func()->selectRows(startVisual, endVisual, true); }

void KVDTableView::selectColumns(int startVisual, int endVisual)
{
    d_func()->selectColumns(startVisual, endVisual, true);
}

void KVDTableView::_q_selectRow(int row) { d_func()->selectRow(row, false); }
void KVDTableView::_q_selectColumn(int column) { d_func()->selectColumn(column, false); }
void KVDTableView::_q_selectRows(int, int top, int, int bottom) { d_func()->selectRows(top, bottom, true); }
void KVDTableView::_q_selectColumns(int left, int, int right, int) { d_func()->selectColumns(left, right, true); }

void KVDTableViewPrivate::clearSelection()
{
    if (selectionModel)
        selectionModel->clearSelection();
}

void KVDTableViewPrivate::clearSelectionModel()
{
    if (selectionModel)
        selectionModel->clear();
}

void KVDTableView::clearSelection() { d_func()->clearSelection(); }

// Current cell

void KVDTableView::setCurrentIndex(const QModelIndex &index)
{
    d_func()->rangeFillHandlePosition = 1;
    OstrelAbstractItemView::setCurrentIndex(index);
}

void KVDTableView::setCurrentIndex(int row, int column) { setCurrentIndex(modelIndex(row, column)); }

bool KVDTableView::moveCurrent(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                               QItemSelectionModel::SelectionFlags command, MoveReason reason)
{
    KVDTableViewPrivate *d = d_func();
    const bool moved = OstrelAbstractItemView::moveCurrent(oldIndex, newIndex, command, reason);
    if (newIndex.isValid() && d->hasSpans() && d->selectionModel) {
        // A merged cell is selected as a whole.
        const GSpan cell = d->span(d->rowNo(newIndex), newIndex.column());
        d->doSelect(d->modelIndex(cell.top, cell.left), d->modelIndex(cell.bottom, cell.right), command);
    }
    return moved;
}

void KVDTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    {
        KVDSelectEditData record(KVDEditData::ET_UNSELECT, previous);
        sendEditEvent(&record);
    }
    OstrelAbstractItemView::currentChanged(current, previous);
    afterCurrentChanged(current, previous);
    KVDSelectEditData record(KVDEditData::ET_SELECT, current);
    sendEditEvent(&record);
}

void KVDTableView::afterCurrentChanged(const QModelIndex &, const QModelIndex &) {}

// Corner selection

void KVDTableView::setSelection(const QModelIndex &a, const QModelIndex &b,
                                QItemSelectionModel::SelectionFlags command)
{
    KVDTableViewPrivate *d = d_func();
    if (!d->selectionModel || !a.isValid() || !b.isValid() || !d->isIndexEnabled(a) || !d->isIndexEnabled(b))
        return;
    d->rangeFillHandlePosition = 1;
    const QModelIndex topLeft = d->modelIndex(qMin(d->rowNo(a), d->rowNo(b)), qMin(a.column(), b.column()));
    const QModelIndex bottomRight = d->modelIndex(qMax(d->rowNo(a), d->rowNo(b)), qMax(a.column(), b.column()));
    d->setSelectionByIndex(topLeft, bottomRight, command);
}

void KVDTableViewPrivate::setSelectionByIndex(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                              QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel || !topLeft.isValid() || !bottomRight.isValid() || !isIndexEnabled(topLeft)
        || !isIndexEnabled(bottomRight))
        return;
    int top = rowNo(topLeft);
    int left = columnNo(topLeft);
    int bottom = rowNo(bottomRight);
    int right = columnNo(bottomRight);
    if (hasSpans()) {
        // Grow over every merged block touched, again after each growth.
        bool grown = true;
        while (grown) {
            grown = false;
            for (const GSpan *cell : qAsConst(mergeInfoHandler->spans()->spans)) {
                const int spanTop = visualRow(cell->top);
                const int spanLeft = visualColumn(cell->left);
                const int spanBottom = qMin(spanTop + cell->height() - 1, verticalHeader->count() - 1);
                const int spanRight = qMin(spanLeft + cell->width() - 1, horizontalHeader->count() - 1);
                if (spanTop > bottom || spanBottom < top || spanLeft > right || spanRight < left)
                    continue;
                if (spanTop < top || spanLeft < left || spanBottom > bottom || spanRight > right) {
                    top = qMin(top, spanTop);
                    left = qMin(left, spanLeft);
                    bottom = qMax(bottom, spanBottom);
                    right = qMax(right, spanRight);
                    grown = true;
                    break;
                }
            }
        }
    }
    const bool rowsMoved = verticalHeader->sectionsMoved();
    const bool columnsMoved = horizontalHeader->sectionsMoved();
    if (!rowsMoved && !columnsMoved) {
        doSelect(modelIndex(top, left), modelIndex(bottom, right), command);
        return;
    }
    QItemSelection selection;
    if (!columnsMoved) {
        for (int visual = top; visual <= bottom; ++visual) {
            const int row = logicalRow(visual);
            selection.append(QItemSelectionRange(modelIndex(row, left), modelIndex(row, right)));
        }
    } else {
        for (int vc = left; vc <= right; ++vc) {
            for (int vr = top; vr <= bottom; ++vr) {
                const QModelIndex cell = modelIndex(logicalRow(vr), logicalColumn(vc));
                selection.append(QItemSelectionRange(cell, cell));
            }
        }
    }
    selectionModel->select(selection, command);
}

// Repaints and bounds

void KVDTableView::selectionChanged(const QItemSelection &, const QItemSelection &deselected)
{
    KVDTableViewPrivate *d = d_func();
    if (!isVisible() || !updatesEnabled())
        return;
    if (d->alwaysShowRowSelectedBgColor || d->fixedColCount > 0 || d->fixedRowCount > 0) {
        d->horizontalHeader->viewport()->update();
        d->verticalHeader->viewport()->update();
        viewportUpdate();
        return;
    }
    const QItemSelection current = d->selectionModel ? d->selectionModel->selection() : QItemSelection();
    viewportUpdate(d->visualRegionForSelectionWithSelectionBounding(current)
                   | d->visualRegionForSelectionWithSelectionBounding(deselected));
}

QRegion KVDTableViewPrivate::visualRegionForSelectionWithSelectionBounding(const QItemSelection &selection) const
{
    QRegion region;
    const QRegion plain = q()->visualRegionForSelection(selection);
    for (const QRect &rect : plain) {
        region += rect.adjusted(-SelectionBoundingMargin, -SelectionBoundingMargin, SelectionBoundingMargin,
                                SelectionBoundingMargin);
    }
    return region;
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
        left = qMin(left, visualColumn(range.left()));
        top = qMin(top, visualRow(range.top()));
        right = qMax(right, visualColumn(range.right()));
        bottom = qMax(bottom, visualRow(range.bottom()));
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
    const GSpan cell = span(rowNo(current), current.column());
    return QItemSelection(current, modelIndex(cell.bottom, cell.right));
}

void KVDTableViewPrivate::trimHiddenSelections(int &top, int &left, int &bottom, int &right) const
{
    while (bottom > top && isRowHidden(bottom))
        --bottom;
    while (right > left && isColumnHidden(right))
        --right;
    while (top < bottom && isRowHidden(top))
        ++top;
    while (left < right && isColumnHidden(left))
        ++left;
    if (isRowHidden(top) || isColumnHidden(left))
        top = left = bottom = right = -1;
}

QRect KVDTableViewPrivate::visualBoundingRectForSelection(int width) const
{
    KVDTableView *view = q();
    const QItemSelection selection = getItemSelectionAccordingToSelectState(selectionBehavior);
    if (selection.isEmpty() || selection.indexes().isEmpty())
        return QRect();
    const QRegion region = view->visualRegionForSelection(selection);
    QRect rect = region.boundingRect();
    int leftmost = INT_MAX;
    int rightmost = -1;
    int topRow = INT_MAX;
    int bottomRow = -1;
    for (const QItemSelectionRange &range : selection) {
        leftmost = qMin(leftmost, range.left());
        rightmost = qMax(rightmost, range.right());
        topRow = qMin(topRow, range.top());
        bottomRow = qMax(bottomRow, range.bottom());
    }
    const int g = gridExtent();
    // A selection crossing the frozen edge keeps its frozen part in sight.
    const auto clip = [&](int fixedCount, int fixedExtent, int first, int last, bool horizontal) {
        if (fixedCount <= 0)
            return;
        const OstrelHeaderView *header = horizontal ? horizontalHeader : verticalHeader;
        const OstrelHeaderView *other = horizontal ? verticalHeader : horizontalHeader;
        const int near = horizontal ? rect.left() : rect.top();
        const int far = horizontal ? rect.right() : rect.bottom();
        const bool firstFixed = header->visualIndex(first) < fixedCount;
        const bool lastFixed = header->visualIndex(last) < fixedCount;
        if (firstFixed && !lastFixed) {
            const int firstPos = header->sectionVisualPosition(header->visualIndex(first));
            if (near < fixedExtent && far >= fixedExtent) {
                horizontal ? rect.setLeft(firstPos) : rect.setTop(firstPos);
            } else if (near >= fixedExtent && !region.isEmpty()) {
                return;
            } else {
                horizontal ? rect.setRight(fixedExtent - g) : rect.setBottom(fixedExtent - g);
                horizontal ? rect.setLeft(firstPos) : rect.setTop(firstPos);
                if (region.isEmpty()) {
                    const int otherFirst = horizontal ? topRow : leftmost;
                    const int otherLast = horizontal ? bottomRow : rightmost;
                    const int from = other->sectionViewportPosition(otherFirst);
                    const int to = other->sectionViewportPosition(otherLast) + other->sectionSize(otherLast);
                    horizontal ? (rect.setTop(from), rect.setBottom(to)) : (rect.setLeft(from), rect.setRight(to));
                }
            }
        } else if (!firstFixed) {
            if (far > fixedExtent && near < fixedExtent)
                horizontal ? rect.setLeft(fixedExtent) : rect.setTop(fixedExtent);
            else if (far <= fixedExtent)
                rect = QRect();
        }
    };
    clip(fixedColCount, fixedColumnsWidth, leftmost, rightmost, true);
    if (!rect.isNull())
        clip(fixedRowCount, fixedRowsHeight, topRow, bottomRow, false);
    if (rect.isEmpty())
        return rect;
    const QRect plain = rect;
    if (width & 1)
        rect.adjust(-1, -1, 0, 0);
    rect.adjust(0, 0, 1, 1);
    if (plain.x() == 0 && verticalHeader->isVisible())
        rect.setLeft(rect.left() - 1);
    if (plain.y() == 0 && horizontalHeader->isVisible())
        rect.setTop(rect.top() - 1);
    return rect;
}

void KVDTableViewPrivate::setCurRangeRowAndCol(const QPoint &position)
{
    int row = visualRowAt(position.y());
    if (row < 0)
        row = position.y() < 0 ? 0 : verticalHeader->count() - 1;
    int column = visualColumnAt(position.x());
    if (column < 0)
        column = position.x() < 0 ? 0 : horizontalHeader->count() - 1;
    curRangeRow = row;
    curRangeCol = column;
}
