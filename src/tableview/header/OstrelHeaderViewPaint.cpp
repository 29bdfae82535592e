#include "OstrelHeaderView.h"

#include "KVDItemDataRole.h"
#include "KVDItemSelectionModel.h"
#include "KVDTableView.h"
#include "OstrelStyleOptionHeader.h"
#include "internal/OstrelHeaderViewPrivate.h"

#include <KVDItemStyleData.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QWhatsThis>

void OstrelHeaderView::initialize()
{
    setObjectName(QStringLiteral("HeaderView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    if (d_func()->orientation == Qt::Vertical)
        setProperty("VeriticalHeaderView", true);
    viewport()->setMouseTracking(true);
    setTextElideMode(Qt::ElideNone);
}

void OstrelHeaderView::setVisible(bool visible)
{
    const bool changed = visible == isHidden();
    QWidget::setVisible(visible);
    if (changed) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parentWidget()))
            area->updateGeometry();
    }
}

void OstrelHeaderView::updateGeometries() { d_func()->layoutChildren(); }

QSize OstrelHeaderView::sizeHint() const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (isHidden())
        return QSize(0, 0);
    if (d->cachedSizeHint.isValid())
        return d->cachedSizeHint;
    QSize hint(0, 0);
    const int count = this->count();
    int i = 0;
    for (int scanned = 0; i < count && scanned < 50; ++i) {
        if (isSectionHidden(i))
            continue;
        ++scanned;
        hint = hint.expandedTo(sectionSizeFromContents(i));
    }
    for (int j = count - 1, scanned = 0; j >= qMax(i, count - 50) && scanned < 50; --j) {
        if (isSectionHidden(j))
            continue;
        ++scanned;
        hint = hint.expandedTo(sectionSizeFromContents(j));
    }
    d->cachedSizeHint = hint;
    return hint;
}

int OstrelHeaderView::sectionSizeHint(int logicalIndex) const
{
    if (isInValidLogicalIndex(logicalIndex))
        return -1;
    if (isSectionHidden(logicalIndex))
        return 0;
    const QSize size = sectionSizeFromContents(logicalIndex);
    return qMax(minimumSectionSize(), orientation() == Qt::Horizontal ? size.width() : size.height());
}

QPair<int, int> OstrelHeaderViewPrivate::textMargins() const
{
    QVariant value = sectionHeaderData(0, orientation, TextMarginsRole);
    if (!value.isValid()) {
        const QVariant style = sectionHeaderData(0, orientation, ItemStyleDataRole);
        if (style.canConvert<KVDItemStyleData>())
            value = style.value<KVDItemStyleData>().value(TextMarginsRole, KVDItemStyleState());
    }
    if (!value.isValid())
        return qMakePair(0, 0);
    const uint margins = value.toUInt();
    return qMakePair(int((margins >> 16) & 0xFF), int((margins >> 24) & 0xFF));
}

QRect OstrelHeaderView::textRect(const QRect &rect) const
{
    const auto margins = d_func()->textMargins();
    return rect.adjusted(margins.first, 0, -margins.second, 0);
}

QFont OstrelHeaderViewPrivate::sectionFont(int logicalIndex, QFont base) const
{
    const QVariant value = sectionHeaderData(logicalIndex, orientation, Qt::FontRole);
    QFont font = value.canConvert<QFont>() ? qvariant_cast<QFont>(value) : base;
    if (font.pointSize() > 0)
        font.setPointSize(int(font.pointSize() * zoomFactor));
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * zoomFactor));
    return font;
}

