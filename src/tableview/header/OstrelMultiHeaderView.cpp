#include "OstrelMultiHeaderView.h"

#include "KVDItemDataRole.h"
#include "OstrelStyleOptionHeader.h"
#include "internal/OstrelMultiHeaderViewPrivate.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {

void splitCaption(const QString &part, QString &caption, QString &id)
{
    const int open = part.indexOf(QLatin1String("<id>"));
    const int close = open < 0 ? -1 : part.indexOf(QLatin1String("</id>"), open);
    if (open < 0 || close < 0) {
        caption = part;
        id.clear();
        return;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    caption = part.left(open);
    id = part.mid(open + 4, close - open - 4).remove(blanks);
}

} // namespace

OstrelMultiHeaderViewPrivate::OstrelMultiHeaderViewPrivate()
    : spans(new GHeaderSpanCollection)
{
}

OstrelMultiHeaderViewPrivate::~OstrelMultiHeaderViewPrivate() = default;

QString OstrelMultiHeaderViewPrivate::sectionText(int section) const
{
    return sectionHeaderData(section, orientation, Qt::DisplayRole).toString();
}

int OstrelMultiHeaderViewPrivate::levelCount() const
{
    if (!model)
        return 0;
    int count = 0;
    for (int s = 0; s < sectionCount(); ++s) {
        const QString text = sectionText(s);
        if (!text.isEmpty())
            count = qMax(count, text.split(QLatin1Char('|'), Qt::KeepEmptyParts).count());
    }
    return count;
}

// A list in a role holds one value per level.
QVariant OstrelMultiHeaderViewPrivate::spanRoleValue(const KVDHeaderSpan &span, int role) const
{
    QVariant value = sectionHeaderData(span.sourceSection, orientation, role);
    if (value.type() == QVariant::List) {
        const QVariantList list = value.toList();
        const int level = firstLevel(span);
        value = level >= 0 && level < list.count() ? list.at(level) : QVariant();
    }
    return value;
}

QFont OstrelMultiHeaderViewPrivate::sectionFont(int spanIndex, QFont base) const
{
    QFont font = base;
    if (const KVDHeaderSpan *span = spans->span(spanIndex)) {
        const QVariant value = spanRoleValue(*span, Qt::FontRole);
        if (value.canConvert<QFont>())
            font = qvariant_cast<QFont>(value);
    }
    if (font.pointSize() > 0)
        font.setPointSize(int(font.pointSize() * zoomFactor));
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * zoomFactor));
    return font;
}

QSize OstrelMultiHeaderViewPrivate::captionSize(int spanIndex, int section) const
{
    OstrelMultiHeaderView *view = mq();
    const KVDHeaderSpan *span = spans->span(spanIndex);
    if (!span)
        return QSize();
    const QVariant hint = sectionHeaderData(section, orientation, Qt::SizeHintRole);
    if (hint.isValid() && !autoSectionData)
        return hint.canConvert<QSize>() ? hint.toSize() : QSize();
    view->ensurePolished();
    OstrelStyleOptionHeader option;
    view->initStyleOption(&option);
    option.section = section;
    QFont font = sectionFont(spanIndex, view->font());
    font.setWeight(QFont::Bold);
    option.fontMetrics = QFontMetrics(font);
    option.text = span->text;
    const QVariant decoration = sectionHeaderData(section, orientation, Qt::DecorationRole);
    option.icon = qvariant_cast<QIcon>(decoration);
    if (option.icon.isNull())
        option.icon = QIcon(qvariant_cast<QPixmap>(decoration));
    option.iconAlignment = Qt::AlignVCenter;
    if (sortIndicatorShown && sortIndicatorSection == section)
        option.sortIndicator = sortIndicatorOrder == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                       : QStyleOptionHeader::SortUp;
    QSize size = view->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), view);
    const auto margins = textMargins();
    size.rwidth() += margins.first + margins.second;
    return size;
}

int OstrelMultiHeaderViewPrivate::calcSectionWidth(int level) const
{
    OstrelMultiHeaderView *view = mq();
    if (view->isAllSectionHidden() || view->isHidden())
        return 0;
    QSize hint(0, 0);
    const int count = sectionCount();
    auto examine = [&](int s) {
        if (sectionText(s).isEmpty())
            return;
        const int index = spanOfCell(level, s);
        const KVDHeaderSpan *span = spans->span(index);
        if (span && firstLevel(*span) == lastLevelOf(*span))
            hint = hint.expandedTo(captionSize(index, s));
    };
    int i = 0;
    for (int scanned = 0; i < count && scanned < 100; ++i) {
        if (view->isSectionHidden(i))
            continue;
        ++scanned;
        examine(i);
    }
    for (int j = count - 1, scanned = 0; j >= qMax(i, count - 100) && scanned < 100; --j) {
        if (view->isSectionHidden(j))
            continue;
        ++scanned;
        examine(j);
    }
    return isHorizontal() ? qMax(hint.height(), view->minimumHeight()) : qMax(hint.width(), view->minimumWidth());
}

