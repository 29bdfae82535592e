#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "OstrelDefaultItemDelegate.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <QPainter>
#include <QPushButton>

namespace {

// The grid's own view states beside the base's.
constexpr int RangeFillingState = 7;
constexpr int RangeMovingState = 8;

constexpr int BorderWidthsRole = Qt::UserRole + 18;
constexpr int RightBorderColorRole = Qt::UserRole + 20;
constexpr int OtherBorderColorRole = Qt::UserRole + 21;

const QStyle::State BoundLineKey = QStyle::State_Selected | QStyle::State_HasFocus;
const QStyle::State NoFocusBoundLineKey = QStyle::State_Selected;

int sideWidth(int widths, KVDTableView::GridPosition side)
{
    switch (side) {
    case KVDTableView::gpRight:
        return (widths >> 24) & 0xff;
    case KVDTableView::gpBottom:
        return (widths >> 8) & 0xff;
    case KVDTableView::gpLeft:
        return (widths >> 16) & 0xff;
    case KVDTableView::gpTop:
        return widths & 0xff;
    }
    return 0;
}

// A column's left edge in the viewport; frozen columns do not scroll.
int columnPosition(const KVDTableViewPrivate *d, int visualColumn)
{
    const int position = d->horizontalHeader->sectionVisualPosition(visualColumn);
    if (d->fixedColCount > 0 && visualColumn < d->fixedColCount)
        return position;
    return position - d->horizontalHeader->offset();
}

} // namespace

// Grid settings

bool KVDTableView::showGrid() const { return d_func()->showGrid; }

void KVDTableView::setShowGrid(bool show)
{
    KVDTableViewPrivate *d = d_func();
    if (d->showGrid == show)
        return;
    emit viewportUpdating();
    d->showGrid = show;
    const int g = d->gridExtent();
    d->setGridLineWidthToHorizontalHeader(g);
    d->setGridLineWidthToVertialHeader(g);
    viewportUpdate();
    emit viewportUpdated();
}

bool KVDTableView::showHorizontalGridLine() const { return d_func()->showHorizontalGridLine; }

void KVDTableView::setShowHorizontalGridLine(bool show)
{
    KVDTableViewPrivate *d = d_func();
    if (d->showHorizontalGridLine == show)
        return;
    emit viewportUpdating();
    d->showHorizontalGridLine = show;
    d->setGridLineWidthToVertialHeader(show && d->showGrid ? gridLineWidth() : 0);
    viewportUpdate();
    emit viewportUpdated();
}

bool KVDTableView::showVerticalGridLine() const { return d_func()->showVerticalGridLine; }

void KVDTableView::setShowVerticalGridLine(bool show)
{
    KVDTableViewPrivate *d = d_func();
    if (d->showVerticalGridLine == show)
        return;
    emit viewportUpdating();
    d->showVerticalGridLine = show;
    d->setGridLineWidthToHorizontalHeader(show && d->showGrid ? gridLineWidth() : 0);
    viewportUpdate();
    emit viewportUpdated();
}

void KVDTableView::setGridLineWidth(int width)
{
    KVDTableViewPrivate *d = d_func();
    emit viewportUpdating();
    OstrelAbstractItemView::setGridLineWidth(width);
    if (d->showGrid) {
        d->setGridLineWidthToHorizontalHeader(width);
        d->setGridLineWidthToVertialHeader(width);
    }
    emit viewportUpdated();
}

void KVDTableView::setGridLineColor(const QColor &color)
{
    KVDTableViewPrivate *d = d_func();
    OstrelAbstractItemView::setGridLineColor(color);
    if (d->horizontalHeader)
        d->horizontalHeader->setGridLineColor(color);
    if (d->verticalHeader)
        d->verticalHeader->setGridLineColor(color);
}

