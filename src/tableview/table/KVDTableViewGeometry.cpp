#include "KVDTableView.h"

#include "IKVDCooperativeOfficeInterface.h"
#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <GToolTipFrame.h>

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

// Header queries

int KVDTableViewPrivate::logicalColumn(int visual) const { return horizontalHeader->logicalIndex(visual); }
int KVDTableViewPrivate::logicalRow(int visual) const { return verticalHeader->logicalIndex(visual); }
int KVDTableViewPrivate::visualColumn(int logical) const { return horizontalHeader->visualIndex(logical); }
int KVDTableViewPrivate::visualRow(int logical) const { return verticalHeader->visualIndex(logical); }
int KVDTableViewPrivate::visualColumnAt(int position) const { return horizontalHeader->visualIndexAt(position); }
int KVDTableViewPrivate::visualRowAt(int position) const { return verticalHeader->visualIndexAt(position); }
bool KVDTableViewPrivate::isColumnHidden(int column) const { return horizontalHeader->isSectionHidden(column); }
bool KVDTableViewPrivate::isRowHidden(int row) const { return verticalHeader->isSectionHidden(row); }
bool KVDTableViewPrivate::isHidden(int row, int column) const { return isRowHidden(row) || isColumnHidden(column); }

GSpan KVDTableViewPrivate::span(int row, int column) const
{
    if (const GSpan *block = spanInfoAt(column, row))
        return *block;
    // Without a merge info handler every cell stands alone.
    GSpan cell;
    cell.top = cell.bottom = row;
    cell.left = cell.right = column;
    return cell;
}

int KVDTableViewPrivate::columnSpan(int row, int column) const { return span(row, column).width(); }
int KVDTableViewPrivate::rowSpan(int row, int column) const { return span(row, column).height(); }

int KVDTableViewPrivate::sectionSpanEndLogical(const OstrelHeaderView *header, int logical, int spanCount) const
{
    const int visual = header->visualIndex(logical);
    const int end = qMin(visual + spanCount - 1, header->count() - 1);
    return header->logicalIndex(end);
}

int KVDTableViewPrivate::sectionSpanSize(const OstrelHeaderView *header, int logical, int spanCount) const
{
    const int endLogical = sectionSpanEndLogical(header, logical, spanCount);
    const int start = header->sectionViewportPosition(logical);
    const int end = header->sectionViewportPosition(endLogical) + header->sectionSize(endLogical);
    return end - start;
}

int KVDTableViewPrivate::columnSpanEndLogical(int column, int spanCount) const
{
    return sectionSpanEndLogical(horizontalHeader, column, spanCount);
}

int KVDTableViewPrivate::rowSpanEndLogical(int row, int spanCount) const
{
    return sectionSpanEndLogical(verticalHeader, row, spanCount);
}

int KVDTableViewPrivate::columnSpanWidth(int column, int spanCount) const
{
    return sectionSpanSize(horizontalHeader, column, spanCount);
}

int KVDTableViewPrivate::rowSpanHeight(int row, int spanCount) const
{
    return sectionSpanSize(verticalHeader, row, spanCount);
}

int KVDTableViewPrivate::accessibleTable2Index(const QModelIndex &index) const
{
    const int h = horizontalHeader ? 1 : 0;
    const int v = verticalHeader ? 1 : 0;
    return (index.row() + h) * (columnCount() + v) + index.column() + v + 1;
}

int KVDTableViewPrivate::gridExtent() const { return showGrid ? q_ptr->gridLineWidth() : 0; }

int KVDTableViewPrivate::calculateFixedColumnWidth()
{
    int total = 0;
    const int g = gridExtent();
    for (int column = 0; column < fixedColCount; ++column) {
        if (!horizontalHeader->isSectionHidden(column))
            total += horizontalHeader->sectionSize(column) + g;
    }
    fixedColumnsWidth = total;
    return total;
}