QSize OstrelHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (logicalIndex < 0)
        return QSize();
    const QVariant hint = d->sectionHeaderData(logicalIndex, d->orientation, Qt::SizeHintRole);
    if (hint.isValid() && !d->autoSectionData)
        return hint.canConvert<QSize>() ? hint.toSize() : QSize();
    ensurePolished();
    OstrelStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    QFont font = d->sectionFont(logicalIndex, this->font());
    font.setWeight(QFont::Bold);
    option.fontMetrics = QFontMetrics(font);
    option.text = displayData(logicalIndex);
    const QVariant decoration = d->sectionHeaderData(logicalIndex, d->orientation, Qt::DecorationRole);
    option.icon = qvariant_cast<QIcon>(decoration);
    if (option.icon.isNull())
        option.icon = QIcon(qvariant_cast<QPixmap>(decoration));
    option.iconAlignment = Qt::AlignVCenter;
    const QVariant iconAlignment = d->sectionHeaderData(logicalIndex, d->orientation, DecorationAlignmentRole);
    if (iconAlignment.isValid() && iconAlignment.toInt() > 0)
        option.iconAlignment = Qt::Alignment(iconAlignment.toInt());
    option.sortArrowAlignment = d->sortArrowOnTextTop ? Qt::AlignTop : Qt::AlignVCenter;
    if (d->sortIndicatorShown && d->sortIndicatorSection == logicalIndex)
        option.sortIndicator = d->sortIndicatorOrder == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                           : QStyleOptionHeader::SortUp;
    QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    const auto margins = d->textMargins();
    size.rwidth() += margins.first + margins.second;
    return size;
}

void OstrelHeaderView::initStyleOption(QStyleOptionHeader *option) const
{
    option->initFrom(this);
    option->state = QStyle::State_Raised;
    option->orientation = orientation();
    if (orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
    if (isEnabled())
        option->state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option->state |= QStyle::State_Active;
    option->section = 0;
    if (auto *table = qobject_cast<KVDTableView *>(parentWidget())) {
        option->state |= QStyle::State_Sibling;
        OstrelHeaderView *other = orientation() == Qt::Horizontal ? table->verticalHeader() : table->horizontalHeader();
        if (other && other->isHidden())
            option->state &= ~QStyle::State_Sibling;
    }
}

bool OstrelHeaderViewPrivate::isSectionSelected(int logicalIndex) const
{
    if (logicalIndex < 0 || logicalIndex >= sectionCount() || !selectionModel)
        return false;
    const int bit = 2 * logicalIndex;
    if (sectionSelected.size() < 2 * sectionCount())
        sectionSelected.resize(2 * sectionCount());
    if (sectionSelected.testBit(bit))
        return sectionSelected.testBit(bit + 1);
    bool selected;
    if (isHorizontal()) {
        selected = selectionModel->isColumnSelected(logicalIndex, root);
    } else {
        const QModelIndex cell = model->index(logicalIndex, 0, root);
        selected = selectionModel->isRowSelected(cell.row(), cell.parent());
    }
    sectionSelected.setBit(bit);
    sectionSelected.setBit(bit + 1, selected);
    return selected;
}

bool OstrelHeaderViewPrivate::sectionIntersectsSelection(int logicalIndex) const
{
    if (!selectionModel)
        return false;
    if (isHorizontal())
        return selectionModel->columnIntersectsSelection(logicalIndex, root);
    return selectionModel->rowIntersectsSelection(logicalIndex, root);
}

void OstrelHeaderViewPrivate::clearSelectedCache()
{
    if (!selectionModel || !selectionModel->hasSelection())
        sectionSelected.clear();
    else
        sectionSelected.fill(false, 2 * sectionCount());
}

QIcon OstrelHeaderViewPrivate::closeIcon(int logicalIndex) const
{
    if (!isHorizontal())
        return QIcon();
    const QVariant value = sectionHeaderData(logicalIndex, orientation, CloseButtonIconRole);
    QIcon icon = qvariant_cast<QIcon>(value);
    if (icon.isNull()) {
        const QPixmap pixmap = qvariant_cast<QPixmap>(value);
        if (!pixmap.isNull())
            icon = QIcon(pixmap);
    }
    return icon;
}

QRect OstrelHeaderViewPrivate::closeIconRect(int logicalIndex, const QRect &sectionRect) const
{
    const QIcon icon = closeIcon(logicalIndex);
    if (icon.isNull())
        return QRect();
    const int extent = q()->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, q());
    const QPixmap pixmap = icon.pixmap(extent, extent);
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, size, sectionRect) & sectionRect;
}