void OstrelMultiHeaderViewPrivate::recoverMinimumHeights()
{
    levelSizes.resize(levels);
    for (int i = 0; i < levels; ++i) {
        if (i < fixedDrawWidths.count())
            levelSizes[i] = fixedDrawWidths.at(i);
        else if (i < minimumLevelSizes.count())
            levelSizes[i] = qMax(minimumLevelSizes.at(i), calcSectionWidth(i));
        else
            levelSizes[i] = calcSectionWidth(i);
    }
    if (fixedDrawWidths.isEmpty() && levels > 0)
        adjustMinimumHeights();
    invalidateCachedSizeHint();
}

// A caption over several levels may need more room than its levels give.
void OstrelMultiHeaderViewPrivate::adjustMinimumHeights()
{
    const int drawn = mq()->drawWidth();
    int required = drawn;
    int spanLevels = 0;
    for (int s = 0; s < sectionCount(); ++s) {
        for (int l = 0; l < levels; ++l) {
            const int index = spanOfCell(l, s);
            const KVDHeaderSpan *span = spans->span(index);
            if (!span)
                break;
            const int covered = lastLevelOf(*span) - firstLevel(*span) + 1;
            if (covered <= 1)
                continue;
            const QSize size = captionSize(index, s);
            const int need = (isHorizontal() ? size.height() : size.width()) + levelsLength(0, levels - covered - 1);
            if (need > required) {
                required = need;
                spanLevels = covered;
            }
        }
    }
    if (spanLevels >= 1) {
        const int extra = (required - drawn) / spanLevels;
        for (int i = levels - spanLevels; i < levels; ++i)
            levelSizes[i] += extra;
    }
}

int OstrelMultiHeaderViewPrivate::levelsLength(int from, int to) const
{
    int total = 0;
    for (int i = qMax(0, from); i <= to && i < levelSizes.count(); ++i)
        total += levelSizes.at(i);
    return total;
}

int OstrelMultiHeaderViewPrivate::levelAt(int coordinate) const
{
    if (levels <= 1)
        return 0;
    for (int i = 0; i < levelSizes.count(); ++i) {
        coordinate -= levelSizes.at(i);
        if (coordinate <= 0)
            return i;
    }
    return lastLevel;
}

void OstrelMultiHeaderViewPrivate::rebuildSpans()
{
    spans->clear();
    levels = levelCount();
    if (levels > 0)
        lastLevel = levels - 1;
    if (model) {
        for (int s = 0; s < sectionCount(); ++s) {
            QString text = sectionText(s);
            if (text == QLatin1String("|"))
                text = QStringLiteral(" | ");
            const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
            const int n = parts.count();
            for (int k = 0; k < n; ++k) {
                auto *span = new KVDHeaderSpan;
                splitCaption(parts.at(k), span->text, span->id);
                const int top = k;
                const int bottom = k < n - 1 ? k : levels - 1;
                if (isHorizontal()) {
                    span->firstRow = top;
                    span->lastRow = bottom;
                    span->firstColumn = span->lastColumn = s;
                } else {
                    span->firstColumn = top;
                    span->lastColumn = bottom;
                    span->firstRow = span->lastRow = s;
                }
                span->sourceSection = s;
                spans->addSpan(span);
            }
        }
    }
    hover = -1;
    recoverMinimumHeights();
    mq()->viewportUpdate();
}

