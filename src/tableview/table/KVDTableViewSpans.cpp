#include "KVDTableView.h"

#include "KVDBaseMergeInfoHandler.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <QRegion>

// Queries of the view

GSpan *KVDTableViewPrivate::spanInfoAt(int column, int row) const
{
    return mergeInfoHandler ? mergeInfoHandler->spanAt(column, row) : nullptr;
}

bool KVDTableViewPrivate::hasSpans() const { return mergeInfoHandler && mergeInfoHandler->hasSpans(); }

int KVDTableView::rowSpan(int row, int column) const { return d_func()->rowSpan(row, column); }

int KVDTableView::columnSpan(int row, int column) const { return d_func()->columnSpan(row, column); }

QModelIndex KVDTableView::spanAt(int row, int column)
{
    const GSpan *span = d_func()->spanInfoAt(column, row);
    return span ? modelIndex(span->top, span->left) : QModelIndex();
}

KVDBaseMergeInfoHandler *KVDTableView::mergeInfoHandler() { return d_func()->mergeInfoHandler; }

void KVDTableView::setMergeInfoHandler(KVDBaseMergeInfoHandler *pHandler)
{
    KVDTableViewPrivate *d = d_func();
    if (pHandler == d->mergeInfoHandler)
        return;
    delete d->mergeInfoHandler;
    d->mergeInfoHandler = pHandler;
    if (pHandler)
        pHandler->setTable(this);
    viewport()->update();
}

void KVDTableView::bindMergeCell()
{
    KVDTableViewPrivate *d = d_func();
    if (model() && d->rowCount() != 0 && d->mergeInfoHandler)
        d->mergeInfoHandler->calcMergeInfo();
}

bool KVDTableViewPrivate::isSpansCellHidden(GSpan *span) const
{
    int hiddenRows = 0;
    for (int row = span->top; row <= span->bottom && isRowHidden(row); ++row)
        ++hiddenRows;
    if (hiddenRows == span->height())
        return true;
    int hiddenColumns = 0;
    for (int column = span->left; column <= span->right && isColumnHidden(column); ++column)
        ++hiddenColumns;
    return hiddenColumns == span->width();
}

bool KVDTableViewPrivate::spanContainsSection(const OstrelHeaderView *header, int logical, int spanLogical,
                                              int span) const
{
    if (logical == spanLogical)
        return true;
    const int visual = header->visualIndex(spanLogical);
    for (int i = 1; i < span; ++i) {
        if (visual + i >= header->count())
            break;
        if (header->logicalIndex(visual + i) == logical)
            return true;
    }
    return false;
}

void KVDTableViewPrivate::spanTopRowLeftColumn(const GSpan &span, int &row, int &column) const
{
    row = span.top;
    column = q()->isRightToLeft() ? span.right : span.left;
}

QRect KVDTableViewPrivate::visualSpanRectIncludeBoundingLineWidth(const GSpan &span) const
{
    const int x = horizontalHeader->sectionViewportPosition(q()->isRightToLeft() ? span.right : span.left);
    const int y = verticalHeader->sectionViewportPosition(span.top);
    return QRect(x, y, sectionSpanSize(horizontalHeader, span.left, span.width()),
                 sectionSpanSize(verticalHeader, span.top, span.height()));
}

QRegion KVDTableViewPrivate::visualSelectionRangeByAreaWithHasSpans(const QItemSelectionRange &range,
                                                                    const QRect &area) const
{
    QRegion region;
    if (!hasSpans())
        return region;
    const int x = columnNo(range.topLeft());
    const int y = rowNo(range.topLeft());
    const int w = columnNo(range.bottomRight()) - x;
    const int h = rowNo(range.bottomRight()) - y;
    const QList<GSpan *> found = mergeInfoHandler->spans()->spansInRect(x, y, w, h);
    for (const GSpan *span : found) {
        if (range.contains(modelIndex(span->top, span->left)))
            continue;
        const QRect rect = visualSpanRect(*span);
        if (rect.intersects(area))
            region += rect;
    }
    return region;
}

QList<GSpan *> KVDTableViewPrivate::getVisibleSpansAccordingToIsSectionMove(int firstVisualRow,
                                                                            int firstVisualColumn,
                                                                            int lastVisualRow,
                                                                            int lastVisualColumn) const
{
    if (!mergeInfoHandler)
        return {};
    const bool moved = verticalHeader->sectionsMoved() || horizontalHeader->sectionsMoved();
    return mergeInfoHandler->getVisibleSpansAccordingToIsSectionMove(firstVisualRow, firstVisualColumn,
                                                                     lastVisualRow, lastVisualColumn, moved);
}

void KVDTableViewPrivate::adjustRectWidthBySpan(const QModelIndex &index, QRect &rect) const
{
    const GSpan *span = spanInfoAt(columnNo(index), rowNo(index));
    if (!span || span->width() == 1)
        return;
    int width = 0;
    for (int column = span->left; column <= span->right; ++column)
        width += horizontalHeader->sectionSize(column);
    width += (span->right - span->left) * (showGrid ? q()->gridLineWidth() : 0);
    rect.setLeft(horizontalHeader->sectionViewportPosition(span->left));
    rect.setWidth(width);
}

// Following the model

void KVDTableViewPrivate::updateSpansWhenInsertedRows(const QModelIndex &parent, int first, int last)
{
    if (mergeInfoHandler)
        mergeInfoHandler->spans()->updateInsertedRows(rowNo(model->index(first, 0, parent)),
                                                      rowNo(model->index(last, 0, parent)));
    q()->bindMergeCell();
    q()->resetEllipsisButtonLocation();
}

void KVDTableViewPrivate::updateSpansWhenRemovedRows(const QModelIndex &parent, int first, int last)
{
    // The removed rows have no index any more; in a flat grid their numbers are the view's own.
    Q_UNUSED(parent)
    if (mergeInfoHandler)
        mergeInfoHandler->spans()->updateRemovedRows(first, last);
    q()->bindMergeCell();
    q()->resetEllipsisButtonLocation();
}

void KVDTableViewPrivate::updateSpansWhenInsertedColumns(const QModelIndex &, int first, int last)
{
    if (mergeInfoHandler)
        mergeInfoHandler->spans()->updateInsertedColumns(first, last);
    q()->bindMergeCell();
    q()->resetEllipsisButtonLocation();
}

void KVDTableViewPrivate::updateSpansWhenRemovedColumns(const QModelIndex &, int first, int last)
{
    if (mergeInfoHandler)
        mergeInfoHandler->spans()->updateRemovedColumns(first, last);
    q()->bindMergeCell();
    q()->resetEllipsisButtonLocation();
}