void OstrelHeaderViewPrivate::initSectionOption(QStyleOptionHeader *opt, QRect rect, int logicalIndex) const
{
    OstrelHeaderView *view = q();
    opt->section = logicalIndex;
    opt->rect = rect;
    if (clickableSections) {
        if (logicalIndex == hover)
            opt->state |= QStyle::State_MouseOver;
        if (logicalIndex == pressed || (highlightSelected && isSectionSelected(logicalIndex)))
            opt->state |= QStyle::State_Sunken;
    }
    if (sectionIntersectsSelection(logicalIndex)) {
        if (highlightSelected)
            opt->state |= QStyle::State_On;
        if (boldWithSelected)
            opt->state |= QStyle::State_Selected;
    }
    if (sortIndicatorShown && sortIndicatorSection == logicalIndex)
        opt->sortIndicator = sortIndicatorOrder == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                       : QStyleOptionHeader::SortUp;
    else
        opt->sortIndicator = QStyleOptionHeader::None;
    opt->text = view->displayData(logicalIndex);
    if (textElideMode != Qt::ElideNone)
        opt->text = opt->fontMetrics.elidedText(opt->text, Qt::TextElideMode(textElideMode), rect.width() - 4);
    const QVariant alignment = sectionHeaderData(logicalIndex, orientation, Qt::TextAlignmentRole);
    if (alignment.isValid() && (alignment.toInt() & 0x1F))
        opt->textAlignment = Qt::Alignment(alignment.toInt());
    else
        opt->textAlignment = defaultAlignment;
    opt->textAlignment = Qt::Alignment(int(opt->textAlignment) | Qt::TextWordWrap);
    const QVariant decoration = sectionHeaderData(logicalIndex, orientation, Qt::DecorationRole);
    opt->icon = qvariant_cast<QIcon>(decoration);
    if (opt->icon.isNull())
        opt->icon = QIcon(qvariant_cast<QPixmap>(decoration));
    opt->iconAlignment = Qt::AlignVCenter;
    const QVariant iconAlignment = sectionHeaderData(logicalIndex, orientation, DecorationAlignmentRole);
    if (iconAlignment.isValid() && iconAlignment.toInt() > 0)
        opt->iconAlignment = Qt::Alignment(iconAlignment.toInt());
    if (auto *ostrel = static_cast<OstrelStyleOptionHeader *>(opt))
        ostrel->sortArrowAlignment = sortArrowOnTextTop ? Qt::AlignTop : Qt::AlignVCenter;
    const QVariant foreground = sectionHeaderData(logicalIndex, orientation, Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        opt->palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
    const QVariant background = sectionHeaderData(logicalIndex, orientation, Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) {
        opt->palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(background));
        opt->palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
    }
    const int visual = headerVisualIndex(logicalIndex);
    const int start = headerSectionPosition(visual);
    const bool first = start == 0;
    const bool last = start + headerSectionSize(visual) + lineWidth() == length;
    if (first && last)
        opt->position = QStyleOptionHeader::OnlyOneSection;
    else if (first)
        opt->position = QStyleOptionHeader::Beginning;
    else if (last)
        opt->position = QStyleOptionHeader::End;
    else
        opt->position = QStyleOptionHeader::Middle;
    const bool previousSelected = visual > 0 && isSectionSelected(headerLogicalIndex(visual - 1));
    const bool nextSelected = visual + 1 < sectionCount() && isSectionSelected(headerLogicalIndex(visual + 1));
    if (previousSelected && nextSelected)
        opt->selectedPosition = QStyleOptionHeader::NextAndPreviousAreSelected;
    else if (previousSelected)
        opt->selectedPosition = QStyleOptionHeader::PreviousIsSelected;
    else if (nextSelected)
        opt->selectedPosition = QStyleOptionHeader::NextIsSelected;
    else
        opt->selectedPosition = QStyleOptionHeader::NotAdjacent;
    adjustOptionForBorders(opt);
}

void OstrelHeaderViewPrivate::adjustOptionForBorders(QStyleOptionHeader *opt) const
{
    auto *frame = qobject_cast<QFrame *>(q()->parentWidget());
    const bool sibling = opt->state & QStyle::State_Sibling;
    const bool on = opt->state & QStyle::State_On;
    if (frame && frame->frameWidth() < 1 && drawTopAndLeftBorderLine) {
        if (!on) {
            if (isHorizontal()) {
                if (opt->rect.y() == 0)
                    opt->rect.setTop(1);
                if (opt->rect.x() == 0 && !sibling)
                    opt->rect.setLeft(1);
            } else {
                if (opt->rect.x() == 0)
                    opt->rect.setLeft(1);
                if (opt->rect.y() == 0 && !sibling)
                    opt->rect.setTop(1);
            }
        }
    }
    if (on) {
        if (isHorizontal()) {
            if (opt->position != QStyleOptionHeader::Beginning)
                opt->rect.setLeft(opt->rect.left() - 1);
            if (opt->rect.y() > 0)
                opt->rect.setTop(opt->rect.top() - 1);
        } else {
            if (opt->position != QStyleOptionHeader::Beginning)
                opt->rect.setTop(opt->rect.top() - 1);
            if (opt->rect.x() > 0)
                opt->rect.setLeft(opt->rect.left() - 1);
        }
    }
}