void OstrelMultiHeaderViewPrivate::initSectionOption(QStyleOptionHeader *opt, QRect rect, int spanIndex) const
{
    const KVDHeaderSpan *span = spans->span(spanIndex);
    if (!span)
        return;
    OstrelMultiHeaderView *view = mq();
    const int section = span->sourceSection;
    opt->rect = rect;
    opt->section = section;
    static_cast<OstrelStyleOptionHeader *>(opt)->text = span->id;
    const int first = firstSection(*span);
    const int last = lastSection(*span);
    if (clickableSections) {
        if (span->hovered)
            opt->state |= QStyle::State_MouseOver;
        if ((isHorizontal() && sortIndicatorShown && span->firstColumn == sortIndicatorSection)
            || (highlightSelected && isSectionSelected(first)))
            opt->state |= QStyle::State_Sunken;
    }
    for (int s = first; s <= last; ++s) {
        if (sectionIntersectsSelection(s)) {
            if (highlightSelected)
                opt->state |= QStyle::State_On;
            if (boldWithSelected)
                opt->state |= QStyle::State_Selected;
            break;
        }
    }
    if (sortIndicatorShown && sortIndicatorSection == section)
        opt->sortIndicator = sortIndicatorOrder == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                       : QStyleOptionHeader::SortUp;
    else
        opt->sortIndicator = QStyleOptionHeader::None;
    opt->text = span->text;
    if (textElideMode != Qt::ElideNone)
        opt->text = opt->fontMetrics.elidedText(opt->text, Qt::TextElideMode(textElideMode), opt->rect.width() - 4);
    const QVariant alignment = sectionHeaderData(section, orientation, Qt::TextAlignmentRole);
    opt->textAlignment = alignment.isValid() && (alignment.toInt() & 0x1F) ? Qt::Alignment(alignment.toInt())
                                                                          : Qt::Alignment(Qt::AlignCenter);
    opt->textAlignment = Qt::Alignment(int(opt->textAlignment) | Qt::TextWordWrap);
    const QVariant decoration = sectionHeaderData(section, orientation, Qt::DecorationRole);
    opt->icon = qvariant_cast<QIcon>(decoration);
    if (opt->icon.isNull())
        opt->icon = QIcon(qvariant_cast<QPixmap>(decoration));
    opt->iconAlignment = Qt::AlignVCenter;
    const QVariant iconAlignment = sectionHeaderData(section, orientation, DecorationAlignmentRole);
    if (iconAlignment.isValid() && iconAlignment.toInt() > 0)
        opt->iconAlignment = Qt::Alignment(iconAlignment.toInt());
    static_cast<OstrelStyleOptionHeader *>(opt)->sortArrowAlignment =
        sortArrowOnTextTop ? Qt::AlignTop : Qt::AlignVCenter;
    const QVariant foreground = spanRoleValue(*span, Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>()) {
        const QBrush brush = qvariant_cast<QBrush>(foreground);
        if (brush != QBrush())
            opt->palette.setBrush(QPalette::ButtonText, brush);
    }
    const QVariant background = spanRoleValue(*span, Qt::BackgroundRole);
    if (background.isValid() && background.canConvert<QBrush>()) {
        const QBrush brush = qvariant_cast<QBrush>(background);
        opt->palette.setBrush(QPalette::Button, brush);
        opt->palette.setBrush(QPalette::Window, brush);
    }
    const int count = view->count();
    if (count == 1)
        opt->position = QStyleOptionHeader::OnlyOneSection;
    else if (first == 0)
        opt->position = QStyleOptionHeader::Beginning;
    else if (last == count - 1)
        opt->position = QStyleOptionHeader::End;
    else
        opt->position = QStyleOptionHeader::Middle;
    adjustOptionForBorders(opt);
}

int OstrelMultiHeaderViewPrivate::sectionHandleAt(const QPoint &pos) const
{
    if (mq()->headerSpanAt(pos) != -1)
        return -1;
    return OstrelHeaderViewPrivate::sectionHandleAt(pos);
}

bool OstrelMultiHeaderViewPrivate::hiddenVisualRange(int from, int to) const
{
    if (from > to)
        return false;
    for (int v = from; v <= to; ++v) {
        if (!q()->isSectionHidden(headerLogicalIndex(v)))
            return false;
    }
    return true;
}

// Targets skip hidden sections at the edge of the outermost group, so a block
// never lands between a group and its hidden members.
void OstrelMultiHeaderViewPrivate::updateMoveTarget(int position)
{
    OstrelMultiHeaderView *view = mq();
    const int v = view->visualIndexAt(position);
    if (v == -1)
        return;
    const int logical = headerLogicalIndex(v);
    const int threshold = view->sectionViewportPosition(logical) + view->visualSectionSize(v) / 2;
    const int m = view->visualIndex(section);
    const KVDHeaderSpan outer = view->visualSpan(spanOfCell(0, logical));
    const int h = firstSection(outer) == -1 ? v : firstSection(outer);
    const int e = lastSection(outer) == -1 ? v : lastSection(outer);
    int t;
    if (v < m) {
        if (position >= threshold) {
            t = v + 1;
            if (v + 1 <= e && hiddenVisualRange(v + 1, e))
                t = e + 1;
        } else {
            t = v;
            if (h <= v - 1 && hiddenVisualRange(h, v - 1))
                t = h;
        }
    } else if (v > m) {
        if (position <= threshold) {
            t = v - 1;
            if (h <= v - 1 && hiddenVisualRange(h, v - 1))
                t = h - 1;
        } else {
            t = v;
            if (e >= v + 1 && hiddenVisualRange(v + 1, e))
                t = e;
        }
    } else {
        target = section;
        return;
    }
    target = view->logicalIndex(t);
    if (target == -1)
        target = section;
}

// A span moves only among its siblings, to the near edge of one of them.
bool OstrelMultiHeaderViewPrivate::checkCanMove(int targetSection) const
{
    OstrelMultiHeaderView *view = mq();
    if (targetSection < fixedCount)
        return false;
    const KVDHeaderSpan *moving = spans->span(movingSpan);
    if (!moving)
        return false;
    const int vt = view->visualIndex(targetSection);
    const int vm = view->visualIndex(section);
    const bool leftward = vm >= vt;
    const int level = firstLevel(*moving);
    const int t = spanOfCell(level, targetSection);
    const KVDHeaderSpan *other = spans->span(t);
    if (!other || firstLevel(*other) != level)
        return false;
    if (level > 0 && spanOfCell(level - 1, firstSection(*moving)) != spanOfCell(level - 1, firstSection(*other)))
        return false;
    const KVDHeaderSpan visual = view->visualSpan(t);
    const int first = firstSection(visual);
    const int last = lastSection(visual);
    if (leftward)
        return !(vt > first && vt <= last);
    return vt >= last || vt < first;
}

