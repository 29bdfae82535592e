#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "KVDStyleOptionViewItem.h"
#include "OstrelDefaultItemDelegate.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// The grid's own view states beside the base's.
constexpr int RangeFillingState = 7;
constexpr int RangeMovingState = 8;

constexpr int CommentRole = Qt::UserRole + 5;

KVDStyleOptionViewItem cellOption(const QStyleOptionViewItem &from)
{
    KVDStyleOptionViewItem option;
    static_cast<QStyleOptionViewItem &>(option) = from;
    option.version = KVDStyleOptionViewItem::Version;
    return option;
}

} // namespace

void KVDTableView::paintThroughDelegate(OstrelDefaultItemDelegate *delegate, QPainter *painter,
                                        const KVDStyleOptionViewItem *option, const QModelIndex &index)
{
    delegate->itemPaint(painter, option, index);
}

void KVDTableView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    paint(painter, event->region());
}

QStyleOptionViewItem KVDTableView::viewOptions() const
{
    QStyleOptionViewItem option = OstrelAbstractItemView::viewOptions();
    option.showDecorationSelected = true;
    return option;
}

void KVDTableView::paint(QPainter &painter, const QRegion &region)
{
    KVDTableViewPrivate *d = d_func();
    if (d->nothingToDraw())
        return;
    OstrelHeaderView *vertical = d->verticalHeader;
    OstrelHeaderView *horizontal = d->horizontalHeader;
    const QStyleOptionViewItem option = d->viewOptionsV4();
    const bool rightToLeft = isRightToLeft();

    OstrelTableViewPainterInfo info;
    info.firstVisualRow = qMax(vertical->visualIndexAt(0), 0);
    info.lastVisualRow = vertical->visualIndexAt(viewport()->height());
    if (info.lastVisualRow == -1)
        info.lastVisualRow = vertical->count() - 1;
    info.firstVisualColumn = horizontal->visualIndexAt(0);
    info.lastVisualColumn = horizontal->visualIndexAt(horizontal->viewport()->width());
    if (rightToLeft)
        std::swap(info.firstVisualColumn, info.lastVisualColumn);
    if (info.firstVisualColumn == -1)
        info.firstVisualColumn = 0;
    if (info.lastVisualColumn == -1)
        info.lastVisualColumn = horizontal->count() - 1;

    d->calculateFixedColumnWidth();
    d->calculateFixedRowHeight();

    const int visibleColumns = info.lastVisualColumn - info.firstVisualColumn + 1;
    const int visibleRows = info.lastVisualRow - info.firstVisualRow + 1;
    QBitArray drawn(qMax(0, visibleRows) * qMax(0, visibleColumns));
    const QRegion moved = region.translated(d->scrollDelayOffset);

    const int g = d->gridExtent();
    int xMax = horizontal->length() - horizontal->offset() - 1;
    if (!rightToLeft)
        xMax -= g;
    const int yMax = vertical->length() - g - 1 - vertical->offset();
    const QRect viewportRect = viewport()->rect();
    painter.setClipRect(viewportRect);

    for (const QRect &dirty : moved) {
        d->dirtyArea = dirty;
        if (d->dirtyArea.bottom() > yMax)
            d->dirtyArea.setBottom(yMax);
        if (d->dirtyArea.right() > xMax)
            d->dirtyArea.setRight(xMax);
        if (d->dirtyArea.left() > xMax)
            d->dirtyArea.setLeft(xMax);

        int left = horizontal->visualIndexAt(d->dirtyArea.left());
        int right = horizontal->visualIndexAt(d->dirtyArea.right());
        int bottom = vertical->visualIndexAt(d->dirtyArea.bottom());
        if (bottom == -1)
            bottom = vertical->count() - 1;
        int top = 0;
        bool alternate = false;
        calcTopRowAndAlternateBase(bottom, top, alternate);
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = horizontal->count() - 1;
        if (top == -1 || top > bottom || left == -1 || left > right)
            continue;

        const int fixedRows = d->fixedRowCount;
        const int fixedCols = d->fixedColCount;
        const int fixedTop = top < fixedRows ? top : -1;
        const int fixedBottom = bottom < fixedRows ? bottom : fixedRows - 1;
        const int fixedLeft = left < fixedCols ? left : -1;
        const int fixedRight = right < fixedCols ? right : fixedCols - 1;

        const QRegion rowsBand(0, 0, viewport()->width(), d->fixedRowsHeight);
        const QRegion colsBand(0, 0, d->fixedColumnsWidth, viewport()->height());
        QRegion borderRegion;
        QRegion cornerRegion;
        info.alternateBase = alternate;
        auto drawBand = [&](int rowFrom, int rowTo, int colFrom, int colTo) {
            info.rowFrom = rowFrom;
            info.rowTo = rowTo;
            info.colFrom = colFrom;
            info.colTo = colTo;
            d->drawGridCellFromRowToColumn(painter, drawn, option, info, borderRegion);
        };

        painter.save();
        if (fixedRows > 0 && fixedCols > 0 && fixedTop >= 0 && fixedBottom >= 0 && fixedLeft >= 0
            && fixedRight >= 0) {
            drawBand(fixedTop, fixedBottom, fixedLeft, fixedRight);
            cornerRegion = colsBand & rowsBand;
        }
        // The scrolling part starts with the first section on screen after the frozen ones.
        if (top < fixedRows && fixedRows <= bottom)
            top = vertical->visualIndexAt(g + d->fixedRowsHeight);
        if (left < fixedCols && fixedCols <= right)
            left = horizontal->visualIndexAt(g + d->fixedColumnsWidth);
        painter.setClipRegion(QRegion(viewportRect) - cornerRegion);
        if (fixedRows > 0 && fixedTop >= 0 && fixedBottom >= 0)
            drawBand(fixedTop, fixedBottom, left, right);
        if (fixedCols > 0 && fixedLeft >= 0 && fixedRight >= 0)
            drawBand(top, bottom, fixedLeft, fixedRight);
        painter.restore();

        painter.save();
        painter.setClipRegion(QRegion(viewportRect) - rowsBand - colsBand);
        if (top >= fixedRows || left >= fixedCols)
            drawBand(top, bottom, left, right);
        painter.restore();
    }

    if (d->showGrid && drawTopAndLeftBorderLine())
        drawTopAndLeftBorderLine(painter);

    painter.save();
    painter.setClipRect(viewportRect);
    drawCooperateEditBorderLines(painter);
    drawSelectionBorderLines(painter);
    if (d->state == RangeFillingState)
        drawRangeFillingState(painter, d->scrollDelayOffset);
    else if (d->state == RangeMovingState)
        drawRangeMovingState(painter);
    painter.restore();

    d->paintDropIndicator(&painter);
}