void KVDTableView::setGridColor(const QColor &color)
{
    KVDTableViewPrivate *d = d_func();
    if (d->horizontalHeader)
        d->horizontalHeader->setGridColor(color);
    if (d->verticalHeader)
        d->verticalHeader->setGridColor(color);
    OstrelAbstractItemView::setGridColor(color);
}

void KVDTableView::setDrawTopAndLeftBorderLine(bool draw)
{
    KVDTableViewPrivate *d = d_func();
    OstrelAbstractItemView::setDrawTopAndLeftBorderLine(draw);
    if (d->horizontalHeader)
        d->horizontalHeader->setDrawTopAndLeftBorderLine(draw);
    if (d->verticalHeader)
        d->verticalHeader->setDrawTopAndLeftBorderLine(draw);
    if (QWidget *corner = d->cornerWidget.data()) {
        // The maker's corner button draws its own outer lines.
        QMetaObject::invokeMethod(corner, "setDrawTopAndLeftLine", Qt::DirectConnection, Q_ARG(bool, draw));
    }
}

QColor KVDTableView::selectedBoundLineColor() const
{
    return d_func()->gridLineColor(style(), BoundLineKey, QColor(QStringLiteral("#39a9d1")));
}

void KVDTableView::setSelectedBoundLineColor(const QColor &color)
{
    if (!color.isValid() || color == selectedBoundLineColor())
        return;
    d_func()->userGridLineColors.insert(int(BoundLineKey), color);
    viewportUpdate();
}

QColor KVDTableView::NoFocusSelectedBoundLineColor() const
{
    return d_func()->gridLineColor(style(), NoFocusBoundLineKey, QColor(128, 128, 128));
}

void KVDTableView::setNoFocusSelectedBoundLineColor(const QColor &color)
{
    if (!color.isValid() || color == NoFocusSelectedBoundLineColor())
        return;
    d_func()->userGridLineColors.insert(int(NoFocusBoundLineKey), color);
    viewportUpdate();
}

int KVDTableView::selectedBoundLineWidth() const
{
    return d_func()->gridLineWidth(style(), BoundLineKey, this, 2);
}

void KVDTableView::setSelectedBoundLineWidth(SelectBorderWidth width)
{
    if (width == selectedBoundLineWidth())
        return;
    d_func()->userGridLineWidths.insert(int(BoundLineKey), width);
    viewportUpdate();
}

int KVDTableView::selectBorderWidthWithFillHandle() const { return d_func()->selectBorderWidthWithFillHandle; }

void KVDTableView::setSelectBorderWidthWithFillHandle(SelectBorderWidth width)
{
    d_func()->selectBorderWidthWithFillHandle = width;
}

int KVDTableView::currentGridLineWidth() const { return d_func()->gridExtent(); }

QPen KVDTableView::currentGridPen() const
{
    return QPen(QBrush(gridLineColor()), currentGridLineWidth(), Qt::SolidLine);
}

void KVDTableViewPrivate::setGridLineWidthToHorizontalHeader(int width)
{
    if (horizontalHeader)
        horizontalHeader->setGridLineWidth(width);
}

void KVDTableViewPrivate::setGridLineWidthToVertialHeader(int width)
{
    if (verticalHeader)
        verticalHeader->setGridLineWidth(width);
}

// Cell borders

int KVDTableViewPrivate::borderLineWidth(const QModelIndex &index, KVDTableView::GridPosition side) const
{
    const QVariant value = index.data(BorderWidthsRole);
    if (!value.isValid())
        return gridExtent();
    return sideWidth(value.toInt(), side);
}

int KVDTableViewPrivate::aroundCellBorderLineWidth(const QModelIndex &index, KVDTableView::GridPosition side) const
{
    int column = index.column();
    int row = rowNo(index);
    if (side == KVDTableView::gpLeft) {
        do {
            --column;
        } while (column >= 0 && horizontalHeader->isSectionHidden(column));
    } else {
        do {
            --row;
        } while (row >= 0 && verticalHeader->isSectionHidden(row));
    }
    QModelIndex neighbour = q_ptr->modelIndex(row, column);
    if (hasSpans() && row >= 0 && column >= 0) {
        const GSpan block = span(row, column);
        neighbour = q_ptr->modelIndex(block.top, block.left);
    }
    const QVariant value = neighbour.data(BorderWidthsRole);
    if (!value.isValid())
        return gridExtent();
    return sideWidth(value.toInt(), side == KVDTableView::gpLeft ? KVDTableView::gpRight : KVDTableView::gpBottom);
}