int KVDTableViewPrivate::calculateFixedRowHeight()
{
    int total = 0;
    const int g = gridExtent();
    for (int row = 0; row < fixedRowCount; ++row) {
        if (!verticalHeader->isSectionHidden(row))
            total += verticalHeader->sectionSize(row) + g;
    }
    fixedRowsHeight = total;
    return total;
}

int KVDTableViewPrivate::firstVisualRow()
{
    const int y = fixedRowCount > 0 ? calculateFixedRowHeight() + 1 : 0;
    const int row = verticalHeader->visualIndexAt(y);
    return row == -1 ? 0 : row;
}

int KVDTableViewPrivate::firstVisualCol()
{
    const int x = fixedColCount > 0 ? calculateFixedColumnWidth() + 1 : 0;
    const int column = horizontalHeader->visualIndexAt(x);
    return column == -1 ? 0 : column;
}

// The cell's merged range, measured in viewport pixels.
QRect KVDTableViewPrivate::visualSpanRect(const GSpan &cell) const
{
    const int g = gridExtent();
    const int x = horizontalHeader->sectionViewportPosition(cell.left);
    const int y = verticalHeader->sectionViewportPosition(cell.top);
    const int width = sectionSpanSize(horizontalHeader, cell.left, cell.width());
    const int height = sectionSpanSize(verticalHeader, cell.top, cell.height());
    Q_UNUSED(g)
    return QRect(x, y, width, height);
}

int KVDTableViewPrivate::getRightVisibleCol() const
{
    for (int column = columnCount() - 1; column >= 0; --column) {
        const int visual = horizontalHeader->visualIndex(column);
        if (visual >= 0 && !horizontalHeader->isSectionHidden(horizontalHeader->logicalIndex(visual)))
            return qMax(visual, -1);
    }
    return -1;
}

int KVDTableViewPrivate::getBottomVisibleRow() const
{
    for (int row = rowCount() - 1; row >= 0; --row) {
        const int visual = verticalHeader->visualIndex(row);
        if (visual >= 0 && !verticalHeader->isSectionHidden(verticalHeader->logicalIndex(visual)))
            return visual;
    }
    return -1;
}

QModelIndex KVDTableViewPrivate::leftTopVisualIndex(int colLimit, int rowLimit)
{
    int i = 0;
    while (i < colLimit && horizontalHeader->isSectionHidden(horizontalHeader->logicalIndex(i)))
        ++i;
    int j = 0;
    while (j < rowLimit && verticalHeader->isSectionHidden(verticalHeader->logicalIndex(j)))
        ++j;
    visualCursor = QPoint(i, j);
    return modelIndex(verticalHeader->logicalIndex(j), horizontalHeader->logicalIndex(i));
}

bool KVDTableViewPrivate::isCellEnabledAndSelectabled(int visualRow, int visualColumn) const
{
    const QModelIndex index = modelIndex(logicalRow(visualRow), logicalColumn(visualColumn));
    return index.isValid() && isIndexEnabled(index) && (model->flags(index) & Qt::ItemIsSelectable);
}

bool KVDTableViewPrivate::isCandidate(int visualRow, int visualColumn) const
{
    const int row = logicalRow(visualRow);
    const int column = logicalColumn(visualColumn);
    if (row < 0 || column < 0 || isRowHidden(row) || isColumnHidden(column))
        return false;
    return isCellEnabledAndSelectabled(visualRow, visualColumn);
}

QModelIndex KVDTableViewPrivate::getCursorIndex(int visualRow, int visualColumn) const
{
    const int row = logicalRow(visualRow);
    const int column = logicalColumn(visualColumn);
    const QModelIndex index = modelIndex(row, column);
    if (!index.isValid() || isRowHidden(row) || isColumnHidden(column) || !isIndexEnabled(index))
        return QModelIndex();
    return index;
}

void KVDTableViewPrivate::updateVisualCursor()
{
    const QModelIndex current = q_ptr->currentIndex();
    if (!current.isValid())
        return;
    const QPoint position(visualColumn(current.column()), visualRow(rowNo(current)));
    if (position != visualCursor)
        visualCursor = position;
}

