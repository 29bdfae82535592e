#include "KVDTableView.h"

#include "KVDStyleOptionViewItem.h"
#include "OstrelDefaultItemDelegate.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <QSet>

#include <cmath>

namespace {
constexpr int DefaultRowHeightRole = Qt::UserRole + 3;
constexpr int DefaultColumnWidthRole = Qt::UserRole + 4;
} // namespace

// The header keeps zoomed sizes apart from unzoomed ones.
static bool isUnzoomed(double factor) { return std::fabs(factor - 1.0) <= 1e-12; }

bool KVDTableViewPrivate::isDependToCalcSuitRowHeight(int column) const
{
    return resizeRowsToContentsForAll || colsForResizeRowsToContents.contains(column);
}

bool KVDTableViewPrivate::isToCalcSuitColWidth(int column) const
{
    return resizeColumnsToContentsForAll || colsForResizeColumnsToContents.contains(column);
}

int KVDTableViewPrivate::getDefaultRowHeight(int row) const
{
    const QVariant value = modelIndex(row, 0).data(DefaultRowHeightRole);
    const int base = value.isValid() ? value.toInt() : verticalHeader->defaultSectionSize();
    return int(verticalHeader->factor() * base);
}

int KVDTableViewPrivate::getDefaultColWidth(int column, int fallback) const
{
    const QVariant value = modelIndex(0, column).data(DefaultColumnWidthRole);
    return int(horizontalHeader->factor() * (value.isValid() ? value.toInt() : fallback));
}

QList<int> KVDTableViewPrivate::colsForSuitRowHeightInViewport() const
{
    if (!resizeRowsToContentsForAll && colsForResizeRowsToContents.isEmpty())
        return QList<int>();
    const OstrelHeaderView *h = horizontalHeader;
    int first = 0;
    int last = 0;
    if (resizeRowsByAllColumns) {
        last = columnCount();
    } else {
        int fixedWidth = 0;
        const int g = gridExtent();
        for (int column = 0; column < fixedColCount; ++column) {
            if (!h->isSectionHidden(column))
                fixedWidth += h->sectionSize(column) + g;
        }
        first = h->visualIndexAt(fixedColCount > 0 ? fixedWidth + 1 : 0);
        if (first == -1)
            first = 0;
        last = h->visualIndexAt(q_ptr->viewport()->width());
        if (last == -1)
            last = h->count() - 1;
        last = qMax(last, h->visualIndexAt(q_ptr->maximumViewportSize().width()));
    }
    QSet<int> columns;
    if (!resizeRowsByAllColumns) {
        for (int column = 0; column < fixedColCount; ++column) {
            if (isDependToCalcSuitRowHeight(column))
                columns.insert(column);
        }
    }
    for (int visual = first; visual <= last; ++visual) {
        const int column = h->logicalIndex(visual);
        if (column >= 0 && isDependToCalcSuitRowHeight(column))
            columns.insert(column);
    }
    return columns.values();
}

int KVDTableViewPrivate::calcSuitHeight(const QList<int> &columns, int row) const
{
    if (columns.isEmpty())
        return verticalHeader->sectionSize(row);
    return qMax(calcSizeHintForRow(row, columns), getDefaultRowHeight(row));
}

int KVDTableViewPrivate::calcSuitWidth(int column, bool byAllRows) const
{
    if (!isToCalcSuitColWidth(column))
        return horizontalHeader->sectionSize(column);
    int width = horizontalHeader->sectionSizeHint(column);
    width = qMax(width, calcSizeHintForColumn(column, byAllRows ? CalcAllRows : CalcVisibleRowsToPosition));
    const QVariant value = modelIndex(0, column).data(DefaultColumnWidthRole);
    return qMax(width, int(horizontalHeader->factor() * (value.isValid() ? value.toInt() : 0)));
}

void KVDTableViewPrivate::calcSuitRowHeight()
{
    const QList<int> columns = colsForSuitRowHeightInViewport();
    if (columns.isEmpty())
        return;
    doCalcSuitRowHeight(0, fixedRowCount, columns);
    int first = verticalHeader->visualIndexAt(fixedRowCount > 0 ? calculateFixedRowHeight() + 1 : 0);
    if (first == -1)
        first = 0;
    doCalcSuitRowHeight(first, rowCount(), columns);
}

