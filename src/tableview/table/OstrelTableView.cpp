#include "OstrelTableView.h"

#include "KVDEvent.h"
#include "KVDItemSelectionModel.h"
#include "KVDStyleOptionViewItem.h"
#include "OstrelDefaultItemDelegate.h"
#include "OstrelEmptyItemModel.h"
#include "OstrelHeaderView.h"
#include "internal/OstrelTableViewPrivate.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStack>

namespace {
// Commands a host sends the grid as KVDEvent types.
const int ExpandCurrentMessage = 2014;
const int CollapseCurrentMessage = 2015;
const int ExpandAllMessage = 2016;
const int CollapseAllMessage = 2017;
const int CanExpandMessage = 2064;
const int CanCollapseMessage = 2065;
const int IsTreeMessage = 2066;
const int IsTreeMessage2 = 2067;
const int ExpandStateRole = Qt::UserRole + 1;
const char *TreeDecorationStyleProperty = "TreeDecorationStyle";
} // namespace

OstrelTableViewPrivate::~OstrelTableViewPrivate() { delete treeDrawInfo; }

OstrelTableView::OstrelTableView(QWidget *parent)
    : OstrelTableView(*new OstrelTableViewPrivate, parent)
{
}

OstrelTableView::OstrelTableView(OstrelTableViewPrivate &dd, QWidget *parent)
    : KVDTableView(dd, parent)
{
    setProperty(TreeDecorationStyleProperty, int(DefaultTreeDecoration));
}

OstrelTableView::~OstrelTableView() = default;

OstrelTableViewPrivate *OstrelTableView::d_func() const { return static_cast<OstrelTableViewPrivate *>(d_ptr); }

// Settings

void OstrelTableView::setIsTree(bool tree)
{
    if (d_func()->isTree == tree)
        return;
    d_func()->doSetIsTree(tree);
    viewport()->update();
}

bool OstrelTableView::isTree() const { return d_func()->isTree; }

void OstrelTableViewPrivate::doSetIsTree(bool tree)
{
    OstrelTableView *view = tq();
    view->forceCloseEditor();
    isTree = tree;
    if (!tree) {
        delete treeDrawInfo;
        treeDrawInfo = nullptr;
    } else if (!treeDrawInfo) {
        treeDrawInfo = new OstrelTreeDrawInfo(nullptr);
        treeDrawInfo->setTreeColumn(treeColumn);
        treeDrawInfo->setHeader(verticalHeader);
        if (!isEmptyModel())
            treeDrawInfo->setModel(model);
        if (QModelIndex(root).isValid())
            treeDrawInfo->setRootIndex(root);
    }
    if (verticalHeader) {
        verticalHeader->setTreeDrawInfo(treeDrawInfo);
        verticalHeader->setIsTree(tree);
    }
    if (horizontalHeader)
        horizontalHeader->setIsTree(tree);
}

void OstrelTableView::setTreeColumn(int column)
{
    d_func()->treeColumn = column;
    viewport()->update();
}

int OstrelTableView::treeColumn() const { return d_func()->treeColumn; }

void OstrelTableView::setTreeDecorationStyle(TreeDecorationStyle style)
{
    if (d_func()->treeDecorationStyle == style)
        return;
    d_func()->treeDecorationStyle = style;
    setProperty(TreeDecorationStyleProperty, int(style));
    viewport()->update();
}

OstrelTableView::TreeDecorationStyle OstrelTableView::treeDecorationStyle() const
{
    return TreeDecorationStyle(d_func()->treeDecorationStyle);
}

void OstrelTableView::setIsRememberExpandState(bool remember)
{
    if (d_func()->treeDrawInfo)
        d_func()->treeDrawInfo->setIsRememberExpandState(remember);
}

bool OstrelTableView::isRememberExpandState() const
{
    return d_func()->treeDrawInfo && d_func()->treeDrawInfo->isRememberExpandState();
}

void OstrelTableView::setAddChildToSelection(bool add) { d_func()->addChildToSelection = add; }

bool OstrelTableView::isAddChildToSelection() const { return d_func()->addChildToSelection; }

OstrelTreeDrawInfo *OstrelTableView::treeDrawInfo() const { return d_func()->treeDrawInfo; }

// Row mapping

void OstrelTableViewPrivate::setModel(QAbstractItemModel *newModel)
{
    KVDTableViewPrivate::setModel(newModel);
    if (!treeDrawInfo)
        return;
    // A tree laid out from a model that is gone must not keep its indexes.
    if (isEmptyModel()) {
        treeDrawInfo->setModel(nullptr);
        treeDrawInfo->viewItems().clear();
    } else {
        treeDrawInfo->setModel(model);
    }
}

