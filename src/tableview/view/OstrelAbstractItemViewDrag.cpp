#include "OstrelAbstractItemView.h"

#include "KVDItemSelectionModel.h"
#include "KVDStyleOptionViewItem.h"
#include "internal/OstrelAbstractItemViewPrivate.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

bool OstrelAbstractItemView::dragEnabled() const { return d_ptr->dragEnabled; }
void OstrelAbstractItemView::setDragEnabled(bool enable) { d_ptr->dragEnabled = enable; }
bool OstrelAbstractItemView::dragDropOverwriteMode() const { return d_ptr->overwrite; }
void OstrelAbstractItemView::setDragDropOverwriteMode(bool overwrite) { d_ptr->overwrite = overwrite; }
bool OstrelAbstractItemView::showDropIndicator() const { return d_ptr->showDropIndicator; }
void OstrelAbstractItemView::setDropIndicatorShown(bool enable) { d_ptr->showDropIndicator = enable; }
Qt::DropAction OstrelAbstractItemView::defaultDropAction() const { return d_ptr->defaultDropAction; }
void OstrelAbstractItemView::setDefaultDropAction(Qt::DropAction action) { d_ptr->defaultDropAction = action; }

OstrelAbstractItemView::DropIndicatorPosition OstrelAbstractItemView::dropIndicatorPosition() const
{
    return DropIndicatorPosition(d_ptr->dropIndicatorPosition);
}

void OstrelAbstractItemView::setDragDropMode(DragDropMode mode)
{
    d_ptr->dragDropMode = mode;
    setDragEnabled(mode == DragOnly || mode == DragDrop || mode == InternalMove);
    setAcceptDrops(mode == DropOnly || mode == DragDrop || mode == InternalMove);
}

OstrelAbstractItemView::DragDropMode OstrelAbstractItemView::dragDropMode() const
{
    const bool drag = dragEnabled();
    const bool drop = acceptDrops();
    if (!drag && !drop)
        return NoDragDrop;
    if (drag && !drop)
        return DragOnly;
    if (!drag && drop)
        return DropOnly;
    return d_ptr->dragDropMode == InternalMove ? InternalMove : DragDrop;
}

QModelIndexList OstrelAbstractItemViewPrivate::selectedDraggableIndexes() const
{
    QModelIndexList indexes = q_ptr->selectedIndexes();
    for (int i = indexes.count() - 1; i >= 0; --i) {
        if (!isIndexDragEnabled(indexes.at(i)))
            indexes.removeAt(i);
    }
    return indexes;
}

QList<QPair<QRect, QModelIndex>> OstrelAbstractItemViewPrivate::draggablePaintPairs(const QModelIndexList &indexes,
                                                                                    QRect *rect) const
{
    const QRect viewportRect = q_ptr->viewport()->rect();
    QList<QPair<QRect, QModelIndex>> pairs;
    for (const QModelIndex &index : indexes) {
        const QRect current = q_ptr->visualRect(index);
        if (current.intersects(viewportRect)) {
            pairs.append({current, index});
            *rect |= current;
        }
    }
    *rect &= viewportRect;
    return pairs;
}

void OstrelAbstractItemView::paintDelegateItem(OstrelDefaultItemDelegate *delegate, QPainter *painter,
                                               const KVDStyleOptionViewItem *option, const QModelIndex &index)
{
    delegate->itemPaint(painter, option, index);
}

QPixmap OstrelAbstractItemViewPrivate::renderToPixmap(const QModelIndexList &indexes, QRect *rect) const
{
    const QList<QPair<QRect, QModelIndex>> pairs = draggablePaintPairs(indexes, rect);
    if (pairs.isEmpty())
        return QPixmap();
    QPixmap pixmap(rect->size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (const auto &pair : pairs) {
        KVDStyleOptionViewItem option;
        static_cast<QStyleOptionViewItem &>(option) = q_ptr->viewOptions();
        option.version = KVDStyleOptionViewItem::Version;
        adjustViewOptionsForIndex(option, pair.second);
        option.rect = pair.first.translated(-rect->topLeft());
        if (OstrelDefaultItemDelegate *delegate = delegateForIndex(pair.second))
            OstrelAbstractItemView::paintDelegateItem(delegate, &painter, &option, pair.second);
    }
    return pixmap;
}

void OstrelAbstractItemView::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList indexes = d_ptr->selectedDraggableIndexes();
    if (indexes.isEmpty())
        return;
    QMimeData *data = d_ptr->model->mimeData(indexes);
    if (!data)
        return;
    QRect rect;
    const QPixmap pixmap = d_ptr->renderToPixmap(indexes, &rect);
    rect.adjust(horizontalOffset(), verticalOffset(), 0, 0);
    auto *drag = new QDrag(this);
    drag->setPixmap(pixmap);
    drag->setMimeData(data);
    drag->setHotSpot(d_ptr->pressedPosition - rect.topLeft());
    Qt::DropAction defaultAction = Qt::IgnoreAction;
    if (d_ptr->defaultDropAction != Qt::IgnoreAction && (supportedActions & d_ptr->defaultDropAction))
        defaultAction = d_ptr->defaultDropAction;
    else if ((supportedActions & Qt::CopyAction) && dragDropMode() != InternalMove)
        defaultAction = Qt::CopyAction;
    if (drag->exec(supportedActions, defaultAction) == Qt::MoveAction)
        d_ptr->clearOrRemove();
}