bool KVDTableViewPrivate::isDrawBorderLine(const QModelIndex &index, const QRect &rect,
                                           KVDTableView::GridPosition side) const
{
    if (side == KVDTableView::gpRight || side == KVDTableView::gpBottom)
        return true;
    // The outer lines belong to drawTopAndLeftBorderLine.
    if ((side == KVDTableView::gpLeft && rect.x() == 0) || (side == KVDTableView::gpTop && rect.y() == 0))
        return false;
    if (hasSpans()) {
        const GSpan block = span(rowNo(index), index.column());
        if (block.top == rowNo(index) && block.left == index.column()) {
            if (side == KVDTableView::gpTop && block.width() > 1)
                return true;
            if (side == KVDTableView::gpLeft && block.height() > 1)
                return true;
        }
    }
    return borderLineWidth(index, side) > aroundCellBorderLineWidth(index, side);
}

QPen KVDTableViewPrivate::getCellGridPen(const QModelIndex &index, KVDTableView::GridPosition side) const
{
    QPen pen = q()->currentGridPen();
    const QVariant color = index.data(side == KVDTableView::gpRight ? RightBorderColorRole : OtherBorderColorRole);
    if (color.isValid())
        pen.setColor(color.value<QColor>());
    pen.setWidth(borderLineWidth(index, side));
    return pen;
}

void KVDTableView::drawCellBorderLine(QPainter *painter, const QRect &rect, const QModelIndex &index,
                                      QRegion &borderRegion)
{
    for (GridPosition side : { gpLeft, gpTop, gpRight, gpBottom })
        drawCellBorderLine(painter, rect, index, borderRegion, side);
}

void KVDTableView::drawCellBorderLine(QPainter *painter, const QRect &rect, const QModelIndex &index,
                                      QRegion &borderRegion, GridPosition side)
{
    KVDTableViewPrivate *d = d_func();
    if (!d->isDrawBorderLine(index, rect, side))
        return;
    const QPen pen = d->getCellGridPen(index, side);
    painter->setPen(pen);
    const int w = pen.width();
    if (w <= 0)
        return;
    const int g = d->gridExtent();
    const int half = (w - g) / 2;
    QRect line;
    if (side == gpRight || side == gpLeft) {
        if (!d->showVerticalGridLine)
            return;
        const int offset = side == gpRight ? rect.width() : (rect.x() > 0 ? -g : 0);
        line = QRect(rect.x() + offset - half, rect.y() - half - 1, w, rect.height() + 1 + w);
    } else {
        if (!d->showHorizontalGridLine)
            return;
        const int offset = side == gpBottom ? rect.height() : (rect.y() > 0 ? -g : 0);
        line = QRect(rect.x() - half - 1, rect.y() + offset - half, rect.width() + 1 + w, w);
    }
    if (line.left() < 0)
        line.setLeft(0);
    if (line.top() < 0)
        line.setTop(0);
    if (line.isValid())
        painter->fillRect(line, pen.color());
    if (w > g) {
        // Later cells of this pass must not paint over a wide border.
        const QRegion clip = painter->hasClipping() ? painter->clipRegion() : QRegion(viewport()->rect());
        painter->setClipRegion(clip - line);
        borderRegion += line;
    }
}

