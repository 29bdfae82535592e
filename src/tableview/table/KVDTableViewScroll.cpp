#include "KVDTableView.h"

#include "OstrelDefaultItemDelegate.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <QScrollBar>
#include <QShowEvent>
#include <QTimerEvent>

int KVDTableViewPrivate::colCountBackwardsInViewPort(const QSize &size)
{
    calculateFixedColumnWidth();
    const OstrelHeaderView *h = horizontalHeader;
    int count = 0;
    int sum = 0;
    for (int visual = h->count() - 1; visual >= 0; --visual) {
        const int logical = h->logicalIndex(visual);
        if (h->isSectionHidden(logical))
            continue;
        sum += h->gridLineWidth() + calcSuitWidth(logical, resizeColumnsByAllRows);
        if (sum > size.width() - fixedColumnsWidth)
            break;
        ++count;
    }
    return count;
}

int KVDTableViewPrivate::rowCountBackwardsInViewPort(const QSize &size)
{
    calculateFixedRowHeight();
    const OstrelHeaderView *v = verticalHeader;
    const QList<int> columns = colsForSuitRowHeightInViewport();
    const bool suited = !columns.isEmpty();
    int count = 0;
    int sum = 0;
    for (int visual = v->count() - 1; visual >= 0; --visual) {
        const int logical = v->logicalIndex(visual);
        if (v->isSectionHidden(logical))
            continue;
        // Rows below the screen may not be measured yet: the position number stands for the row.
        const int height = suited ? qMax(calcSizeHintForRow(visual, columns),
                                         getDefaultRowHeight(visual))
                                  : v->sectionSize(logical);
        sum += v->gridLineWidth() + height;
        if (sum > size.height() - fixedRowsHeight)
            break;
        ++count;
    }
    return count;
}

void KVDTableView::updateFirstLine(int dx, int dy)
{
    KVDTableViewPrivate *d = d_func();
    if (!d->showGrid)
        return;
    const int width = viewport()->width();
    const int height = viewport()->height();
    if (dy > 0 && d->horizontalHeader->isHidden() && verticalScrollMode() == ScrollPerItem)
        viewportUpdate(QRegion(0, dy, width, dy));
    if (dx > 0 && d->verticalHeader->isHidden() && horizontalScrollMode() == ScrollPerItem)
        viewportUpdate(QRegion(dx, 0, dx, height));
}

void KVDTableView::scrollHorizontalPerPixelTo(const QModelIndex &index, ScrollHint hint, int cellWidth)
{
    const OstrelHeaderView *h = d_func()->horizontalHeader;
    const int vw = viewport()->width();
    const int offset = h->offset();
    const int pos = h->sectionPosition(index.column());
    int value;
    if (hint == PositionAtCenter) {
        value = pos - (vw - cellWidth) / 2;
    } else if (pos - offset >= 0 && cellWidth <= vw) {
        if (pos + cellWidth - offset <= vw)
            return;
        value = pos + cellWidth - vw;
    } else {
        value = pos;
    }
    horizontalScrollBar()->setValue(value);
}

int KVDTableView::firstVisualIndexAfterHorizontalScroll(const QModelIndex &index, ScrollHint hint,
                                                         int cellWidth) const
{
    const KVDTableViewPrivate *d = d_func();
    const OstrelHeaderView *h = d->horizontalHeader;
    const int column = index.column();
    int first = h->visualIndex(column);
    const int vw = viewport()->width();
    const bool beyond = h->sectionPosition(column) + cellWidth - h->offset() > vw;
    if (hint != PositionAtCenter && !beyond)
        return first;
    const int room = hint == PositionAtCenter ? vw / 2 : vw;
    const int g = d->gridExtent();
    int sum = g + d->fixedColumnsWidth + cellWidth;
    while (first > 0) {
        const int previous = h->logicalIndex(first - 1);
        const int extent = h->isSectionHidden(previous) ? 0 : g + d->calcSuitWidth(previous, false);
        if (sum + extent > room)
            break;
        sum += extent;
        --first;
    }
    return first;
}

void KVDTableView::scrollHorizontalPerItemTo(const QModelIndex &index, ScrollHint hint, int cellWidth)
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *h = d->horizontalHeader;
    const int column = index.column();
    if (column < d->fixedColCount)
        return;
    const int first = firstVisualIndexAfterHorizontalScroll(index, hint, cellWidth);
    const int value = first - d->fixedColCount - getHorizontalHiddenSectionCountBeforeIndex(first);
    const int pos = h->sectionPosition(column);
    const int offset = h->offset();
    const bool beyond = pos + cellWidth - offset > viewport()->width();
    if (beyond || hint == PositionAtCenter || pos - offset < d->fixedColumnsWidth)
        horizontalScrollBar()->setValue(value);
    if (h->offset() == 0 && !(value == 0 && horizontalScrollBar()->value() == 0))
        h->setOffsetToSectionPosition(horizontalScrollBar()->value());
}

