#include "OstrelTreeDrawInfo.h"

#include "OstrelHeaderView.h"
#include "internal/OstrelTreeDrawInfoPrivate.h"

#include <QAbstractItemModel>

namespace {
// Expand state of a node as the model keeps it.
const int ExpandStateRole = Qt::UserRole + 1;
} // namespace

OstrelTreeDrawInfo::OstrelTreeDrawInfo(QObject *parent)
    : OstrelTreeDrawInfo(new OstrelTreeDrawInfoPrivate, parent)
{
}

OstrelTreeDrawInfo::OstrelTreeDrawInfo(OstrelTreeDrawInfoPrivate *dd, QObject *parent)
    : QObject(parent)
    , d_ptr(dd)
{
    d_ptr->q_ptr = this;
}

OstrelTreeDrawInfo::~OstrelTreeDrawInfo() { delete d_ptr; }

void OstrelTreeDrawInfo::setModel(QAbstractItemModel *model)
{
    if (d_ptr->model == model)
        return;
    d_ptr->model = model;
    if (model)
        d_ptr->build(true);
}

void OstrelTreeDrawInfo::setRootIndex(const QModelIndex &index)
{
    if (QModelIndex(d_ptr->rootIndex) == index)
        return;
    d_ptr->rootIndex = index;
    d_ptr->build(true);
}

void OstrelTreeDrawInfo::reset() { d_ptr->build(true); }

void OstrelTreeDrawInfo::init(bool visible) { d_ptr->build(visible); }

void OstrelTreeDrawInfo::setHeader(OstrelHeaderView *header) { d_ptr->header = header; }

OstrelHeaderView *OstrelTreeDrawInfo::header() const { return d_ptr->header; }

void OstrelTreeDrawInfo::setTreeColumn(int column) { d_ptr->treeColumn = column; }

int OstrelTreeDrawInfo::treeColumn() const { return d_ptr->treeColumn; }

void OstrelTreeDrawInfo::setIsRememberExpandState(bool remember) { d_ptr->rememberExpandState = remember; }

bool OstrelTreeDrawInfo::isRememberExpandState() const { return d_ptr->rememberExpandState; }

QVector<GTreeViewItem> &OstrelTreeDrawInfo::viewItems() { return d_ptr->viewItems; }

void OstrelTreeDrawInfo::setViewItems(const QVector<GTreeViewItem> &items) { d_ptr->viewItems = items; }

bool OstrelTreeDrawInfoPrivate::expandStateOf(const QModelIndex &index, bool fallback) const
{
    const QVariant value = index.data(ExpandStateRole);
    return value.isValid() ? value.toBool() : fallback;
}

void OstrelTreeDrawInfoPrivate::build(bool visible)
{
    if (!model)
        return;
    viewItems.clear();
    rowOfIndex.clear();
    int row = -1;
    addChildren(rootIndex, -1, 0, visible, row);
    // The header follows the new list only once it is complete.
    if (header)
        header->initializeSections();
}

void OstrelTreeDrawInfoPrivate::addChildren(const QModelIndex &parent, int parentRow, int level, bool visible,
                                            int &row)
{
    const int count = model->rowCount(parent);
    for (int i = 0; i < count; ++i) {
        ++row;
        GTreeViewItem item;
        item.parentItem = parentRow;
        item.level = quint16(level);
        item.index = model->index(i, 0, parent);
        const int n = model->rowCount(item.index);
        item.hasChildren = n > 0;
        item.total = uint(n);
        for (int a = parentRow; a >= 0; a = viewItems.at(a).parentItem)
            viewItems[a].total += uint(n);
        item.expanded = expandStateOf(item.index, true);
        item.hasMoreSiblings = i < count - 1;
        item.hidden = level > 0 && !visible;
        const int self = row;
        const QModelIndex index = item.index;
        const bool expanded = item.expanded;
        viewItems.append(item);
        rowOfIndex.insert(index, self);
        addChildren(index, self, level + 1, visible && expanded, row);
    }
}

int OstrelTreeDrawInfo::rowNo(const QModelIndex &index) const
{
    const QModelIndex key = index.sibling(index.row(), 0);
    const auto it = d_ptr->rowOfIndex.constFind(key);
    if (it != d_ptr->rowOfIndex.constEnd())
        return it.value();
    if (!index.isValid() || d_ptr->viewItems.isEmpty())
        return -1;
    for (int r = 0; r < d_ptr->viewItems.size(); ++r) {
        const QModelIndex &stored = d_ptr->viewItems.at(r).index;
        if (stored.row() == key.row() && stored.internalId() == key.internalId())
            return r;
    }
    return -1;
}