void OstrelAbstractItemViewPrivate::clearOrRemove()
{
    const QItemSelection selection = selectionModel->selection();
    if (!overwrite) {
        for (const QItemSelectionRange &range : selection) {
            const QModelIndex parent = range.parent();
            if (range.left() != 0 || range.right() != model->columnCount(parent) - 1)
                continue;
            model->removeRows(range.top(), range.bottom() - range.top() + 1, parent);
        }
        return;
    }
    // A table cannot lose its cells, so overwriting empties them instead.
    for (const QModelIndex &index : selection.indexes()) {
        QMap<int, QVariant> roles = model->itemData(index);
        for (auto it = roles.begin(); it != roles.end(); ++it)
            it.value() = QVariant();
        model->setItemData(index, roles);
    }
}

bool OstrelAbstractItemViewPrivate::canDecode(QDropEvent *event) const
{
    const QStringList types = model->mimeTypes();
    const QMimeData *mime = event->mimeData();
    for (const QString &type : types) {
        if (mime->hasFormat(type) && (event->dropAction() & model->supportedDropActions()))
            return true;
    }
    return false;
}

bool OstrelAbstractItemViewPrivate::dropOnSelf(QDropEvent *event) const
{
    return event->source() == q_ptr && (event->possibleActions() & Qt::MoveAction);
}

bool OstrelAbstractItemViewPrivate::droppingOnItself(QDropEvent *event, const QModelIndex &index) const
{
    Qt::DropAction action = event->dropAction();
    if (q_ptr->dragDropMode() == OstrelAbstractItemView::InternalMove)
        action = Qt::MoveAction;
    if (!dropOnSelf(event) || action != Qt::MoveAction)
        return false;
    const QModelIndexList selected = q_ptr->selectedIndexes();
    QModelIndex child = index;
    while (child.isValid() && child != QModelIndex(root)) {
        if (selected.contains(child))
            return true;
        child = child.parent();
    }
    return false;
}

OstrelAbstractItemView::DropIndicatorPosition
OstrelAbstractItemViewPrivate::position(const QPoint &pos, const QRect &rect, const QModelIndex &index) const
{
    OstrelAbstractItemView::DropIndicatorPosition result = OstrelAbstractItemView::OnViewport;
    if (!overwrite) {
        const int margin = 2;
        if (pos.y() - rect.top() < margin)
            result = OstrelAbstractItemView::AboveItem;
        else if (rect.bottom() - pos.y() < margin)
            result = OstrelAbstractItemView::BelowItem;
        else if (rect.contains(pos, true))
            result = OstrelAbstractItemView::OnItem;
    } else if (rect.adjusted(-1, -1, 1, 1).contains(pos, false)) {
        result = OstrelAbstractItemView::OnItem;
    }
    if (result == OstrelAbstractItemView::OnItem && !isIndexDropEnabled(index))
        result = pos.y() < rect.center().y() ? OstrelAbstractItemView::AboveItem : OstrelAbstractItemView::BelowItem;
    return result;
}

bool OstrelAbstractItemViewPrivate::dropOn(QDropEvent *event, int *row, int *column, QModelIndex *index)
{
    if (event->isAccepted())
        return false;
    QModelIndex target;
    if (q_ptr->viewport()->rect().contains(event->pos())) {
        target = q_ptr->indexAt(event->pos());
        if (!target.isValid() || !q_ptr->visualRect(target).contains(event->pos()))
            target = root;
    }
    if (!(model->supportedDropActions() & event->dropAction()))
        return false;
    int dropRow = -1;
    int dropColumn = -1;
    if (target != QModelIndex(root)) {
        dropIndicatorPosition = position(event->pos(), q_ptr->visualRect(target), target);
        if (dropIndicatorPosition == OstrelAbstractItemView::AboveItem) {
            dropRow = rowNo(target);
            dropColumn = columnNo(target);
            target = target.parent();
        } else if (dropIndicatorPosition == OstrelAbstractItemView::BelowItem) {
            dropRow = rowNo(target) + 1;
            dropColumn = columnNo(target);
            target = target.parent();
        }
    } else {
        dropIndicatorPosition = OstrelAbstractItemView::OnViewport;
    }
    *index = target;
    *row = dropRow;
    *column = dropColumn;
    return !droppingOnItself(event, target);
}