void KVDTableView::calcTopRowAndAlternateBase(int bottomRow, int &topRow, bool &alternateBase)
{
    KVDTableViewPrivate *d = d_func();
    OstrelHeaderView *vertical = d->verticalHeader;
    if (!d->alternatingColors || !vertical->sectionsHidden()) {
        topRow = vertical->visualIndexAt(d->dirtyArea.top());
        alternateBase = (topRow & 1) && d->alternatingColors;
        return;
    }
    // Alternate rows count visible rows only, so walk down to the first row on screen.
    const int g = d->gridExtent();
    const int offset = vertical->offset();
    int passed = 0;
    while (topRow < bottomRow) {
        passed += g + vertical->sectionSize(topRow);
        if (passed > offset)
            break;
        if (!vertical->isSectionHidden(topRow))
            alternateBase = !alternateBase;
        ++topRow;
    }
    if (d->fixedRowCount > 0)
        topRow = 0;
}

void KVDTableViewPrivate::drawGridCellFromRowToColumn(QPainter &painter, QBitArray &drawn,
                                                      const QStyleOptionViewItem &option,
                                                      OstrelTableViewPainterInfo &info, QRegion &borderRegion)
{
    if (!borderRegion.isEmpty())
        painter.setClipRegion(painter.clipRegion() - borderRegion);
    bool alternate = info.alternateBase;
    for (int v = info.rowFrom; v <= info.rowTo; ++v) {
        const int row = verticalHeader->logicalIndex(v);
        if (row < 0 || verticalHeader->isSectionHidden(row))
            continue;
        for (int c = info.colFrom; c <= info.colTo; ++c) {
            const int column = horizontalHeader->logicalIndex(c);
            if (column < 0)
                continue;
            GSpan block = span(row, column);
            bool rowsHidden = true;
            for (int r = block.top; r <= block.bottom && rowsHidden; ++r)
                rowsHidden = verticalHeader->isSectionHidden(r);
            bool columnsHidden = true;
            for (int k = block.left; k <= block.right && columnsHidden; ++k)
                columnsHidden = horizontalHeader->isSectionHidden(k);
            if (rowsHidden || columnsHidden)
                continue;
            if (markAsSpansDraw(info, &block, &drawn))
                continue;
            const QModelIndex index = modelIndex(block.top, block.left);
            if (!index.isValid())
                continue;
            KVDStyleOptionViewItem cell = cellOption(option);
            adjustOptionAlternateFeature(cell, alternate);
            adjustViewOptionsForIndex(cell, index);
            // Scrolled under the frozen area.
            if (cell.rect.right() > 0 && columnNo(index) >= fixedColCount && cell.rect.right() <= fixedColumnsWidth)
                continue;
            if (cell.rect.bottom() > 0 && rowNo(index) >= fixedRowCount && cell.rect.bottom() <= fixedRowsHeight)
                continue;
            drawCell(&painter, cell, index, borderRegion);
        }
        alternate = alternate ? false : alternatingColors;
    }
}

