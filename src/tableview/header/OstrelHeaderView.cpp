#include "OstrelHeaderView.h"

#include "OstrelTreeDrawInfo.h"

#include "OstrelHHeaderView.h"
#include "OstrelVHeaderView.h"
#include "internal/OstrelHeaderViewPrivate.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>

namespace {
const QStyle::PixelMetric DefaultSectionSizeMetric = QStyle::PixelMetric(QStyle::PM_CustomBase + 4098);

// Reads the view state of another view of the family.
struct ViewStateAccess : OstrelAbstractItemView
{
    static bool dragSelecting(const OstrelAbstractItemView *view)
    {
        return (view->*(&ViewStateAccess::state))() == OstrelAbstractItemView::DragSelectingState;
    }
};
} // namespace

OstrelHeaderViewPrivate::OstrelHeaderViewPrivate() = default;

OstrelHeaderViewPrivate::~OstrelHeaderViewPrivate()
{
    delete sectionIndicator.data();
}

void OstrelHeaderViewPrivate::beginFrame() const { emit q()->viewportUpdating(); }
void OstrelHeaderViewPrivate::endFrame() const { emit q()->viewportUpdated(); }

bool OstrelHeaderViewPrivate::reverse() const
{
    return isHorizontal() && q()->isRightToLeft();
}

int OstrelHeaderViewPrivate::lineWidth() const { return q()->gridLineWidth(); }

int OstrelHeaderViewPrivate::viewportLength() const
{
    return isHorizontal() ? q()->viewport()->width() : q()->viewport()->height();
}

int OstrelHeaderViewPrivate::modelSectionCount() const
{
    if (!model)
        return 0;
    if (isHorizontal())
        return model->columnCount(root);
    if (isTree && treeDrawInfo)
        return treeDrawInfo->viewItems().size();
    return model->rowCount(root);
}

int OstrelHeaderViewPrivate::headerLogicalIndex(int visual) const
{
    if (logicalIndices.isEmpty())
        return visual;
    return logicalIndices.at(visual);
}

int OstrelHeaderViewPrivate::headerVisualIndex(int logical) const
{
    if (visualIndices.isEmpty())
        return logical;
    return visualIndices.at(logical);
}

int OstrelHeaderViewPrivate::headerSectionSize(int visual) const
{
    return int(sectionItems.at(visual).size);
}

int OstrelHeaderViewPrivate::headerSectionPosition(int visual) const
{
    if (sectionStartposRecalc)
        recalcSectionStartPos();
    return sectionItems.at(visual).calculatedStartPos;
}

void OstrelHeaderViewPrivate::recalcSectionStartPos() const
{
    const int gw = lineWidth();
    int pos = 0;
    for (SectionItem &item : sectionItems) {
        item.calculatedStartPos = pos;
        if (item.size)
            pos += int(item.size) + gw;
    }
    sectionStartposRecalc = false;
}

void OstrelHeaderViewPrivate::clearSectionData()
{
    if (headerState == NoClear)
        return;
    length = 0;
    visualIndices.clear();
    logicalIndices.clear();
    sectionSelected.clear();
    hiddenSectionSize.clear();
    sectionItems.clear();
    sectionStartposRecalc = true;
}

void OstrelHeaderViewPrivate::initializeIndexMapping() const
{
    if (visualIndices.count() == sectionCount() && logicalIndices.count() == sectionCount())
        return;
    const int n = sectionCount();
    visualIndices.resize(n);
    logicalIndices.resize(n);
    for (int i = 0; i < n; ++i) {
        visualIndices[i] = i;
        logicalIndices[i] = i;
    }
}

void OstrelHeaderViewPrivate::setSectionItemSize(int visual, int oldSize, int newSize, bool recomputeUnzoomed)
{
    SectionItem &item = sectionItems[visual];
    const int gw = lineWidth();
    if (oldSize != newSize) {
        length += newSize - oldSize;
        if (oldSize == 0 && newSize != 0)
            length += gw;
        else if (oldSize != 0 && newSize == 0)
            length -= gw;
        item.size = uint(newSize);
        sectionStartposRecalc = true;
    }
    if (recomputeUnzoomed)
        item.unzoomedSize = int(newSize / zoomFactor);
}

void OstrelHeaderViewPrivate::createSectionItems(int start, int end, int total, int mode)
{
    if (end < start)
        return;
    const int size = total / (end - start + 1);
    if (end >= sectionItems.count())
        sectionItems.resize(end + 1);
    for (int i = start; i <= end; ++i) {
        setSectionItemSize(i, int(sectionItems.at(i).size), size, true);
        sectionItems[i].resizeMode = uint(mode);
    }
}

