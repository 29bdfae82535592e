#include "OstrelHeaderView.h"

#include "OstrelTreeDrawInfo.h"

#include "KVDItemDataRole.h"
#include "internal/OstrelHeaderViewPrivate.h"
#include "internal/OstrelAbstractItemModelPrivate.h"
#include "OstrelEmptyItemModel.h"

#include <QBitArray>

void OstrelHeaderView::setModel(QAbstractItemModel *model)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (model == d->model || (!model && d->isEmptyModel()))
        return;
    d->beginFrame();
    OstrelAbstractItemView::setModel(model);
    d->headerState = OstrelHeaderViewPrivate::NoState;
    d->visualIndices.clear();
    d->logicalIndices.clear();
    d->endFrame();
}

void OstrelHeaderView::doModelConnect(QAbstractItemModel *model) const
{
    if (model && model != static_cast<QAbstractItemModel *>(OstrelAbstractItemModelPrivate::staticEmptyModel())) {
        auto *q = const_cast<OstrelHeaderView *>(this);
        connect(model, &QAbstractItemModel::headerDataChanged, q, &OstrelHeaderView::headerDataChanged);
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, q, &OstrelHeaderView::_q_layoutAboutToBeChanged);
        connect(model, &QAbstractItemModel::layoutChanged, q, &OstrelHeaderView::_q_headerLayoutChanged);
    }
    OstrelAbstractItemView::doModelConnect(model);
}

void OstrelHeaderView::doModelDisconnect(QAbstractItemModel *model) const
{
    if (model && model != static_cast<QAbstractItemModel *>(OstrelAbstractItemModelPrivate::staticEmptyModel())) {
        auto *q = const_cast<OstrelHeaderView *>(this);
        disconnect(model, &QAbstractItemModel::headerDataChanged, q, &OstrelHeaderView::headerDataChanged);
        disconnect(model, &QAbstractItemModel::layoutAboutToBeChanged, q,
                   &OstrelHeaderView::_q_layoutAboutToBeChanged);
        disconnect(model, &QAbstractItemModel::layoutChanged, q, &OstrelHeaderView::_q_headerLayoutChanged);
    }
    OstrelAbstractItemView::doModelDisconnect(model);
}

void OstrelHeaderView::reset()
{
    OstrelAbstractItemView::reset();
    OstrelHeaderViewPrivate *d = d_func();
    if (d->orientation == Qt::Vertical && d->isTree && d->treeDrawInfo)
        d->treeDrawInfo->reset(); // gives the sections back through initializeSections
    else
        initializeSections();
}

void OstrelHeaderView::doItemsLayout()
{
    initializeSections();
    OstrelAbstractItemView::doItemsLayout();
}

void OstrelHeaderView::resetSectionItems()
{
    OstrelHeaderViewPrivate *d = d_func();
    d->beginFrame();
    d->clearSectionData();
    reset();
    d->endFrame();
}

void OstrelHeaderView::resetForGroup() { initializeSections(); }

void OstrelHeaderView::initializeSections()
{
    OstrelHeaderViewPrivate *d = d_func();
    d->beginFrame();
    const int oldCount = d->sectionCount();
    const int newCount = d->modelSectionCount();
    if (newCount <= 0) {
        d->clearSectionData();
        emit sectionCountChanged(oldCount, 0);
    } else if (newCount != oldCount) {
        const int start = qBound(0, oldCount, newCount - 1);
        initializeSections(start, newCount - 1);
        if (oldCount > newCount)
            d->updateHiddenSections(newCount, oldCount - 1);
    }
    if (d->orientation == Qt::Vertical && d->isTree && d->treeDrawInfo) {
        // A rebuilt tree decides afresh which rows its collapsed nodes hide.
        QSet<int> hidden;
        QSet<int> shown;
        const QVector<GTreeViewItem> &items = d->treeDrawInfo->viewItems();
        for (int row = 0; row < items.size() && row < d->sectionCount(); ++row)
            (items.at(row).hidden ? hidden : shown).insert(row);
        batchSetSectionHidden(shown, false);
        batchSetSectionHidden(hidden, true);
    }
    viewportUpdate();
    d->endFrame();
}