void OstrelMultiHeaderViewPrivate::setupSpanIndicator(int spanIndex, int position)
{
    OstrelMultiHeaderView *view = mq();
    const KVDHeaderSpan *moving = spans->span(spanIndex);
    if (!moving)
        return;
    if (!sectionIndicator)
        sectionIndicator = new QLabel(view->viewport());
    const QRect rect = view->headerSpanRect(spanIndex);
    const QSize extent = isHorizontal() ? QSize(rect.width(), levelsLength(moving->firstRow, lastLevel))
                                        : QSize(levelsLength(moving->firstColumn, lastLevel), rect.height());
    QPixmap pixmap(extent.expandedTo(QSize(1, 1)));
    pixmap.fill(QColor(0, 0, 0, 45));
    {
        QPainter painter(&pixmap);
        painter.setOpacity(0.75);
        const int first = firstSection(*moving);
        const int last = lastSection(*moving);
        for (int i = 0; i < spans->count(); ++i) {
            const KVDHeaderSpan *span = spans->span(i);
            if (firstSection(*span) < first || lastSection(*span) > last)
                continue;
            view->paintSection(&painter, view->headerSpanRect(i).translated(-rect.topLeft()), i);
        }
    }
    sectionIndicator->resize(extent);
    sectionIndicator->setPixmap(pixmap);
    indicatorCrossPosition = isHorizontal() ? rect.top() : rect.left();
    sectionIndicatorOffset = position - qMax(0, isHorizontal() ? rect.left() : rect.top());
}

void OstrelMultiHeaderViewPrivate::zoom(double factor)
{
    OstrelHeaderViewPrivate::zoom(factor);
    recoverMinimumHeights();
}

void OstrelMultiHeaderViewPrivate::resizeSectionHook(int logicalIndex, int size, bool update, bool isManual)
{
    OstrelHeaderViewPrivate::resizeSectionHook(logicalIndex, size, update, isManual);
    mq()->updateSection(logicalIndex);
}

void OstrelMultiHeaderViewPrivate::showCloseTip(const QPoint &pos, const QPoint &globalPos)
{
    OstrelMultiHeaderView *view = mq();
    const int index = view->headerSpanAt(pos);
    const KVDHeaderSpan *span = spans->span(index);
    if (!span || !span->hovered)
        return;
    const QString tip = sectionHeaderData(span->sourceSection, orientation, CloseButtonToolTipRole).toString();
    const QRect iconRect = closeIconRect(span->sourceSection, view->headerSpanRect(index));
    if (tip.isEmpty() || !iconRect.isValid())
        return;
    if (iconRect.contains(pos))
        QToolTip::showText(globalPos, tip, view);
    else
        QToolTip::hideText();
}

bool OstrelMultiHeaderViewPrivate::needsToolTip() const
{
    for (int i = 0; i < levelSizes.count(); ++i) {
        if (calcSectionWidth(i) > levelSizes.at(i))
            return true;
    }
    return false;
}

