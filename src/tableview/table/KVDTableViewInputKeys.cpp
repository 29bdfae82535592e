#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"
#include "internal/OstrelDefaultItemDelegatePrivate.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <utility>

// Cursor movement

void KVDTableViewPrivate::adjustRightToLeftCursorAction(OstrelAbstractItemView::CursorAction &action) const
{
    if (!q_ptr->isRightToLeft())
        return;
    if (action == OstrelAbstractItemView::MoveLeft)
        action = OstrelAbstractItemView::MoveRight;
    else if (action == OstrelAbstractItemView::MoveRight)
        action = OstrelAbstractItemView::MoveLeft;
}

bool KVDTableViewPrivate::isCellEnabled(int visualRow, int visualColumn) const
{
    const QModelIndex index = modelIndex(logicalRow(visualRow), logicalColumn(visualColumn));
    return index.isValid() && isIndexEnabled(index);
}

int KVDTableViewPrivate::dealWithMoveUp(int row, int column) const
{
    int start = row;
    if (hasSpans()) {
        const GSpan cell = span(logicalRow(row), logicalColumn(column));
        if (cell.height() > 1 || cell.width() > 1)
            start = visualRow(cell.top);
    }
    int r = start - 1;
    while (r >= 0 && (isRowHidden(logicalRow(r)) || !isCellEnabledAndSelectabled(r, column)))
        --r;
    return r >= 0 ? r : row;
}

int KVDTableViewPrivate::dealWithMoveDown(int row, int column, int bottom) const
{
    int start = row;
    if (hasSpans()) {
        const GSpan cell = span(logicalRow(row), logicalColumn(column));
        if (cell.height() > 1 || cell.width() > 1)
            start = visualRow(cell.bottom);
    }
    int r = start + 1;
    while (r <= bottom && (isRowHidden(logicalRow(r)) || !isCellEnabledAndSelectabled(r, column)))
        ++r;
    return r <= bottom ? r : row;
}

QPoint KVDTableViewPrivate::dealWithMoveLeft(int row, int column, int right, int bottom,
                                             OstrelAbstractItemView::CursorAction action) const
{
    const QPoint start(column, row);
    int r = row;
    int c = column;
    if (hasSpans()) {
        const GSpan cell = span(logicalRow(row), logicalColumn(column));
        if (cell.height() > 1 || cell.width() > 1)
            c = visualColumn(cell.left);
    }
    bool wrapped = false;
    while (true) {
        if (--c < 0) {
            if (action != OstrelAbstractItemView::MovePrevious)
                return start;
            c = right;
            if (--r < 0) {
                if (wrapped)
                    return start;
                r = bottom;
                wrapped = true;
            }
        }
        if (isCandidate(r, c))
            return QPoint(c, r);
        // Past the top the scan ends at the first cell after the start.
        if (wrapped && (r > row || (r == row && c >= column)))
            return QPoint(c, r);
    }
}

QPoint KVDTableViewPrivate::dealWithMoveRight(int row, int column, int right, int bottom,
                                              OstrelAbstractItemView::CursorAction action) const
{
    const QPoint start(column, row);
    int r = row;
    int c = column;
    if (hasSpans()) {
        const GSpan cell = span(logicalRow(row), logicalColumn(column));
        if (cell.height() > 1 || cell.width() > 1)
            c = visualColumn(cell.right);
    }
    bool wrapped = false;
    while (true) {
        if (++c > right) {
            if (action != OstrelAbstractItemView::MoveNext)
                return start;
            c = 0;
            if (++r > bottom) {
                if (wrapped)
                    return start;
                r = 0;
                wrapped = true;
            }
        }
        if (isCandidate(r, c))
            return QPoint(c, r);
        if (!wrapped)
            continue;
        const bool atOrBeforeStart = r < row || (r == row && c <= column);
        if (!atOrBeforeStart)
            return start;
        // Past the bottom a visible, enabled cell up to the start ends the scan even when unselectable.
        if (!isRowHidden(logicalRow(r)) && !isColumnHidden(logicalColumn(c)) && isCellEnabled(r, c))
            return QPoint(c, r);
    }
}