QModelIndex OstrelTableViewPrivate::modelIndex(int row, int column) const
{
    return hasTree() ? treeDrawInfo->modelIndex(row, column) : KVDTableViewPrivate::modelIndex(row, column);
}

int OstrelTableViewPrivate::rowNo(const QModelIndex &index) const
{
    return hasTree() ? treeDrawInfo->rowNo(index) : index.row();
}

int OstrelTableViewPrivate::rowCount() const
{
    return hasTree() ? treeDrawInfo->viewItems().size() : KVDTableViewPrivate::rowCount();
}

int OstrelTableView::rowCount(const QModelIndex &parent) const
{
    const OstrelTableViewPrivate *d = d_func();
    if (!d->hasTree())
        return KVDTableView::rowCount(parent);
    const int row = parent.isValid() && parent != QModelIndex(d->root) ? d->rowNo(parent) : -1;
    if (row < 0)
        return d->treeDrawInfo->viewItems().size();
    return int(d->treeDrawInfo->viewItems().at(row).total);
}

void OstrelTableView::hideRow(int row)
{
    // Tree rows are hidden only by collapsing their parents.
    if (d_func()->isTree)
        return;
    KVDTableView::hideRow(row);
}

// Expanding and collapsing

bool OstrelTableViewPrivate::isRowExpanded(int row) const
{
    if (!hasTree() || row < 0 || row >= treeDrawInfo->viewItems().size())
        return true;
    return treeDrawInfo->viewItems().at(row).expanded;
}

bool OstrelTableViewPrivate::isRowCollapsed(int row) const
{
    if (!hasTree() || row < 0 || row >= treeDrawInfo->viewItems().size())
        return true;
    return !treeDrawInfo->viewItems().at(row).expanded;
}

bool OstrelTableViewPrivate::isTopLevelAndNoChild(const GTreeViewItem &item)
{
    return item.parentItem < 0 && !item.hasChildren;
}

bool OstrelTableView::isRowExpanded(int row) const { return d_func()->isRowExpanded(row); }

void OstrelTableViewPrivate::doExpandOrCollapseItem(int row, bool expand, bool emitSignal)
{
    OstrelTableView *view = tq();
    state = expand ? OstrelAbstractItemView::ExpandingState : OstrelAbstractItemView::CollapsingState;
    if (expand)
        treeDrawInfo->expandItem(row);
    else
        treeDrawInfo->collapseItem(row);
    view->afterExpandedChanged(row, expand, emitSignal);
    view->refreshDisplayColRow();
    state = OstrelAbstractItemView::NoState;
    view->viewport()->update();
}

bool OstrelTableViewPrivate::doExpand(int row, bool emitSignal)
{
    if (!hasTree() || row < 0 || row >= rowCount() || isRowExpanded(row))
        return false;
    doExpandOrCollapseItem(row, true, emitSignal);
    return true;
}

bool OstrelTableViewPrivate::doCollapse(int row, bool emitSignal)
{
    if (!hasTree() || row < 0 || row >= rowCount() || !isRowExpanded(row))
        return false;
    doExpandOrCollapseItem(row, false, emitSignal);
    return true;
}

void OstrelTableView::expand(int row, bool emitSignal)
{
    d_func()->doExpand(row, emitSignal);
    updateVerticalScrollBar(viewport()->size());
}

void OstrelTableView::collapse(int row, bool emitSignal)
{
    d_func()->doCollapse(row, emitSignal);
    updateVerticalScrollBar(viewport()->size());
}

void OstrelTableView::expand(const QModelIndex &index, bool emitSignal) { expand(d_func()->rowNo(index), emitSignal); }

void OstrelTableView::collapse(const QModelIndex &index, bool emitSignal)
{
    collapse(d_func()->rowNo(index), emitSignal);
}

