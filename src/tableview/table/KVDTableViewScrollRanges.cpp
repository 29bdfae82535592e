#include "KVDTableView.h"

#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

void KVDTableViewPrivate::calculateFixedRegion()
{
    calculateFixedColumnWidth();
    calculateFixedRowHeight();
}

int KVDTableViewPrivate::lastVisualRow() const
{
    const int row = verticalHeader->visualIndexAt(q_ptr->viewport()->height());
    return row == -1 ? verticalHeader->count() - 1 : row;
}

int KVDTableViewPrivate::lastVisualCol() const
{
    const int column = horizontalHeader->visualIndexAt(q_ptr->viewport()->width());
    return column == -1 ? horizontalHeader->count() - 1 : column;
}

QModelIndex KVDTableViewPrivate::visualIndex(const QModelIndex &index) const
{
    return modelIndex(verticalHeader->visualIndex(rowNo(index)), horizontalHeader->visualIndex(index.column()));
}

QModelIndex KVDTableViewPrivate::logicalIndex(const QModelIndex &index) const
{
    return modelIndex(verticalHeader->logicalIndex(rowNo(index)), horizontalHeader->logicalIndex(index.column()));
}

QRect KVDTableViewPrivate::visualRect(const QModelIndex &index) const { return q()->visualRect(index); }

QRect KVDTableViewPrivate::visualRectForRowColNo(const QRect &cells) const
{
    if (!cells.isValid())
        return QRect();
    const QRect a = visualRect(modelIndex(logicalRow(cells.top()), logicalColumn(cells.left())));
    const QRect b = visualRect(modelIndex(logicalRow(cells.bottom()), logicalColumn(cells.right())));
    return QRect(a.left(), a.top(), b.right() - a.left(), b.bottom() - a.top());
}

bool KVDTableViewPrivate::isVisibleIndex(const QModelIndex &index)
{
    // Row and column numbers are compared with visual bounds as they are.
    const int column = index.column();
    const int row = rowNo(index);
    const bool columnShown = (column >= firstVisualCol() && column <= lastVisualCol())
        || (fixedColCount > 0 && column >= 0 && column < fixedColCount);
    const bool rowShown = (row >= firstVisualRow() && row <= lastVisualRow())
        || (fixedRowCount > 0 && row >= 0 && row < fixedRowCount);
    return columnShown && rowShown;
}

bool KVDTableViewPrivate::isCoverByFixedColumn(int visualColumn, int x, bool addGrid) const
{
    const int position = addGrid ? x + gridExtent() : x;
    return visualColumn >= fixedColCount && position <= fixedColumnsWidth;
}

bool KVDTableViewPrivate::isCoverByFixedRow(int visualRow, int y, bool addGrid) const
{
    const int position = addGrid ? y + gridExtent() : y;
    return visualRow >= fixedRowCount && position <= fixedRowsHeight;
}

void KVDTableViewPrivate::calcLeftAndRight(int &left, int &right, int x, bool all) const
{
    if (all) {
        left = 0;
        right = columnCount();
        return;
    }
    left = horizontalHeader->visualIndexAt(fixedColCount > 0 ? fixedColumnsWidth + 1 : 0);
    if (left == -1)
        left = 0;
    right = horizontalHeader->visualIndexAt(q_ptr->viewport()->width());
    if (right == -1)
        right = horizontalHeader->count() - 1;
    right = qMax(right, horizontalHeader->visualIndexAt(x));
}

void KVDTableViewPrivate::calcTopAndBottom(int &top, int &bottom, int y, CalcRowsMode mode) const
{
    if (mode == CalcAllRows) {
        top = 0;
        bottom = verticalHeader->count() - 1;
        return;
    }
    top = verticalHeader->visualIndexAt(fixedRowCount > 0 ? fixedRowsHeight + 1 : 0);
    if (top == -1)
        top = 0;
    bottom = verticalHeader->visualIndexAt(q_ptr->viewport()->height());
    if (bottom == -1)
        bottom = verticalHeader->count() - 1;
    if (mode == CalcVisibleRowsToPosition)
        bottom = qMax(bottom, verticalHeader->visualIndexAt(y));
}

void KVDTableViewPrivate::calcVisualFixRowOrCol(int first, int last, int &out1, int &out2, bool rows) const
{
    const int count = rows ? fixedRowCount : fixedColCount;
    if (first < count)
        out1 = first;
    out2 = last < count ? last : count - 1;
}

void KVDTableViewPrivate::reCalcNoramlRowCol(int &row, int rowEnd, int &col, int colEnd) const
{
    // A range that starts frozen and reaches beyond starts again at the first scrolling section on screen.
    const int g = gridExtent();
    if (row < fixedRowCount && fixedRowCount <= rowEnd)
        row = verticalHeader->visualIndexAt(fixedRowsHeight + g);
    if (col < fixedColCount && fixedColCount <= colEnd)
        col = horizontalHeader->visualIndexAt(fixedColumnsWidth + g);
}

int KVDTableViewPrivate::columnVisualPosition(int visualColumn) const
{
    const int position = horizontalHeader->sectionVisualPosition(visualColumn);
    if (fixedColCount > 0 && visualColumn < fixedColCount)
        return position;
    return position - horizontalHeader->offset();
}