void OstrelHeaderViewPrivate::removeSectionsFromSectionItems(int start, int end)
{
    if (start < 0 || end < start || start >= sectionItems.count())
        return;
    end = qMin(end, sectionItems.count() - 1);
    const int gw = lineWidth();
    for (int i = start; i <= end; ++i) {
        const int size = int(sectionItems.at(i).size);
        length -= size + (size ? gw : 0);
    }
    sectionItems.remove(start, end - start + 1);
    sectionStartposRecalc = true;
}

void OstrelHeaderViewPrivate::updateHiddenSections(int logicalFirst, int logicalLast)
{
    const int removed = logicalLast - logicalFirst + 1;
    QHash<int, int> kept;
    for (auto it = hiddenSectionSize.constBegin(); it != hiddenSectionSize.constEnd(); ++it) {
        if (it.key() < logicalFirst)
            kept.insert(it.key(), it.value());
        else if (it.key() > logicalLast)
            kept.insert(it.key() - removed, it.value());
    }
    hiddenSectionSize = kept;
}

int OstrelHeaderViewPrivate::fixedSectionsLength() const
{
    const int gw = lineWidth();
    int total = 0;
    for (int i = 0; i < fixedCount && i < sectionCount(); ++i) {
        if (!q()->isSectionHidden(i))
            total += q()->sectionSize(i) + gw;
    }
    return total;
}

int OstrelHeaderViewPrivate::visualIndexAt(int position) const
{
    const int count = sectionCount();
    if (count == 0)
        return -1;
    if (sectionStartposRecalc)
        recalcSectionStartPos();
    const int gw = lineWidth();
    auto firstShownFrom = [this, count](int visual) {
        for (int v = visual; v < count; ++v) {
            if (!sectionItems.at(v).isHidden)
                return v;
        }
        return -1;
    };
    if (fixedCount > 0) {
        int end = 0;
        for (int i = 0; i < fixedCount && i < count; ++i) {
            const int size = headerSectionSize(i);
            if (size == 0)
                continue;
            end += size + gw;
            if (position < end)
                return firstShownFrom(i);
        }
    }
    if (reverse())
        position = q()->viewport()->width() - position;
    position += offset;
    const auto *parentView = qobject_cast<const OstrelAbstractItemView *>(q()->parentWidget());
    if (parentView && ViewStateAccess::dragSelecting(parentView)) {
        if (position >= length)
            return count - 1;
        if (position < 0)
            return 0;
    }
    if (position >= length || position < 0)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const SectionItem &item = sectionItems.at(mid);
        const int start = item.calculatedStartPos;
        const int end = start + int(item.size) + (item.size ? gw : 0);
        if (position < start)
            hi = mid - 1;
        else if (position >= end)
            lo = mid + 1;
        else
            return firstShownFrom(mid);
    }
    // Only empty sections end here: they cover no pixels.
    return lo < count ? firstShownFrom(lo) : -1;
}

int OstrelHeaderViewPrivate::sectionHandleAt(int position) const
{
    const int visual = visualIndexAt(position);
    if (visual == -1)
        return -1;
    const int log = headerLogicalIndex(visual);
    const int pos = q()->sectionViewportPosition(log);
    const int grip = q()->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, q());
    bool atLeft = position < pos + grip;
    bool atRight = position > pos + q()->sectionSize(log) - grip;
    if (reverse())
        qSwap(atLeft, atRight);
    if (atLeft) {
        for (int v = visual - 1; v >= 0; --v) {
            const int l = headerLogicalIndex(v);
            if (!q()->isSectionHidden(l))
                return l;
        }
        return -1;
    }
    if (atRight)
        return log;
    return -1;
}

int OstrelHeaderViewPrivate::sectionHandleAt(const QPoint &pos) const
{
    return sectionHandleAt(isHorizontal() ? pos.x() : pos.y());
}

QRect OstrelHeaderViewPrivate::sectionRect(int logicalIndex) const
{
    const int pos = q()->sectionViewportPosition(logicalIndex);
    const int extent = q()->sectionSize(logicalIndex) + lineWidth();
    QRect rect = isHorizontal() ? QRect(pos, 0, extent, q()->viewport()->height())
                                : QRect(0, pos, q()->viewport()->width(), extent);
    return rect.translated(scrollDelayOffset);
}