void OstrelHeaderView::paintEvent(QPaintEvent *e)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (count() == 0)
        return;
    QPainter painter(viewport());
    if (drawTopAndLeftBorderLine()) {
        QStyleOptionHeader headerOption;
        initStyleOption(&headerOption);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.state = headerOption.state;
        frame.rect = d->isHorizontal() ? QRect(0, 0, d->length - d->offset, height())
                                       : QRect(0, 0, width(), d->length - d->offset);
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
    const QRect area = e->rect().translated(d->scrollDelayOffset);
    if (!d->isHorizontal() && isAllSectionHidden()) {
        paintEmptySection(&painter, QRect(0, 0, viewport()->width(), 22));
        return;
    }
    int first;
    int last;
    if (d->isHorizontal()) {
        first = visualIndexAt(isRightToLeft() ? area.right() : area.left());
        last = visualIndexAt(isRightToLeft() ? area.left() : area.right());
    } else {
        first = visualIndexAt(area.top());
        last = visualIndexAt(area.bottom());
    }
    if (first == -1)
        first = 0;
    if (last == -1)
        last = count() - 1;
    if (first > last)
        qSwap(first, last);
    if (d->isFixedVisual(first)) {
        paintSections(&painter, first, d->fixedCount - 1);
        const int fixedLength = d->fixedSectionsLength();
        const QRect clip = d->isHorizontal() ? QRect(QPoint(fixedLength, area.top()), area.bottomRight())
                                             : QRect(QPoint(area.left(), fixedLength), area.bottomRight());
        painter.setClipRect(clip);
        paintSections(&painter, visualIndexAt(gridLineWidth() + fixedLength), last);
    } else {
        paintSections(&painter, first, last);
    }
}

void OstrelHeaderView::paintSections(QPainter *painter, int visualFirst, int visualLast)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (visualFirst < 0 || visualLast < 0)
        return;
    for (int v = visualFirst; v <= visualLast && v < d->sectionCount(); ++v) {
        const int logical = d->headerLogicalIndex(v);
        if (isSectionHidden(logical) || d->headerSectionSize(v) == 0)
            continue;
        paintSection(painter, d->sectionRect(logical), logical);
    }
}

void OstrelHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (!rect.isValid())
        return;
    painter->save();
    OstrelStyleOptionHeader option;
    initStyleOption(&option);
    painter->setFont(d->sectionFont(logicalIndex, font()));
    option.fontMetrics = painter->fontMetrics();
    d->initSectionOption(&option, rect, logicalIndex);
    bool windowBrushSet = true;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        if (!option.palette.isBrushSet(QPalette::ColorGroup(group), QPalette::Window))
            windowBrushSet = false;
    }
    if (windowBrushSet)
        painter->setBrushOrigin(option.rect.topLeft());
    paintHeaderSection(painter, &option, this);
    painter->restore();
}