void OstrelHeaderView::initializeSections(int start, int end)
{
    OstrelHeaderViewPrivate *d = d_func();
    d->beginFrame();
    d->invalidateCachedSizeHint();
    const int oldCount = d->sectionCount();
    const int newCount = end + 1;
    if (newCount < oldCount) {
        d->removeSectionsFromSectionItems(newCount, oldCount - 1);
        for (auto it = d->hiddenSectionSize.begin(); it != d->hiddenSectionSize.end();) {
            if (it.key() > end)
                it = d->hiddenSectionSize.erase(it);
            else
                ++it;
        }
    }
    if (!d->logicalIndices.isEmpty()) {
        if (oldCount <= newCount) {
            d->logicalIndices.resize(newCount);
            d->visualIndices.resize(newCount);
            for (int i = oldCount; i < newCount; ++i) {
                d->logicalIndices[i] = i;
                d->visualIndices[i] = i;
            }
        } else {
            int j = 0;
            for (int i = 0; i < oldCount; ++i) {
                const int v = d->logicalIndices.at(i);
                if (v < newCount) {
                    d->logicalIndices[j] = v;
                    d->visualIndices[v] = j;
                    ++j;
                }
            }
            d->logicalIndices.resize(newCount);
            d->visualIndices.resize(newCount);
        }
    }
    if (newCount > oldCount) {
        const int total = int((end - start + 1) * d->defaultSectionSize * d->zoomFactor);
        d->createSectionItems(start, end, total, d->globalResizeMode);
    }
    d->sectionSelected.clear();
    if (newCount != oldCount)
        emit sectionCountChanged(oldCount, newCount);
    viewportUpdate();
    d->endFrame();
}

void OstrelHeaderView::sectionsInserted(int logicalFirst, int logicalLast)
{
    d_func()->sectionsInsertedHook(d_func()->root, logicalFirst, logicalLast);
}

void OstrelHeaderView::sectionsRemoved(int logicalFirst, int logicalLast)
{
    d_func()->sectionsRemovedHook(d_func()->root, logicalFirst, logicalLast);
}

void OstrelHeaderViewPrivate::sectionsInsertedHook(const QModelIndex &parent, int logicalFirst, int logicalLast)
{
    OstrelHeaderView *view = q();
    if (parent != root || sectionCount() >= modelSectionCount())
        return;
    beginFrame();
    invalidateCachedSizeHint();
    if (headerState == ResizeSection)
        preventCursorChangeInSetOffset = true;
    const int oldCount = sectionCount();
    const int n = logicalLast - logicalFirst + 1;
    SectionItem item;
    const int size = int(defaultSectionSize * zoomFactor);
    item.size = uint(size);
    item.resizeMode = uint(globalResizeMode);
    item.unzoomedSize = int(size / zoomFactor);
    item.calculatedStartPos = -1;
    length += n * (size + lineWidth());
    if (sectionItems.isEmpty() || logicalFirst >= sectionItems.count())
        sectionItems.insert(sectionItems.count(), n, item);
    else
        sectionItems.insert(logicalFirst, n, item);
    sectionStartposRecalc = true;
    if (sortIndicatorSection >= logicalFirst)
        sortIndicatorSection += n;
    sectionSelected.clear();
    if (!visualIndices.isEmpty() && !logicalIndices.isEmpty()) {
        for (int i = 0; i < oldCount; ++i) {
            if (visualIndices.at(i) >= logicalFirst)
                visualIndices[i] += n;
            if (logicalIndices.at(i) >= logicalFirst)
                logicalIndices[i] += n;
        }
        for (int j = logicalFirst; j <= logicalLast; ++j) {
            visualIndices.insert(j, j);
            logicalIndices.insert(j, j);
        }
    }
    QHash<int, int> moved;
    for (auto it = hiddenSectionSize.constBegin(); it != hiddenSectionSize.constEnd(); ++it)
        moved.insert(it.key() >= logicalFirst ? it.key() + n : it.key(), it.value());
    hiddenSectionSize = moved;
    emit view->sectionCountChanged(oldCount, sectionCount());
    view->viewportUpdate();
    endFrame();
}