void OstrelHeaderViewPrivate::resizeSectionHook(int logicalIndex, int size, bool update, bool isManual)
{
    OstrelHeaderView *view = q();
    if (logicalIndex < 0 || logicalIndex >= sectionCount() || size < 0 || size > MaxSectionSize)
        return;
    const int visual = headerVisualIndex(logicalIndex);
    if (visual < 0)
        return;
    if (headerState == ResizeSection && section != logicalIndex)
        preventCursorChangeInSetOffset = true;
    const int oldSize = headerSectionSize(visual);
    if (oldSize == size)
        return;
    beginFrame();
    invalidateCachedSizeHint();
    createSectionItems(visual, visual, size, int(sectionItems.at(visual).resizeMode));
    if (view->updatesEnabled()) {
        if (update) {
            const int pos = view->sectionViewportPosition(logicalIndex);
            const int w = view->viewport()->width();
            const int h = view->viewport()->height();
            QRect rect;
            if (isHorizontal())
                rect = reverse() ? QRect(0, 0, pos + size, h) : QRect(pos, 0, w - pos, h);
            else
                rect = QRect(0, pos, w, h - pos);
            view->viewportUpdate(QRegion(rect));
            emit view->sectionResized(logicalIndex, oldSize, size, isManual);
        }
    } else {
        emit view->sectionResized(logicalIndex, oldSize, size, isManual);
    }
    endFrame();
}

void OstrelHeaderViewPrivate::zoom(double factor)
{
    const int gw = lineWidth();
    length = 0;
    for (SectionItem &item : sectionItems) {
        if (item.unzoomedSize == 0 || item.unzoomedSize == -1)
            item.unzoomedSize = int(item.size / zoomFactor);
        if (!item.isHidden) {
            const int size = int(std::ceil(item.unzoomedSize * factor)) & MaxSectionSize;
            item.size = uint(size);
            if (size)
                length += size + gw;
        }
    }
    zoomFactor = factor;
    sectionStartposRecalc = true;
    invalidateCachedSizeHint();
}

// OstrelHeaderView

OstrelHeaderView::OstrelHeaderView(Qt::Orientation orientation, QWidget *parent)
    : OstrelHeaderView(*new OstrelHeaderViewPrivate, orientation, parent)
{
}

OstrelHeaderView::OstrelHeaderView(OstrelHeaderViewPrivate &d, Qt::Orientation orientation, QWidget *parent)
    : OstrelAbstractItemView(d, parent)
{
    d.orientation = orientation;
    QStyleOptionHeader option;
    option.initFrom(this);
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    else
        option.state &= ~QStyle::State_Horizontal;
    const int styled = style()->pixelMetric(DefaultSectionSizeMetric, &option, this);
    if (styled > 0)
        d.defaultSectionSize = styled;
    else
        d.defaultSectionSize = orientation == Qt::Horizontal ? 100 : qMax(30, minimumSectionSize());
    d.defaultAlignment = Qt::AlignCenter;
    initialize();
}

OstrelHeaderView::~OstrelHeaderView() = default;

OstrelHeaderViewPrivate *OstrelHeaderView::d_func() const
{
    return static_cast<OstrelHeaderViewPrivate *>(d_ptr);
}

Qt::Orientation OstrelHeaderView::orientation() const { return d_func()->orientation; }

int OstrelHeaderView::count() const
{
    d_func()->executePostedLayout();
    return d_func()->sectionCount();
}

int OstrelHeaderView::sectionCount() const { return d_func()->sectionCount(); }

int OstrelHeaderView::logicalIndex(int visual) const
{
    d_func()->executePostedLayout();
    if (visual < 0 || visual >= d_func()->sectionCount())
        return -1;
    return d_func()->headerLogicalIndex(visual);
}

int OstrelHeaderView::visualIndex(int logical) const
{
    d_func()->executePostedLayout();
    if (logical < 0 || logical >= d_func()->sectionCount())
        return -1;
    return d_func()->headerVisualIndex(logical);
}

int OstrelHeaderView::visualIndexAt(int position) const
{
    d_func()->executePostedLayout();
    return d_func()->visualIndexAt(position);
}

int OstrelHeaderView::logicalIndexAt(int position) const
{
    const int visual = visualIndexAt(position);
    return visual == -1 ? -1 : d_func()->headerLogicalIndex(visual);
}

int OstrelHeaderView::logicalIndexAt(const QPoint &pos) const
{
    return logicalIndexAt(orientation() == Qt::Horizontal ? pos.x() : pos.y());
}

bool OstrelHeaderView::isInValidLogicalIndex(const int &logicalIndex) const
{
    return logicalIndex < 0 || logicalIndex >= count();
}

bool OstrelHeaderView::sectionsMoved() const
{
    const QVector<int> &v = d_func()->visualIndices;
    for (int i = 0; i < v.count(); ++i) {
        if (v.at(i) != i)
            return true;
    }
    return false;
}