void OstrelMultiHeaderViewPrivate::click(const QPoint &pos)
{
    OstrelMultiHeaderView *view = mq();
    if (closeButtonPressed)
        return;
    const int along = isHorizontal() ? pos.x() : pos.y();
    const int logical = view->logicalIndexAt(along);
    if (logical != -1 && logical == pressed)
        emit view->sectionClicked(logical);
    if (const KVDHeaderSpan *span = spans->span(view->headerSpanAt(pos))) {
        const int sortSection = span->firstColumn;
        if (sortSection >= 0 && sortSection < view->count()) {
            const bool descending = sortIndicatorSection == sortSection && sortIndicatorOrder != Qt::DescendingOrder;
            view->setSortIndicator(sortSection, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        }
    }
    if (pressed != -1)
        view->updateSection(pressed);
}

// OstrelMultiHeaderView

OstrelMultiHeaderView::OstrelMultiHeaderView(Qt::Orientation orientation, QWidget *parent)
    : OstrelMultiHeaderView(*new OstrelMultiHeaderViewPrivate, orientation, parent)
{
}

OstrelMultiHeaderView::OstrelMultiHeaderView(OstrelMultiHeaderViewPrivate &d, Qt::Orientation orientation,
                                             QWidget *parent)
    : OstrelHeaderView(d, orientation, parent)
{
    connect(this, SIGNAL(sectionCountChanged(int,int)), this, SLOT(_q_resetHeaderSpan()));
}

OstrelMultiHeaderView::~OstrelMultiHeaderView() = default;

OstrelMultiHeaderViewPrivate *OstrelMultiHeaderView::d_func() const
{
    return static_cast<OstrelMultiHeaderViewPrivate *>(d_ptr);
}

GHeaderSpanCollection *OstrelMultiHeaderView::headerData() const { return d_func()->spans.get(); }

QString OstrelMultiHeaderView::headerSectionText(int row, int column) const
{
    const KVDHeaderSpan *span = d_func()->spans->span(d_func()->spans->spanAt(row, column));
    return span ? span->text : QString();
}

int OstrelMultiHeaderView::headerSpanAt(const QPoint &pos) const
{
    const OstrelMultiHeaderViewPrivate *d = d_func();
    const bool horizontal = d->isHorizontal();
    const int section = logicalIndexAt(horizontal ? pos.x() : pos.y());
    if (section == -1)
        return -1;
    const int level = d->levelAt(horizontal ? pos.y() : pos.x());
    const int index = d->spanOfCell(level, section);
    if (index == -1)
        return -1;
    const QRect rect = headerSpanRect(index);
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    if (horizontal)
        return qAbs(rect.left() - pos.x()) > grip && qAbs(rect.right() - pos.x()) > grip ? index : -1;
    return qAbs(rect.top() - pos.y()) >= grip && qAbs(rect.bottom() - pos.y()) >= grip ? index : -1;
}

QRect OstrelMultiHeaderView::headerSpanRect(int spanIndex) const
{
    const OstrelMultiHeaderViewPrivate *d = d_func();
    const KVDHeaderSpan *span = d->spans->span(spanIndex);
    if (!span)
        return QRect();
    const int gw = gridLineWidth();
    const int first = d->firstSection(*span);
    const int last = d->lastSection(*span);
    int edge = sectionViewportPosition(first);
    int extent = 0;
    if (d->isHorizontal()) {
        for (int s = first; s <= last && isSectionHidden(s); ++s)
            edge = sectionViewportPosition(s) + 1;
        for (int s = first; s <= last; ++s) {
            if (isSectionHidden(s))
                continue;
            edge = qMin(edge, sectionViewportPosition(s));
            if (sectionSize(s) != 0)
                extent += sectionSize(s) + gw;
        }
        return QRect(edge, d->levelsLength(0, span->firstRow - 1), extent,
                     d->levelsLength(span->firstRow, span->lastRow));
    }
    for (int s = first; s <= last; ++s) {
        edge = qMin(edge, sectionViewportPosition(s));
        if (!isSectionHidden(s) && sectionSize(s) != 0)
            extent += sectionSize(s) + gw;
    }
    const int left = d->levels <= 1 ? 0 : d->levelsLength(0, span->firstColumn - 1);
    return QRect(left, edge, d->levelsLength(span->firstColumn, span->lastColumn), extent);
}

KVDHeaderSpan OstrelMultiHeaderView::visualSpan(int spanIndex) const
{
    const OstrelMultiHeaderViewPrivate *d = d_func();
    KVDHeaderSpan result;
    const KVDHeaderSpan *span = d->spans->span(spanIndex);
    if (!span)
        return result;
    result = *span;
    result.text.clear();
    result.sourceSection = -1;
    result.hovered = false;
    int low = -1;
    int high = -1;
    for (int s = d->firstSection(*span); s <= d->lastSection(*span); ++s) {
        const int v = visualIndex(s);
        low = low == -1 ? v : qMin(low, v);
        high = qMax(high, v);
    }
    if (d->isHorizontal()) {
        result.firstColumn = low;
        result.lastColumn = high;
    } else {
        result.firstRow = low;
        result.lastRow = high;
    }
    return result;
}

void OstrelMultiHeaderView::visualSpanIndex(const QPoint &pos, int &left, int &top, int &right, int &bottom) const
{
    const KVDHeaderSpan span = visualSpan(headerSpanAt(pos));
    left = span.firstColumn;
    top = span.firstRow;
    right = span.lastColumn;
    bottom = span.lastRow;
}

void OstrelMultiHeaderView::updateSpan(int logicalIndex)
{
    OstrelMultiHeaderViewPrivate *d = d_func();
    const QStringList parts = d->sectionText(logicalIndex).split(QLatin1Char('|'), Qt::KeepEmptyParts);
    KVDHeaderSpan *located = nullptr;
    for (int i = 0; i < d->spans->count() && !located; ++i) {
        if (d->firstSection(*d->spans->span(i)) == logicalIndex)
            located = d->spans->span(i);
    }
    if (!located)
        return;
    if (parts.count() > 1) {
        for (int j = 0; j < parts.count(); ++j) {
            if (KVDHeaderSpan *span = d->spans->span(d->spanOfCell(j, logicalIndex)))
                span->text = parts.at(j);
        }
    } else {
        located->text = parts.value(0);
    }
    viewportUpdate();
}

int OstrelMultiHeaderView::rowCount() const { return d_func()->isHorizontal() ? d_func()->lastLevel + 1 : count(); }
int OstrelMultiHeaderView::colCount() const { return d_func()->isHorizontal() ? count() : d_func()->lastLevel + 1; }

int OstrelMultiHeaderView::minSectionHeight(int level) const { return d_func()->levelSizes.value(level, 0); }

void OstrelMultiHeaderView::setMinSectionHeight(QVector<int> &heights)
{
    d_func()->minimumLevelSizes = heights;
    d_func()->recoverMinimumHeights();
}

void OstrelMultiHeaderView::setMinimumHeights(QVector<int> &heights)
{
    d_func()->minimumLevelSizes = heights;
    if (d_func()->isHorizontal())
        d_func()->recoverMinimumHeights();
}

int OstrelMultiHeaderView::resetSpan() { return 0; }

void OstrelMultiHeaderView::setModel(QAbstractItemModel *model)
{
    d_func()->spans->clear();
    OstrelHeaderView::setModel(model);
    d_func()->rebuildSpans();
}

void OstrelMultiHeaderView::reset()
{
    OstrelHeaderView::reset();
    d_func()->rebuildSpans();
}

void OstrelMultiHeaderView::headerDataChanged(Qt::Orientation orientation, int logicalFirst, int logicalLast)
{
    d_func()->rebuildSpans();
    OstrelHeaderView::headerDataChanged(orientation, logicalFirst, logicalLast);
}

void OstrelMultiHeaderView::_q_resetHeaderSpan() { d_func()->rebuildSpans(); }

void OstrelMultiHeaderView::setFixedDrawWidth(QVector<int> &widths)
{
    OstrelHeaderView::setFixedDrawWidth(widths);
    d_func()->recoverMinimumHeights();
}

int OstrelMultiHeaderView::drawWidth() const
{
    if (isAllSectionHidden() || isHidden())
        return 0;
    return d_func()->levelsLength(0, d_func()->levelSizes.count() - 1);
}

void OstrelMultiHeaderView::updateSection(int logicalIndex)
{
    const OstrelMultiHeaderViewPrivate *d = d_func();
    int index = d->spanOfCell(d->lastLevel, logicalIndex);
    const KVDHeaderSpan *current = d->spans->span(index);
    if (!current)
        return;
    for (int i = 0; i < d->spans->count(); ++i) {
        const KVDHeaderSpan *span = d->spans->span(i);
        if (d->firstSection(*span) <= d->firstSection(*current) && d->lastSection(*span) >= d->lastSection(*current)) {
            current = span;
            index = i;
        }
    }
    const QRect rect = headerSpanRect(index);
    viewportUpdate(QRegion(d->isHorizontal() ? QRect(rect.left(), 0, rect.width(), viewport()->height())
                                             : QRect(0, rect.top(), viewport()->width(), rect.height())));
}

QSize OstrelMultiHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const OstrelMultiHeaderViewPrivate *d = d_func();
    const int count = d->sectionCount();
    QVector<QSize> sizes;
    for (int s = 0; s < count; ++s) {
        const int index = d->spanOfCell(d->lastLevel, s);
        if (index != -1)
            sizes.append(d->captionSize(index, s));
    }
    if (sizes.isEmpty())
        return OstrelHeaderView::sectionSizeFromContents(logicalIndex);
    const bool horizontal = d->isHorizontal();
    auto along = [horizontal](QSize &size) -> int & { return horizontal ? size.rwidth() : size.rheight(); };
    for (int e = 0; e < count;) {
        int step = 1;
        for (int l = d->levels - 2; l >= 0; --l) {
            const int index = d->spanOfCell(l, e);
            const KVDHeaderSpan *span = d->spans->span(index);
            if (!span)
                continue;
            const int w = d->lastSection(*span) - d->firstSection(*span) + 1;
            int sum = 0;
            for (int k = e; k < e + w && k < sizes.count(); ++k)
                sum += along(sizes[k]);
            QSize caption = d->captionSize(index, e);
            const int need = along(caption);
            if (sum < need) {
                for (int k = e; k < e + w && k < sizes.count(); ++k)
                    along(sizes[k]) += (need - sum) / w;
            }
            step = w;
        }
        e += qMax(1, step);
    }
    return sizes.value(logicalIndex, OstrelHeaderView::sectionSizeFromContents(logicalIndex));
}