void OstrelHeaderViewPrivate::sectionsRemovedHook(const QModelIndex &parent, int logicalFirst, int logicalLast)
{
    OstrelHeaderView *view = q();
    if (parent != root || qMin(logicalFirst, logicalLast) < 0 || qMax(logicalFirst, logicalLast) >= sectionCount())
        return;
    beginFrame();
    if (headerState == ResizeSection)
        preventCursorChangeInSetOffset = true;
    const int oldCount = sectionCount();
    const int removed = logicalLast - logicalFirst + 1;
    updateHiddenSections(logicalFirst, logicalLast);
    if (visualIndices.isEmpty() && logicalIndices.isEmpty()) {
        removeSectionsFromSectionItems(logicalFirst, logicalLast);
    } else if (logicalFirst == logicalLast) {
        const int visual = visualIndices.at(logicalFirst);
        for (int v = 0; v < sectionCount(); ++v) {
            if (v > visual)
                --visualIndices[logicalIndices.at(v)];
            if (logicalIndices.at(v) > logicalFirst)
                --logicalIndices[v];
        }
        logicalIndices.remove(visual);
        visualIndices.remove(logicalFirst);
        removeSectionsFromSectionItems(visual, visual);
    } else {
        for (int v = 0; v < sectionCount(); ++v)
            sectionItems[v].calculatedStartPos = logicalIndices.at(v);
        for (int v = sectionCount() - 1; v >= 0; --v) {
            const int l = sectionItems.at(v).calculatedStartPos;
            if (l >= logicalFirst && l <= logicalLast)
                removeSectionsFromSectionItems(v, v);
        }
        const int n = sectionCount();
        logicalIndices.resize(n);
        visualIndices.resize(n);
        for (int v = 0; v < n; ++v) {
            int l = sectionItems.at(v).calculatedStartPos;
            if (l > logicalLast)
                l -= removed;
            logicalIndices[v] = l;
            visualIndices[l] = v;
        }
        sectionStartposRecalc = true;
    }
    if (sortIndicatorSection >= logicalFirst && sortIndicatorSection <= logicalLast)
        sortIndicatorSection = -1;
    else if (sortIndicatorSection > logicalLast)
        sortIndicatorSection -= removed;
    if (sectionCount() == 0)
        clearSectionData();
    sectionSelected.clear();
    invalidateCachedSizeHint();
    emit view->sectionCountChanged(oldCount, sectionCount());
    view->viewportUpdate();
    endFrame();
}

void OstrelHeaderView::headerDataChanged(Qt::Orientation orientation, int logicalFirst, int logicalLast)
{
    OstrelHeaderViewPrivate *d = d_func();
    if (orientation != d->orientation)
        return;
    const int count = d->sectionCount();
    if (logicalFirst < 0 || logicalLast < 0 || logicalFirst >= count || logicalLast >= count)
        return;
    d->invalidateCachedSizeHint();
    int first = count;
    int last = -1;
    for (int l = qMin(logicalFirst, logicalLast); l <= qMax(logicalFirst, logicalLast); ++l) {
        const int v = d->headerVisualIndex(l);
        first = qMin(first, v);
        last = qMax(last, v);
    }
    const int start = d->headerSectionPosition(first);
    const int end = d->headerSectionPosition(last) + d->headerSectionSize(last);
    const QRect band = d->isHorizontal() ? QRect(start, 0, end - start, viewport()->height())
                                         : QRect(0, start, viewport()->width(), end - start);
    viewportUpdate(QRegion(band));
}

void OstrelHeaderView::_q_layoutAboutToBeChanged()
{
    OstrelHeaderViewPrivate *d = d_func();
    if (!d->model)
        return;
    if ((d->isHorizontal() && d->model->rowCount(d->root) == 0) || d->model->columnCount(d->root) == 0)
        return;
    d->persistentHiddenSections.clear();
    for (int l = 0; l < d->sectionCount(); ++l) {
        if (!isSectionHidden(l))
            continue;
        d->persistentHiddenSections.append(d->isHorizontal() ? d->modelIndex(0, l) : d->modelIndex(l, 0));
    }
}