void OstrelTableViewPrivate::expandOrCollapseAll(bool expand)
{
    if (!isTree)
        return;
    OstrelTableView *view = tq();
    state = expand ? OstrelAbstractItemView::ExpandingState : OstrelAbstractItemView::CollapsingState;
    QSet<int> rows;
    try {
        for (int row = 0; hasTree() && row < rowCount(); ++row) {
            if (expand ? isRowCollapsed(row) : isRowExpanded(row)) {
                if (expand)
                    treeDrawInfo->doExpandItem(row, rows);
                else
                    treeDrawInfo->doCollapseItem(row, rows);
                view->afterExpandedChanged(row, expand, true);
            }
        }
    } catch (...) {
        state = OstrelAbstractItemView::NoState;
        throw;
    }
    if (verticalHeader)
        verticalHeader->batchSetSectionHidden(rows, !expand);
    state = OstrelAbstractItemView::NoState;
    if (!rows.isEmpty()) {
        view->refreshDisplayColRow();
        view->viewport()->update();
        view->updateHorizontalScrollBar(view->viewport()->size());
        view->updateVerticalScrollBar(view->viewport()->size());
    }
}

void OstrelTableView::expandAll() { d_func()->expandOrCollapseAll(true); }

void OstrelTableView::collapseAll() { d_func()->expandOrCollapseAll(false); }

void OstrelTableView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                  const QVector<int> &roles)
{
    OstrelTableViewPrivate *d = d_func();
    if (!roles.contains(ExpandStateRole)) {
        KVDTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const int first = d->rowNo(topLeft);
    const int last = d->rowNo(bottomRight);
    if (first < 0 || last < 0 || !model())
        return;
    for (int row = first; row <= last; ++row) {
        const QVariant value = model()->data(d->modelIndex(row, 0), ExpandStateRole);
        if (value.toBool())
            d->doExpand(row, true);
        else
            d->doCollapse(row, true);
    }
}

// The tree cell

void OstrelTableViewPrivate::adjustViewOptionsForIndex(QStyleOptionViewItem &option, const QModelIndex &index) const
{
    KVDTableViewPrivate::adjustViewOptionsForIndex(option, index);
    setOptionTreeCellState(&option, index);
}

void OstrelTableViewPrivate::setOptionTreeCellState(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    if (!isTree || treeDecorationStyle == 0 || !treeDrawInfo || !horizontalHeader
        || horizontalHeader->visualIndex(index.column()) != treeColumn)
        return;
    int row = rowNo(index);
    if (hasSpans()) {
        const GSpan block = span(row, index.column());
        row = block.bottom;
    }
    const QVector<GTreeViewItem> &items = treeDrawInfo->viewItems();
    if (row < 0 || row >= items.size())
        return;
    const GTreeViewItem &item = items.at(row);
    if (isTopLevelAndNoChild(item))
        return;
    if (item.expanded)
        option->state |= QStyle::State_Open;
    if (item.hasChildren)
        option->state |= QStyle::State_Children;
    if (item.hasMoreSiblings)
        option->state |= QStyle::State_Sibling;
    if (!KVDStyleOptionViewItem::isKVDOption(*option))
        return;
    auto *kvd = static_cast<KVDStyleOptionViewItem *>(option);
    kvd->treeLevel = item.level;
    kvd->levelFlags.clear();
    if (row == hoverDecorationRow)
        kvd->state |= QStyle::State_MouseOver;
    else
        kvd->state &= ~QStyle::State_MouseOver;
    const int own = rowNo(index);
    int parent = own >= 0 && own < items.size() ? items.at(own).parentItem : -1;
    for (int level = int(item.level) - 1; level >= 0 && parent >= 0; --level) {
        if (items.at(parent).hasMoreSiblings)
            kvd->levelFlags.insert(level, true);
        parent = items.at(parent).parentItem;
    }
}

int OstrelTableViewPrivate::itemDecorationAt(const QPoint &point) const
{
    if (!hasTree() || !horizontalHeader || !verticalHeader
        || horizontalHeader->visualIndexAt(point.x()) != treeColumn)
        return -1;
    const int row = verticalHeader->logicalIndexAt(point.y());
    const int column = horizontalHeader->logicalIndex(treeColumn);
    const QModelIndex index = modelIndex(row, column);
    if (!index.isValid())
        return -1;
    KVDStyleOptionViewItem option;
    static_cast<QStyleOptionViewItem &>(option) = viewOptionsV4();
    option.version = KVDStyleOptionViewItem::Version;
    option.type = QStyleOption::SO_ViewItem;
    option.treeLevel = -1;
    option.branchRect = QRect();
    option.levelFlags.clear();
    adjustViewOptionsForIndex(option, index);
    OstrelDefaultItemDelegate *delegate = delegateForIndex(index);
    if (!delegate)
        return -1;
    return delegate->treeDecorationRect(&option).contains(point) ? row : -1;
}

bool OstrelTableViewPrivate::allowExpandOrCollapse(const QPoint &point) const
{
    return (state == OstrelAbstractItemView::NoState || state == OstrelAbstractItemView::EditingState)
        && q_ptr->viewport()->rect().contains(point);
}

bool OstrelTableViewPrivate::expandOrCollapseItemAtPos(const QPoint &pos)
{
    const int row = itemDecorationAt(pos);
    if (row < 0 || !treeDrawInfo->viewItems().at(row).hasChildren)
        return false;
    if (isRowCollapsed(row))
        doExpand(row, true);
    else
        doCollapse(row, true);
    return true;
}

// Mouse

void OstrelTableView::onMousePress(QMouseEvent *event)
{
    OstrelTableViewPrivate *d = d_func();
    if (!d->isTree || event->type() != QEvent::MouseButtonPress) {
        KVDTableView::onMousePress(event);
        return;
    }
    if (!d->allowExpandOrCollapse(event->pos()))
        return;
    if (d->expandOrCollapseItemAtPos(event->pos())) {
        d->pressOnDecoration = true;
        return;
    }
    KVDTableView::onMousePress(event);
}

bool OstrelTableViewPrivate::selectionAllowed(const QModelIndex &index) const
{
    if (pressOnDecoration)
        return false;
    return KVDTableViewPrivate::selectionAllowed(index);
}

void OstrelTableView::mouseReleaseEvent(QMouseEvent *event)
{
    d_func()->pressOnDecoration = false;
    KVDTableView::mouseReleaseEvent(event);
}

void OstrelTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    OstrelTableViewPrivate *d = d_func();
    if (d->isTree && d->itemDecorationAt(event->pos()) >= 0) {
        d->CallPlatformMouseDoubleClick(viewport(), event);
        return;
    }
    KVDTableView::mouseDoubleClickEvent(event);
}