void KVDTableViewPrivate::doCalcSuitRowHeight(int fromVisual, int toVisual, const QList<int> &columns)
{
    // Only rows from the first on screen to the first below it are measured.
    OstrelHeaderView *v = verticalHeader;
    const int g = gridExtent();
    const int bottom = q_ptr->viewport()->height();
    QMap<int, int> sizes;
    int y = v->sectionViewportPosition(v->logicalIndex(fromVisual));
    for (int visual = fromVisual; visual < toVisual && y <= bottom; ++visual) {
        const int row = v->logicalIndex(visual);
        if (row < 0 || v->isSectionHidden(row))
            continue;
        const int height = calcSuitHeight(columns, row);
        if (height != v->sectionSize(row)) {
            sizes.insert(row, height);
            rowsToUpdate.append(row);
        }
        y += height + g;
    }
    if (!sizes.isEmpty())
        v->batchResizeSection(sizes, isUnzoomed(v->factor()));
}

void KVDTableViewPrivate::calcSuitColWidths()
{
    if (!resizeColumnsToContentsForAll && colsForResizeColumnsToContents.isEmpty())
        return;
    doCalcSuitColWidth(0, fixedColCount);
    int first = horizontalHeader->visualIndexAt(fixedColCount > 0 ? calculateFixedColumnWidth() + 1 : 0);
    if (first == -1)
        first = 0;
    doCalcSuitColWidth(first, horizontalHeader->count());
}

void KVDTableViewPrivate::doCalcSuitColWidth(int fromVisual, int toVisual)
{
    OstrelHeaderView *h = horizontalHeader;
    const int right = q_ptr->viewport()->width();
    QMap<int, int> sizes;
    int x = h->sectionViewportPosition(h->logicalIndex(fromVisual));
    for (int visual = fromVisual; visual < toVisual && x <= right; ++visual) {
        const int column = h->logicalIndex(visual);
        const int size = h->sectionSize(column);
        if (h->isSectionHidden(column)) {
            x += size;
            continue;
        }
        const int width = calcSuitWidth(column, resizeColumnsByAllRows);
        if (width != size) {
            sizes.insert(column, width);
            columnsToUpdate.append(column);
        }
        x += width;
    }
    if (!sizes.isEmpty())
        h->batchResizeSection(sizes, isUnzoomed(h->factor()));
}

void KVDTableViewPrivate::calcFitColWidths()
{
    if (colsForFitColumnWidth.isEmpty())
        return;
    adjustingFitColWidths = true;
    doAdjustFitColWidths();
    adjustingFitColWidths = false;
}

int KVDTableViewPrivate::getFitColsTotalDefaultWidth(const QList<int> &columns, const OstrelHeaderView *header) const
{
    if (columns.isEmpty() || !header)
        return 0;
    int total = 0;
    for (int column : columns) {
        if (column >= 0 && column < header->count() && !header->isSectionHidden(column))
            total += header->gridLineWidth() + getDefaultColWidth(column, header->defaultSectionSize());
    }
    return total;
}

int KVDTableViewPrivate::getNotFitColsTotalWidth(const QList<int> &columns, const OstrelHeaderView *header) const
{
    if (columns.isEmpty() || !header)
        return 0;
    int total = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (!header->isSectionHidden(section) && !columns.contains(section))
            total += header->sectionSize(section) + header->gridLineWidth();
    }
    return total;
}

void KVDTableViewPrivate::doAdjustFitColWidths()
{
    OstrelHeaderView *h = horizontalHeader;
    if (colsForFitColumnWidth.isEmpty())
        return;
    const int defaults = getFitColsTotalDefaultWidth(colsForFitColumnWidth, h);
    if (defaults == 0)
        return;
    const int others = getNotFitColsTotalWidth(colsForFitColumnWidth, h);
    const int width = q_ptr->viewport()->width();
    QMap<int, int> sizes;
    if (defaults + others < width) {
        calcAdjustColsWidth(width - others, defaults, sizes);
    } else {
        // Too narrow: fitted columns keep their defaults and the view scrolls.
        for (int column : qAsConst(colsForFitColumnWidth)) {
            if (column >= 0 && column < h->count() && !h->isSectionHidden(column))
                sizes.insert(column, getDefaultColWidth(column, h->defaultSectionSize()));
        }
    }
    h->batchResizeSection(sizes, isUnzoomed(h->factor()));
}