bool KVDTableViewPrivate::markAsSpansDraw(OstrelTableViewPainterInfo info, GSpan *block, QBitArray *drawn) const
{
    const int width = info.lastVisualColumn - info.firstVisualColumn + 1;
    const int vr = qMax(verticalHeader->visualIndex(block->top), info.rowFrom);
    const int vc = qMax(horizontalHeader->visualIndex(block->left), info.colFrom);
    const int bit = (vr - info.firstVisualRow) * width + vc - info.firstVisualColumn;
    if (bit < 0 || bit >= drawn->size() || drawn->testBit(bit))
        return true;
    drawn->setBit(bit);
    if (block->top == block->bottom && block->left == block->right)
        return false;
    for (int r = block->top; r <= block->bottom; ++r) {
        const int visualRow = verticalHeader->visualIndex(r);
        if (visualRow < info.firstVisualRow || visualRow > info.lastVisualRow)
            continue;
        for (int c = block->left; c <= block->right; ++c) {
            const int visualColumn = horizontalHeader->visualIndex(c);
            if (visualColumn < info.firstVisualColumn || visualColumn > info.lastVisualColumn)
                continue;
            drawn->setBit((visualRow - info.firstVisualRow) * width + visualColumn - info.firstVisualColumn);
        }
    }
    return false;
}

void KVDTableViewPrivate::drawCell(QPainter *painter, const KVDStyleOptionViewItem &option, const QModelIndex &index,
                                   QRegion &borderRegion)
{
    itemDelegatePaint(painter, option, index);
    drawTriangles(painter, option, index);
    if (showGrid)
        q()->drawCellBorderLine(painter, option.rect, index, borderRegion);
}

void KVDTableViewPrivate::itemDelegatePaint(QPainter *painter, const KVDStyleOptionViewItem &option,
                                            const QModelIndex &index)
{
    KVDTableView *view = q();
    view->style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, painter, view);
    if (OstrelDefaultItemDelegate *delegate = delegateForIndex(index))
        KVDTableView::paintThroughDelegate(delegate, painter, &option, index);
}

void KVDTableViewPrivate::adjustViewOptionsForIndex(QStyleOptionViewItem &option, const QModelIndex &index) const
{
    option.index = index;
    setOptionRect(option, index);
    setOptionSelectedState(option, index);
    setOptionMouseOverState(index, &option);
    setOptionEnabledState(&option, index);
    setOptionHasFocusState(index, option);
    setOptionBackgroundBrush(option, index);
}