void OstrelAbstractItemViewPrivate::paintDropIndicator(QPainter *painter) const
{
    if (!showDropIndicator || state != OstrelAbstractItemView::DraggingState
        || q_ptr->viewport()->cursor().shape() == Qt::ForbiddenCursor)
        return;
    QStyleOption option;
    option.initFrom(q_ptr);
    option.rect = dropIndicatorRect;
    q_ptr->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, painter, q_ptr);
}

void OstrelAbstractItemView::dragEnterEvent(QDragEnterEvent *event)
{
    if (dragDropMode() == InternalMove && (event->source() != this || !(event->possibleActions() & Qt::MoveAction)))
        return;
    if (d_ptr->canDecode(event)) {
        event->accept();
        setState(DraggingState);
    } else {
        event->ignore();
    }
}

void OstrelAbstractItemView::dragMoveEvent(QDragMoveEvent *event)
{
    const bool internal = dragDropMode() == InternalMove;
    if (internal && (event->source() != this || !(event->possibleActions() & Qt::MoveAction)))
        return;
    event->ignore();
    d_ptr->dropIndicatorRect = QRect();
    int row = -1;
    int column = -1;
    QModelIndex target;
    // The model has the last word on where the data may land.
    if (d_ptr->dropOn(event, &row, &column, &target)
        && !d_ptr->model->canDropMimeData(event->mimeData(), internal ? Qt::MoveAction : event->dropAction(), row,
                                          column, target))
        return;

    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    d_ptr->hover = index;
    if (!d_ptr->droppingOnItself(event, index) && d_ptr->canDecode(event)) {
        if (index.isValid() && d_ptr->showDropIndicator) {
            const QRect rect = visualRect(index);
            d_ptr->dropIndicatorPosition = d_ptr->position(pos, rect, index);
            switch (d_ptr->dropIndicatorPosition) {
            case OnItem:
                if (d_ptr->isIndexDropEnabled(index)) {
                    d_ptr->dropIndicatorRect = rect;
                    event->accept();
                }
                break;
            case AboveItem:
                if (d_ptr->isIndexDropEnabled(index.parent())) {
                    d_ptr->dropIndicatorRect = QRect(rect.left(), rect.top(), rect.width(), 0);
                    event->accept();
                }
                break;
            case BelowItem:
                if (d_ptr->isIndexDropEnabled(index.parent())) {
                    d_ptr->dropIndicatorRect = QRect(rect.left(), rect.bottom(), rect.width(), 0);
                    event->accept();
                }
                break;
            case OnViewport:
                if (d_ptr->isIndexDropEnabled(d_ptr->root))
                    event->accept();
                break;
            }
        } else {
            d_ptr->dropIndicatorRect = QRect();
            d_ptr->dropIndicatorPosition = OnViewport;
            if (d_ptr->isIndexDropEnabled(d_ptr->root))
                event->accept();
        }
        viewportUpdate();
    }
    if (d_ptr->shouldAutoScroll(pos, d_ptr->clipRect()))
        startAutoScroll();
}

void OstrelAbstractItemView::dragLeaveEvent(QDragLeaveEvent *)
{
    stopAutoScroll();
    setState(NoState);
    d_ptr->dropIndicatorRect = QRect();
    d_ptr->hover = QModelIndex();
    viewportUpdate();
}

void OstrelAbstractItemView::dropEvent(QDropEvent *event)
{
    const bool internal = dragDropMode() == InternalMove;
    if (internal && (event->source() != this || !(event->possibleActions() & Qt::MoveAction)))
        return;
    int row = -1;
    int column = -1;
    QModelIndex target;
    if (d_ptr->dropOn(event, &row, &column, &target)) {
        const Qt::DropAction action = internal ? Qt::MoveAction : event->dropAction();
        if (d_ptr->model->dropMimeData(event->mimeData(), action, row, column, target)) {
            if (internal)
                event->setDropAction(Qt::MoveAction);
            event->accept();
        }
    }
    stopAutoScroll();
    setState(NoState);
    d_ptr->dropIndicatorRect = QRect();
    viewportUpdate();
}