// KVDTableView geometry

int KVDTableView::rowAt(int y) const { return d_func()->verticalHeader->logicalIndexAt(y); }
int KVDTableView::columnAt(int x) const { return d_func()->horizontalHeader->logicalIndexAt(x); }
int KVDTableView::rowViewportPosition(int row) const { return d_func()->verticalHeader->sectionViewportPosition(row); }
int KVDTableView::columnViewportPosition(int column) const
{
    return d_func()->horizontalHeader->sectionViewportPosition(column);
}
int KVDTableView::rowHeight(int row) const { return d_func()->verticalHeader->sectionSize(row); }
int KVDTableView::columnWidth(int column) const { return d_func()->horizontalHeader->sectionSize(column); }
void KVDTableView::setRowHeight(int row, int height, bool isManual)
{
    d_func()->verticalHeader->resizeSection(row, height, true, isManual);
}
void KVDTableView::setColumnWidth(int column, int width)
{
    d_func()->horizontalHeader->resizeSection(column, width, true, false);
}
int KVDTableView::rowNo(const QModelIndex &index) const { return d_func()->rowNo(index); }
bool KVDTableView::isRowHidden(int row) const { return d_func()->verticalHeader->isSectionHidden(row); }
bool KVDTableView::isColumnHidden(int column) const { return d_func()->horizontalHeader->isSectionHidden(column); }
void KVDTableView::hideRow(int row) { d_func()->verticalHeader->setSectionHidden(row, true); }
void KVDTableView::hideColumn(int column) { d_func()->horizontalHeader->setSectionHidden(column, true); }
void KVDTableView::showRow(int row) { d_func()->verticalHeader->setSectionHidden(row, false); }
void KVDTableView::showColumn(int column) { d_func()->horizontalHeader->setSectionHidden(column, false); }

void KVDTableView::setRowHidden(int row, bool hide)
{
    if (row < 0 || row >= d_func()->verticalHeader->count())
        return;
    d_func()->verticalHeader->setSectionHidden(row, hide);
}

void KVDTableView::setColumnHidden(int column, bool hide)
{
    if (column < 0 || column >= d_func()->horizontalHeader->count())
        return;
    d_func()->horizontalHeader->setSectionHidden(column, hide);
}

int KVDTableView::fixedColCount() const { return d_func()->fixedColCount; }
int KVDTableView::fixedRowCount() const { return d_func()->fixedRowCount; }

void KVDTableView::setFixedColCount(int count)
{
    KVDTableViewPrivate *d = d_func();
    if (count < 0 || count == d->fixedColCount)
        return;
    emit viewportUpdating();
    d->fixedColCount = count;
    d->horizontalHeader->setFixedCount(count);
    viewportUpdate();
    emit viewportUpdated();
}

void KVDTableView::setFixedRowCount(int count)
{
    KVDTableViewPrivate *d = d_func();
    if (count < 0 || count == d->fixedRowCount)
        return;
    emit viewportUpdating();
    d->fixedRowCount = count;
    d->verticalHeader->setFixedCount(count);
    viewportUpdate();
    emit viewportUpdated();
}

int KVDTableView::firstVisualRow() const { return d_func()->firstVisualRow(); }

void KVDTableView::zoomTableView(double factor)
{
    KVDTableViewPrivate *d = d_func();
    if (factor <= 0 || std::fabs(factor - d->horizontalHeader->factor()) <= 1e-12)
        return;
    if (OstrelDefaultItemDelegate *delegate = itemDelegate())
        delegate->setFactor(factor);
    for (const auto &delegate : qAsConst(d->rowDelegates)) {
        if (delegate)
            delegate->setFactor(factor);
    }
    for (const auto &delegate : qAsConst(d->columnDelegates)) {
        if (delegate)
            delegate->setFactor(factor);
    }
    d->horizontalHeader->zoomInSection(factor);
    d->verticalHeader->zoomInSection(factor);
    updateGeometries();
    refreshDisplayColRow();
    viewportUpdate();
}