QModelIndex OstrelTreeDrawInfo::modelIndex(int row, int column) const
{
    if (row < 0 || row >= d_ptr->viewItems.size())
        return QModelIndex();
    const QModelIndex &index = d_ptr->viewItems.at(row).index;
    return column == 0 ? index : index.sibling(index.row(), column);
}

int OstrelTreeDrawInfo::lastChildRow(int row) const
{
    const QVector<GTreeViewItem> &items = d_ptr->viewItems;
    if (row < 0 || row >= items.size())
        return row;
    const int level = items.at(row).level;
    int last = row;
    while (last + 1 < items.size() && items.at(last + 1).level > level)
        ++last;
    return last;
}

void OstrelTreeDrawInfoPrivate::showChildren(int row, QSet<int> &rows)
{
    const int level = viewItems.at(row).level;
    for (int c = row + 1; c < viewItems.size() && viewItems.at(c).level > level;
         c += int(viewItems.at(c).total) + 1) {
        GTreeViewItem &child = viewItems[c];
        if (child.expanded) {
            if (rememberExpandState || expandStateOf(child.index, false)) {
                if (child.hasChildren)
                    showChildren(c, rows);
            } else {
                viewItems[c].expanded = false;
            }
        }
        viewItems[c].hidden = false;
        rows.insert(c);
    }
}

void OstrelTreeDrawInfo::doExpandItem(int row, QSet<int> &rows)
{
    QVector<GTreeViewItem> &items = d_ptr->viewItems;
    if (row < 0 || row >= items.size())
        return;
    QVector<int> chain{row};
    for (int p = items.at(row).parentItem; p >= 0 && !items.at(p).expanded; p = items.at(p).parentItem)
        chain.append(p);
    for (int i = chain.size() - 1; i >= 0; --i) {
        const int r = chain.at(i);
        items[r].expanded = true;
        if (items.at(r).hasChildren)
            d_ptr->showChildren(r, rows);
    }
}

int OstrelTreeDrawInfo::doCollapseItem(int row, QSet<int> &rows)
{
    QVector<GTreeViewItem> &items = d_ptr->viewItems;
    if (row < 0 || row >= items.size())
        return row + 1;
    items[row].expanded = false;
    if (!items.at(row).hasChildren)
        return row + 1;
    const int end = row + int(items.at(row).total);
    for (int r = row + 1; r <= end && r < items.size(); ++r) {
        items[r].hidden = true;
        rows.insert(r);
    }
    return end + 1;
}

void OstrelTreeDrawInfo::expandItem(int row)
{
    QSet<int> rows;
    doExpandItem(row, rows);
    if (d_ptr->model)
        d_ptr->model->setData(modelIndex(row, 0), true, ExpandStateRole);
    if (d_ptr->header)
        d_ptr->header->batchSetSectionHidden(rows, false);
}

int OstrelTreeDrawInfo::collapseItem(int row)
{
    QSet<int> rows;
    const int next = doCollapseItem(row, rows);
    if (d_ptr->model)
        d_ptr->model->setData(modelIndex(row, 0), false, ExpandStateRole);
    if (d_ptr->header)
        d_ptr->header->batchSetSectionHidden(rows, true);
    return next;
}

void OstrelTreeDrawInfo::expandAll()
{
    const int count = d_ptr->viewItems.size();
    for (int row = 0; row < count; ++row) {
        if (!d_ptr->viewItems.at(row).expanded)
            expandItem(row);
    }
}

void OstrelTreeDrawInfo::collapseAll()
{
    const int count = d_ptr->viewItems.size();
    for (int row = 0; row < count; ++row) {
        if (d_ptr->viewItems.at(row).expanded)
            collapseItem(row);
    }
}

QModelIndex OstrelTreeDrawInfoPrivate::parentIndexOf(int parentRow) const
{
    // Top-level rows hang under the root, as a rebuild places them.
    return parentRow < 0 ? QModelIndex(rootIndex) : viewItems.at(parentRow).index;
}