void OstrelHeaderView::paintHeaderSection(QPainter *painter, const OstrelStyleOptionHeader *option,
                                          const QWidget *widget) const
{
    const OstrelHeaderViewPrivate *d = d_func();
    QStyle *st = style();
    st->drawControl(QStyle::CE_HeaderSection, option, painter, widget);
    OstrelStyleOptionHeader label = *option;
    const QRect labelRect = st->subElementRect(QStyle::SE_HeaderLabel, option, widget);
    label.rect = textRect(labelRect);
    st->drawControl(QStyle::CE_HeaderLabel, &label, painter, widget);
    if (d->orientation != Qt::Horizontal)
        return;
    const QRect iconRect = d->closeIconRect(option->section, option->rect);
    if (option->sortIndicator != QStyleOptionHeader::None) {
        QRect arrow = st->subElementRect(QStyle::SE_HeaderArrow, option, widget);
        arrow.translate(-iconRect.width(), 0);
        const int textWidth = option->fontMetrics.horizontalAdvance(option->text);
        const int gap = arrow.center().x() - textWidth / 2 - 3 - labelRect.center().x();
        if (gap < 2 || option->sortArrowAlignment == Qt::AlignTop)
            arrow = QRect(labelRect.x() + labelRect.width() / 2 - 6, option->rect.top(), 13, 5);
        OstrelStyleOptionHeader arrowOption = *option;
        arrowOption.rect = arrow;
        st->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrowOption, painter, widget);
    }
    if ((option->state & QStyle::State_MouseOver) && iconRect.isValid()) {
        const int extent = st->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
        const QPixmap pixmap = d->closeIcon(option->section)
                                   .pixmap(extent, extent, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        painter->drawPixmap(iconRect, pixmap);
    }
}

void OstrelHeaderView::paintEmptySection(QPainter *painter, const QRect &rect) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = 0;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    const QPointF origin = painter->brushOrigin();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->setBrushOrigin(origin);
}

void OstrelHeaderView::updateSection(int logicalIndex)
{
    if (isInValidLogicalIndex(logicalIndex))
        return;
    viewportUpdate(QRegion(d_func()->sectionRect(logicalIndex)));
}

void OstrelHeaderView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (!isVisible() || !updatesEnabled())
        return;
    d_func()->clearSelectedCache();
    OstrelAbstractItemView::selectionChanged(selected, deselected);
}

void OstrelHeaderView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (d->isHorizontal()) {
        if (current.column() == previous.column())
            return;
        if (previous.isValid())
            updateSection(previous.column());
        if (current.isValid())
            updateSection(current.column());
    } else {
        const int oldRow = previous.isValid() ? d->rowNo(previous) : -1;
        const int newRow = current.isValid() ? d->rowNo(current) : -1;
        if (oldRow == newRow)
            return;
        if (oldRow >= 0)
            updateSection(oldRow);
        if (newRow >= 0)
            updateSection(newRow);
    }
}

int OstrelHeaderViewPrivate::logicalSectionAt(const QPoint &pos) const
{
    if (sectionHandleAt(pos) != -1)
        return -1;
    return q()->logicalIndexAt(pos);
}

void OstrelHeaderViewPrivate::setupSectionIndicator(int logical, int position)
{
    OstrelHeaderView *view = q();
    if (!sectionIndicator)
        sectionIndicator = new QLabel(view->viewport());
    const int size = view->sectionSize(logical);
    const QSize extent = isHorizontal() ? QSize(size, view->viewport()->height())
                                        : QSize(view->viewport()->width(), size);
    sectionIndicator->resize(extent);
    QPixmap pixmap(extent);
    pixmap.fill(QColor(0, 0, 0, 45));
    {
        QPainter painter(&pixmap);
        painter.setOpacity(0.75);
        view->paintSection(&painter, QRect(QPoint(0, 0), extent), logical);
    }
    sectionIndicator->setPixmap(pixmap);
    const int start = headerVisualIndex(logical) < fixedCount ? view->sectionPosition(logical)
                                                               : view->sectionViewportPosition(logical);
    sectionIndicatorOffset = position - qMax(0, start);
}

void OstrelHeaderViewPrivate::updateSectionIndicator(int logical, int position)
{
    if (!sectionIndicator)
        return;
    if (logical == -1 || target == -1) {
        sectionIndicator->hide();
        return;
    }
    if (isHorizontal())
        sectionIndicator->move(position - sectionIndicatorOffset, 0);
    else
        sectionIndicator->move(0, position - sectionIndicatorOffset);
    sectionIndicator->show();
}

void OstrelHeaderViewPrivate::updateMoveTarget(int position)
{
    OstrelHeaderView *view = q();
    const int v = view->visualIndexAt(position);
    if (v == -1)
        return;
    const int logical = headerLogicalIndex(v);
    const int middle = view->sectionViewportPosition(logical) + view->sectionSize(logical) / 2;
    const int m = view->visualIndex(section);
    if (v == m)
        target = section;
    else if (v > m)
        target = middle >= position ? view->logicalIndex(v - 1) : logical;
    else
        target = position >= middle ? view->logicalIndex(v + 1) : logical;
}