void OstrelHeaderView::clearSectionMove()
{
    OstrelHeaderViewPrivate *d = d_func();
    d->beginFrame();
    d->visualIndices.clear();
    d->logicalIndices.clear();
    d->sectionSelected.clear();
    viewportUpdate();
    d->endFrame();
}

int OstrelHeaderView::length() const
{
    d_func()->executePostedLayout();
    return d_func()->length;
}

int OstrelHeaderView::sectionSize(int logicalIndex) const
{
    if (isInValidLogicalIndex(logicalIndex) || isSectionHidden(logicalIndex))
        return 0;
    return d_func()->headerSectionSize(d_func()->headerVisualIndex(logicalIndex));
}

int OstrelHeaderView::visualSectionSize(int visual) const
{
    d_func()->executePostedLayout();
    if (visual < 0 || visual >= d_func()->sectionCount())
        return 0;
    return d_func()->headerSectionSize(visual);
}

int OstrelHeaderView::HiddenSectionSize(int logicalIndex) const
{
    if (isSectionHidden(logicalIndex)) {
        const OstrelHeaderViewPrivate *d = d_func();
        return int(d->hiddenSectionSize.value(logicalIndex, d->defaultSectionSize) * d->zoomFactor);
    }
    return sectionSize(logicalIndex);
}

int OstrelHeaderView::sectionPosition(int logicalIndex) const
{
    if (isInValidLogicalIndex(logicalIndex))
        return -1;
    return d_func()->headerSectionPosition(d_func()->headerVisualIndex(logicalIndex));
}

int OstrelHeaderView::sectionVisualPosition(int visual) const
{
    d_func()->executePostedLayout();
    if (visual < 0 || visual >= d_func()->sectionCount())
        return -1;
    return d_func()->headerSectionPosition(visual);
}

int OstrelHeaderView::sectionViewportPosition(int logicalIndex) const
{
    if (isInValidLogicalIndex(logicalIndex))
        return -1;
    const OstrelHeaderViewPrivate *d = d_func();
    const int visual = d->headerVisualIndex(logicalIndex);
    const int start = d->headerSectionPosition(visual);
    if (d->isFixedVisual(visual) || start < 0)
        return start;
    return start - d->offset;
}

bool OstrelHeaderView::isSectionVisible(const int &logicalIndex) const
{
    if (isInValidLogicalIndex(logicalIndex))
        return false;
    return d_func()->sectionRect(logicalIndex).intersects(rect());
}

int OstrelHeaderView::getSectionHandleAt(int position) const
{
    d_func()->executePostedLayout();
    return d_func()->sectionHandleAt(position);
}

void OstrelHeaderView::resizeSection(int logicalIndex, int size, bool update, bool isManual)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (isInValidLogicalIndex(logicalIndex) || size < 0 || size > OstrelHeaderViewPrivate::MaxSectionSize)
        return;
    if (isSectionHidden(logicalIndex)) {
        d->hiddenSectionSize.insert(logicalIndex, int(size / d->zoomFactor));
        return;
    }
    d->resizeSectionHook(logicalIndex, size, update, isManual);
}

void OstrelHeaderView::batchResizeSection(const QMap<int, int> &sizes, bool withHidden)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (sizes.isEmpty() || d->sectionCount() == 0)
        return;
    d->beginFrame();
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it) {
        const int logical = it.key();
        const int size = it.value();
        if (isInValidLogicalIndex(logical) || size < 0 || size > OstrelHeaderViewPrivate::MaxSectionSize)
            continue;
        const int visual = d->headerVisualIndex(logical);
        if (d->sectionItems.at(visual).isHidden) {
            if (withHidden)
                d->hiddenSectionSize.insert(logical, int(size / d->zoomFactor));
            continue;
        }
        const int oldSize = d->headerSectionSize(visual);
        d->setSectionItemSize(visual, oldSize, size, withHidden);
        if (oldSize != size)
            emit sectionResized(logical, oldSize, size, false);
    }
    d->invalidateCachedSizeHint();
    viewportUpdate();
    d->endFrame();
}

int OstrelHeaderView::defaultSectionSize() const { return d_func()->defaultSectionSize; }