void KVDTableView::drawTopAndLeftBorderLine(QPainter &painter)
{
    KVDTableViewPrivate *d = d_func();
    if (!d->showGrid || gridLineWidth() == 0 || d->horizontalHeader->length() == 0
        || d->verticalHeader->length() == 0)
        return;
    const int g = d->gridExtent();
    painter.save();
    QPen pen = painter.pen();
    pen.setColor(gridLineColor());
    painter.setPen(pen);
    const int pw = pen.width();
    OstrelHeaderView *horizontal = d->horizontalHeader;
    OstrelHeaderView *vertical = d->verticalHeader;
    if ((horizontal->height() == 0 || horizontal->isHidden()) && verticalScrollMode() == ScrollPerItem)
        painter.drawLine(0, pw / 2, horizontal->length() - g - horizontal->offset(), pw / 2);
    if ((vertical->width() == 0 || vertical->isHidden()) && horizontalScrollMode() == ScrollPerItem)
        painter.drawLine(pw / 2, 0, pw / 2, vertical->length() - g - vertical->offset());
    painter.restore();
}

int KVDTableView::cellMargin(const QModelIndex &index, Margin margin) const
{
    OstrelDefaultItemDelegate *delegate = d_func()->delegateForIndex(index);
    return delegate ? delegate->getTextMargin(index, margin) : 0;
}

int KVDTableView::cellMarginByGrid(const QModelIndex &index, GridPosition side) const
{
    const KVDTableViewPrivate *d = d_func();
    const int g = d->gridExtent();
    if ((side == gpRight && !d->showVerticalGridLine) || (side == gpBottom && !d->showHorizontalGridLine))
        return g;
    return g - d->getCellGridPen(index, side).width();
}

// Outlines over the cells

void KVDTableViewPrivate::drawRectBorderLine(QPainter &painter, QRect &rect, QPen &pen)
{
    painter.save();
    painter.setPen(pen);
    painter.setClipRect(rect.adjusted(-1, -1, 1, 1));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.restore();
}

QColor KVDTableViewPrivate::getPenColor() const
{
    const KVDTableView *view = q();
    if (view->hasFocus() || state == OstrelAbstractItemView::EditingState)
        return view->selectedBoundLineColor();
    return view->NoFocusSelectedBoundLineColor();
}

void KVDTableViewPrivate::drawRangeFillHandle(QPainter &painter, QRect rect, QColor &color)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(rect, Qt::white);
    painter.fillRect(rangeFillHandleRect, color);
}

void KVDTableView::drawSelectionBorderLines(QPainter &painter)
{
    KVDTableViewPrivate *d = d_func();
    const bool fill = d->allowRangeFill(d->visualRectForSelection());
    const int width = fill ? d->selectBorderWidthWithFillHandle : selectedBoundLineWidth();
    QRect rect = d->visualBoundingRectForSelection(width);
    if (rect.isEmpty())
        return;
    QColor color = d->getPenColor();
    QPen pen(QBrush(color), width, Qt::SolidLine);
    d->drawRectBorderLine(painter, rect, pen);
    d->drawRangeFillHandle(painter, d->calcRangeFillHandleRect(rect, fill), color);
}

void KVDTableView::drawSelectionBorderLines(QPainter &painter, const QPoint &offset)
{
    drawCooperateEditBorderLines(painter);
    drawSelectionBorderLines(painter);
    if (d_func()->state == RangeFillingState)
        drawRangeFillingState(painter, offset);
    else if (d_func()->state == RangeMovingState)
        drawRangeMovingState(painter);
}