void KVDTableView::scrollVerticalTo(const QModelIndex &index, ScrollHint hint, int cellHeight)
{
    KVDTableViewPrivate *d = d_func();
    const OstrelHeaderView *v = d->verticalHeader;
    const int pos = v->sectionPosition(d->rowNo(index));
    const int offset = v->offset();
    if (hint == EnsureVisible) {
        if (pos - offset < d->fixedRowsHeight)
            hint = PositionAtTop;
        else if (pos + cellHeight - offset > viewport()->height())
            hint = PositionAtBottom;
    }
    if (verticalScrollMode() == ScrollPerPixel)
        scrollVerticalPerPixelTo(index, hint, cellHeight);
    else
        scrollVerticalPerItemTo(index, hint, cellHeight);
}

void KVDTableView::scrollVerticalPerPixelTo(const QModelIndex &index, ScrollHint hint, int cellHeight)
{
    const KVDTableViewPrivate *d = d_func();
    const int pos = d->verticalHeader->sectionPosition(d->rowNo(index));
    const int vh = viewport()->height();
    if (hint == PositionAtTop)
        verticalScrollBar()->setValue(pos);
    else if (hint == PositionAtBottom)
        verticalScrollBar()->setValue(pos + cellHeight - vh);
    else if (hint == PositionAtCenter)
        verticalScrollBar()->setValue(pos - (vh - cellHeight) / 2);
}

int KVDTableView::firstVisualIndexAfterVerticalScroll(const QModelIndex &index, ScrollHint hint,
                                                       int cellHeight) const
{
    const KVDTableViewPrivate *d = d_func();
    const OstrelHeaderView *v = d->verticalHeader;
    int first = v->visualIndex(d->rowNo(index));
    if (hint != PositionAtCenter && hint != PositionAtBottom)
        return first;
    const int vh = viewport()->height();
    const int room = hint == PositionAtCenter ? vh / 2 : vh;
    const int g = d->gridExtent();
    const QList<int> columns = d->colsForSuitRowHeightInViewport();
    int sum = g + d->fixedRowsHeight + cellHeight;
    while (first > 0) {
        const int previous = v->logicalIndex(first - 1);
        int extent = 0;
        if (!v->isSectionHidden(previous)) {
            const int height = columns.isEmpty()
                ? v->sectionSize(previous)
                : qMax(d->calcSizeHintForRow(previous, columns), d->getDefaultRowHeight(previous));
            extent = g + height;
        }
        if (sum + extent > room)
            break;
        sum += extent;
        --first;
    }
    return first;
}

void KVDTableView::scrollVerticalPerItemTo(const QModelIndex &index, ScrollHint hint, int cellHeight)
{
    const KVDTableViewPrivate *d = d_func();
    if (d->rowNo(index) < d->fixedRowCount)
        return;
    if (hint != PositionAtTop && hint != PositionAtBottom && hint != PositionAtCenter)
        return;
    const int first = firstVisualIndexAfterVerticalScroll(index, hint, cellHeight);
    verticalScrollBar()->setValue(first - getVerticalHiddenSectionCountBeforeIndex(first) - d->fixedRowCount);
}

void KVDTableViewPrivate::updateAfterRefreshDisplayColRow()
{
    KVDTableView *view = q();
    const bool columns = !columnsToUpdate.isEmpty();
    const bool rows = !rowsToUpdate.isEmpty();
    if (columns && rows) {
        if (rowColumnUpdateTimerId == 0)
            rowColumnUpdateTimerId = view->startTimer(0, Qt::CoarseTimer);
    } else if (columns) {
        if (columnUpdateTimerId == 0)
            columnUpdateTimerId = view->startTimer(0, Qt::CoarseTimer);
    } else if (rows) {
        if (rowUpdateTimerId == 0)
            rowUpdateTimerId = view->startTimer(0, Qt::CoarseTimer);
    }
}

QRect KVDTableViewPrivate::updateRegionByColumnsToUpdate() const
{
    const int width = q_ptr->viewport()->width();
    const int height = q_ptr->viewport()->height();
    if (hasSpans())
        return QRect(0, 0, width, height);
    QRect result;
    for (int i = columnsToUpdate.count() - 1; i >= 0; --i) {
        const int column = columnsToUpdate.at(i);
        if (isDependToCalcSuitRowHeight(column))
            return QRect(0, 0, width, height);
        const int x = horizontalHeader->sectionViewportPosition(column);
        const QRect strip = q_ptr->isRightToLeft()
            ? QRect(0, 0, x + horizontalHeader->sectionSize(column), height)
            : QRect(x, 0, width - x, height);
        result = result.isNull() ? strip : result.united(strip);
    }
    return result;
}