int OstrelTreeDrawInfoPrivate::childRow(int parentRow, int child) const
{
    int row = parentRow + 1;
    for (int k = 0; k < child && row < viewItems.size(); ++k)
        row += int(viewItems.at(row).total) + 1;
    return row;
}

void OstrelTreeDrawInfoPrivate::refreshIndexes(int parentRow, int startRow, int skipRow)
{
    const QModelIndex parent = parentIndexOf(parentRow);
    const int level = parentRow < 0 ? -1 : viewItems.at(parentRow).level;
    int k = 0;
    for (int r = parentRow + 1; r < viewItems.size() && int(viewItems.at(r).level) > level;
         r += int(viewItems.at(r).total) + 1, ++k) {
        if (r < startRow || r == skipRow)
            continue;
        viewItems[r].index = model->index(k, 0, parent);
        if (viewItems.at(r).hasChildren)
            refreshIndexes(r, r + 1);
    }
}

int OstrelTreeDrawInfo::insertViewItem(int parentRow, const QModelIndex &index)
{
    QVector<GTreeViewItem> &items = d_ptr->viewItems;
    const int p = d_ptr->childRow(parentRow, index.row());
    GTreeViewItem item;
    item.parentItem = parentRow;
    item.index = index;
    item.expanded = d_ptr->expandStateOf(index, item.expanded);
    if (parentRow >= 0) {
        item.expanded = items.at(parentRow).expanded;
        item.hidden = !items.at(parentRow).expanded;
    }
    if (parentRow < 0) {
        item.level = 0;
        item.hasMoreSiblings = d_ptr->model && index.row() < d_ptr->model->rowCount(d_ptr->rootIndex) - 1;
    } else {
        const QModelIndex parent = items.at(parentRow).index;
        item.hasMoreSiblings = d_ptr->model && index.row() < d_ptr->model->rowCount(parent) - 1;
        item.level = quint16(items.at(parentRow).level + 1);
    }
    const bool hidden = item.hidden;
    items.insert(p, item);
    if (d_ptr->header) {
        d_ptr->header->sectionsInserted(p, p);
        d_ptr->header->setSectionHidden(p, hidden);
    }
    if (parentRow >= 0) {
        for (int a = parentRow; a >= 0; a = items.at(a).parentItem)
            items[a].total += 1;
        items[parentRow].hasChildren = true;
    }
    for (int r = p + 1; r < items.size(); ++r) {
        if (items.at(r).parentItem >= p)
            items[r].parentItem += 1;
    }
    for (int r = parentRow + 1; r < p; r += int(items.at(r).total) + 1)
        items[r].hasMoreSiblings = true;
    d_ptr->refreshIndexes(parentRow, p, p);
    return p;
}

void OstrelTreeDrawInfo::removeViewItem(int row)
{
    QVector<GTreeViewItem> &items = d_ptr->viewItems;
    if (row < 0 || row >= items.size())
        return;
    const int n = int(items.at(row).total) + 1;
    const int parent = items.at(row).parentItem;
    for (int r = row + n; r < items.size(); ++r) {
        if (items.at(r).parentItem > row)
            items[r].parentItem -= n;
    }
    for (int a = parent; a >= 0; a = items.at(a).parentItem) {
        items[a].total -= uint(n);
        if (items.at(a).total == 0)
            items[a].hasChildren = false;
    }
    if (!items.at(row).hasMoreSiblings) {
        int previous = -1;
        for (int r = parent + 1; r < row; r += int(items.at(r).total) + 1)
            previous = r;
        if (previous >= 0)
            items[previous].hasMoreSiblings = false;
    }
    items.remove(row, n);
    d_ptr->refreshIndexes(parent, row);
}