void KVDTableViewPrivate::calcAdjustColsWidth(int available, int fitDefaultTotal, QMap<int, int> &widths) const
{
    const OstrelHeaderView *h = horizontalHeader;
    int sum = 0;
    int last = -1;
    for (int column : colsForFitColumnWidth) {
        if (column < 0 || column >= h->count() || h->isSectionHidden(column))
            continue;
        const double share = fitDefaultTotal == 0
            ? 0.0
            : double(getDefaultColWidth(column, h->defaultSectionSize())) * available / fitDefaultTotal;
        const int width = int(share);
        widths[column] = width;
        sum += width + h->gridLineWidth();
        last = qMax(last, column);
    }
    // The rounding remainder and the grid lines go to the highest fitted column.
    if (last >= 0)
        widths[last] += available - sum;
}

int KVDTableViewPrivate::widthHintForIndex(const QModelIndex &index, int hint, const QStyleOptionViewItem &option) const
{
    KVDStyleOptionViewItem cellOption;
    static_cast<QStyleOptionViewItem &>(cellOption) = option;
    cellOption.version = KVDStyleOptionViewItem::Version;
    adjustViewOptionsForIndex(cellOption, index);
    if (QWidget *editor = editorForIndex(index).widget) {
        if (persistent.contains(editor)) {
            hint = qMax(hint, editor->sizeHint().width());
            hint = qMax(editor->minimumWidth(), qMin(editor->maximumWidth(), hint));
        }
    }
    OstrelDefaultItemDelegate *delegate = delegateForIndex(index);
    if (!delegate)
        return hint;
    return qMax(hint, delegate->itemSizeHint(&cellOption, index, true).width());
}

int KVDTableViewPrivate::widthHintForIndex(int visualRow, int column, int hint, const QStyleOptionViewItem &option) const
{
    const int row = verticalHeader->logicalIndex(visualRow);
    if (verticalHeader->isSectionHidden(row))
        return hint;
    return widthHintForIndex(modelIndex(row, column), hint, option);
}

int KVDTableViewPrivate::heightHintForIndex(const QModelIndex &index, int hint, QStyleOptionViewItem &option) const
{
    KVDStyleOptionViewItem cellOption;
    static_cast<QStyleOptionViewItem &>(cellOption) = option;
    cellOption.version = KVDStyleOptionViewItem::Version;
    adjustViewOptionsForIndex(cellOption, index);
    if (QWidget *editor = editorForIndex(index).widget) {
        if (persistent.contains(editor)) {
            hint = qMax(hint, editor->sizeHint().height());
            hint = qMax(editor->minimumHeight(), qMin(editor->maximumHeight(), hint));
        }
    }
    const int row = rowNo(index);
    const int column = columnNo(index);
    // Cells merged over several rows never make a row taller.
    if (rowSpan(row, column) > 1)
        return hint;
    if (cellOption.features & QStyleOptionViewItem::WrapText) {
        const int height = verticalHeader->sectionSize(row);
        cellOption.rect = QRect(horizontalHeader->sectionViewportPosition(column),
                                verticalHeader->sectionViewportPosition(row),
                                columnSpanWidth(column, columnSpan(row, column)), height == 0 ? 1 : height);
    }
    OstrelDefaultItemDelegate *delegate = delegateForIndex(index);
    if (!delegate)
        return hint;
    const int height = delegate->getTextMargin(index, mBottom) + delegate->getTextMargin(index, mTop)
        + delegate->itemSizeHint(&cellOption, index, false).height();
    return qMax(hint, height);
}

