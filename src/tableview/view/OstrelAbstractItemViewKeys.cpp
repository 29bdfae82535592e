#include "OstrelAbstractItemView.h"

#include "KVDEvent.h"
#include "KVDItemSelectionModel.h"
#include "internal/OstrelAbstractItemViewPrivate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace {
// A key that maps to no cursor action.
const int NoCursorAction = 255;

enum NavigationMessage {
    GMPrev = 2000,
    GMNext = 2001,
    GMFirst = 2002,
    GMLast = 2003,
    GMSetColRow = 2020,
    GMSelectAll = 2021,
    GMQueryFirst = 2050,
    GMQueryLast = 2051,
    GMQueryPrev = 2052,
    GMQueryNext = 2053,
    GMQuerySetSel = 2071,
    GMEnableScrollBars = 2101,
};
} // namespace

int OstrelAbstractItemViewPrivate::convertKey2CursorAction(int key, bool tabNavigation) const
{
    switch (key) {
    case Qt::Key_Tab:
        return tabNavigation ? OstrelAbstractItemView::MoveNext : NoCursorAction;
    case Qt::Key_Backtab:
        return tabNavigation ? OstrelAbstractItemView::MovePrevious : NoCursorAction;
    case Qt::Key_Home:
        return OstrelAbstractItemView::MoveHome;
    case Qt::Key_End:
        return OstrelAbstractItemView::MoveEnd;
    case Qt::Key_Left:
        return OstrelAbstractItemView::MoveLeft;
    case Qt::Key_Right:
        return OstrelAbstractItemView::MoveRight;
    case Qt::Key_Up:
        return OstrelAbstractItemView::MoveUp;
    case Qt::Key_Down:
        return OstrelAbstractItemView::MoveDown;
    case Qt::Key_PageUp:
        return OstrelAbstractItemView::MovePageUp;
    case Qt::Key_PageDown:
        return OstrelAbstractItemView::MovePageDown;
    default:
        return NoCursorAction;
    }
}

void OstrelAbstractItemViewPrivate::dealwithScrollByKey(int action, const QModelIndex &next,
                                                        Qt::KeyboardModifiers modifiers)
{
    if (action != OstrelAbstractItemView::MovePageUp && action != OstrelAbstractItemView::MovePageDown)
        return;
    q_ptr->scrollTo(next, (modifiers & Qt::ControlModifier) ? OstrelAbstractItemView::EnsureVisible
                                                            : OstrelAbstractItemView::PositionAtBottom);
}

bool OstrelAbstractItemViewPrivate::changeCurrentSelectionByKeyEvent(QKeyEvent *event, const QModelIndex &current)
{
    const int action = convertKey2CursorAction(event->key(), tabKeyNavigation);
    if (action == NoCursorAction)
        return false;
    const QPersistentModelIndex next =
        q_ptr->moveCursor(OstrelAbstractItemView::CursorAction(action), event->modifiers());
    dealwithScrollByKey(action, next, event->modifiers());
    return doUpdateCurrentAndSelection(current, next, q_ptr->style(), event);
}

void OstrelAbstractItemViewPrivate::dealWithNonSelectionKeyEvent(QKeyEvent *event)
{
    OstrelAbstractItemView *q = q_ptr;
    const QModelIndex current = q->currentIndex();
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (!q->edit(current, OstrelAbstractItemView::AnyKeyPressed, event) && selectionModel)
            selectionModel->select(current, q->selectionCommand(current, event));
        return;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An editor may hand Enter back to the view; opening one here would loop.
        if (state == OstrelAbstractItemView::EditingState && !q->hasFocus())
            return;
        if (current.isValid())
            emit q->activated(current);
        event->ignore();
        return;
    case Qt::Key_F2:
        if (q->edit(current, OstrelAbstractItemView::EditKeyPressed, event)) {
            QWidget *editor = editorForIndex(current).widget;
            if (editor && editor->hasFocus()) {
                QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                               event->isAutoRepeat(), ushort(event->count()));
                QCoreApplication::sendEvent(editor, &copy);
            }
        } else {
            event->ignore();
        }
        return;
    default:
        break;
    }
    if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier)) {
        q->selectAll();
        return;
    }
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!event->text().isEmpty() && !modified && !q->edit(current, OstrelAbstractItemView::AnyKeyPressed, event)
        && isSearchModel) {
        q->keyboardSearch(event->text());
        event->accept();
        return;
    }
    event->ignore();
}