QRect KVDTableViewPrivate::updateRegionByRowsToUpdate() const
{
    const int width = q_ptr->viewport()->width();
    const int height = q_ptr->viewport()->height();
    if (hasSpans())
        return QRect(0, 0, width, height);
    int top = height;
    for (int row : rowsToUpdate)
        top = qMin(top, verticalHeader->sectionViewportPosition(row));
    return QRect(0, top, width, height - top);
}

void KVDTableView::timerEvent(QTimerEvent *event)
{
    KVDTableViewPrivate *d = d_func();
    const int id = event->timerId();
    if (id != 0 && id == d->columnUpdateTimerId) {
        updateGeometries();
        killTimer(d->columnUpdateTimerId);
        d->columnUpdateTimerId = 0;
        viewportUpdate(QRegion(d->updateRegionByColumnsToUpdate().normalized()));
        d->columnsToUpdate.clear();
    } else if (id != 0 && id == d->rowUpdateTimerId) {
        updateGeometries();
        killTimer(d->rowUpdateTimerId);
        d->rowUpdateTimerId = 0;
        viewportUpdate(QRegion(d->updateRegionByRowsToUpdate().normalized()));
        d->rowsToUpdate.clear();
    } else if (id != 0 && id == d->rowColumnUpdateTimerId) {
        updateGeometries();
        killTimer(d->rowColumnUpdateTimerId);
        d->rowColumnUpdateTimerId = 0;
        const QRect region = d->updateRegionByColumnsToUpdate().united(d->updateRegionByRowsToUpdate());
        viewportUpdate(QRegion(region.normalized()));
        d->columnsToUpdate.clear();
        d->rowsToUpdate.clear();
    } else {
        OstrelAbstractItemView::timerEvent(event);
        return;
    }
    d->refreshDisplayRows();
    OstrelAbstractItemView::timerEvent(event);
}

void KVDTableView::refreshDisplayColRow()
{
    KVDTableViewPrivate *d = d_func();
    if (!isVisible())
        return;
    bindMergeCell();
    d->calcSuitColWidths();
    d->calcSuitRowHeight();
    d->calcFitColWidths();
    d->updateAfterRefreshDisplayColRow();
    d->refreshDisplayRows();
    resetEllipsisButtonLocation();
}

void KVDTableViewPrivate::refreshDisplayRows()
{
    QList<QModelIndex> rows;
    if (!isEmptyModel() && model && verticalHeader->count() > 0) {
        for (int i = 0; i < fixedRowCount; ++i) {
            if (!verticalHeader->isSectionHidden(i))
                rows.append(q_ptr->modelIndex(i, 0));
        }
        const int last = lastVisualRow();
        for (int i = firstVisualRow(); i >= 0 && i <= last; ++i) {
            if (!verticalHeader->isSectionHidden(i))
                rows.append(q_ptr->modelIndex(i, 0));
        }
    }
    q()->rebuildGridRows(rows);
}

void KVDTableView::rebuildGridRows(const QList<QModelIndex> &) {}
void KVDTableView::afterManualChangedRowHeight(int, int) {}
void KVDTableView::afterManualChangedColWidth(int, int) {}

void KVDTableView::showEvent(QShowEvent *event)
{
    OstrelAbstractItemView::showEvent(event);
    refreshDisplayColRow();
}

static QRegion grownByThree(const QRect &rect) { return QRegion(rect.adjusted(-3, -3, 3, 3)); }

void KVDTableView::update(const QModelIndex &index)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect grown = rect.adjusted(-3, -3, 3, 3);
    if (!grown.intersects(viewport()->rect()))
        return;
    viewportUpdate(QRegion(grown));
}

void KVDTableView::updateModelIndex(const QModelIndex &index) { update(index); }

void KVDTableView::updateRow(int row)
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *v = d->verticalHeader;
    const int y = v->sectionVisualPosition(row) - v->offset();
    viewportUpdate(grownByThree(QRect(0, y, d->horizontalHeader->width(), v->sectionSize(row))));
    v->updateSection(row);
}

void KVDTableView::updateRow(const QModelIndex &index) { updateRow(d_func()->rowNo(index)); }

void KVDTableView::updateCol(int column)
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *h = d->horizontalHeader;
    int x = h->sectionVisualPosition(column);
    if (!(d->fixedColCount > 0 && column < d->fixedColCount))
        x -= h->offset();
    viewportUpdate(grownByThree(QRect(x, 0, h->sectionSize(column), d->verticalHeader->height())));
    h->updateSection(column);
}

void KVDTableView::updateAll()
{
    KVDTableViewPrivate *d = d_func();
    viewportUpdate();
    d->horizontalHeader->headerDataChanged(Qt::Horizontal, 0, d->horizontalHeader->count() - 1);
    d->verticalHeader->headerDataChanged(Qt::Vertical, 0, d->verticalHeader->count() - 1);
}

void KVDTableViewPrivate::viewportUpdateAll()
{
    horizontalHeader->viewport()->update();
    verticalHeader->viewport()->update();
    q_ptr->viewport()->update();
}