int KVDTableViewPrivate::calcSizeHintForColumn(int column, CalcRowsMode mode) const
{
    if (!model || isEmptyModel())
        return -1;
    q_ptr->ensurePolished();
    const QStyleOptionViewItem option = viewOptionsV4();
    int hint = 0;
    for (int visual = 0; visual < fixedRowCount; ++visual)
        hint = widthHintForIndex(visual, column, hint, option);
    int top = 0;
    int bottom = verticalHeader->count() - 1;
    if (mode != CalcAllRows) {
        int fixedHeight = 0;
        const int g = gridExtent();
        for (int row = 0; row < fixedRowCount; ++row) {
            if (!verticalHeader->isSectionHidden(row))
                fixedHeight += verticalHeader->sectionSize(row) + g;
        }
        top = verticalHeader->visualIndexAt(fixedRowCount > 0 ? fixedHeight + 1 : 0);
        if (top == -1)
            top = 0;
        bottom = verticalHeader->visualIndexAt(q_ptr->viewport()->height());
        if (bottom == -1)
            bottom = verticalHeader->count() - 1;
        if (mode == CalcVisibleRowsToPosition)
            bottom = qMax(bottom, verticalHeader->visualIndexAt(q_ptr->maximumViewportSize().height()));
    }
    for (int visual = top; visual <= bottom; ++visual)
        hint = widthHintForIndex(visual, column, hint, option);
    return hint;
}

int KVDTableViewPrivate::calcSizeHintForRow(int row, const QList<int> &columns) const
{
    if (!model || isEmptyModel())
        return -1;
    QStyleOptionViewItem option = viewOptionsV4();
    int hint = 0;
    for (int column : columns) {
        if (!horizontalHeader->isSectionHidden(column))
            hint = heightHintForIndex(modelIndex(row, column), hint, option);
    }
    return hint;
}

int KVDTableView::calcSuitHeight(const QList<int> &columns, int row) const
{
    return d_func()->calcSuitHeight(columns, row);
}

int KVDTableView::calcSuitWidth(int column) const
{
    return d_func()->calcSuitWidth(column, d_func()->resizeColumnsByAllRows);
}

int KVDTableView::sizeHintForColumn(int column) const
{
    return d_func()->calcSizeHintForColumn(column, KVDTableViewPrivate::CalcVisibleRows);
}

int KVDTableView::sizeHintForRow(int row) const
{
    const KVDTableViewPrivate *d = d_func();
    const OstrelHeaderView *h = d->horizontalHeader;
    QSet<int> columns;
    for (int column = 0; column < d->fixedColCount; ++column)
        columns.insert(column);
    int fixedWidth = 0;
    for (int column = 0; column < d->fixedColCount; ++column) {
        if (!h->isSectionHidden(column))
            fixedWidth += h->sectionSize(column) + d->gridExtent();
    }
    int first = h->visualIndexAt(d->fixedColCount > 0 ? fixedWidth + 1 : 0);
    if (first == -1)
        first = 0;
    int last = h->visualIndexAt(viewport()->width());
    if (last == -1)
        last = h->count() - 1;
    for (int visual = first; visual <= last; ++visual)
        columns.insert(h->logicalIndex(visual));
    return d->calcSizeHintForRow(row, columns.values());
}

void KVDTableView::resizeColumnToContents(int column)
{
    OstrelHeaderView *h = d_func()->horizontalHeader;
    h->resizeSection(column, qMax(sizeHintForColumn(column), h->sectionSizeHint(column)), true, true);
}

void KVDTableView::resizeRowToContents(int row)
{
    OstrelHeaderView *v = d_func()->verticalHeader;
    v->resizeSection(row, qMax(sizeHintForRow(row), v->sectionSizeHint(row)), true, true);
}

void KVDTableView::resizeColumnsToContents()
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *h = d->horizontalHeader;
    QMap<int, int> sizes;
    for (int c = 0; c < d->columnCount(); ++c)
        sizes.insert(c, qMax(h->sectionSizeHint(c), d->calcSizeHintForColumn(c, KVDTableViewPrivate::CalcAllRows)));
    h->batchResizeSection(sizes, true);
    viewport()->update();
    h->headerDataChanged(Qt::Horizontal, 0, h->count() - 1);
    d->verticalHeader->headerDataChanged(Qt::Vertical, 0, d->verticalHeader->count() - 1);
}