void OstrelTableView::mouseMoveEvent(QMouseEvent *event)
{
    OstrelTableViewPrivate *d = d_func();
    const int hover = d->itemDecorationAt(event->pos());
    if (hover != d->hoverDecorationRow) {
        d->hoverDecorationRow = hover;
        QRect rect = visualRect(indexAt(event->pos()));
        rect.setX(0);
        rect.setWidth(viewport()->width());
        viewport()->update(rect);
    }
    KVDTableView::mouseMoveEvent(event);
}

// Commands

bool OstrelTableView::event(QEvent *event)
{
    const bool result = KVDTableView::event(event);
    auto *message = dynamic_cast<KVDEvent *>(event);
    if (!message)
        return result;
    OstrelTableViewPrivate *d = d_func();
    switch (int(message->type())) {
    case ExpandCurrentMessage:
        d->doExpand(d->rowNo(currentIndex()), true);
        updateVerticalScrollBar(viewport()->size());
        break;
    case CollapseCurrentMessage:
        d->doCollapse(d->rowNo(currentIndex()), true);
        updateVerticalScrollBar(viewport()->size());
        break;
    case ExpandAllMessage:
        expandAll();
        break;
    case CollapseAllMessage:
        collapseAll();
        break;
    case CanExpandMessage:
    case CanCollapseMessage:
        message->setResult(model() && model()->rowCount(currentIndex()) > 0 ? 1 : 0);
        break;
    case IsTreeMessage:
    case IsTreeMessage2:
        message->setResult(d->isTree ? 1 : 0);
        break;
    default:
        break;
    }
    return result;
}

// Selection

void OstrelTableViewPrivate::doSelect(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel)
        return;
    if (!hasTree()) {
        KVDTableViewPrivate::doSelect(topLeft, bottomRight, command);
        return;
    }
    // A selection range holds siblings only, so the block is cut into runs of siblings.
    const int left = topLeft.column();
    const int right = bottomRight.column();
    const int firstRow = rowNo(topLeft);
    const int lastRow = rowNo(bottomRight);
    QItemSelection selection;
    QStack<QItemSelectionRange> suspended;
    QModelIndex previous;
    QItemSelectionRange range;
    auto rowRange = [&](const QModelIndex &index) {
        return QItemSelectionRange(index.sibling(index.row(), left), index.sibling(index.row(), right));
    };
    for (int row = firstRow; row <= lastRow && row >= 0;) {
        const QModelIndex index = modelIndex(row, 0);
        if (previous.isValid() && index.parent() == previous.parent()) {
            if (qAbs(index.row() - previous.row()) < 2)
                range = QItemSelectionRange(range.topLeft(), index.sibling(index.row(), right));
            else {
                if (range.isValid())
                    selection.append(range);
                range = rowRange(index);
            }
        } else if (previous.isValid() && index.parent() == previous.sibling(previous.row(), 0)) {
            suspended.push(range);
            range = rowRange(index);
        } else {
            if (range.isValid())
                selection.append(range);
            range = QItemSelectionRange();
            if (!suspended.isEmpty()) {
                range = suspended.pop();
                previous = range.bottomRight();
                continue;
            }
            range = rowRange(index);
        }
        previous = index;
        ++row;
    }
    if (range.isValid())
        selection.append(range);
    for (const QItemSelectionRange &held : qAsConst(suspended))
        selection.append(held);
    selectionModel->select(selection, command);
}