QPoint OstrelHeaderView::calcResizeEndPosWhenDragGridLine(int firstPos, QPoint point) const
{
    const OstrelHeaderViewPrivate *d = d_func();
    const int handle = d->sectionHandleAt(firstPos);
    if (handle == -1)
        return point;
    const int low = sectionViewportPosition(handle) + minimumSectionSize();
    const QRect area = viewport()->rect();
    if (d->isHorizontal())
        point.setX(qBound(low, point.x(), qMax(low, area.right())));
    else
        point.setY(qBound(low, point.y(), qMax(low, area.bottom())));
    return point;
}

void OstrelHeaderViewPrivate::dealWithResizeSection(int firstPosition, const QPoint &pos)
{
    OstrelHeaderView *view = q();
    const int handle = sectionHandleAt(firstPosition);
    if (handle == -1)
        return;
    const int start = view->sectionViewportPosition(handle);
    const QPoint end = view->calcResizeEndPosWhenDragGridLine(firstPosition, pos);
    const int size = (isHorizontal() ? end.x() : end.y()) - start;
    view->resizeSection(handle, size, true, true);
}

void OstrelHeaderView::mousePressEvent(QMouseEvent *e)
{
    OstrelHeaderViewPrivate *d = d_func();
    d->resizeBlockedByDoubleClick = false;
    if (d->headerState != OstrelHeaderViewPrivate::NoState || e->button() != Qt::LeftButton)
        return;
    const int pos = d->isHorizontal() ? e->pos().x() : e->pos().y();
    const int handle = d->sectionHandleAt(e->pos());
    if (handle == -1) {
        const int section = logicalIndexAt(pos);
        if (section != -1) {
            const QRect iconRect = d->closeIconRect(section, d->sectionRect(section));
            if (iconRect.isValid() && iconRect.contains(e->pos())) {
                d->closeButtonPressed = true;
                d->hover = -1;
                emit closeBtnClicked(section, 0, section, 0);
                return;
            }
        }
    }
    d->resizeStartSize = -1;
    if (handle == -1) {
        d->pressed = logicalIndexAt(pos);
        if (d->clickableSections)
            emit sectionPressed(d->pressed);
        if (isMovable()) {
            d->section = d->target = d->pressed;
            if (d->section == -1 || visualIndex(d->section) < d->fixedCount) {
                d->firstPos = pos;
                return;
            }
            d->headerState = OstrelHeaderViewPrivate::MoveSection;
            d->setupSectionIndicator(d->section, pos);
        } else if (d->clickableSections && d->pressed != -1) {
            updateSection(d->pressed);
            d->headerState = OstrelHeaderViewPrivate::SelectSections;
        }
    } else if (resizeMode(handle) == Interactive) {
        d->mousePosition = e->pos();
        QPoint screen = e->globalPos();
        emit sectionResizing(screen, d->orientation, ResizeStarted);
        viewportUpdate(QRegion(d->mousePosition.x(), 0, 1, height()));
        d->resizeStartSize = sectionSize(handle);
        d->headerState = OstrelHeaderViewPrivate::ResizeSection;
        d->section = handle;
        d->preventCursorChangeInSetOffset = false;
    }
    d->firstPos = pos;
}