int KVDTableView::horizontalOffset() const { return d_func()->horizontalHeader->offset(); }
int KVDTableView::verticalOffset() const { return d_func()->verticalHeader->offset(); }

bool KVDTableView::isIndexHidden(const QModelIndex &index) const
{
    const KVDTableViewPrivate *d = d_func();
    return d->isRowHidden(d->rowNo(index)) || d->isColumnHidden(index.column());
}

QModelIndex KVDTableView::visualIndex(const QModelIndex &index) const
{
    const KVDTableViewPrivate *d = d_func();
    return d->modelIndex(d->visualRow(d->rowNo(index)), d->visualColumn(index.column()));
}

QModelIndex KVDTableView::indexAt(const QPoint &point) const
{
    d_func()->executePostedLayout();
    return indexAtPos(point);
}

QModelIndex KVDTableView::indexAtPos(const QPoint &point) const
{
    const KVDTableViewPrivate *d = d_func();
    const int row = d->verticalHeader->logicalIndexAt(point.y());
    const int column = d->horizontalHeader->logicalIndexAt(point.x());
    if (row < 0 || column < 0)
        return QModelIndex();
    if (const GSpan *block = d->spanInfoAt(column, row))
        return d->modelIndex(block->top, block->left);
    return d->modelIndex(row, column);
}

QRect KVDTableView::visualRect(const QModelIndex &index) const
{
    const KVDTableViewPrivate *d = d_func();
    const int row = d->rowNo(index);
    if (row < 0 || index.column() < 0 || index.model() != d->model)
        return QRect();
    if (isIndexHidden(index))
        return QRect();
    d->executePostedLayout();
    return d->visualSpanRect(d->span(row, index.column()));
}

QRegion KVDTableView::visualRegionForSelection(const QItemSelection &selection) const
{
    const KVDTableViewPrivate *d = d_func();
    QRegion region;
    if (selection.isEmpty())
        return region;
    const QRect viewportRect = viewport()->rect();
    const bool rowsMoved = d->verticalHeader->sectionsMoved();
    const bool columnsMoved = d->horizontalHeader->sectionsMoved();
    const OstrelHeaderView *h = d->horizontalHeader;
    const OstrelHeaderView *v = d->verticalHeader;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.model() != d->model)
            continue;
        if (rowsMoved || columnsMoved) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                for (int column = range.left(); column <= range.right(); ++column) {
                    const QRect cell = visualRect(d->modelIndex(row, column));
                    if (cell.intersects(viewportRect))
                        region += cell;
                }
            }
            continue;
        }
        int top = range.top();
        int bottom = range.bottom();
        int left = range.left();
        int right = range.right();
        while (bottom > top && v->isSectionHidden(bottom))
            --bottom;
        while (right > left && h->isSectionHidden(right))
            --right;
        while (top < bottom && v->isSectionHidden(top))
            ++top;
        while (left < right && h->isSectionHidden(left))
            ++left;
        if (v->isSectionHidden(top) || h->isSectionHidden(left))
            continue;
        const int y1 = v->sectionViewportPosition(top);
        const int y2 = v->sectionViewportPosition(bottom) + v->sectionSize(bottom) - 1;
        int x1 = h->sectionViewportPosition(left);
        int x2 = h->sectionViewportPosition(right) + h->sectionSize(right) - 1;
        if (isRightToLeft())
            qSwap(x1, x2);
        const QRect rect = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
        if (rect.intersects(viewportRect))
            region += rect & viewportRect;
    }
    return region;
}

void KVDTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    KVDTableViewPrivate *d = d_func();
    const int row = d->rowNo(index);
    const int column = index.column();
    if (row < 0 || column < 0 || index.model() != d->model || d->isRowHidden(row) || d->isColumnHidden(column))
        return;
    d->calculateFixedRegion();
    int cellWidth = d->columnSpanWidth(column, d->columnSpan(row, column));
    if (d->isToCalcSuitColWidth(column))
        cellWidth = d->calcSuitWidth(column, false);
    if (horizontalScrollMode() == ScrollPerPixel)
        scrollHorizontalPerPixelTo(index, hint, cellWidth);
    else
        scrollHorizontalPerItemTo(index, hint, cellWidth);
    const int cellHeight = d->calcSuitHeight(d->colsForSuitRowHeightInViewport(), row) + d->gridExtent();
    scrollVerticalTo(index, hint, cellHeight);
    update(index);
}

void KVDTableView::updateGeometries()
{
    KVDTableViewPrivate *d = d_func();
    if (d->inUpdateGeometries)
        return;
    d->inUpdateGeometries = true;
    const int width = d->verticalHeader->drawWidth();
    const int height = d->horizontalHeader->drawWidth();
    setViewportMargins(width, height, 0, 0);
    updateVerticalHeaderGeometry(width);
    updateHorizontalHeaderGeometry(height);
    updateConrnerWidgetGeometry(width, height);
    QSize size = viewport()->size();
    const QSize maxSize = maximumViewportSize();
    if (maxSize.width() >= d->horizontalHeader->length() && maxSize.height() >= d->verticalHeader->length())
        size = maxSize;
    updateHorizontalScrollBar(size);
    updateVerticalScrollBar(size);
    d->inUpdateGeometries = false;
    OstrelAbstractItemView::updateGeometries();
}

void KVDTableView::updateVerticalHeaderGeometry(int width)
{
    const QRect r = viewport()->geometry();
    OstrelHeaderView *header = d_func()->verticalHeader;
    header->setGeometry(r.left() - width, r.top(), width, r.height());
    if (header->isHidden())
        QMetaObject::invokeMethod(header, "updateGeometries");
}

void KVDTableView::updateHorizontalHeaderGeometry(int height)
{
    const QRect r = viewport()->geometry();
    OstrelHeaderView *header = d_func()->horizontalHeader;
    header->setGeometry(r.left(), r.top() - height, r.width(), height);
    if (header->isHidden())
        QMetaObject::invokeMethod(header, "updateGeometries");
}

void KVDTableView::updateConrnerWidgetGeometry(int width, int height)
{
    KVDTableViewPrivate *d = d_func();
    if (!d->cornerWidget)
        return;
    if (d->horizontalHeader->isHidden() || d->verticalHeader->isHidden()) {
        d->cornerWidget->hide();
        return;
    }
    const QRect r = viewport()->geometry();
    d->cornerWidget->setGeometry(r.left() - width, r.top() - height, width, height);
    d->cornerWidget->show();
}

void KVDTableView::updateHorizontalScrollBar(const QSize &size)
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *h = d->horizontalHeader;
    emit viewportUpdating();
    const int n = qMax(1, d->colCountBackwardsInViewPort(size));
    if (horizontalScrollMode() == ScrollPerPixel) {
        horizontalScrollBar()->setPageStep(size.width());
        horizontalScrollBar()->setRange(0, qMax(0, h->length() - size.width()));
        horizontalScrollBar()->setSingleStep(qMax(2, size.width() / (n + 1)));
    } else {
        const int c = h->count();
        const int k = h->hiddenSectionCount();
        int f = 0;
        for (int i = 0; i < d->fixedColCount && i < c; ++i) {
            if (h->isSectionHidden(i))
                ++f;
        }
        horizontalScrollBar()->setRange(0, qMax(0, f + c - n - d->fixedColCount - k));
        horizontalScrollBar()->setPageStep(n);
        if (n >= c - k && c != 0)
            h->setOffset(0);
        horizontalScrollBar()->setSingleStep(1);
    }
    emit viewportUpdated();
}