QPoint KVDTableViewPrivate::dealWithMoveHome(int row, int, int right, int bottom,
                                             Qt::KeyboardModifiers modifiers) const
{
    int c = 0;
    while (c < right && (isColumnHidden(logicalColumn(c)) || !isCellEnabled(row, c)))
        ++c;
    int r = row;
    if (modifiers & Qt::ControlModifier) {
        r = 0;
        while (r < bottom && (isRowHidden(logicalRow(r)) || isColumnHidden(logicalColumn(c)) || !isCellEnabled(r, c)))
            ++r;
    }
    return QPoint(c, r);
}

QPoint KVDTableViewPrivate::dealWithMoveEnd(int row, int, int right, int bottom,
                                            Qt::KeyboardModifiers modifiers) const
{
    return QPoint(right, (modifiers & Qt::ControlModifier) ? bottom : row);
}

QModelIndex KVDTableViewPrivate::getDownPageCursorIndex(int bottom) const
{
    const QModelIndex current = q_ptr->currentIndex();
    const QRect rect = q_ptr->visualRect(current);
    const int row = verticalHeader->logicalIndexAt(rect.top() + q_ptr->viewport()->height());
    return modelIndex(row >= 0 ? row : logicalRow(bottom), columnNo(current));
}

QModelIndex KVDTableViewPrivate::getUpPageCursorIndex() const
{
    const QModelIndex current = q_ptr->currentIndex();
    const QRect rect = q_ptr->visualRect(current);
    const int row = verticalHeader->logicalIndexAt(rect.bottom() - q_ptr->viewport()->height());
    return modelIndex(row >= 0 ? row : logicalRow(0), columnNo(current));
}

QModelIndex KVDTableViewPrivate::getRightPageCursorIndex(int right) const
{
    const QModelIndex current = q_ptr->currentIndex();
    const QRect rect = q_ptr->visualRect(current);
    const int column = horizontalHeader->logicalIndexAt(rect.left() + q_ptr->viewport()->width());
    return modelIndex(rowNo(current), column >= 0 ? column : logicalColumn(right));
}

QModelIndex KVDTableViewPrivate::getLeftPageCursorIndex() const
{
    const QModelIndex current = q_ptr->currentIndex();
    const QRect rect = q_ptr->visualRect(current);
    const int column = horizontalHeader->logicalIndexAt(rect.right() - q_ptr->viewport()->width());
    return modelIndex(rowNo(current), column >= 0 ? column : logicalColumn(0));
}

QModelIndex KVDTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    KVDTableViewPrivate *d = d_func();
    const int bottom = d->getBottomVisibleRow();
    const int right = d->getRightVisibleCol();
    if (bottom == -1 || right == -1)
        return QModelIndex();
    if (!currentIndex().isValid())
        return d->leftTopVisualIndex(right, bottom);
    d->updateVisualCursor();
    int row = qMin(d->visualCursor.y(), bottom);
    int column = qMin(d->visualCursor.x(), right);
    d->adjustRightToLeftCursorAction(action);
    QPoint target(column, row);
    switch (action) {
    case MoveUp:
        target.setY(d->dealWithMoveUp(row, column));
        break;
    case MoveDown:
        target.setY(d->dealWithMoveDown(row, column, bottom));
        break;
    case MoveLeft:
        if (modifiers & Qt::ControlModifier)
            return d->getLeftPageCursorIndex();
        Q_FALLTHROUGH();
    case MovePrevious:
        target = d->dealWithMoveLeft(row, column, right, bottom, action);
        break;
    case MoveRight:
        if (modifiers & Qt::ControlModifier)
            return d->getRightPageCursorIndex(right);
        Q_FALLTHROUGH();
    case MoveNext:
        target = d->dealWithMoveRight(row, column, right, bottom, action);
        break;
    case MoveHome:
        target = d->dealWithMoveHome(row, column, right, bottom, modifiers);
        break;
    case MoveEnd:
        target = d->dealWithMoveEnd(row, column, right, bottom, modifiers);
        break;
    case MovePageUp:
        return d->getUpPageCursorIndex();
    case MovePageDown:
        return d->getDownPageCursorIndex(bottom);
    default:
        break;
    }
    row = target.y();
    column = target.x();
    if (!(modifiers & Qt::ShiftModifier) || action == MovePrevious)
        d->rowSectionAnchor = d->logicalRow(row);
    d->visualCursor = QPoint(column, row);
    return d->getCursorIndex(row, column);
}