void OstrelHeaderView::mouseMoveEvent(QMouseEvent *e)
{
    OstrelHeaderViewPrivate *d = d_func();
    const int pos = d->isHorizontal() ? e->pos().x() : e->pos().y();
    if (e->buttons() == Qt::NoButton) {
        d->headerState = OstrelHeaderViewPrivate::NoState;
        d->pressed = -1;
    }
    switch (d->headerState) {
    case OstrelHeaderViewPrivate::NoState: {
        const int handle = d->sectionHandleAt(e->pos());
        if (handle != -1 && resizeMode(handle) == Interactive)
            setCursor(d->isHorizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
        else
            setCursor(Qt::ArrowCursor);
        d->showCloseTip(e->pos(), e->globalPos());
        break;
    }
    case OstrelHeaderViewPrivate::ResizeSection:
        if (d->resizeStartSize == -1)
            return;
        emit sectionResizing(d->mousePosition, d->orientation, Resizing);
        d->mousePosition = calcResizeEndPosWhenDragGridLine(d->firstPos, e->pos());
        viewportUpdate();
        break;
    case OstrelHeaderViewPrivate::MoveSection:
        if (d->shouldAutoScroll(e->pos(), d->clipRect()))
            startAutoScroll();
        if (qAbs(pos - d->firstPos) >= QApplication::startDragDistance()
            || (d->sectionIndicator && d->sectionIndicator->isVisible())) {
            d->updateMoveTarget(pos);
            d->updateSectionIndicator(d->section, pos);
        }
        break;
    case OstrelHeaderViewPrivate::SelectSections: {
        const int logical = logicalIndexAt(pos);
        if (logical == d->pressed)
            return;
        if (d->pressed != -1)
            updateSection(d->pressed);
        d->pressed = logical;
        if (d->clickableSections && logical != -1) {
            emit sectionEntered(d->pressed);
            updateSection(d->pressed);
        }
        break;
    }
    default:
        break;
    }
}

void OstrelHeaderView::mouseReleaseEvent(QMouseEvent *e)
{
    OstrelHeaderViewPrivate *d = d_func();
    const int pos = d->isHorizontal() ? e->pos().x() : e->pos().y();
    bool asNoState = false;
    switch (d->headerState) {
    case OstrelHeaderViewPrivate::ResizeSection:
        if (!d->resizeBlockedByDoubleClick)
            d->dealWithResizeSection(d->firstPos, e->pos());
        emit sectionResizing(d->mousePosition, d->orientation, ResizeFinished);
        viewportUpdate();
        d->resizeStartSize = -1;
        break;
    case OstrelHeaderViewPrivate::MoveSection:
        if (!d->sectionIndicator || d->sectionIndicator->isHidden()) {
            if (!d->clickableSections)
                updateSection(logicalIndexAt(pos));
            asNoState = true;
            break;
        }
        if (visualIndex(d->section) == -1 || visualIndex(d->target) == -1)
            return;
        if (visualIndex(d->target) < d->fixedCount) {
            d->sectionIndicator->hide();
            break;
        }
        {
            bool canMove = true;
            emit canSectionMove(d->section, d->target, canMove);
            if (canMove) {
                moveSection(visualIndex(d->section), visualIndex(d->target));
                d->section = d->target = -1;
            }
            d->sectionIndicator->hide();
        }
        break;
    case OstrelHeaderViewPrivate::SelectSections:
        if (!d->clickableSections)
            updateSection(logicalIndexAt(pos));
        asNoState = true;
        break;
    default:
        asNoState = true;
        break;
    }
    if (asNoState && d->clickableSections && !d->closeButtonPressed) {
        const int section = logicalIndexAt(pos);
        if (section != -1 && section == d->pressed) {
            if (d->sortIndicatorSection == section && d->sortIndicatorOrder == Qt::AscendingOrder)
                setSortIndicator(section, Qt::DescendingOrder);
            else
                setSortIndicator(section, Qt::AscendingOrder);
            emit sectionClicked(section);
        }
        if (d->pressed != -1)
            updateSection(d->pressed);
    }
    d->headerState = OstrelHeaderViewPrivate::NoState;
    d->pressed = -1;
    d->closeButtonPressed = false;
}

void OstrelHeaderView::mouseDoubleClickEvent(QMouseEvent *e)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (!d->allowDoubleClicked)
        return;
    d->resizeBlockedByDoubleClick = true;
    const int handle = d->sectionHandleAt(e->pos());
    if (handle == -1 || resizeMode(handle) != Interactive) {
        emit sectionDoubleClicked(logicalIndexAt(e->pos()));
        return;
    }
    emit sectionHandleDoubleClicked(handle);
    const Qt::CursorShape split = d->isHorizontal() ? Qt::SplitHCursor : Qt::SplitVCursor;
    if (cursor().shape() == split) {
        const int now = d->sectionHandleAt(e->pos());
        if (now == -1 || resizeMode(now) != Interactive)
            setCursor(Qt::ArrowCursor);
    }
}

void OstrelHeaderViewPrivate::showCloseTip(const QPoint &pos, const QPoint &globalPos)
{
    if (hover == -1 || !isHorizontal())
        return;
    const QString tip = sectionHeaderData(hover, orientation, CloseButtonToolTipRole).toString();
    const QRect iconRect = closeIconRect(hover, sectionRect(hover));
    if (tip.isEmpty() || !iconRect.isValid())
        return;
    if (iconRect.contains(pos))
        QToolTip::showText(globalPos, tip, q());
    else
        QToolTip::hideText();
}

