#include "KVDBaseMergeInfoHandler.h"
#include "KVDMergeIDHandler.h"
#include "KVDSpanInfoHandler.h"
#include "KVDTableView.h"
#include "OstrelHeaderView.h"
#include "internal/KVDBaseMergeInfoHandlerPrivate.h"
#include "internal/KVDTableViewPrivate.h"

#include <QBitArray>
#include <QDebug>
#include <QRect>
#include <QSet>
#include <QVector>

namespace {
constexpr int MergeIdRole = Qt::UserRole + 12;
constexpr int MergeRectRole = Qt::UserRole + 24;

class KVDMergeIDHandlerPrivate : public KVDBaseMergeInfoHandlerPrivate
{
};

class KVDSpanInfoHandlerPrivate : public KVDBaseMergeInfoHandlerPrivate
{
};
} // namespace

KVDBaseMergeInfoHandler::KVDBaseMergeInfoHandler(KVDTableView *table)
    : KVDBaseMergeInfoHandler(*new KVDBaseMergeInfoHandlerPrivate, table)
{
}

KVDBaseMergeInfoHandler::KVDBaseMergeInfoHandler(KVDBaseMergeInfoHandlerPrivate &d, KVDTableView *table)
    : d_ptr(&d)
{
    d.q_ptr = this;
    d.table = table;
}

KVDBaseMergeInfoHandler::~KVDBaseMergeInfoHandler() { delete d_ptr; }

KVDTableView *KVDBaseMergeInfoHandler::table() const { return d_ptr->table; }

void KVDBaseMergeInfoHandler::setTable(KVDTableView *table)
{
    d_ptr->table = table;
    calcMergeInfo();
}

GSpanCollection *KVDBaseMergeInfoHandler::spans() const { return &d_ptr->collection; }

GSpan *KVDBaseMergeInfoHandler::spanAt(int x, int y) const { return d_ptr->collection.spanAt(x, y); }

bool KVDBaseMergeInfoHandler::hasSpans() const { return !d_ptr->collection.isEmpty(); }

void KVDBaseMergeInfoHandler::clearSpans() { d_ptr->collection.clear(); }

QList<GSpan *> KVDBaseMergeInfoHandler::getVisibleSpansAccordingToIsSectionMove(int firstVisualRow,
                                                                                 int firstVisualColumn,
                                                                                 int lastVisualRow,
                                                                                 int lastVisualColumn,
                                                                                 bool sectionMoved) const
{
    KVDTableView *view = d_ptr->table;
    if (!view)
        return {};
    const KVDTableViewPrivate *d = view->d_func();
    if (sectionMoved) {
        QSet<GSpan *> found;
        for (int c = firstVisualColumn; c <= lastVisualColumn; ++c) {
            for (int r = firstVisualRow; r <= lastVisualRow; ++r) {
                if (GSpan *span = spanAt(d->logicalColumn(c), d->logicalRow(r)))
                    found.insert(span);
            }
        }
        return found.values();
    }
    return d_ptr->collection.spansInRect(d->logicalColumn(firstVisualColumn), d->logicalRow(firstVisualRow),
                                         lastVisualColumn - firstVisualColumn + 1,
                                         lastVisualRow - firstVisualRow + 1);
}

void KVDBaseMergeInfoHandler::calcStartRowAndCol(int &row, int &col)
{
    row = d_ptr->table->firstVisualRow();
    col = d_ptr->table->firstVisualCol();
}

void KVDBaseMergeInfoHandler::calcMergeInfo()
{
    KVDTableView *view = d_ptr->table;
    if (!view || !view->model() || view->d_func()->rowCount() == 0)
        return;
    clearSpans();
    int startRow = 0;
    int startCol = 0;
    calcStartRowAndCol(startRow, startCol);
    int lastCol = view->lastVisualCol();
    int lastRow = view->lastVisualRow();
    view->adjustVisualRect(startRow, startCol, lastRow, lastCol);
    const int fixedRows = view->fixedRowCount();
    const int fixedCols = view->fixedColCount();
    calcAndSetSpan(0, fixedRows - 1, startCol, lastCol, false);
    calcAndSetSpan(0, fixedRows - 1, 0, fixedCols - 1, false);
    if (startRow < 0 || startCol < 0)
        return;
    calcAndSetSpan(startRow, lastRow, 0, fixedCols - 1, false);
    calcAndSetSpan(startRow, lastRow, startCol, lastCol, false);
}