// Keys

void KVDTableView::keyPressEvent(QKeyEvent *event)
{
    if (copyOrPastOperation(event))
        return;
    KVDTableViewPrivate *d = d_func();
    QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_F2:
        if (d->isBoolCell(current)) {
            setBoolEditValue(current);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
        resetEnterJumpPreState();
        break;
    case Qt::Key_Backspace:
        if (current.isValid() && !isEditing() && editTriggers() != NoEditTriggers) {
            // The editor starts by deleting.
            QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(), false, 1);
            edit(current, AnyKeyPressed, &backspace);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dealWithKeyEnterPress(event);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (openEditOrScrollContent(event))
            return;
        break;
    default:
        break;
    }
    OstrelAbstractItemView::keyPressEvent(event);
}

bool KVDTableView::openEditOrScrollContent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::AltModifier) {
        edit(currentIndex(), AnyKeyPressed, event);
        event->accept();
        return true;
    }
    resetEnterJumpPreState();
    if (event->modifiers() & Qt::ControlModifier) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (event->key() == Qt::Key_Up ? -1 : 1) * bar->singleStep());
        event->accept();
        return true;
    }
    return false;
}

// Enter jump

void KVDTableView::dealWithKeyEnterPress(QKeyEvent *event)
{
    KVDTableViewPrivate *d = d_func();
    if (event->modifiers() & Qt::ControlModifier)
        return;
    CursorAction action = MoveNext;
    const QModelIndex current = currentIndex();
    if (!d->enterJump) {
        if (current.isValid() && !isEditing())
            edit(current);
        return;
    }
    const EditTrigger trigger = editTriggers() != NoEditTriggers ? AllEditTriggers : NoEditTriggers;
    if (!d->enterJumpPro) {
        QModelIndex next;
        if (d->enterJumpStep == 2) {
            emit onPressEnter(action);
            next = moveCursor(action, event->modifiers());
            d->enterJumpStep = 0;
        } else if (d->enterJumpStep == 0 && current.isValid()) {
            if (!edit(current, trigger, nullptr)) {
                emit onPressEnter(action);
                next = moveCursor(action, event->modifiers());
            }
        }
        setNewCurrentSelection(event, next);
        return;
    }
    if (d->enterJumpStep == 2) {
        d->enterJumpStep = 0;
        d->enterPressAfterEnterClose = true;
    }
    const bool afterEnterClose = std::exchange(d->enterPressAfterEnterClose, false);
    if (d->enterJumpStep == 0 && current.isValid()) {
        if (!edit(current, trigger, nullptr)) {
            if (afterEnterClose) {
                event->accept();
                return;
            }
            emit onPressEnter(action);
            const QModelIndex next = moveCursor(action, event->modifiers());
            setNewCurrentSelection(event, next);
            edit(currentIndex(), trigger, nullptr);
        }
        return;
    }
    setNewCurrentSelection(event, QModelIndex());
}

void KVDTableView::processEnterJumpAfterCloseEdit(QAbstractItemDelegate::EndEditHint hint)
{
    KVDTableViewPrivate *d = d_func();
    OstrelDefaultItemDelegate *delegate = itemDelegate(currentIndex());
    if (!delegate)
        delegate = itemDelegate();
    // The delegate keeps the closing key press only for the close it causes.
    QEvent *closing = delegate ? std::exchange(delegate->d_func()->closeEditEvent, nullptr) : nullptr;
    if (!d->enterJump)
        return;
    const QModelIndex current = currentIndex();
    const bool reopened = (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        && current.isValid() && (d->model->flags(current) & Qt::ItemIsEditable) && !(editTriggers() & CurrentChanged);
    if (!d->enterJumpPro) {
        d->enterJumpStep = reopened ? 0 : 2;
        return;
    }
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        d->enterJumpStep = 0;
        return;
    }
    if (!closing || closing->type() != QEvent::KeyPress) {
        d->enterJumpStep = 0;
        return;
    }
    const int key = static_cast<QKeyEvent *>(closing)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    CursorAction action = MoveNext;
    emit onPressEnter(action);
    d->enterJumpStep = 2;
    const QModelIndex next = moveCursor(action, Qt::NoModifier);
    if (next.isValid())
        setNewCurrentSelection(nullptr, next);
}