void KVDTableView::updateVerticalScrollBar(const QSize &size)
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *v = d->verticalHeader;
    emit viewportUpdating();
    const int n = qMax(1, d->rowCountBackwardsInViewPort(size));
    // One more step brings the ellipsis button under the last row into view.
    const bool roomForButton = d->showEllipsisButton && verticalScrollBar()->isVisible();
    if (verticalScrollMode() == ScrollPerPixel) {
        verticalScrollBar()->setPageStep(size.height());
        verticalScrollBar()->setRange(0, qMax(0, v->length() - size.height()));
        verticalScrollBar()->setSingleStep(qMax(2, size.height() / (n + 1)));
    } else {
        const int c = v->count();
        const int k = v->hiddenSectionCount();
        int f = 0;
        for (int i = 0; i < d->fixedRowCount && i < c; ++i) {
            if (v->isSectionHidden(i))
                ++f;
        }
        verticalScrollBar()->setRange(0, qMax(0, f + c - n - d->fixedRowCount - k) + (roomForButton ? 1 : 0));
        verticalScrollBar()->setPageStep(n);
        if (n >= c - k && c != 0)
            v->setOffset(0);
        verticalScrollBar()->setSingleStep(1);
    }
    emit viewportUpdated();
}

void KVDTableView::scrollContentsBy(int dx, int dy)
{
    KVDTableViewPrivate *d = d_func();
    d->delayedAutoScroll.stop();
    d->calculateFixedColumnWidth();
    d->calculateFixedRowHeight();
    emit viewportUpdating();
    if (isRightToLeft())
        dx = -dx;
    if (dx != 0) {
        OstrelHeaderView *h = d->horizontalHeader;
        if (horizontalScrollMode() == ScrollPerPixel) {
            h->setOffset(horizontalScrollBar()->value());
        } else {
            const int old = h->offset();
            h->setOffsetToSectionPosition(horizontalScrollBar()->value());
            dx = isRightToLeft() ? h->offset() - old : old - h->offset();
        }
        scrollDirtyRegion(dx, 0);
        viewportScroll(dx, 0);
    }
    if (dy != 0) {
        OstrelHeaderView *v = d->verticalHeader;
        if (verticalScrollMode() == ScrollPerPixel) {
            v->setOffset(verticalScrollBar()->value());
        } else {
            const int old = v->offset();
            v->setOffsetToSectionPosition(verticalScrollBar()->value());
            dy = old - v->offset();
        }
        scrollDirtyRegion(0, dy);
        viewportScroll(0, dy);
    }
    emit viewportUpdated();
    updateFirstLine(dx, dy);
    refreshDisplayColRow();
    updateEditorGeometries();
    viewportUpdate();
    resetEllipsisButtonLocation();
}

void KVDTableView::doItemsLayout()
{
    KVDTableViewPrivate *d = d_func();
    emit viewportUpdating();
    OstrelAbstractItemView::doItemsLayout();
    if (verticalScrollMode() == ScrollPerPixel)
        d->verticalHeader->setOffset(verticalScrollBar()->value());
    else
        d->verticalHeader->setOffsetToSectionPosition(verticalScrollBar()->value());
    if (!d->verticalHeader->updatesEnabled())
        d->verticalHeader->setUpdatesEnabled(true);
    emit viewportUpdated();
}

void KVDTableView::resizeEvent(QResizeEvent *event)
{
    OstrelAbstractItemView::resizeEvent(event);
    updateGeometries();
    refreshDisplayColRow();
}

// Range filling hooks

KVDTableView::RangeFillingStyles KVDTableView::rangeFillingStyle() const
{
    return RangeFillingStyles(d_func()->rangeFillingStyle);
}

void KVDTableView::setRangeFillingStyle(RangeFillingStyles style)
{
    if (d_func()->rangeFillingStyle == int(style))
        return;
    d_func()->rangeFillingStyle = int(style);
    viewport()->update();
}

QModelIndexList KVDTableView::indexesFromRect(QRect cells, int &rowCount, int &columnCount) const
{
    QModelIndexList list;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column)
            list.append(modelIndex(row, column));
    }
    rowCount = cells.bottom() - cells.top() + 1;
    columnCount = cells.right() - cells.left() + 1;
    return list;
}