void OstrelAbstractItemView::keyPressEvent(QKeyEvent *event)
{
    d_ptr->delayedAutoScroll.stop();
    if (!d_ptr->changeCurrentSelectionByKeyEvent(event, currentIndex()))
        d_ptr->dealWithNonSelectionKeyEvent(event);
}

void OstrelAbstractItemView::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() && event->preeditString().isEmpty()) {
        event->ignore();
        return;
    }
    if (edit(currentIndex(), AnyKeyPressed, event))
        return;
    // Committed input method text searches even outside search mode.
    if (!event->commitString().isEmpty())
        keyboardSearch(event->commitString());
    event->ignore();
}

QVariant OstrelAbstractItemView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QModelIndex current = currentIndex();
    if (query == Qt::ImCursorRectangle && current.isValid())
        return visualRect(current);
    return QAbstractScrollArea::inputMethodQuery(query);
}

void OstrelAbstractItemView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    bool currentValid = currentIndex().isValid();
    if (d_ptr->selectionModel && !d_ptr->currentIndexSet && !currentValid) {
        const bool wasAutoScroll = d_ptr->autoScroll;
        d_ptr->autoScroll = false;
        const QModelIndex first = moveCursor(MoveNext, Qt::NoModifier);
        if (first.isValid() && d_ptr->isIndexEnabled(first) && event->reason() != Qt::MouseFocusReason) {
            d_ptr->selectionModel->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
            currentValid = true;
        }
        d_ptr->autoScroll = wasAutoScroll;
    }
    // Every editable cell takes input methods (Chinese text starts an edit through them), not only
    // a cell whose flags are "editable" alone, which no ordinary cell is.
    if (d_ptr->selectionModel && currentValid)
        setAttribute(Qt::WA_InputMethodEnabled, d_ptr->model->flags(currentIndex()).testFlag(Qt::ItemIsEditable));
    else if (!currentValid)
        setAttribute(Qt::WA_InputMethodEnabled, false);
    viewportUpdate();
}

void OstrelAbstractItemView::keyboardSearch(const QString &search)
{
    QAbstractItemModel *model = d_ptr->model;
    const QModelIndex root = d_ptr->root;
    if (!model->rowCount(root) || !model->columnCount(root))
        return;
    const QModelIndex current = currentIndex();
    QModelIndex start = current.isValid() ? current : model->index(0, 0, root);
    bool skipRow = false;
    const bool timeWasValid = d_ptr->keyboardInputTime.isValid();
    qint64 elapsed = 0;
    if (timeWasValid)
        elapsed = d_ptr->keyboardInputTime.restart();
    else
        d_ptr->keyboardInputTime.start();
    if (search.isEmpty() || !timeWasValid || elapsed > QApplication::keyboardInputInterval()) {
        d_ptr->keyboardInput = search;
        skipRow = current.isValid();
    } else {
        d_ptr->keyboardInput += search;
    }
    // Pressing one key again and again steps through the cells starting with it.
    const QString &input = d_ptr->keyboardInput;
    if (input.length() > 1 && input.count(input.at(input.length() - 1)) == input.length())
        skipRow = true;
    if (skipRow) {
        const QModelIndex parent = start.parent();
        const int row = start.row() < model->rowCount(parent) - 1 ? start.row() + 1 : 0;
        start = model->index(row, start.column(), parent);
    }

    QModelIndex from = start;
    QModelIndexList previous;
    QModelIndex firstDisabled;
    QModelIndex found;
    do {
        const QModelIndexList match = model->match(from, Qt::DisplayRole, input, 1,
                                                   Qt::MatchStartsWith | Qt::MatchWrap);
        if (match == previous)
            break;
        previous = match;
        found = match.value(0);
        if (!found.isValid())
            break;
        if (d_ptr->isIndexEnabled(found)) {
            setCurrentIndex(found);
            break;
        }
        int row = found.row() + 1;
        if (row >= model->rowCount(found.parent()))
            row = 0;
        from = found.sibling(row, found.column());
        if (!firstDisabled.isValid())
            firstDisabled = found;
        else if (firstDisabled == found)
            break;
    } while (from != start);
}