int KVDTableViewPrivate::rowVisualPosition(int visualRow) const
{
    return verticalHeader->sectionVisualPosition(visualRow) - verticalHeader->offset();
}

int KVDTableViewPrivate::visualColumnWidth(int visual) const { return horizontalHeader->visualSectionSize(visual); }
int KVDTableViewPrivate::visualRowHeight(int visual) const { return verticalHeader->visualSectionSize(visual); }

int KVDTableViewPrivate::getValidVisualIndex(const OstrelHeaderView *header, int pos) const
{
    const int visual = header->visualIndexAt(pos);
    if (visual != -1)
        return visual;
    return pos < 0 ? 0 : header->count() - 1;
}

bool KVDTableViewPrivate::isVisualColumnHiddenOrDisabled(int visualRow, int visualColumn) const
{
    const int column = logicalColumn(visualColumn);
    if (isColumnHidden(column))
        return true;
    return !isIndexEnabled(modelIndex(logicalRow(visualRow), column));
}

bool KVDTableViewPrivate::isVisualRowHiddenOrDisabled(int visualRow, int visualColumn) const
{
    const int row = logicalRow(visualRow);
    if (isRowHidden(row))
        return true;
    return !isIndexEnabled(modelIndex(row, logicalColumn(visualColumn)));
}

int KVDTableViewPrivate::getVisualCol(int column) const { return qMin(column, visualCursor.x()); }
int KVDTableViewPrivate::getVisualRow(int row) const { return qMin(row, visualCursor.y()); }

int KVDTableViewPrivate::lastVisualRowInDirtyArea() const
{
    const int row = verticalHeader->visualIndexAt(dirtyArea.bottom());
    return row == -1 ? verticalHeader->count() - 1 : row;
}

bool KVDTableViewPrivate::isVisualDirtyArea(int firstRow, int lastRow, int firstCol, int lastCol) const
{
    return !(firstRow == -1 || lastRow < firstRow || firstCol == -1 || lastCol < firstCol);
}

QRect KVDTableViewPrivate::viewportScrollArea(Qt::Orientation) const
{
    return QRect(0, 0, q_ptr->viewport()->width(), q_ptr->viewport()->height());
}

// KVDTableView

int KVDTableView::firstVisualCol() const { return d_func()->firstVisualCol(); }
int KVDTableView::lastVisualRow() const { return d_func()->lastVisualRow(); }
int KVDTableView::lastVisualCol() const { return d_func()->lastVisualCol(); }
int KVDTableView::visualRowAt(int y) const { return d_func()->verticalHeader->visualIndexAt(y); }
int KVDTableView::visualColumnAt(int x) const { return d_func()->horizontalHeader->visualIndexAt(x); }

QModelIndex KVDTableView::topLeftIndex(const QRect &cells) const { return modelIndex(cells.top(), cells.left()); }
QModelIndex KVDTableView::bottomRightIndex(const QRect &cells) const
{
    return modelIndex(cells.bottom(), cells.right());
}

QModelIndex KVDTableView::logicalIndex(QModelIndex index) const { return d_func()->logicalIndex(index); }
QRect KVDTableView::visualRectForRowColNo(const QRect &cells) const { return d_func()->visualRectForRowColNo(cells); }
bool KVDTableView::isVisibleIndex(const QModelIndex &index) const { return d_func()->isVisibleIndex(index); }

void KVDTableView::adjustVisualRow(int &first, int &last) const
{
    if (first > 0)
        --first;
    if (last < d_func()->verticalHeader->count() - 1)
        ++last;
}

void KVDTableView::adjustVisualCol(int &first, int &last) const
{
    if (first > 0)
        --first;
    if (last < d_func()->horizontalHeader->count() - 1)
        ++last;
}

void KVDTableView::adjustVisualRect(int &top, int &left, int &bottom, int &right) const
{
    adjustVisualRow(top, bottom);
    adjustVisualCol(left, right);
}

void KVDTableView::adjustColumnByLayoutDirection(int &left, int &right) const
{
    if (isRightToLeft())
        qSwap(left, right);
    if (left == -1)
        left = 0;
    if (right == -1)
        right = d_func()->horizontalHeader->count() - 1;
}

void KVDTableView::adjustCurrentDirtyArea(int lastRow, int lastCol, QRect &rect) const
{
    if (rect.bottom() > lastRow)
        rect.setBottom(lastRow);
    if (rect.right() > lastCol)
        rect.setRight(lastCol);
    if (rect.left() > lastCol)
        rect.setLeft(lastCol);
}

static int hiddenBefore(const OstrelHeaderView *header, int visual)
{
    if (header->hiddenSectionCount() == 0)
        return 0;
    int count = 0;
    for (int i = 0; i < visual; ++i) {
        if (header->isSectionHidden(header->logicalIndex(i)))
            ++count;
    }
    return count;
}

int KVDTableView::getHorizontalHiddenSectionCountBeforeIndex(int visual) const
{
    return hiddenBefore(d_func()->horizontalHeader, visual);
}

int KVDTableView::getVerticalHiddenSectionCountBeforeIndex(int visual) const
{
    return hiddenBefore(d_func()->verticalHeader, visual);
}