bool KVDTableView::canRangeFill(const QRect &) { return true; }

void KVDTableView::setSrcIndexDataToDestIndex(const QModelIndex &source, QModelIndex &destination)
{
    if (!model() || !canRangeFill(QRect(destination.column(), destination.row(), 1, 1)))
        return;
    model()->setData(destination, source.data(Qt::EditRole), Qt::EditRole);
}

void KVDTableView::changeCurRangeRowAndCol(int row, int column)
{
    KVDTableViewPrivate *d = d_func();
    const int style = d->rangeFillingStyle & ~int(FillNoDirection);
    if (style == FillInRow) {
        d->curRangeCol = column;
    } else if (style == FillInColumn) {
        d->curRangeRow = row;
    } else {
        d->curRangeRow = row;
        d->curRangeCol = column;
    }
}

// Cells edited by other users

void KVDTableView::drawCooperateEditBorderLines(QPainter &painter)
{
    KVDTableViewPrivate *d = d_func();
    IKVDCooperativeOfficeInterface *office = getCooperativeOfficeIntf();
    if (!office)
        return;
    const int width = selectedBoundLineWidth();
    const QList<QModelIndex> cells = office->editingCells();
    for (const QModelIndex &index : cells) {
        if (index == currentIndex())
            continue;
        QRect rect = visualRect(index);
        if (!rect.isValid())
            continue;
        QPen pen(office->getCellBorderColor(index), width, Qt::SolidLine);
        rect.adjust(-(width & 1), -(width & 1), 1, 1);
        if (rect.x() == 0 && d->verticalHeader->isVisible())
            rect.setLeft(rect.left() - 1);
        if (rect.y() == 0 && d->horizontalHeader->isVisible())
            rect.setTop(rect.top() - 1);
        d->drawRectBorderLine(painter, rect, pen);
    }
}

void KVDTableView::showCooperativeEditorInfo(const QModelIndex &index)
{
    static QPersistentModelIndex lastShown;
    KVDTableViewPrivate *d = d_func();
    IKVDCooperativeOfficeInterface *office = getCooperativeOfficeIntf();
    const QString editors = office && index.isValid() ? office->getCellEditors(index) : QString();
    if (editors.isEmpty()) {
        if (d->cooperativeEditorTip)
            d->cooperativeEditorTip->hide();
        if (lastShown.isValid())
            update(lastShown);
        lastShown = QPersistentModelIndex();
        return;
    }
    if (!d->cooperativeEditorTip) {
        d->cooperativeEditorTip = new GToolTipFrame(nullptr, QPoint(), QString());
        d->cooperativeEditorTip->setShowTooltipDelay(0);
    }
    if (QPersistentModelIndex(index) == lastShown)
        return;
    GToolTipFrame *tip = d->cooperativeEditorTip;
    const QRect cell = visualRect(index);
    const QPoint corner = viewport()->mapToGlobal(cell.topRight());
    QPalette palette = tip->palette();
    palette.setColor(QPalette::Window, office->getCellBorderColor(index));
    tip->setPalette(palette);
    tip->setHintText(editors, index);
    if (QLabel *label = tip->getLabelFromFrame())
        label->setMargin(1);
    const QFontMetrics metrics(tip->font());
    tip->setFixedSize(metrics.horizontalAdvance(editors) + 2, metrics.height() + 2);
    const bool current = index == currentIndex();
    const bool fillAllowed = current && d->rangeFillingStyle != 0
        && const_cast<KVDTableView *>(this)->canRangeFill(QRect(index.column(), index.row(), 1, 1));
    const int w = fillAllowed ? d->selectBorderWidthWithFillHandle
                              : d->gridLineWidth(style(), QStyle::State_Selected | QStyle::State_HasFocus, this, 2);
    int y = corner.y() - w - tip->height() + 1;
    if (d->rowNo(index) == 0 && !fillAllowed)
        y += 1;
    tip->move(corner.x() + w - tip->width(), y);
    lastShown = index;
}