void OstrelHeaderView::setDefaultSectionSize(int size)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (size < 0 || size > OstrelHeaderViewPrivate::MaxSectionSize)
        return;
    d->beginFrame();
    d->defaultSectionSize = size;
    const bool noneHidden = d->hiddenSectionSize.isEmpty();
    for (int visual = 0; visual < d->sectionCount(); ++visual) {
        const auto &item = d->sectionItems.at(visual);
        if (!noneHidden && item.isHidden)
            continue;
        const int oldSize = int(item.size);
        if (oldSize == size)
            continue;
        d->setSectionItemSize(visual, oldSize, size, true);
        emit sectionResized(d->headerLogicalIndex(visual), oldSize, size, true);
    }
    d->invalidateCachedSizeHint();
    viewportUpdate();
    d->endFrame();
}

int OstrelHeaderView::minimumSectionSize() const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (d->minimumSectionSize >= 0)
        return d->minimumSectionSize;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QSize strut = QApplication::globalStrut();
    if (d->orientation == Qt::Horizontal)
        return qMax(strut.width(), fontMetrics().maxWidth() + margin);
    return qMax(strut.height(), fontMetrics().height() + margin);
}

void OstrelHeaderView::setMinimumSectionSize(int size)
{
    if (size < 0 || size > OstrelHeaderViewPrivate::MaxSectionSize)
        return;
    d_func()->minimumSectionSize = size;
}

OstrelHeaderView::ResizeMode OstrelHeaderView::resizeMode(int logicalIndex) const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (isInValidLogicalIndex(logicalIndex))
        return Fixed;
    const int visual = d->headerVisualIndex(logicalIndex);
    if (visual < 0 || visual >= d->sectionCount())
        return ResizeMode(d->globalResizeMode);
    return ResizeMode(d->sectionItems.at(visual).resizeMode);
}

OstrelHeaderView::ResizeMode OstrelHeaderView::resizeMode() const
{
    return ResizeMode(d_func()->globalResizeMode);
}

void OstrelHeaderView::setResizeMode(ResizeMode mode)
{
    OstrelHeaderViewPrivate *d = d_func();
    d->beginFrame();
    initializeSections();
    d->globalResizeMode = mode;
    for (auto &item : d->sectionItems)
        item.resizeMode = uint(mode);
    d->endFrame();
}

void OstrelHeaderView::setResizeMode(int logicalIndex, ResizeMode mode)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (isInValidLogicalIndex(logicalIndex))
        return;
    d->beginFrame();
    const int visual = d->headerVisualIndex(logicalIndex);
    d->createSectionItems(visual, visual, d->headerSectionSize(visual), mode);
    d->endFrame();
}

int OstrelHeaderView::gridLineWidth() const
{
    return d_func()->gridLineWidth(style(), QStyle::State_None, parentWidget(), 1);
}

void OstrelHeaderView::setGridLineWidth(int width)
{
    OstrelHeaderViewPrivate *d = d_func();
    const int old = gridLineWidth();
    if (width == old)
        return;
    d->length += (width - old) * (d->sectionCount() - hiddenSectionCount());
    OstrelAbstractItemView::setGridLineWidth(width);
    d->recalcSectionStartPos();
    viewportUpdate();
}

double OstrelHeaderView::factor() const { return d_func()->zoomFactor; }

void OstrelHeaderView::zoomInSection(double factor)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (d->sectionCount() == 0)
        return;
    d->beginFrame();
    d->zoom(factor);
    viewportUpdate();
    d->endFrame();
}

bool OstrelHeaderView::isSectionHidden(int logicalIndex) const
{
    const OstrelHeaderViewPrivate *d = d_func();
    d->executePostedLayout();
    if (logicalIndex < 0 || logicalIndex >= d->sectionCount() || d->hiddenSectionSize.isEmpty())
        return false;
    return d->sectionItems.at(d->headerVisualIndex(logicalIndex)).isHidden;
}

void OstrelHeaderView::setSectionHidden(int logicalIndex, bool hide)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (isInValidLogicalIndex(logicalIndex) || isSectionHidden(logicalIndex) == hide)
        return;
    d->beginFrame();
    const int visual = d->headerVisualIndex(logicalIndex);
    auto &item = d->sectionItems[visual];
    if (hide) {
        int remembered = item.unzoomedSize > 0 ? item.unzoomedSize : int(item.size / d->zoomFactor);
        if (item.size == 0)
            remembered = d->defaultSectionSize;
        d->hiddenSectionSize.insert(logicalIndex, remembered);
        item.isHidden = 1;
        d->resizeSectionHook(logicalIndex, 0, true, false);
    } else {
        const int remembered = d->hiddenSectionSize.value(logicalIndex, d->defaultSectionSize);
        d->hiddenSectionSize.remove(logicalIndex);
        item.isHidden = 0;
        int size = int(remembered * d->zoomFactor);
        if (size == 0)
            size = int(d->defaultSectionSize * d->zoomFactor);
        d->resizeSectionHook(logicalIndex, size, true, false);
    }
    d->endFrame();
}