bool OstrelMultiHeaderView::checkLogicalTitles(int column) const
{
    const OstrelMultiHeaderViewPrivate *d = d_func();
    for (int i = 0; i < d->spans->count(); ++i) {
        const KVDHeaderSpan *span = d->spans->span(i);
        if (column > span->firstColumn && column < span->lastColumn)
            return false;
    }
    return true;
}

bool OstrelMultiHeaderView::inTopHeaderRange(int spanIndex, int otherIndex) const
{
    const OstrelMultiHeaderViewPrivate *d = d_func();
    const KVDHeaderSpan *span = d->spans->span(spanIndex);
    const KVDHeaderSpan *other = d->spans->span(otherIndex);
    if (!span || !other)
        return false;
    const KVDHeaderSpan *top = d->firstLevel(*span) == 0 ? span : nullptr;
    for (int i = 0; i < d->spans->count() && !top; ++i) {
        const KVDHeaderSpan *candidate = d->spans->span(i);
        if (d->firstLevel(*candidate) == 0 && d->firstSection(*candidate) <= d->firstSection(*span)
            && d->lastSection(*candidate) >= d->lastSection(*span))
            top = candidate;
    }
    return top && d->firstSection(*other) >= d->firstSection(*top) && d->lastSection(*other) <= d->lastSection(*top);
}