void OstrelHeaderView::_q_headerLayoutChanged()
{
    OstrelHeaderViewPrivate *d = d_func();
    viewportUpdate();
    const bool empty = !d->model || d->model->rowCount(d->root) == 0 || d->model->columnCount(d->root) == 0;
    if (d->persistentHiddenSections.isEmpty() || empty) {
        if (d->sectionCount() != d->modelSectionCount())
            initializeSections();
        d->persistentHiddenSections.clear();
        return;
    }
    QBitArray stillHidden(d->sectionCount());
    for (int v = 0; v < d->sectionCount(); ++v)
        stillHidden.setBit(v, d->sectionItems.at(v).isHidden);
    bool reinitialize = false;
    for (const QPersistentModelIndex &index : qAsConst(d->persistentHiddenSections)) {
        if (index.isValid()) {
            const int logical = d->isHorizontal() ? index.column() : index.row();
            setSectionHidden(logical, true);
            const int visual = visualIndex(logical);
            if (visual >= 0 && visual < stillHidden.size())
                stillHidden.clearBit(visual);
        } else if (d->sectionCount() != d->modelSectionCount()) {
            reinitialize = true;
            break;
        }
    }
    d->persistentHiddenSections.clear();
    for (int v = 0; v < stillHidden.size(); ++v) {
        if (stillHidden.testBit(v))
            setSectionHidden(logicalIndex(v), false);
    }
    if (reinitialize)
        initializeSections();
}

QVariant OstrelHeaderViewPrivate::sectionHeaderData(int section, Qt::Orientation orient, int role) const
{
    if (!model)
        return QVariant();
    if (orient == Qt::Horizontal)
        return model->headerData(section, Qt::Horizontal, role);
    const QModelIndex cell = isTree && treeDrawInfo ? treeDrawInfo->modelIndex(section, 0)
                                                    : model->index(section, 0, root);
    const bool child = cell.parent().isValid();
    QVariant value;
    switch (role) {
    case Qt::DisplayRole:
        value = child ? cell.data(RowHeaderTextRole) : model->headerData(cell.row(), Qt::Vertical, role);
        break;
    case Qt::DecorationRole:
        value = child ? cell.data(RowHeaderDecorationRole) : model->headerData(cell.row(), Qt::Vertical, role);
        break;
    case Qt::FontRole:
        value = cell.data(RowHeaderFontRole);
        break;
    case Qt::TextAlignmentRole:
        value = cell.data(RowHeaderAlignmentRole);
        break;
    case DecorationAlignmentRole:
        value = child ? cell.data(DecorationAlignmentRole) : model->headerData(cell.row(), Qt::Vertical, role);
        break;
    default:
        value = model->headerData(section, Qt::Vertical, role);
        break;
    }
    if (!value.isValid())
        value = model->headerData(section, Qt::Vertical, role);
    return value;
}

QVariant OstrelHeaderView::headerData(int section, Qt::Orientation orientation, int role) const
{
    return d_func()->sectionHeaderData(section, orientation, role);
}

QString OstrelHeaderView::displayData(int logicalIndex) const
{
    const OstrelHeaderViewPrivate *d = d_func();
    if (d->autoSectionData) {
        const int visual = visualIndex(logicalIndex);
        return QString::number(visual < 0 ? 0 : visual + 1);
    }
    return d->sectionHeaderData(logicalIndex, d->orientation, Qt::DisplayRole).toString();
}

void OstrelHeaderView::setAutoSectionData(bool on)
{
    if (d_func()->autoSectionData == on)
        return;
    d_func()->autoSectionData = on;
    viewportUpdate();
}

bool OstrelHeaderView::autoSectionData() const { return d_func()->autoSectionData; }

void OstrelHeaderView::setIsTree(bool tree)
{
    OstrelHeaderViewPrivate *d = d_func();
    d->beginFrame();
    if (d->isTree != tree) {
        d->isTree = tree;
        if (d->orientation == Qt::Vertical) {
            d->clearSectionData();
            if (!tree)
                d->treeDrawInfo = nullptr;
            initializeSections();
        } else if (!tree) {
            d->treeDrawInfo = nullptr;
        }
    }
    d->endFrame();
}

bool OstrelHeaderView::isTree() const { return d_func()->isTree; }

void OstrelHeaderView::setTreeDrawInfo(OstrelTreeDrawInfo *info)
{
    if (d_func()->orientation == Qt::Vertical)
        d_func()->treeDrawInfo = info;
}