void OstrelTreeDrawInfo::moveViewItem(int sourceParentRow, int sourceFirst, int sourceLast, int destParentRow,
                                      int destChild)
{
    if (sourceParentRow == destParentRow && sourceFirst == destChild)
        return;
    QVector<GTreeViewItem> &items = d_ptr->viewItems;
    const int first = d_ptr->childRow(sourceParentRow, sourceFirst);
    const int lastChild = d_ptr->childRow(sourceParentRow, sourceLast);
    if (first >= items.size() || lastChild >= items.size())
        return;
    const int last = lastChild + int(items.at(lastChild).total);
    const int size = last - first + 1;
    int dest = d_ptr->childRow(destParentRow, destChild);
    // A block cannot land inside itself.
    if (dest > first && dest <= last)
        return;
    const int levelShift = (destParentRow < 0 ? -1 : items.at(destParentRow).level)
        - (sourceParentRow < 0 ? -1 : items.at(sourceParentRow).level);

    if (destParentRow != sourceParentRow) {
        if (destParentRow >= 0)
            items[destParentRow].total += uint(size);
        if (sourceParentRow >= 0) {
            items[sourceParentRow].total -= uint(size);
            if (items.at(sourceParentRow).total == 0)
                items[sourceParentRow].hasChildren = false;
        }
    }
    if (destParentRow >= 0)
        items[destParentRow].hasChildren = true;

    QVector<GTreeViewItem> block = items.mid(first, size);
    items.remove(first, size);
    // Rows after the old place moved up by the block, rows after the new place move down.
    const int destAfterRemoval = dest > last ? dest - size : dest;
    int destParentAfter = destParentRow > last ? destParentRow - size : destParentRow;
    for (int r = 0; r < items.size(); ++r) {
        int &parentItem = items[r].parentItem;
        if (parentItem > last)
            parentItem -= size;
    }
    for (int r = 0; r < items.size(); ++r) {
        int &parentItem = items[r].parentItem;
        if (parentItem >= destAfterRemoval)
            parentItem += size;
    }
    if (destParentAfter >= destAfterRemoval)
        destParentAfter += size;
    for (int i = 0; i < block.size(); ++i) {
        GTreeViewItem &item = block[i];
        if (item.parentItem == sourceParentRow)
            item.parentItem = destParentAfter;
        else
            item.parentItem += destAfterRemoval - first;
        item.level = quint16(int(item.level) + levelShift);
        items.insert(destAfterRemoval + i, item);
    }
    auto fixLastSibling = [&](int parentRow) {
        const int level = parentRow < 0 ? -1 : items.at(parentRow).level;
        int previous = -1;
        for (int r = parentRow + 1; r < items.size() && int(items.at(r).level) > level;
             r += int(items.at(r).total) + 1) {
            items[r].hasMoreSiblings = true;
            previous = r;
        }
        if (previous >= 0)
            items[previous].hasMoreSiblings = false;
    };
    int sourceParentAfter = sourceParentRow;
    if (sourceParentRow > last)
        sourceParentAfter -= size;
    if (sourceParentAfter >= destAfterRemoval && sourceParentRow >= 0)
        sourceParentAfter += size;
    fixLastSibling(sourceParentAfter);
    fixLastSibling(destParentAfter);
    d_ptr->refreshIndexes(sourceParentAfter, 0);
    d_ptr->refreshIndexes(destParentAfter, 0);
}

void OstrelTreeDrawInfoPrivate::rebuildRowOfIndex()
{
    rowOfIndex.clear();
    for (int r = 0; r < viewItems.size(); ++r)
        rowOfIndex.insert(viewItems.at(r).index, r);
}

void OstrelTreeDrawInfo::onRowInserted(const QModelIndex &parent, int first, int last)
{
    if (!d_ptr->model)
        return;
    const int parentRow = parent == d_ptr->rootIndex ? -1 : rowNo(parent);
    for (int i = first; i <= last; ++i) {
        const QModelIndex child = d_ptr->model->index(i, 0, parent);
        insertViewItem(parentRow, child);
        if (d_ptr->model->hasChildren(child)) {
            d_ptr->rebuildRowOfIndex();
            onRowInserted(child, 0, d_ptr->model->rowCount(child) - 1);
        }
    }
    d_ptr->rebuildRowOfIndex();
}

void OstrelTreeDrawInfo::onRowRemoved(const QModelIndex &parent, int first, int last)
{
    const int parentRow = parent == d_ptr->rootIndex ? -1 : rowNo(parent);
    const int firstRow = d_ptr->childRow(parentRow, first);
    const int endRow = lastChildRow(d_ptr->childRow(parentRow, last));
    if (firstRow >= d_ptr->viewItems.size())
        return;
    for (int r = qMin(endRow, d_ptr->viewItems.size() - 1); r >= firstRow; --r) {
        if (d_ptr->viewItems.at(r).parentItem == parentRow)
            removeViewItem(r);
    }
    d_ptr->rebuildRowOfIndex();
    if (d_ptr->header)
        d_ptr->header->sectionsRemoved(firstRow, endRow);
}