void KVDBaseMergeInfoHandler::calcAndSetSpan(int startRow, int endRow, int startCol, int endCol, bool)
{
    KVDTableView *view = d_ptr->table;
    if (!view || endRow < startRow || endCol < startCol)
        return;
    const KVDTableViewPrivate *d = view->d_func();
    const int width = endCol - startCol + 1;
    QVector<QBitArray> done(endRow - startRow + 1, QBitArray(width));
    auto mark = [&](int r, int c) {
        if (r >= startRow && r <= endRow && c >= startCol && c <= endCol)
            done[r - startRow].setBit(c - startCol);
    };
    // Rows folded under a collapsed tree row are skipped once tree grids exist; a flat grid has none.
    for (int r = startRow; r <= endRow; ++r) {
        for (int c = startCol; c <= endCol; ++c) {
            if (done[r - startRow].testBit(c - startCol))
                continue;
            GSpan span;
            span.top = span.left = span.bottom = span.right = -1;
            if (!calcSpanInfo(r, c, span)) {
                mark(r, c);
                continue;
            }
            if (span.bottom - r < 1 && span.right - c < 1)
                continue;
            const int visualLeft = d->visualColumn(span.left);
            const int visualRight = d->visualColumn(span.right);
            const int visualTop = d->visualRow(span.top);
            const int visualBottom = d->visualRow(span.bottom);
            const int columns = visualLeft < c ? visualRight - c + 1 : span.right - span.left + 1;
            const int rows = visualTop < r ? visualBottom - r + 1 : span.bottom - span.top + 1;
            for (int i = 0; i < rows; ++i) {
                for (int j = 0; j < columns; ++j)
                    mark(r + i, c + j);
            }
            setSpan(span.top, span.left, span.bottom - span.top + 1, span.right - span.left + 1);
            c = visualRight;
        }
    }
}

void KVDBaseMergeInfoHandler::setSpan(int row, int column, int rowSpan, int columnSpan)
{
    if (row < 0 || column < 0 || rowSpan < 0 || columnSpan < 0) {
        qWarning() << "KVDTableView::setSpan: invalid span given: (" << row << ',' << column << ',' << rowSpan
                   << ',' << columnSpan << ')';
        return;
    }
    GSpanCollection &collection = d_ptr->collection;
    if (GSpan *span = collection.spanAt(column, row)) {
        if (span->top != row || span->left != column)
            return;
        if (rowSpan == 1 && columnSpan == 1)
            rowSpan = columnSpan = 0;
        const int oldHeight = span->height();
        span->bottom = row + rowSpan - 1;
        span->right = column + columnSpan - 1;
        collection.updateSpan(span, oldHeight);
        return;
    }
    if (rowSpan == 1 && columnSpan == 1) {
        qWarning("KVDTableView::setSpan: single cell span won't be added");
        return;
    }
    auto *span = new GSpan;
    span->top = row;
    span->left = column;
    span->bottom = row + rowSpan - 1;
    span->right = column + columnSpan - 1;
    collection.addSpan(span);
}

KVDMergeIDHandler::KVDMergeIDHandler(KVDTableView *table)
    : KVDBaseMergeInfoHandler(*new KVDMergeIDHandlerPrivate, table)
{
}

bool KVDMergeIDHandler::calcSpanInfo(int row, int col, GSpan &span)
{
    KVDTableView *view = table();
    const KVDTableViewPrivate *d = view->d_func();
    const int lr = d->logicalRow(row);
    const int lc = d->logicalColumn(col);
    auto idAt = [&](int logicalRow, int logicalColumn) {
        return view->modelIndex(logicalRow, logicalColumn).data(MergeIdRole).toInt();
    };
    const int id = idAt(lr, lc);
    if (id == 0)
        return false;
    int r = row;
    while (r - 1 >= 0 && idAt(d->logicalRow(r - 1), lc) == id)
        --r;
    span.top = d->logicalRow(r);
    int c = col;
    while (c - 1 >= 0 && idAt(lr, d->logicalColumn(c - 1)) == id)
        --c;
    span.left = d->logicalColumn(c);
    const int lastRow = view->rowCount(view->rootIndex()) - 1;
    r = row;
    while (r + 1 <= lastRow && idAt(d->logicalRow(r + 1), lc) == id)
        ++r;
    span.bottom = d->logicalRow(r);
    const int lastCol = view->model()->columnCount(view->rootIndex()) - 1;
    c = col;
    while (c + 1 <= lastCol && idAt(lr, d->logicalColumn(c + 1)) == id)
        ++c;
    span.right = d->logicalColumn(c);
    return true;
}

KVDSpanInfoHandler::KVDSpanInfoHandler(KVDTableView *table)
    : KVDBaseMergeInfoHandler(*new KVDSpanInfoHandlerPrivate, table)
{
}

void KVDSpanInfoHandler::calcStartRowAndCol(int &row, int &col)
{
    row = 0;
    col = 0;
}

bool KVDSpanInfoHandler::calcSpanInfo(int row, int col, GSpan &span)
{
    KVDTableView *view = table();
    const KVDTableViewPrivate *d = view->d_func();
    const QModelIndex index = view->modelIndex(d->logicalRow(row), d->logicalColumn(col));
    const QVariant value = index.data(MergeRectRole);
    QRect block;
    if (value.canConvert<QRect>())
        block = value.toRect();
    if (!block.contains(QPoint(col, row)))
        return false;
    span.left = index.column();
    span.right = block.x() + block.width() - 1;
    span.top = d->rowNo(index);
    span.bottom = block.y() + block.height() - 1;
    return true;
}