bool OstrelTableViewPrivate::doSelectRows(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          QItemSelectionModel::SelectionFlags command)
{
    if (hasTree() && addChildToSelection) {
        const int bottom = rowNo(bottomRight);
        int a = rowNo(topLeft);
        int end = a;
        if (a >= 0) {
            do {
                end = treeDrawInfo->lastChildRow(a);
                a = end + 1;
            } while (a <= bottom);
            return KVDTableViewPrivate::doSelectRows(topLeft, treeDrawInfo->modelIndex(end, bottomRight.column()),
                                                     command);
        }
    }
    return KVDTableViewPrivate::doSelectRows(topLeft, bottomRight, command);
}

// Structure

void OstrelTableViewPrivate::headerViewSyncRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (hasTree())
        treeDrawInfo->onRowInserted(parent, first, last);
    else
        KVDTableViewPrivate::headerViewSyncRowsInserted(parent, first, last);
}

void OstrelTableViewPrivate::headerViewSyncRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (hasTree())
        treeDrawInfo->onRowRemoved(parent, first, last);
    else
        KVDTableViewPrivate::headerViewSyncRowsRemoved(parent, first, last);
}

void OstrelTableView::doModelConnect(QAbstractItemModel *model) const
{
    if (model)
        connect(model, &QAbstractItemModel::rowsMoved, this, &OstrelTableView::onRowsMoved);
    KVDTableView::doModelConnect(model);
}

void OstrelTableView::doModelDisconnect(QAbstractItemModel *model) const
{
    if (model && !qobject_cast<OstrelEmptyItemModel *>(model))
        disconnect(model, &QAbstractItemModel::rowsMoved, this, &OstrelTableView::onRowsMoved);
    KVDTableView::doModelDisconnect(model);
}

void OstrelTableView::onRowsMoved()
{
    if (verticalHeader())
        verticalHeader()->reset();
    reset();
}

void OstrelTableView::reBuildTree()
{
    emit viewportUpdating();
    if (d_func()->treeDrawInfo)
        d_func()->treeDrawInfo->init(false);
    viewport()->update();
    if (horizontalHeader())
        horizontalHeader()->viewport()->update();
    if (verticalHeader())
        verticalHeader()->viewport()->update();
    emit viewportUpdated();
}

void OstrelTableView::setRootIndex(const QModelIndex &index)
{
    OstrelTableViewPrivate *d = d_func();
    if (index == QModelIndex(d->root)) {
        viewport()->update();
        return;
    }
    if (horizontalHeader())
        horizontalHeader()->setRootIndex(index);
    if (verticalHeader())
        verticalHeader()->setRootIndex(index);
    if (d->treeDrawInfo)
        d->treeDrawInfo->setRootIndex(index);
    KVDTableView::setRootIndex(index);
}

void OstrelTableView::groupChanged(QVector<int> newGroup)
{
    int count = 0;
    const int columns = horizontalHeader() ? horizontalHeader()->count() : 0;
    for (int j = 0; j < columns; ++j) {
        if (newGroup.contains(j) && count >= j)
            ++count;
    }
    d_func()->treeColumn = count;
}

void OstrelTableViewPrivate::setVerticalHeaderView(OstrelHeaderView *header)
{
    if (!header || header == verticalHeader)
        return;
    header->setTreeDrawInfo(treeDrawInfo);
    header->setIsTree(isTree);
    if (hasTree())
        treeDrawInfo->setHeader(header);
    KVDTableViewPrivate::setVerticalHeaderView(header);
}

void OstrelTableViewPrivate::setHorizontalHeaderView(OstrelHeaderView *header)
{
    KVDTableViewPrivate::setHorizontalHeaderView(header);
    if (header)
        header->setIsTree(isTree);
}