bool OstrelAbstractItemViewPrivate::answerMessage(KVDEvent *event)
{
    OstrelAbstractItemView *q = q_ptr;
    switch (int(event->type())) {
    case GMPrev:
        q->doGMPrev(event);
        break;
    case GMNext:
        q->doGMNext(event);
        break;
    case GMFirst:
        q->doGMFirst(event);
        break;
    case GMLast:
        q->doGMLast(event);
        break;
    case GMSetColRow:
        q->doGMSetColRow(event);
        break;
    case GMSelectAll:
        q->selectAll();
        break;
    case GMQueryFirst:
        q->doGMQueryFirst(event);
        break;
    case GMQueryPrev:
        q->doGMQueryPrev(event);
        break;
    case GMQueryLast:
        q->doGMQueryLast(event);
        break;
    case GMQueryNext:
        q->doGMQueryNext(event);
        break;
    case GMQuerySetSel:
        q->doGMQuerySetSel(event);
        break;
    case GMEnableScrollBars: {
        const bool enable = event->lParam() != 0;
        const qint64 which = event->wParam();
        if (which == 0 || which == 1)
            q->verticalScrollBar()->setEnabled(enable);
        if (which == 0 || which == 2)
            q->horizontalScrollBar()->setEnabled(enable);
        return true;
    }
    default:
        break;
    }
    return false;
}

// The moves only ask moveCursor; a grid's own moveCursor does the moving.
void OstrelAbstractItemView::doGMPrev(KVDEvent *) { moveCursor(MoveUp, Qt::NoModifier); }
void OstrelAbstractItemView::doGMNext(KVDEvent *) { moveCursor(MoveDown, Qt::NoModifier); }
void OstrelAbstractItemView::doGMFirst(KVDEvent *) { moveCursor(MoveHome, Qt::ControlModifier); }
void OstrelAbstractItemView::doGMLast(KVDEvent *) { moveCursor(MoveEnd, Qt::ControlModifier); }

void OstrelAbstractItemView::doGMSetColRow(KVDEvent *event)
{
    setCurrentIndex(modelIndex(int(event->wParam()), int(event->lParam())));
}

void OstrelAbstractItemView::doGMQueryFirst(KVDEvent *event)
{
    event->setResult(d_ptr->rowNo(currentIndex()) != 0 ? 1 : 0);
}

void OstrelAbstractItemView::doGMQueryPrev(KVDEvent *event) { doGMQueryFirst(event); }

void OstrelAbstractItemView::doGMQueryLast(KVDEvent *event)
{
    event->setResult(d_ptr->model->rowCount(d_ptr->root) != d_ptr->rowNo(currentIndex()) + 1 ? 1 : 0);
}

void OstrelAbstractItemView::doGMQueryNext(KVDEvent *event) { doGMQueryLast(event); }

void OstrelAbstractItemView::doGMQuerySetSel(KVDEvent *event) { event->setResult(d_ptr->allowSelectAll ? 1 : 0); }

int OstrelAbstractItemView::verticalStepsPerItem() const { return 1; }
int OstrelAbstractItemView::horizontalStepsPerItem() const { return 1; }

void OstrelAbstractItemView::setIsShowHint(bool show, bool showText, bool onlyWhenElided)
{
    if (d_ptr->itemDelegate)
        d_ptr->itemDelegate->setIsShowHint(show, showText, onlyWhenElided);
}

void OstrelAbstractItemView::setShowHintDelay(int milliseconds)
{
    if (d_ptr->itemDelegate)
        d_ptr->itemDelegate->setShowHintDelay(milliseconds);
}

void OstrelAbstractItemView::setToolTipFrameHide()
{
    if (d_ptr->itemDelegate)
        d_ptr->itemDelegate->setCurTooltipHide();
}
