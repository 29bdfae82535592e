#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <QPixmap>
#include <QScrollBar>
#include <QVector>

namespace {
// View states of the grid beyond the item view's own.
constexpr int RangeFillingState = 7;
constexpr int RangeMovingState = 8;
} // namespace

bool KVDTableView::allowRangeMoving() const { return d_func()->allowRangeMoving; }
void KVDTableView::setAllowRangeMoving(bool allow) { d_func()->allowRangeMoving = allow; }

void KVDTableViewPrivate::initRangeAction()
{
    if (!selectionModel || !selectionModel->hasSelection())
        return;
    rangeSourceRect = visualRectForSelection();
    curRangeRow = rangeSourceRect.bottom();
    curRangeCol = rangeSourceRect.right();
}

bool KVDTableViewPrivate::inRangeFillingHandle(const QPoint &position) const
{
    return rangeFillHandleRect.contains(position);
}

bool KVDTableViewPrivate::inRangeMovingRegion(const QPoint &position) const
{
    if (isInMutiSelect)
        return false;
    const QRect pixels = visualRectForRowColNo(visualRectForSelection());
    if (!pixels.isValid())
        return false;
    const QRect grown = pixels.adjusted(-1, -1, 1, 1);
    QRegion band = QRegion(grown) - QRegion(pixels.adjusted(3, 3, -3, -3));
    band -= QRegion(grown.right() - 5, grown.bottom() - 5, 5, 5);
    return band.contains(position);
}

bool KVDTableViewPrivate::canDoRangeFill(const QPoint &position) const
{
    return state == OstrelAbstractItemView::NoState && rangeFillHandleRect.contains(position);
}

bool KVDTableViewPrivate::shouldDoRangeMove(const QPoint &position) const
{
    return state == OstrelAbstractItemView::NoState && allowRangeMoving && inRangeMovingRegion(position);
}

bool KVDTableViewPrivate::shouldSetRangeMoveMouseShape(const QPoint &position) const
{
    return state != OstrelAbstractItemView::EditingState && allowRangeMoving && inRangeMovingRegion(position);
}

bool KVDTableViewPrivate::isInRangeFilling() const { return state == RangeFillingState; }
bool KVDTableViewPrivate::isInRangeMoving() const { return state == RangeMovingState; }