void OstrelHeaderView::hideSection(int logicalIndex) { setSectionHidden(logicalIndex, true); }
void OstrelHeaderView::showSection(int logicalIndex) { setSectionHidden(logicalIndex, false); }

void OstrelHeaderView::batchSetSectionHidden(const QSet<int> &sections, bool hide)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (sections.isEmpty())
        return;
    d->beginFrame();
    QList<int> ordered = sections.values();
    std::sort(ordered.begin(), ordered.end());
    for (int logical : qAsConst(ordered)) {
        if (isInValidLogicalIndex(logical))
            continue;
        const int visual = d->headerVisualIndex(logical);
        auto &item = d->sectionItems[visual];
        if (bool(item.isHidden) == hide)
            continue;
        const int oldSize = int(item.size);
        int newSize = 0;
        if (hide) {
            if (oldSize != 0)
                d->hiddenSectionSize.insert(logical, item.unzoomedSize > 0 ? item.unzoomedSize
                                                                           : int(oldSize / d->zoomFactor));
        } else {
            const int remembered = d->hiddenSectionSize.value(logical, d->defaultSectionSize);
            d->hiddenSectionSize.remove(logical);
            newSize = int(remembered * d->zoomFactor);
        }
        item.isHidden = hide ? 1 : 0;
        d->setSectionItemSize(visual, oldSize, newSize, true);
        if (oldSize != newSize)
            emit sectionResized(logical, oldSize, newSize, false);
    }
    d->invalidateCachedSizeHint();
    d->recalcSectionStartPos();
    viewportUpdate();
    d->endFrame();
}

int OstrelHeaderView::hiddenSectionCount() const { return d_func()->hiddenSectionSize.count(); }
bool OstrelHeaderView::sectionsHidden() const { return hiddenSectionCount() != 0; }

bool OstrelHeaderView::isAllSectionHidden() const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (d->sectionCount() == 0)
        return true;
    if (d->hiddenSectionSize.isEmpty())
        return false;
    for (const auto &item : qAsConst(d->sectionItems)) {
        if (!item.isHidden)
            return false;
    }
    return true;
}

void OstrelHeaderView::moveSection(int from, int to)
{
    OstrelHeaderViewPrivate *d = d_func();
    d->executePostedLayout();
    d->beginFrame();
    const int count = d->sectionCount();
    if (from < 0 || from >= count || to < 0 || to >= count) {
        d->endFrame();
        return;
    }
    if (from == to) {
        updateSection(d->headerLogicalIndex(from));
        d->endFrame();
        return;
    }
    d->initializeIndexMapping();
    const int logical = d->logicalIndices.at(from);
    const OstrelHeaderViewPrivate::SectionItem moved = d->sectionItems.at(from);
    d->sectionItems.remove(from);
    d->sectionItems.insert(to, moved);
    d->logicalIndices.remove(from);
    d->logicalIndices.insert(to, logical);
    for (int v = qMin(from, to); v <= qMax(from, to); ++v) {
        d->visualIndices[d->logicalIndices.at(v)] = v;
        const auto &item = d->sectionItems.at(v);
        d->createSectionItems(v, v, int(item.size), int(item.resizeMode));
    }
    d->sectionStartposRecalc = true;
    d->sectionSelected.clear();
    d->invalidateCachedSizeHint();
    viewportUpdate();
    emit sectionMoved(logical, from, to);
    d->endFrame();
}

void OstrelHeaderView::swapSections(int first, int second)
{
    OstrelHeaderViewPrivate *d = d_func();
    const int count = d->sectionCount();
    if (first == second || first < 0 || first >= count || second < 0 || second >= count)
        return;
    d->beginFrame();
    if (d->headerState == OstrelHeaderViewPrivate::ResizeSection)
        d->preventCursorChangeInSetOffset = true;
    d->initializeIndexMapping();
    const int firstLogical = d->logicalIndices.at(first);
    const int secondLogical = d->logicalIndices.at(second);
    qSwap(d->sectionItems[first], d->sectionItems[second]);
    d->logicalIndices[first] = secondLogical;
    d->logicalIndices[second] = firstLogical;
    d->visualIndices[firstLogical] = second;
    d->visualIndices[secondLogical] = first;
    d->sectionStartposRecalc = true;
    d->sectionSelected.clear();
    viewportUpdate();
    emit sectionMoved(firstLogical, first, second);
    emit sectionMoved(secondLogical, second, first);
    d->endFrame();
}