void KVDTableViewPrivate::setOptionRect(QStyleOptionViewItem &option, const QModelIndex &index) const
{
    option.rect = visualSpanRect(span(rowNo(index), index.column())).translated(scrollDelayOffset);
}

void KVDTableViewPrivate::setOptionSelectedState(QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!selectionModel)
        return;
    const QModelIndex current = q_ptr->currentIndex();
    const int row = rowNo(index);
    const bool selected = selectionModel->isSelected(index)
        || selectionModel->isRowSelected(index.row(), index.parent())
        || (alwaysShowRowSelectedBgColor && rowNo(current) == row);
    if (selected)
        option.state |= QStyle::State_Selected;
    if (selectionModel->hasSelection() && rowNo(current) == row)
        option.state |= QStyle::State_Sunken;
}

void KVDTableViewPrivate::setOptionMouseOverState(const QModelIndex &index, QStyleOptionViewItem *option) const
{
    if (index == hover)
        option->state |= QStyle::State_MouseOver;
}

void KVDTableViewPrivate::setOptionEnabledState(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    if (!(option->state & QStyle::State_Enabled))
        return;
    if (!(model->flags(index) & Qt::ItemIsEnabled)) {
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    } else {
        option->palette.setCurrentColorGroup(QPalette::Active);
    }
}

void KVDTableViewPrivate::adjustOptionAlternateFeature(QStyleOptionViewItem &option, bool alternate) const
{
    if (alternate)
        option.features |= QStyleOptionViewItem::Alternate;
    else
        option.features &= ~QStyleOptionViewItem::Alternate;
}

void KVDTableViewPrivate::setOptionHasFocusState(const QModelIndex &index, QStyleOptionViewItem &option) const
{
    if (index.isValid() && index == q_ptr->currentIndex())
        option.state |= QStyle::State_HasFocus;
    if (editorModelIndex.isValid() && rowNo(editorModelIndex) == rowNo(index)) {
        option.state |= QStyle::State_Active;
        option.showDecorationSelected = true;
    }
}

void KVDTableViewPrivate::setOptionBackgroundBrush(QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QBrush base;
    if (option.features & QStyleOptionViewItem::Alternate)
        base = QBrush(option.palette.color(QPalette::AlternateBase));
    bool hasModelBrush = false;
    QColor modelColor;
    const QVariant value = index.data(Qt::BackgroundRole);
    if (value.canConvert<QBrush>()) {
        modelColor = value.value<QBrush>().color();
        hasModelBrush = true;
    } else if (value.canConvert<QColor>()) {
        modelColor = value.value<QColor>();
        hasModelBrush = true;
    }
    if (hasModelBrush)
        base = QBrush(modelColor);

    const bool selected = option.state & QStyle::State_Selected;
    // The current cell keeps its own background unless told otherwise.
    const bool keepCurrent = !showCurCellBackgroundColor && (option.state & QStyle::State_HasFocus)
        && (model->flags(index) & Qt::ItemIsSelectable);
    if (!selected || keepCurrent) {
        option.backgroundBrush = base;
        return;
    }
    QColor selection = selectedCellBackgroundColor.isValid()
        ? selectedCellBackgroundColor
        : q_ptr->palette().color(QPalette::Highlight);
    if (isInMutiSelect && (!selection.isValid() || selection == option.palette.color(QPalette::Base)))
        selection = multiSelectCellBackgroundColor;
    if (!useBlendColor) {
        option.backgroundBrush = QBrush(selection);
    } else if (!hasModelBrush) {
        option.backgroundBrush = QBrush(QColor(Qt::white).darker(108));
    } else {
        option.backgroundBrush = QBrush(QColor((modelColor.red() + selection.red()) / 2,
                                               (modelColor.green() + selection.green()) / 2,
                                               (modelColor.blue() + selection.blue()) / 2,
                                               (modelColor.alpha() + selection.alpha()) / 2));
    }
}

void KVDTableViewPrivate::drawTriangles(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (!index.data(CommentRole).toString().isEmpty())
        drawTriangles(option.rect, painter);
}