QCursor KVDTableViewPrivate::getCursorFromPixmap(const QString &path, Qt::CursorShape shape) const
{
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return QCursor(shape);
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

QCursor KVDTableViewPrivate::getRangeFillMouseShape(const QCursor &current, bool ownCursor) const
{
    const Qt::CursorShape shape = current.shape();
    if (!ownCursor || shape == Qt::SplitHCursor || shape == Qt::SplitVCursor)
        return getCursorFromPixmap(QStringLiteral(":/KVD/icons/rangeFillingCursor"), Qt::CrossCursor);
    return current;
}

void KVDTableViewPrivate::setRangeMoveMouseShape(bool ownCursor)
{
    if (!ownCursor)
        q()->setCursor(getCursorFromPixmap(QStringLiteral(":/KVD/icons/rangeMoveCursor"), Qt::SizeAllCursor));
}

void KVDTableViewPrivate::getRangeFillingCurRowAndCol(int, int, const QPoint &position)
{
    // The hook is handed the cell under the pointer and keeps what the fill style allows of it.
    const int oldRow = curRangeRow;
    const int oldColumn = curRangeCol;
    setCurRangeRowAndCol(position);
    const int row = curRangeRow;
    const int column = curRangeCol;
    curRangeRow = oldRow;
    curRangeCol = oldColumn;
    q()->changeCurRangeRowAndCol(row, column);
}

void KVDTableViewPrivate::dealWithRangeFillingOnMouseMove(bool ownCursor, const QPoint &position)
{
    KVDTableView *view = q();
    view->doAutoScroll();
    if (!ownCursor)
        view->setCursor(Qt::CrossCursor);
    const int oldRow = curRangeRow;
    const int oldColumn = curRangeCol;
    getRangeFillingCurRowAndCol(oldRow, oldColumn, position);
    updateRangeFillingRect(oldRow, oldColumn);
}

void KVDTableViewPrivate::updateRangeFillingRect(int oldRow, int oldColumn)
{
    if (curRangeRow == -1 || curRangeCol == -1 || (curRangeRow == oldRow && curRangeCol == oldColumn))
        return;
    QRect cells = rangeSourceRect;
    if (oldRow >= 0 && oldColumn >= 0)
        cells |= QRect(oldColumn, oldRow, 1, 1);
    cells |= QRect(curRangeCol, curRangeRow, 1, 1);
    q()->viewport()->update(visualRectForRowColNo(cells).adjusted(-4, -4, 4, 4));
}

void KVDTableViewPrivate::dealWithRangeMovingOnMouseMove(const QPoint &position)
{
    q()->doAutoScroll();
    setCurRangeRowAndCol(position);
    updateTempRangeRect();
}

QRect KVDTableViewPrivate::calcRangeMovingRegion() const
{
    const QRect &source = rangeSourceRect;
    int top = source.top();
    int bottom = source.bottom();
    if (curRangeRow < source.top()) {
        top = curRangeRow;
        bottom = curRangeRow + source.height() - 1;
    } else if (curRangeRow > source.bottom()) {
        top = curRangeRow - source.height() + 1;
        bottom = curRangeRow;
    }
    int left = source.left();
    int right = source.right();
    if (curRangeCol < source.left()) {
        left = curRangeCol;
        right = curRangeCol + source.width() - 1;
    } else if (curRangeCol > source.right()) {
        left = curRangeCol - source.width() + 1;
        right = curRangeCol;
    }
    const int offset = verticalHeader->offset();
    const int y1 = verticalHeader->sectionPosition(logicalRow(top)) - offset + scrollDelayOffset.y();
    const int y2 = verticalHeader->sectionPosition(logicalRow(bottom)) - offset + visualRowHeight(bottom)
        + scrollDelayOffset.y();
    const int x1 = columnVisualPosition(left) + scrollDelayOffset.x();
    const int x2 = columnVisualPosition(right) + visualColumnWidth(right) + scrollDelayOffset.x();
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void KVDTableViewPrivate::updateTempRangeRect()
{
    if (curRangeRow == -1 || curRangeCol == -1)
        return;
    const QRect old = rangeMovingPixelRect;
    rangeMovingPixelRect = calcRangeMovingRegion();
    q()->viewport()->update((old | rangeMovingPixelRect).adjusted(-3, -3, 3, 3));
}

QRect KVDTableViewPrivate::calcRangeFillingDestRect(const QRect &source, const QPoint &end) const
{
    QRect dest = source;
    if (end.y() < source.top()) {
        dest.setTop(end.y());
        dest.setBottom(source.top() - 1);
    } else if (end.y() > source.bottom()) {
        dest.setTop(source.bottom() + 1);
        dest.setBottom(end.y());
    } else if (end.x() < source.left()) {
        dest.setLeft(end.x());
        dest.setRight(source.left() - 1);
    } else if (end.x() > source.right()) {
        dest.setLeft(source.right() + 1);
        dest.setRight(end.x());
    }
    return dest;
}

void KVDTableView::doRangeFill(QRect source, QPoint end)
{
    KVDTableViewPrivate *d = d_func();
    const QRect dest = d->calcRangeFillingDestRect(source, end);
    fillSrcToDest(source, dest);
    const QRect all = source | dest;
    setSelection(d->modelIndex(d->logicalRow(all.top()), d->logicalColumn(all.left())),
                 d->modelIndex(d->logicalRow(all.bottom()), d->logicalColumn(all.right())),
                 QItemSelectionModel::ClearAndSelect);
}

void KVDTableView::fillSrcToDest(const QRect &source, const QRect &dest)
{
    KVDTableViewPrivate *d = d_func();
    if (source.contains(dest))
        return;
    emit rangeFilling();
    if (source.top() == dest.top())
        d->doRangeFillOnHorizontal(source, dest.left(), dest.right());
    else
        d->doRangeFillOnVertical(source, dest.top(), dest.bottom());
    emit rangeFilled();
}

void KVDTableViewPrivate::doRangeFillOnVertical(const QRect &source, int first, int last)
{
    const int base = first < source.bottom() ? source.bottom() : source.top();
    const int period = source.height();
    for (int r = first; r <= last; ++r) {
        const int from = base + (r - base) % period;
        for (int c = source.left(); c <= source.right(); ++c) {
            const QModelIndex src = modelIndex(logicalRow(from), logicalColumn(c));
            QModelIndex dest = modelIndex(logicalRow(r), logicalColumn(c));
            q()->setSrcIndexDataToDestIndex(src, dest);
        }
    }
}

void KVDTableViewPrivate::doRangeFillOnHorizontal(const QRect &source, int first, int last)
{
    const int base = first < source.right() ? source.right() : source.left();
    const int period = source.width();
    for (int c = first; c <= last; ++c) {
        const int from = base + (c - base) % period;
        for (int r = source.top(); r <= source.bottom(); ++r) {
            const QModelIndex src = modelIndex(logicalRow(r), logicalColumn(from));
            QModelIndex dest = modelIndex(logicalRow(r), logicalColumn(c));
            q()->setSrcIndexDataToDestIndex(src, dest);
        }
    }
}

bool KVDTableViewPrivate::initRangeMovingDest()
{
    const QRect &source = rangeSourceRect;
    int rowOffset = 0;
    if (curRangeRow < source.top())
        rowOffset = curRangeRow - source.top();
    else if (curRangeRow >= source.bottom())
        rowOffset = curRangeRow - source.bottom();
    int columnOffset = 0;
    if (curRangeCol < source.left())
        columnOffset = curRangeCol - source.left();
    else if (curRangeCol >= source.right())
        columnOffset = curRangeCol - source.right();
    rangeMovingDestRect = source.translated(columnOffset, rowOffset);
    for (int r = source.top(); r <= source.bottom(); ++r) {
        for (int c = source.left(); c <= source.right(); ++c) {
            const GSpan *from = spanInfoAt(logicalColumn(c), logicalRow(r));
            const GSpan *to = spanInfoAt(logicalColumn(c + columnOffset), logicalRow(r + rowOffset));
            if (bool(from) != bool(to))
                return false;
            if (from && (from->width() != to->width() || from->height() != to->height()))
                return false;
        }
    }
    return true;
}

void KVDTableViewPrivate::doRangeMoving(const QRect &source, const QRect &dest)
{
    KVDTableView *view = q();
    const int dx = dest.left() - source.left();
    const int dy = dest.top() - source.top();
    struct Pair { QModelIndex from; QModelIndex to; QVariant value; };
    QVector<Pair> pairs;
    for (int r = source.top(); r <= source.bottom(); ++r) {
        for (int c = source.left(); c <= source.right(); ++c) {
            const QModelIndex from = modelIndex(logicalRow(r), logicalColumn(c));
            const QModelIndex to = modelIndex(logicalRow(r + dy), logicalColumn(c + dx));
            if (from != to)
                pairs.append({ from, to, from.data(Qt::DisplayRole) });
        }
    }
    bool currentMoved = false;
    for (const Pair &pair : qAsConst(pairs)) {
        if (!currentMoved && pair.from == view->currentIndex()) {
            view->setCurrentIndex(pair.to);
            currentMoved = true;
        }
        model->setData(pair.to, pair.value, Qt::EditRole);
    }
    for (int r = source.top(); r <= source.bottom(); ++r) {
        for (int c = source.left(); c <= source.right(); ++c) {
            if (!dest.contains(c, r))
                model->setData(modelIndex(logicalRow(r), logicalColumn(c)), QVariant(), Qt::EditRole);
        }
    }
}

void KVDTableViewPrivate::completeRangeMoving()
{
    if (initRangeMovingDest())
        doRangeMoving(rangeSourceRect, rangeMovingDestRect);
    else
        rangeMovingDestRect = rangeSourceRect;
    const QRect &dest = rangeMovingDestRect;
    setSelectionByIndex(modelIndex(logicalRow(dest.top()), logicalColumn(dest.left())),
                        modelIndex(logicalRow(dest.bottom()), logicalColumn(dest.right())),
                        QItemSelectionModel::Select | QItemSelectionModel::Current);
    initRangeValuesAndUpdateViewport();
}

void KVDTableViewPrivate::initRangeValuesAndUpdateViewport()
{
    state = OstrelAbstractItemView::NoState;
    q()->viewport()->update();
}