void KVDTableView::drawRangeFillingState(QPainter &painter, const QPoint &offset)
{
    KVDTableViewPrivate *d = d_func();
    const QRect s = d->rangeSourceRect;
    OstrelHeaderView *vertical = d->verticalHeader;
    OstrelHeaderView *horizontal = d->horizontalHeader;
    painter.save();
    painter.setClipRect(viewport()->rect());
    QPen pen = painter.pen();
    pen.setColor(selectedBoundLineColor());
    pen.setWidth(d->selectBorderWidthWithFillHandle);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    auto X = [d](int c) { return columnPosition(d, c); };
    auto Y = [vertical](int r) { return vertical->sectionVisualPosition(r) - vertical->offset(); };
    auto W = [horizontal](int c) { return horizontal->visualSectionSize(c); };
    auto H = [vertical](int r) { return vertical->visualSectionSize(r); };
    const int L = offset.x() + X(s.left());
    const int R = offset.x() + X(s.right()) + W(s.right());
    const int T = offset.y() + Y(s.top());
    const int B = offset.y() + Y(s.bottom()) + H(s.bottom());
    const int e = pen.width() % 2 == 0 ? 1 : 0;
    const int row = d->curRangeRow;
    const int col = d->curRangeCol;
    if (row < s.top()) {
        const int y = offset.y() + Y(row) - 1;
        painter.drawLine(L - 1, T, L - 1, y);
        painter.drawLine(R + e, T, R + e, y);
        painter.drawLine(L - 1, y, R, y);
    } else if (row > s.bottom()) {
        const int y = offset.y() + Y(row) + H(row);
        painter.drawLine(L - 1, B, L - 1, y);
        painter.drawLine(R + e, B, R + e, y);
        painter.drawLine(L - 1, y + e, R, y + e);
    } else if (col < s.left()) {
        const int x = offset.x() + X(col) - 1;
        painter.drawLine(L, T - 1, x, T - 1);
        painter.drawLine(L, B + e, x, B + e);
        painter.drawLine(x, B, x, T - 1);
    } else if (col > s.right()) {
        const int x = offset.x() + X(col) + W(col);
        painter.drawLine(R + e, T - 1, x + e, T - 1);
        painter.drawLine(R, B + e, x, B + e);
        painter.drawLine(x + e, B, x + e, T - 1);
    }
    painter.restore();
}

void KVDTableView::drawRangeMovingState(QPainter &painter)
{
    KVDTableViewPrivate *d = d_func();
    painter.save();
    painter.setClipRect(viewport()->rect());
    QPen pen = painter.pen();
    pen.setColor(selectedBoundLineColor());
    pen.setWidth(3);
    QRect outline = d->rangeMovingPixelRect.adjusted(-3 / 2, -3 / 2, 0, 0);
    d->drawRectBorderLine(painter, outline, pen);
    painter.restore();
}

// Edge lists of cell sets

void KVDTableView::appendHideCellBorder(const QRect &rect, QList<QLine> &lines)
{
    lines.append(QLine(rect.left(), rect.top(), rect.left(), rect.bottom()));
    lines.append(QLine(rect.left(), rect.top(), rect.right(), rect.top()));
    lines.append(QLine(rect.right(), rect.top(), rect.right(), rect.bottom()));
    lines.append(QLine(rect.left(), rect.bottom(), rect.right(), rect.bottom()));
}

void KVDTableView::adjustCommonBorder(const QLine &line, QList<QLine> &lines)
{
    const int at = lines.indexOf(line);
    if (at >= 0)
        lines.removeAt(at);
    else
        lines.append(line);
}

void KVDTableView::adjustCommonBorder(const QLine &line, QList<QLine> &lines, const QLine &other)
{
    if (lines.contains(other)) {
        lines.removeOne(line);
        lines.removeOne(other);
    } else {
        lines.append(line);
    }
}

void KVDTableView::adjustCommonBorder(const QRect &rect, QList<QLine> &lines)
{
    adjustCommonBorder(QLine(rect.left(), rect.top(), rect.left(), rect.bottom()), lines,
                       QLine(rect.left() + 1, rect.top(), rect.left() + 1, rect.bottom()));
    adjustCommonBorder(QLine(rect.left(), rect.top(), rect.right(), rect.top()), lines,
                       QLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1));
    adjustCommonBorder(QLine(rect.right(), rect.top(), rect.right(), rect.bottom()), lines);
    adjustCommonBorder(QLine(rect.left(), rect.bottom(), rect.right(), rect.bottom()), lines);
}