void KVDTableViewPrivate::drawTriangles(QRect rect, QPainter *painter) const
{
    painter->save();
    painter->setPen(Qt::red);
    painter->setBrush(QBrush(Qt::red));
    const QPoint corners[3] = { QPoint(rect.right() - 5, rect.top()), rect.topRight(),
                                QPoint(rect.right(), rect.top() + 5) };
    painter->drawPolygon(corners, 3);
    painter->restore();
}

bool KVDTableViewPrivate::nothingToDraw() const
{
    return horizontalHeader->count() == 0 || verticalHeader->count() == 0 || !model;
}

QRect KVDTableViewPrivate::cellPainterRect(QRect rect, int row, int column) const
{
    if (column >= fixedColCount && fixedColumnsWidth > 0 && rect.left() < fixedColumnsWidth
        && fixedColumnsWidth <= rect.right())
        rect.setLeft(fixedColumnsWidth);
    if (row >= fixedRowCount && fixedRowsHeight > 0 && rect.top() < fixedRowsHeight
        && fixedRowsHeight <= rect.bottom())
        rect.setTop(fixedRowsHeight);
    return rect;
}

QPixmap KVDTableView::grapSingleCell(int row, int column)
{
    KVDTableViewPrivate *d = d_func();
    if (d->nothingToDraw() || column < 0 || column >= d->horizontalHeader->count())
        return QPixmap();
    const QModelIndex index = modelIndex(row, column);
    if (!index.isValid())
        return QPixmap();
    const QModelIndex cellIndex = d->modelIndex(d->verticalHeader->logicalIndex(d->rowNo(index)),
                                                d->horizontalHeader->logicalIndex(index.column()));
    if (!cellIndex.isValid())
        return QPixmap();
    const GSpan block = d->span(row, column);
    const bool single = block.top == block.bottom && block.left == block.right;
    if (!single && (block.top != row || block.left != column))
        return QPixmap();
    KVDStyleOptionViewItem option = cellOption(d->viewOptionsV4());
    d->adjustViewOptionsForIndex(option, cellIndex);
    const int g = d->gridExtent();
    QRect picture = option.rect;
    picture.setRight(picture.right() - g * block.width());
    picture.setBottom(picture.bottom() - g * block.height());
    if (picture.isEmpty())
        return QPixmap();
    QPixmap pixmap(picture.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.translate(-picture.topLeft());
    d->itemDelegatePaint(&painter, option, cellIndex);
    return pixmap;
}

void KVDTableView::setSelectedCellBackgroundColor(const QColor &color)
{
    KVDTableViewPrivate *d = d_func();
    if (!color.isValid())
        return;
    const QColor now = d->selectedCellBackgroundColor.isValid() ? d->selectedCellBackgroundColor
                                                                : palette().color(QPalette::Highlight);
    if (color == now)
        return;
    d->selectedCellBackgroundColor = color;
    viewportUpdate();
}

void KVDTableView::setShowCurCellBackgroundColor(bool show) { d_func()->showCurCellBackgroundColor = show; }
bool KVDTableView::showCurCellBackgroundColor() const { return d_func()->showCurCellBackgroundColor; }
void KVDTableView::setAlwaysShowRowSelectedBgColor(bool on) { d_func()->alwaysShowRowSelectedBgColor = on; }
bool KVDTableView::alwaysShowRowSelectedBgColor() const { return d_func()->alwaysShowRowSelectedBgColor; }

void KVDTableView::setUseBlendColor(bool on)
{
    if (d_func()->useBlendColor == on)
        return;
    d_func()->useBlendColor = on;
    viewportUpdate();
}

void KVDTableView::setWordWrap(bool on) { setWrapItemText(on); }

void KVDTableView::setHighlightSections(bool highlight)
{
    d_func()->verticalHeader->setHighlightSections(highlight);
    d_func()->horizontalHeader->setHighlightSections(highlight);
}

bool KVDTableView::highlightSections() const { return d_func()->verticalHeader->highlightSections(); }