void KVDTableView::resizeRowsToContents()
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *v = d->verticalHeader;
    QList<int> columns;
    for (int c = 0; c < d->columnCount(); ++c)
        columns << c;
    QMap<int, int> sizes;
    for (int r = 0; r < d->rowCount(); ++r)
        sizes.insert(r, columns.isEmpty() ? v->sectionSize(r)
                                          : qMax(d->calcSizeHintForRow(r, columns), d->getDefaultRowHeight(r)));
    v->batchResizeSection(sizes, true);
    viewport()->update();
    d->horizontalHeader->headerDataChanged(Qt::Horizontal, 0, d->horizontalHeader->count() - 1);
    v->headerDataChanged(Qt::Vertical, 0, v->count() - 1);
}

void KVDTableView::setResizeRowsToContentsForAll(bool forAll, bool byAllColumns)
{
    KVDTableViewPrivate *d = d_func();
    d->resizeRowsToContentsForAll = forAll;
    d->resizeRowsByAllColumns = byAllColumns;
    d->verticalHeader->setResizeMode(forAll ? OstrelHeaderView::ResizeToContents : OstrelHeaderView::Interactive);
}

bool KVDTableView::resizeRowsToContentsForAll() const { return d_func()->resizeRowsToContentsForAll; }

bool KVDTableView::resizeRowsByAllColumns() const { return d_func()->resizeRowsByAllColumns; }

void KVDTableView::setResizeColumnsToContentsForAll(bool forAll, bool byAllRows)
{
    KVDTableViewPrivate *d = d_func();
    d->resizeColumnsToContentsForAll = forAll;
    d->resizeColumnsByAllRows = byAllRows;
    d->horizontalHeader->setResizeMode(forAll ? OstrelHeaderView::ResizeToContents : OstrelHeaderView::Interactive);
}

void KVDTableView::setColsForResizeRowsToContents(const QList<int> &columns)
{
    KVDTableViewPrivate *d = d_func();
    if (d->colsForResizeRowsToContents == columns)
        return;
    d->colsForResizeRowsToContents = columns;
    if (columns.isEmpty())
        return;
    d->verticalHeader->setResizeMode(OstrelHeaderView::ResizeToContents);
    if (isVisible())
        d->calcSuitRowHeight();
}

QList<int> KVDTableView::colsForResizeRowsToContents() const { return d_func()->colsForResizeRowsToContents; }

// A column leaving the list gets the header's overall mode back.
void KVDTableViewPrivate::markColumnsResizeMode(const QList<int> &columns, int mode)
{
    OstrelHeaderView *h = horizontalHeader;
    const auto wanted = OstrelHeaderView::ResizeMode(mode);
    const OstrelHeaderView::ResizeMode overall = h->resizeMode();
    if (overall != wanted) {
        for (int c = 0; c < h->count(); ++c) {
            if (h->resizeMode(c) == wanted && !columns.contains(c))
                h->setResizeMode(c, overall);
        }
    }
    for (int c : columns)
        h->setResizeMode(c, wanted);
}

void KVDTableView::setColsForResizeColumnsToContents(const QList<int> &columns)
{
    KVDTableViewPrivate *d = d_func();
    d->colsForResizeColumnsToContents = columns;
    if (d->horizontalHeader->count() > 0)
        d->markColumnsResizeMode(columns, OstrelHeaderView::ResizeToContents);
    if (isVisible())
        d->calcSuitColWidths();
}

QList<int> KVDTableView::colsForResizeColumnsToContents() const { return d_func()->colsForResizeColumnsToContents; }

void KVDTableView::setColsForFitColumnWidth(const QList<int> &columns)
{
    KVDTableViewPrivate *d = d_func();
    d->colsForFitColumnWidth = columns;
    if (d->horizontalHeader->count() > 0)
        d->markColumnsResizeMode(columns, OstrelHeaderView::Stretch);
    if (isVisible() && !columns.isEmpty()) {
        d->adjustingFitColWidths = true;
        d->doAdjustFitColWidths();
        d->adjustingFitColWidths = false;
    }
}

QList<int> KVDTableView::colsForFitColumnWidth() const { return d_func()->colsForFitColumnWidth; }