void OstrelMultiHeaderView::paintEvent(QPaintEvent *)
{
    OstrelMultiHeaderViewPrivate *d = d_func();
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
    const QRect area = viewport()->rect();
    const int fixedLength = d->fixedCount > 0 ? d->fixedSectionsLength() : 0;
    const QRect fixedRect = d->isHorizontal() ? QRect(0, 0, fixedLength, area.height())
                                              : QRect(0, 0, area.width(), fixedLength);
    const QRect scrollRect = d->isHorizontal() ? area.adjusted(fixedLength, 0, 0, 0) : area.adjusted(0, fixedLength, 0, 0);
    for (int i = 0; i < d->spans->count(); ++i) {
        const KVDHeaderSpan *span = d->spans->span(i);
        const QRect rect = headerSpanRect(i);
        if (d->fixedCount > 0) {
            if (d->lastSection(*span) < d->fixedCount) {
                painter.setClipRect(fixedRect);
            } else {
                const int fixedEnd = d->isHorizontal() ? fixedRect.right() : fixedRect.bottom();
                const int spanEnd = d->isHorizontal() ? rect.right() : rect.bottom();
                if (fixedEnd >= spanEnd)
                    continue;
                painter.setClipRect(scrollRect);
            }
        }
        paintSection(&painter, rect, i);
    }
}

void OstrelMultiHeaderView::mousePressEvent(QMouseEvent *e)
{
    OstrelMultiHeaderViewPrivate *d = d_func();
    if (e->button() != Qt::LeftButton || d->headerState != OstrelHeaderViewPrivate::NoState)
        return;
    const int pos = d->isHorizontal() ? e->pos().x() : e->pos().y();
    const int handle = d->sectionHandleAt(e->pos());
    const int index = headerSpanAt(e->pos());
    if (handle != -1 || index == -1) {
        OstrelHeaderView::mousePressEvent(e);
        return;
    }
    const KVDHeaderSpan *span = d->spans->span(index);
    const QRect iconRect = d->closeIconRect(span->sourceSection, headerSpanRect(index));
    if (iconRect.isValid() && iconRect.contains(e->pos())) {
        d->closeButtonPressed = true;
        d->hover = -1;
        emit closeBtnClicked(span->firstColumn, span->firstRow, span->lastColumn, span->lastRow);
        return;
    }
    d->pressed = logicalIndexAt(pos);
    d->pressedSpan = index;
    if (d->clickableSections) {
        const KVDHeaderSpan visual = visualSpan(index);
        emit headerSpanPressed(visual.firstColumn, visual.firstRow, visual.lastColumn, visual.lastRow);
        if (!visual.id.isEmpty())
            emit HeaderSpanPressed(visual.id);
    }
    if (isMovable() && d->pressed >= d->firstSection(*span) && d->pressed <= d->lastSection(*span)) {
        d->movingSpan = d->pressedSpan;
        d->section = d->target = d->pressed;
        if (d->pressed == -1 || d->pressed < d->fixedCount)
            return;
        d->headerState = OstrelHeaderViewPrivate::MoveSection;
        d->setupSpanIndicator(index, pos);
    } else if (d->clickableSections) {
        d->headerState = OstrelHeaderViewPrivate::SelectSections;
    }
    d->firstPos = pos;
}

void OstrelMultiHeaderView::mouseMoveEvent(QMouseEvent *e)
{
    OstrelMultiHeaderViewPrivate *d = d_func();
    const int pos = d->isHorizontal() ? e->pos().x() : e->pos().y();
    if (pos < 0)
        return;
    if (e->buttons() == Qt::NoButton) {
        d->headerState = OstrelHeaderViewPrivate::NoState;
        d->pressedSpan = -1;
        d->pressed = -1;
    }
    if (d->headerState != OstrelHeaderViewPrivate::MoveSection) {
        OstrelHeaderView::mouseMoveEvent(e);
        return;
    }
    if (qAbs(pos - d->firstPos) < QApplication::startDragDistance()
        && !(d->sectionIndicator && d->sectionIndicator->isVisible()))
        return;
    d->updateMoveTarget(pos);
    if (d->sectionIndicator) {
        if (d->section == -1 || d->target == -1) {
            d->sectionIndicator->hide();
        } else {
            const int along = pos - d->sectionIndicatorOffset;
            d->sectionIndicator->move(d->isHorizontal() ? QPoint(along, d->indicatorCrossPosition)
                                                         : QPoint(d->indicatorCrossPosition, along));
            d->sectionIndicator->show();
        }
    }
    if (!d->checkCanMove(d->target)) {
        if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != Qt::ForbiddenCursor)
            setCursor(Qt::ForbiddenCursor);
    } else if (testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
}