bool OstrelHeaderViewPrivate::needsToolTip() const
{
    if (fixedDrawWidths.isEmpty() || fixedDrawWidths.first() == 0)
        return false;
    const QSize hint = q()->sizeHint();
    return fixedDrawWidths.first() < (isHorizontal() ? hint.height() : hint.width());
}

bool OstrelHeaderView::event(QEvent *e)
{
    OstrelHeaderViewPrivate *d = d_func();
    switch (e->type()) {
    case QEvent::Leave:
    case QEvent::HoverLeave:
        if (d->hover != -1)
            updateSection(d->hover);
        d->hover = -1;
        break;
    case QEvent::HoverEnter: {
        const auto *he = static_cast<QHoverEvent *>(e);
        d->hover = d->logicalSectionAt(he->pos());
        if (d->hover != -1)
            updateSection(d->hover);
        break;
    }
    case QEvent::HoverMove: {
        const auto *he = static_cast<QHoverEvent *>(e);
        const int old = d->hover;
        d->hover = d->logicalSectionAt(he->pos());
        if (old != d->hover) {
            if (old != -1)
                updateSection(old);
            if (d->hover != -1)
                updateSection(d->hover);
        } else if (d->headerState == OstrelHeaderViewPrivate::MoveSection) {
            setCursor(Qt::ArrowCursor);
        }
        break;
    }
    case QEvent::ToolTip:
        if (d->needsToolTip()) {
            const auto *he = static_cast<QHelpEvent *>(e);
            const int section = logicalIndexAt(he->pos());
            if (section == -1) {
                QToolTip::hideText();
                e->ignore();
            } else {
                QToolTip::showText(he->globalPos(), displayData(section), this);
            }
        }
        break;
    default:
        break;
    }
    return OstrelAbstractItemView::event(e);
}

bool OstrelHeaderView::viewportEvent(QEvent *e)
{
    OstrelHeaderViewPrivate *d = d_func();
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Show:
    case QEvent::Hide:
        d->invalidateCachedSizeHint();
        emit geometriesChanged();
        break;
    case QEvent::Wheel:
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parentWidget()))
            return QApplication::sendEvent(area->viewport(), e);
        break;
    case QEvent::ContextMenu:
        d->headerState = OstrelHeaderViewPrivate::NoState;
        d->section = d->target = d->pressed = -1;
        if (d->sectionIndicator)
            d->sectionIndicator->hide();
        break;
    case QEvent::ToolTip: {
        const auto *he = static_cast<QHelpEvent *>(e);
        const int logical = logicalIndexAt(he->pos());
        if (logical != -1) {
            const QVariant tip = d->sectionHeaderData(logical, d->orientation, Qt::ToolTipRole);
            if (tip.isValid()) {
                QToolTip::showText(he->globalPos(), tip.toString(), this);
                return true;
            }
        }
        break;
    }
    case QEvent::WhatsThis: {
        const auto *he = static_cast<QHelpEvent *>(e);
        const int logical = logicalIndexAt(he->pos());
        if (logical != -1) {
            const QVariant text = d->sectionHeaderData(logical, d->orientation, Qt::WhatsThisRole);
            if (text.isValid()) {
                QWhatsThis::showText(he->globalPos(), text.toString(), this);
                return true;
            }
        }
        break;
    }
    case QEvent::StatusTip: {
        const auto *he = static_cast<QHelpEvent *>(e);
        const int logical = logicalIndexAt(he->pos());
        if (logical != -1) {
            const QString tip = d->sectionHeaderData(logical, d->orientation, Qt::StatusTipRole).toString();
            if (!tip.isEmpty())
                setStatusTip(tip);
        }
        return true;
    }
    case QEvent::QueryWhatsThis: {
        const auto *he = static_cast<QHelpEvent *>(e);
        const int logical = logicalIndexAt(he->pos());
        if (logical != -1 && d->sectionHeaderData(logical, d->orientation, Qt::WhatsThisRole).isValid())
            return true;
        break;
    }
    default:
        break;
    }
    return OstrelAbstractItemView::viewportEvent(e);
}