void OstrelHeaderView::setMovable(bool movable) { d_func()->movableSections = movable; }

bool OstrelHeaderView::isMovable() const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (d->orientation == Qt::Vertical && d->isTree)
        return false;
    return d->movableSections;
}

int OstrelHeaderView::offset() const { return d_func()->offset; }

void OstrelHeaderView::setOffset(int newOffset)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (newOffset == d->offset)
        return;
    const int delta = d->offset - newOffset;
    d->offset = newOffset;
    if (newOffset == 0)
        d->firstVisualRowAnchor = 0;
    int dx = 0;
    int dy = 0;
    if (d->isHorizontal())
        dx = isRightToLeft() ? -delta : delta;
    else
        dy = delta;
    if (d->fixedCount <= 0) {
        viewportScroll(dx, dy);
    } else {
        const int fixedLength = d->fixedSectionsLength();
        const QRect area = d->isHorizontal()
            ? QRect(fixedLength, 0, viewport()->width() - fixedLength, drawWidth())
            : QRect(0, fixedLength, drawWidth(), viewport()->height() - fixedLength);
        viewportScroll(dx, dy, area);
    }
    if (d->headerState == OstrelHeaderViewPrivate::ResizeSection && !d->preventCursorChangeInSetOffset) {
        QPoint cursorPos = QCursor::pos();
        if (d->isHorizontal())
            QCursor::setPos(cursorPos.x() + delta, cursorPos.y());
        else
            QCursor::setPos(cursorPos.x(), cursorPos.y() + delta);
        d->firstPos += delta;
    }
    viewportUpdate();
    emit scrolled(newOffset);
}

void OstrelHeaderView::setOffsetToSectionPosition(int n)
{
    OstrelHeaderViewPrivate *d = d_func();
    const int count = d->sectionCount();
    if (n < 0 || n >= count)
        return;
    d->beginFrame();
    if (hiddenSectionCount() > 0) {
        const int given = n;
        int nonEmpty = 0;
        for (int i = d->fixedCount; i < count; ++i) {
            if (d->sectionItems.at(i).size == 0)
                ++n;
            else
                ++nonEmpty;
            if (nonEmpty >= given)
                break;
        }
    }
    int position = -1;
    if (d->fixedCount > 0) {
        if (n + d->fixedCount < count && d->fixedCount < count)
            position = d->headerSectionPosition(n + d->fixedCount) - d->headerSectionPosition(d->fixedCount);
    } else if (n < count) {
        position = d->headerSectionPosition(n);
    }
    if (position >= 0)
        setOffset(position);
    d->endFrame();
}

void OstrelHeaderView::setOffsetToLastSection()
{
    OstrelHeaderViewPrivate *d = d_func();
    d->beginFrame();
    setOffset(length() - d->viewportLength());
    d->endFrame();
}

int OstrelHeaderView::horizontalOffset() const
{
    return orientation() == Qt::Horizontal ? d_func()->offset : 0;
}

int OstrelHeaderView::verticalOffset() const
{
    return orientation() == Qt::Vertical ? d_func()->offset : 0;
}

void OstrelHeaderView::scrollContentsBy(int dx, int dy) { d_func()->scrollDirtyRegion(dx, dy); }

void OstrelHeaderView::setFixedCount(int count)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (count == d->fixedCount)
        return;
    d->fixedCount = count;
    viewportUpdate();
}

int OstrelHeaderView::fixedCount() const { return d_func()->fixedCount; }

int OstrelHeaderView::drawWidth() const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (isAllSectionHidden() || isHidden())
        return 0;
    if (!d->fixedDrawWidths.isEmpty() && d->fixedDrawWidths.first() != 0)
        return d->fixedDrawWidths.first();
    const QSize hint = sizeHint();
    int t;
    if (d->isHorizontal())
        t = qMin(qMax(hint.height(), minimumHeight()), maximumHeight());
    else
        t = qMin(qMax(hint.width(), minimumWidth()), maximumWidth());
    return qMax(t, d->minimumDrawWidth);
}

void OstrelHeaderView::setDrawWidth(int width)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (width < 0 || width == d->minimumDrawWidth)
        return;
    d->minimumDrawWidth = width;
    viewportUpdate();
    emit drawWidthChanged(width);
}

void OstrelHeaderView::setFixedDrawWidth(QVector<int> &widths)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (widths.count() != d->levelCount())
        return;
    d->fixedDrawWidths = widths;
}