void OstrelMultiHeaderView::mouseReleaseEvent(QMouseEvent *e)
{
    OstrelMultiHeaderViewPrivate *d = d_func();
    const int pos = d->isHorizontal() ? e->pos().x() : e->pos().y();
    switch (d->headerState) {
    case OstrelHeaderViewPrivate::ResizeSection:
        OstrelHeaderView::mouseReleaseEvent(e);
        return;
    case OstrelHeaderViewPrivate::MoveSection:
        if (!d->checkCanMove(d->target) || !d->sectionIndicator || d->sectionIndicator->isHidden()) {
            d->target = -1;
            if (d->sectionIndicator)
                d->sectionIndicator->hide();
            if (d->clickableSections)
                d->click(e->pos());
            else
                updateSection(logicalIndexAt(pos));
            break;
        }
        {
            const int vt = visualIndex(d->target);
            const int vs = visualIndex(d->section);
            const KVDHeaderSpan block = visualSpan(d->movingSpan);
            if (vt == -1 || vs == -1)
                return;
            const int under = headerSpanAt(e->pos());
            const KVDHeaderSpan *moving = d->spans->span(d->movingSpan);
            bool ok = under != -1 && moving;
            if (ok) {
                const auto relation = GHeaderSpanCollection::relation(*d->spans->span(under), KVDHeaderSpan(*moving));
                ok = relation == GHeaderSpanCollection::Below || relation == GHeaderSpanCollection::Above
                     || relation == GHeaderSpanCollection::RightOf || relation == GHeaderSpanCollection::LeftOf
                     || relation == GHeaderSpanCollection::Unrelated;
            }
            if (ok)
                emit canSectionMove(d->section, d->target, ok);
            if (ok) {
                const int first = d->firstSection(block);
                const int last = d->lastSection(block);
                const int n = last - first + 1;
                for (int i = 0; i < n; ++i)
                    moveSection(vt < vs ? last : first, vt);
            }
            d->section = d->target = -1;
            d->sectionIndicator->hide();
        }
        break;
    case OstrelHeaderViewPrivate::SelectSections:
    default:
        if (d->clickableSections)
            d->click(e->pos());
        else
            updateSection(logicalIndexAt(pos));
        break;
    }
    d->headerState = OstrelHeaderViewPrivate::NoState;
    d->pressed = -1;
    d->closeButtonPressed = false;
}

void OstrelMultiHeaderView::mouseDoubleClickEvent(QMouseEvent *e)
{
    OstrelMultiHeaderViewPrivate *d = d_func();
    if (!d->allowDoubleClicked)
        return;
    if (headerSpanAt(e->pos()) == -1) {
        OstrelHeaderView::mouseDoubleClickEvent(e);
        return;
    }
    emit sectionDoubleClicked(logicalIndexAt(e->pos()));
}

bool OstrelMultiHeaderView::event(QEvent *e)
{
    OstrelMultiHeaderViewPrivate *d = d_func();
    auto mark = [this, d](int index, bool hovered) {
        if (KVDHeaderSpan *span = d->spans->span(index)) {
            span->hovered = hovered;
            viewportUpdate(QRegion(headerSpanRect(index)));
        }
    };
    switch (e->type()) {
    case QEvent::Leave:
    case QEvent::HoverLeave:
        mark(d->hover, false);
        d->hover = -1;
        break;
    case QEvent::HoverEnter:
        d->hover = headerSpanAt(static_cast<QHoverEvent *>(e)->pos());
        mark(d->hover, true);
        break;
    case QEvent::HoverMove: {
        const int now = headerSpanAt(static_cast<QHoverEvent *>(e)->pos());
        if (now != d->hover) {
            mark(d->hover, false);
            d->hover = now;
            mark(now, true);
        } else if (d->headerState == OstrelHeaderViewPrivate::MoveSection) {
            setCursor(Qt::ArrowCursor);
        }
        break;
    }
    case QEvent::ToolTip:
        if (d->needsToolTip()) {
            const auto *he = static_cast<QHelpEvent *>(e);
            const KVDHeaderSpan *span = d->spans->span(headerSpanAt(he->pos()));
            if (!span) {
                QToolTip::hideText();
                e->ignore();
            } else {
                QToolTip::showText(he->globalPos(), span->text, this);
            }
        }
        break;
    default:
        break;
    }
    return OstrelAbstractItemView::event(e);
}