void OstrelHeaderView::setSortIndicator(int logicalIndex, Qt::SortOrder order)
{
    OstrelHeaderViewPrivate *d = d_func();
    const int old = d->sortIndicatorSection;
    d->sortIndicatorSection = logicalIndex;
    d->sortIndicatorOrder = order;
    if (logicalIndex < 0 || logicalIndex >= d->sectionCount())
        return;
    if (old != logicalIndex) {
        if (old >= 0 && old < d->sectionCount())
            updateSection(old);
        updateSection(logicalIndex);
    }
    emit sortIndicatorChanged(logicalIndex, order);
}

void OstrelHeaderView::setSortIndicatorSection(int logicalIndex) { d_func()->sortIndicatorSection = logicalIndex; }
void OstrelHeaderView::setSortIndicatorOrder(Qt::SortOrder order) { d_func()->sortIndicatorOrder = order; }
int OstrelHeaderView::sortIndicatorSection() const { return d_func()->sortIndicatorSection; }
Qt::SortOrder OstrelHeaderView::sortIndicatorOrder() const { return d_func()->sortIndicatorOrder; }

void OstrelHeaderView::setSortIndicatorShown(bool show)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (d->sortIndicatorShown == show)
        return;
    d->sortIndicatorShown = show;
    if (d->sortIndicatorSection >= 0 && d->sortIndicatorSection < d->sectionCount())
        viewportUpdate();
}

bool OstrelHeaderView::isSortIndicatorShown() const { return d_func()->sortIndicatorShown; }
void OstrelHeaderView::setSortArrowOnTextTop(bool onTop) { d_func()->sortArrowOnTextTop = onTop; }

int OstrelHeaderView::headerState() const { return d_func()->headerState; }

void OstrelHeaderView::invalidateSizeHint() { d_func()->invalidateCachedSizeHint(); }

int OstrelHeaderView::pressPosition() const { return d_func()->firstPos; }

int OstrelHeaderView::pressedSection() const { return d_func()->pressed; }

int OstrelHeaderView::movingSection() const { return d_func()->section; }

bool OstrelHeaderView::isSectionIndicatorShown() const
{
    const OstrelHeaderViewPrivate *d = d_func();
    return d->sectionIndicator && d->sectionIndicator->isVisible();
}
void OstrelHeaderView::setClickable(bool clickable) { d_func()->clickableSections = clickable; }
bool OstrelHeaderView::isClickable() const { return d_func()->clickableSections; }
void OstrelHeaderView::setHighlightSections(bool highlight) { d_func()->highlightSelected = highlight; }
void OstrelHeaderView::setHighlightSectionsFlag(bool highlight) { d_func()->highlightSelected = highlight; }
bool OstrelHeaderView::highlightSections() const { return d_func()->highlightSelected; }
void OstrelHeaderView::setAllowDoubleClicked(bool allow) { d_func()->allowDoubleClicked = allow; }
bool OstrelHeaderView::allowDoubleClicked() const { return d_func()->allowDoubleClicked; }
void OstrelHeaderView::setBoldWithSelected(bool bold) { d_func()->boldWithSelected = bold; }
bool OstrelHeaderView::boldWithSelected() const { return d_func()->boldWithSelected; }

void OstrelHeaderView::setDefaultAlignment(Qt::Alignment alignment)
{
    if (d_func()->defaultAlignment == alignment)
        return;
    d_func()->defaultAlignment = alignment;
    viewportUpdate();
}

Qt::Alignment OstrelHeaderView::defaultAlignment() const { return d_func()->defaultAlignment; }

// The item view operations a header has no use for.
void OstrelHeaderView::scrollTo(const QModelIndex &, ScrollHint) {}
QRect OstrelHeaderView::visualRect(const QModelIndex &) const { return QRect(); }
QModelIndex OstrelHeaderView::indexAt(const QPoint &) const { return QModelIndex(); }
void OstrelHeaderView::rowsInserted(const QModelIndex &, int, int) {}
QModelIndex OstrelHeaderView::moveCursor(CursorAction, Qt::KeyboardModifiers) { return QModelIndex(); }
bool OstrelHeaderView::isIndexHidden(const QModelIndex &) const { return true; }
void OstrelHeaderView::setSelection(const QModelIndex &, const QModelIndex &, QItemSelectionModel::SelectionFlags) {}
QRegion OstrelHeaderView::visualRegionForSelection(const QItemSelection &) const { return QRegion(rect()); }

OstrelHHeaderView::OstrelHHeaderView(QWidget *parent)
    : OstrelHeaderView(Qt::Horizontal, parent)
{
}

OstrelVHeaderView::OstrelVHeaderView(QWidget *parent)
    : OstrelHeaderView(Qt::Vertical, parent)
{
}
