#include "OstrelAbstractItemView.h"

#include "IKVDCooperativeOfficeInterface.h"
#include "KVDItemDataRole.h"
#include "KVDItemEditData.h"
#include "KVDItemSelectionModel.h"
#include "KVDEvent.h"
#include "KVDPrivateCalledPlatform.h"
#include "internal/OstrelAbstractItemModelPrivate.h"
#include "internal/OstrelAbstractItemViewPrivate.h"
#include "OstrelEmptyItemModel.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QStatusTipEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>

#include <exception>

namespace {
// The grid line width the application's style answers; 1 without one.
const QStyle::StyleHint GridLineWidthHint = QStyle::StyleHint(QStyle::SH_CustomBase + 0x1000);

QAbstractItemModel *emptyModel()
{
    return OstrelAbstractItemModelPrivate::staticEmptyModel();
}
} // namespace

OstrelAbstractItemViewPrivate::OstrelAbstractItemViewPrivate()
    : model(emptyModel())
{
}

OstrelAbstractItemViewPrivate::~OstrelAbstractItemViewPrivate()
{
    doDelegateDisconnect(itemDelegate);
    clearRowAndColumnDelegate();
    delete inputFilter;
}

void OstrelAbstractItemViewPrivate::init()
{
    OstrelAbstractItemView *q = q_ptr;
    q->verticalScrollBar()->setRange(0, 0);
    q->horizontalScrollBar()->setRange(0, 0);
    QObject::connect(q->verticalScrollBar(), &QAbstractSlider::actionTriggered, q,
                     &OstrelAbstractItemView::verticalScrollbarAction);
    QObject::connect(q->horizontalScrollBar(), &QAbstractSlider::actionTriggered, q,
                     &OstrelAbstractItemView::horizontalScrollbarAction);
    QObject::connect(q->verticalScrollBar(), &QAbstractSlider::valueChanged, q,
                     &OstrelAbstractItemView::verticalScrollbarValueChanged);
    QObject::connect(q->horizontalScrollBar(), &QAbstractSlider::valueChanged, q,
                     &OstrelAbstractItemView::horizontalScrollbarValueChanged);
    q->viewport()->setBackgroundRole(QPalette::Base);
    q->setAttribute(Qt::WA_InputMethodEnabled);
    inputFilter = new KVDPrivateCalledPlatform;
}

bool OstrelAbstractItemViewPrivate::isEmptyModel() const
{
    return model == emptyModel();
}

QModelIndex OstrelAbstractItemViewPrivate::modelIndex(int row, int column) const
{
    if (!model || isEmptyModel())
        return QModelIndex();
    return model->index(row, column, root);
}

void OstrelAbstractItemViewPrivate::setModel(QAbstractItemModel *m)
{
    model = m ? m : emptyModel();
}

int OstrelAbstractItemViewPrivate::rowCount() const
{
    return model ? model->rowCount(root) : 0;
}

int OstrelAbstractItemViewPrivate::columnCount() const
{
    return model ? model->columnCount(root) : 0;
}

QPoint OstrelAbstractItemViewPrivate::offset() const
{
    return QPoint(q_ptr->horizontalOffset(), q_ptr->verticalOffset());
}

bool OstrelAbstractItemViewPrivate::isIndexValid(const QModelIndex &index) const
{
    return rowNo(index) >= 0 && columnNo(index) >= 0 && index.model() == model;
}

bool OstrelAbstractItemViewPrivate::isIndexEnabled(const QModelIndex &index) const
{
    return model && (model->flags(index) & Qt::ItemIsEnabled);
}

bool OstrelAbstractItemViewPrivate::isIndexSelectable(const QModelIndex &index) const
{
    return model && (model->flags(index) & Qt::ItemIsSelectable);
}

bool OstrelAbstractItemViewPrivate::isIndexDragEnabled(const QModelIndex &index) const
{
    return model && (model->flags(index) & Qt::ItemIsDragEnabled);
}

bool OstrelAbstractItemViewPrivate::isIndexDropEnabled(const QModelIndex &index) const
{
    return model && (model->flags(index) & Qt::ItemIsDropEnabled);
}

bool OstrelAbstractItemViewPrivate::selectionAllowed(const QModelIndex &index) const
{
    return isIndexValid(index) && isIndexSelectable(index);
}

QModelIndex OstrelAbstractItemViewPrivate::enabledAncestor(const QModelIndex &parent) const
{
    QModelIndex index = parent;
    while (index != QModelIndex(root) && index.isValid() && !isIndexEnabled(index))
        index = index.parent();
    return index != QModelIndex(root) ? index : QModelIndex();
}

QModelIndex OstrelAbstractItemViewPrivate::survivingRow(const QModelIndex &current, int start, int end) const
{
    const auto usable = [this](const QModelIndex &i) { return !q_ptr->isIndexHidden(i) && isIndexEnabled(i); };
    int row = end + 1;
    QModelIndex next;
    do {
        next = model->index(row++, current.column(), current.parent());
    } while (next.isValid() && !usable(next));
    if (row > model->rowCount(current.parent())) {
        row = start - 1;
        do {
            next = model->index(row--, current.column(), current.parent());
        } while (next.isValid() && !usable(next));
    }
    return next;
}

QModelIndex OstrelAbstractItemViewPrivate::survivingColumn(const QModelIndex &current, int start, int end) const
{
    const auto usable = [this](const QModelIndex &i) { return !q_ptr->isIndexHidden(i) && isIndexEnabled(i); };
    int column = end + 1;
    QModelIndex next;
    do {
        next = model->index(current.row(), column++, current.parent());
    } while (next.isValid() && !usable(next));
    if (column > model->columnCount(current.parent())) {
        column = start - 1;
        do {
            next = model->index(current.row(), column--, current.parent());
        } while (next.isValid() && !usable(next));
    }
    return next;
}

void OstrelAbstractItemViewPrivate::setHoverIndex(const QPersistentModelIndex &index)
{
    if (hover == index)
        return;
    if (mouseMoveRefresh) {
        if (selectionBehavior == OstrelAbstractItemView::SelectRows) {
            const int width = q_ptr->viewport()->width();
            const QRect oldRect = q_ptr->visualRect(hover);
            const QRect newRect = q_ptr->visualRect(index);
            q_ptr->viewportUpdate(QRegion(0, oldRect.top(), width, oldRect.height()));
            q_ptr->viewportUpdate(QRegion(0, newRect.top(), width, newRect.height()));
        } else {
            q_ptr->update(hover);
            q_ptr->update(index);
        }
    }
    hover = index;
}

void OstrelAbstractItemViewPrivate::checkMouseMove(const QPersistentModelIndex &index)
{
    setHoverIndex(index);
    if (!viewportEnteredNeeded && enteredIndex == index)
        return;
    viewportEnteredNeeded = false;
    QWidget *parent = q_ptr->parentWidget();
    if (index.isValid()) {
        emit q_ptr->entered(index);
        const QString tip = model->data(index, Qt::StatusTipRole).toString();
        if (parent && (shouldClearStatusTip || !tip.isEmpty())) {
            QStatusTipEvent event(tip);
            QCoreApplication::sendEvent(parent, &event);
            shouldClearStatusTip = !tip.isEmpty();
        }
    } else {
        if (parent && shouldClearStatusTip) {
            QStatusTipEvent event(QString{});
            QCoreApplication::sendEvent(parent, &event);
        }
        emit q_ptr->viewportEntered();
    }
    enteredIndex = q_ptr->visualIndex(index);
}

void OstrelAbstractItemViewPrivate::fetchMore()
{
    fetchMoreTimer.stop();
    if (!model->canFetchMore(root))
        return;
    const int last = model->rowCount(root) - 1;
    if (last < 0) {
        model->fetchMore(root);
        return;
    }
    const QModelIndex index = model->index(last, 0, root);
    const QRect rect = q_ptr->visualRect(index);
    if (q_ptr->viewport()->rect().intersects(rect))
        model->fetchMore(root);
}

void OstrelAbstractItemViewPrivate::startAutoScroll()
{
    autoScrollTimer.start(verticalScrollMode == OstrelAbstractItemView::ScrollPerItem ? 150 : 50, q_ptr);
    autoScrollCount = 0;
}

void OstrelAbstractItemViewPrivate::stopAutoScroll()
{
    autoScrollTimer.stop();
    autoScrollCount = 0;
}

bool OstrelAbstractItemViewPrivate::shouldAutoScroll(const QPoint &pos, const QRect &area) const
{
    if (!autoScroll)
        return false;
    return pos.y() - area.top() < autoScrollMargin || area.bottom() - pos.y() < autoScrollMargin
        || pos.x() - area.left() < autoScrollMargin || area.right() - pos.x() < autoScrollMargin;
}

void OstrelAbstractItemViewPrivate::scrollVerticalScrollBar(int value, QScrollBar *bar, const QRect &area,
                                                            const QPoint &pos) const
{
    if (pos.y() - area.top() < autoScrollMargin)
        bar->setValue(value - autoScrollCount);
    else if (area.bottom() - pos.y() < autoScrollMargin)
        bar->setValue(value + autoScrollCount);
}

void OstrelAbstractItemViewPrivate::scrollHorizontalScrollBar(int value, QScrollBar *bar, const QRect &area,
                                                              const QPoint &pos) const
{
    if (pos.x() - area.left() < autoScrollMargin)
        bar->setValue(value - autoScrollCount);
    else if (area.right() - pos.x() < autoScrollMargin)
        bar->setValue(value + autoScrollCount);
}

void OstrelAbstractItemViewPrivate::scrollDirtyRegion(int dx, int dy)
{
    scrollDelayOffset = QPoint(-dx, -dy);
    updateDirtyRegion();
    scrollDelayOffset = QPoint(0, 0);
}

void OstrelAbstractItemViewPrivate::scrollContentsBy(int dx, int dy)
{
    scrollDirtyRegion(dx, dy);
    q_ptr->viewportScroll(dx, dy);
}

void OstrelAbstractItemViewPrivate::scrollContentsBy(int dx, int dy, const QRect &rect)
{
    scrollDirtyRegion(dx, dy);
    q_ptr->viewportScroll(dx, dy, rect);
}

void OstrelAbstractItemViewPrivate::setDirtyRegion(const QRegion &region)
{
    updateRegion += region;
    if (!updateTimer.isActive())
        updateTimer.start(0, q_ptr);
}

QRect OstrelAbstractItemViewPrivate::effectiveRectFor(const QRect &rect) const
{
    QGraphicsEffect *effect = q_ptr->viewport()->graphicsEffect();
    if (effect && effect->isEnabled())
        return effect->boundingRectFor(rect).toAlignedRect();
    return rect;
}

QRect OstrelAbstractItemViewPrivate::clipRect() const
{
    const QWidget *vp = q_ptr->viewport();
    if (!vp->isVisible())
        return QRect();
    QRect rect = effectiveRectFor(vp->rect());
    QPoint origin;
    const QWidget *w = vp;
    while (w->parentWidget() && !w->isWindow()) {
        origin -= w->pos();
        w = w->parentWidget();
        if (!w->isVisible())
            break;
        rect &= QRect(origin, w->size());
    }
    return rect;
}

QColor OstrelAbstractItemViewPrivate::gridLineColor(QStyle *style, QStyle::State state, const QColor &fallback) const
{
    const int key = int(state);
    const auto user = userGridLineColors.constFind(key);
    if (user != userGridLineColors.constEnd())
        return user.value();
    const auto cached = gridLineColorCache.constFind(key);
    if (cached != gridLineColorCache.constEnd())
        return cached.value();
    QColor color = fallback;
    if (style) {
        QStyleOptionViewItem option;
        option.widget = q_ptr;
        option.state = state;
        const int rgb = style->styleHint(QStyle::SH_Table_GridLineColor, &option, q_ptr);
        if (rgb != 0)
            color = QColor::fromRgba(static_cast<QRgb>(rgb));
    }
    gridLineColorCache.insert(key, color);
    return color;
}

int OstrelAbstractItemViewPrivate::gridLineWidth(QStyle *style, QStyle::State state, const QWidget *widget,
                                                 int fallback) const
{
    const int key = int(state);
    const auto user = userGridLineWidths.constFind(key);
    if (user != userGridLineWidths.constEnd())
        return user.value();
    if (!style)
        return fallback;
    const auto cached = gridLineWidthCache.constFind(key);
    if (cached != gridLineWidthCache.constEnd())
        return cached.value();
    QStyleOptionViewItem option;
    option.widget = widget;
    option.state = state;
    int width = style->styleHint(GridLineWidthHint, &option, widget);
    if (width < 1)
        width = fallback;
    gridLineWidthCache.insert(key, width);
    return width;
}

void OstrelAbstractItemViewPrivate::layoutChildren()
{
    q_ptr->setViewportMargins(q_ptr->viewport()->contentsMargins());
}

QStyleOptionViewItem OstrelAbstractItemViewPrivate::viewOptionsV4() const
{
    return q_ptr->viewOptions();
}

void OstrelAbstractItemViewPrivate::doDelayedItemsLayout(int delay)
{
    if (!delayedPendingLayout) {
        delayedPendingLayout = true;
        delayedLayout.start(delay, q_ptr);
    }
}

void OstrelAbstractItemViewPrivate::interruptDelayedItemsLayout() const
{
    delayedLayout.stop();
    delayedPendingLayout = false;
}

void OstrelAbstractItemViewPrivate::executePostedLayout() const
{
    if (delayedPendingLayout && state != OstrelAbstractItemView::CollapsingState) {
        interruptDelayedItemsLayout();
        q_ptr->doItemsLayout();
    }
}

void OstrelAbstractItemViewPrivate::doLayoutAndScroll()
{
    if (!q_ptr->isVisible())
        return;
    q_ptr->doItemsLayout();
    const QModelIndex current = q_ptr->currentIndex();
    if (current.isValid() && state == OstrelAbstractItemView::EditingState)
        q_ptr->scrollTo(current, OstrelAbstractItemView::EnsureVisible);
}

void OstrelAbstractItemViewPrivate::updateDirtyRegion()
{
    updateTimer.stop();
    q_ptr->viewportUpdate(updateRegion);
    updateRegion = QRegion();
}

QItemSelectionModel::SelectionFlags OstrelAbstractItemViewPrivate::behaviorFlags() const
{
    switch (selectionBehavior) {
    case OstrelAbstractItemView::SelectRows:
        return QItemSelectionModel::Rows;
    case OstrelAbstractItemView::SelectColumns:
        return QItemSelectionModel::Columns;
    default:
        return QItemSelectionModel::NoUpdate;
    }
}

bool OstrelAbstractItemViewPrivate::isNewSelect(Qt::KeyboardModifiers &modifiers, const QModelIndex &index,
                                                const QEvent *event) const
{
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    modifiers = mouse->modifiers();
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if ((mouse->button() & Qt::RightButton) && index.isValid())
        return false;
    if (index.isValid() && !(index == QModelIndex(pressedIndex) && selectionModel && selectionModel->isSelected(index)))
        return false;
    return state != OstrelAbstractItemView::DragSelectingState;
}

bool OstrelAbstractItemViewPrivate::keyPressEventFlag(Qt::KeyboardModifiers &modifiers, const QEvent *event,
                                                      QItemSelectionModel::SelectionFlags &command) const
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    modifiers = key->modifiers();
    int k = key->key();
    if (k == Qt::Key_Backtab) {
        modifiers &= ~Qt::ShiftModifier;
        k = Qt::Key_Tab;
    }
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (modifiers & Qt::ControlModifier) {
            command = QItemSelectionModel::NoUpdate;
            return true;
        }
        return false;
    case Qt::Key_Space:
        command = ((modifiers & Qt::ControlModifier) ? QItemSelectionModel::Toggle : QItemSelectionModel::Select)
            | behaviorFlags();
        return true;
    case Qt::Key_Select:
        command = QItemSelectionModel::Toggle | behaviorFlags();
        return true;
    default:
        return false;
    }
}

bool OstrelAbstractItemViewPrivate::mouseMoveEventFlag(Qt::KeyboardModifiers &modifiers, const QEvent *event,
                                                       QItemSelectionModel::SelectionFlags &command) const
{
    modifiers = static_cast<const QMouseEvent *>(event)->modifiers();
    if (modifiers & Qt::ControlModifier) {
        command = QItemSelectionModel::ToggleCurrent | behaviorFlags();
        return true;
    }
    return false;
}

bool OstrelAbstractItemViewPrivate::mouseButtonPressEventFlag(Qt::KeyboardModifiers &modifiers,
                                                              const QModelIndex &index, const QEvent *event,
                                                              QItemSelectionModel::SelectionFlags &command) const
{
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    modifiers = mouse->modifiers();
    const bool right = mouse->button() & Qt::RightButton;
    const bool shiftOrCtrl = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool selected = index.isValid() && selectionModel && selectionModel->isSelected(index);
    if ((shiftOrCtrl && right) || (!shiftOrCtrl && selected)) {
        command = QItemSelectionModel::NoUpdate;
        return true;
    }
    if (!index.isValid()) {
        command = (!right && !shiftOrCtrl) ? QItemSelectionModel::Clear : QItemSelectionModel::NoUpdate;
        return true;
    }
    return false;
}

QItemSelectionModel::SelectionFlags
OstrelAbstractItemViewPrivate::mouseButtonReleaseEventFlag(Qt::KeyboardModifiers &modifiers,
                                                           const QModelIndex &index, const QEvent *event) const
{
    if (isNewSelect(modifiers, index, event))
        return QItemSelectionModel::ClearAndSelect | behaviorFlags();
    return QItemSelectionModel::NoUpdate;
}

QItemSelectionModel::SelectionFlags OstrelAbstractItemViewPrivate::multiSelectionCommand(const QModelIndex &,
                                                                                         const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags behavior = behaviorFlags();
    if (!event)
        return QItemSelectionModel::Toggle | behavior;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton)
            return QItemSelectionModel::Toggle | behavior;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton)
            return behavior;
        break;
    case QEvent::MouseMove:
        if (static_cast<const QMouseEvent *>(event)->buttons() & Qt::LeftButton)
            return QItemSelectionModel::ToggleCurrent | behavior;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select)
            return QItemSelectionModel::Toggle | behavior;
        break;
    }
    default:
        break;
    }
    return QItemSelectionModel::NoUpdate;
}

QItemSelectionModel::SelectionFlags
OstrelAbstractItemViewPrivate::extendedSelectionCommand(const QModelIndex &index, const QEvent *event) const
{
    Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    QItemSelectionModel::SelectionFlags command;
    if (event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouseButtonPressEventFlag(modifiers, index, event, command))
                return command;
            break;
        case QEvent::MouseButtonRelease:
            return mouseButtonReleaseEventFlag(modifiers, index, event);
        case QEvent::MouseMove:
            if (mouseMoveEventFlag(modifiers, event, command))
                return command;
            break;
        case QEvent::KeyPress:
            if (keyPressEventFlag(modifiers, event, command))
                return command;
            break;
        default:
            break;
        }
    }
    const QItemSelectionModel::SelectionFlags behavior = behaviorFlags();
    if (modifiers & Qt::ShiftModifier)
        return QItemSelectionModel::SelectCurrent | behavior;
    if (modifiers & Qt::ControlModifier)
        return QItemSelectionModel::Toggle | behavior;
    if (state == OstrelAbstractItemView::DragSelectingState)
        return QItemSelectionModel::Clear | QItemSelectionModel::SelectCurrent | behavior;
    return QItemSelectionModel::ClearAndSelect | behavior;
}

QItemSelectionModel::SelectionFlags
OstrelAbstractItemViewPrivate::contiguousSelectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = extendedSelectionCommand(index, event);
    const QItemSelectionModel::SelectionFlags plain =
        command & ~QItemSelectionModel::SelectionFlags(QItemSelectionModel::Rows | QItemSelectionModel::Columns);
    if (plain == QItemSelectionModel::NoUpdate) {
        if (event && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
            return command;
        return QItemSelectionModel::ClearAndSelect | behaviorFlags();
    }
    if (plain == QItemSelectionModel::Clear || plain == QItemSelectionModel::ClearAndSelect
        || plain == QItemSelectionModel::SelectCurrent)
        return command;
    return QItemSelectionModel::SelectCurrent | behaviorFlags();
}

bool OstrelAbstractItemViewPrivate::needChangeCurrent(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                                                      QItemSelectionModel::SelectionFlags &command, QStyle *style,
                                                      QKeyEvent *event) const
{
    if (!newIndex.isValid() || newIndex == oldIndex || !isIndexEnabled(newIndex))
        return false;
    command = q_ptr->selectionCommand(newIndex, event);
    return command != QItemSelectionModel::NoUpdate
        || (style && style->styleHint(QStyle::SH_ItemView_MovementWithoutUpdatingSelection, nullptr, q_ptr));
}

void OstrelAbstractItemViewPrivate::updateCurrentAndSelection(const QModelIndex &oldIndex,
                                                              const QModelIndex &newIndex,
                                                              QItemSelectionModel::SelectionFlags command,
                                                              QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event ? event->modifiers() : QApplication::keyboardModifiers();
    if (!(command & QItemSelectionModel::Current) && (modifiers & Qt::ControlModifier))
        command |= QItemSelectionModel::ClearAndSelect;
    const bool moved = q_ptr->moveCurrent(oldIndex, newIndex, command, MoveByKey);
    updatePressedPosition(oldIndex, newIndex, command);
    if (moved)
        updateSelection(newIndex, command);
    updatePressedIndex(newIndex, event);
}

bool OstrelAbstractItemViewPrivate::doUpdateCurrentAndSelection(const QModelIndex &oldIndex,
                                                                const QModelIndex &newIndex, QStyle *style,
                                                                QKeyEvent *event)
{
    QItemSelectionModel::SelectionFlags command;
    if (!needChangeCurrent(oldIndex, newIndex, command, style, event))
        return false;
    updateCurrentAndSelection(oldIndex, newIndex, command, event);
    if (event)
        event->accept();
    return true;
}

void OstrelAbstractItemViewPrivate::updatePressedPosition(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                                                          QItemSelectionModel::SelectionFlags command)
{
    if (command & QItemSelectionModel::Current) {
        if (!q_ptr->indexAt(pressedPosition - offset()).isValid())
            pressedPosition = q_ptr->visualRect(oldIndex).center() + offset();
    } else {
        pressedPosition = q_ptr->visualRect(newIndex).center() + offset();
    }
}

void OstrelAbstractItemViewPrivate::updatePressedIndex(const QModelIndex &newIndex, QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event ? event->modifiers() : QApplication::keyboardModifiers();
    if (!(modifiers & Qt::ShiftModifier))
        currentSelectionStartIndex = newIndex;
}

void OstrelAbstractItemViewPrivate::updateSelection(const QModelIndex &index,
                                                    QItemSelectionModel::SelectionFlags command)
{
    if (command & QItemSelectionModel::Current) {
        q_ptr->setSelection(currentSelectionStartIndex, index, command);
    } else {
        const QModelIndex v = q_ptr->visualIndex(index);
        q_ptr->setSelection(v, v, command);
    }
}

void OstrelAbstractItemViewPrivate::selectAll(QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel)
        return;
    doSelect(q_ptr->modelIndex(0, 0), q_ptr->modelIndex(rowCount() - 1, columnCount() - 1), command);
}

void OstrelAbstractItemViewPrivate::doSelect(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                             QItemSelectionModel::SelectionFlags command)
{
    QItemSelection selection;
    selection.append(QItemSelectionRange(topLeft, bottomRight));
    selectionModel->select(selection, command);
}

OstrelAbstractItemView::OstrelAbstractItemView(QWidget *parent)
    : OstrelAbstractItemView(*new OstrelAbstractItemViewPrivate, parent)
{
}

OstrelAbstractItemView::OstrelAbstractItemView(OstrelAbstractItemViewPrivate &d, QWidget *parent)
    : QAbstractScrollArea(parent)
    , d_ptr(&d)
{
    d_ptr->q_ptr = this;
    setAttribute(Qt::WA_MouseTracking);
    d_ptr->init();
}

OstrelAbstractItemView::~OstrelAbstractItemView()
{
    d_ptr->delayedReset.stop();
    d_ptr->updateTimer.stop();
    d_ptr->delayedEditing.stop();
    d_ptr->delayedAutoScroll.stop();
    d_ptr->autoScrollTimer.stop();
    d_ptr->delayedLayout.stop();
    d_ptr->fetchMoreTimer.stop();
    doModelDisconnect(d_ptr->model);
    delete d_ptr;
}

QAbstractItemModel *OstrelAbstractItemView::model() const
{
    return d_ptr->isEmptyModel() ? nullptr : d_ptr->model;
}

void OstrelAbstractItemView::setModel(QAbstractItemModel *model)
{
    if (model == d_ptr->model || (!model && d_ptr->isEmptyModel()))
        return;
    doModelDisconnect(d_ptr->model);
    d_ptr->setModel(model);
    doModelConnect(d_ptr->model);
    setSelectionModel(new KVDItemSelectionModel(d_ptr->model, this));
    reset();
}

void OstrelAbstractItemView::doModelConnect(QAbstractItemModel *m) const
{
    if (!m || m == emptyModel())
        return;
    auto *q = const_cast<OstrelAbstractItemView *>(this);
    connect(m, &QObject::destroyed, q, &OstrelAbstractItemView::_q_modelDestroyed);
    connect(m, &QAbstractItemModel::dataChanged, q, &OstrelAbstractItemView::dataChanged);
    connect(m, &QAbstractItemModel::headerDataChanged, q, &OstrelAbstractItemView::_q_headerDataChanged);
    connect(m, &QAbstractItemModel::rowsInserted, q, &OstrelAbstractItemView::rowsInserted);
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, q, &OstrelAbstractItemView::rowsAboutToBeRemoved);
    connect(m, &QAbstractItemModel::rowsRemoved, q, &OstrelAbstractItemView::_q_rowsRemoved);
    connect(m, &QAbstractItemModel::columnsAboutToBeRemoved, q, &OstrelAbstractItemView::_q_columnsAboutToBeRemoved);
    connect(m, &QAbstractItemModel::columnsRemoved, q, &OstrelAbstractItemView::_q_columnsRemoved);
    connect(m, &QAbstractItemModel::columnsInserted, q, &OstrelAbstractItemView::_q_columnsInserted);
    connect(m, &QAbstractItemModel::modelReset, q, &OstrelAbstractItemView::reset);
    connect(m, &QAbstractItemModel::layoutChanged, q, &OstrelAbstractItemView::_q_layoutChanged);
}

void OstrelAbstractItemView::doModelDisconnect(QAbstractItemModel *m) const
{
    if (!m || m == emptyModel())
        return;
    disconnect(m, nullptr, const_cast<OstrelAbstractItemView *>(this), nullptr);
}

KVDItemSelectionModel *OstrelAbstractItemView::selectionModel() const
{
    return d_ptr->selectionModel;
}

void OstrelAbstractItemView::setSelectionModel(KVDItemSelectionModel *selectionModel)
{
    if (selectionModel && selectionModel->model() != d_ptr->model) {
        qWarning("OstrelAbstractItemView::setSelectionModel() failed: Trying to set a selection model, which "
                 "works on a different model than the view.");
        return;
    }
    if (d_ptr->selectionModel) {
        disconnect(d_ptr->selectionModel, &QItemSelectionModel::selectionChanged, this,
                   &OstrelAbstractItemView::selectionChanged);
        disconnect(d_ptr->selectionModel, &QItemSelectionModel::currentChanged, this,
                   &OstrelAbstractItemView::currentChanged);
    }
    d_ptr->selectionModel = selectionModel;
    if (selectionModel) {
        connect(selectionModel, &QItemSelectionModel::selectionChanged, this,
                &OstrelAbstractItemView::selectionChanged);
        connect(selectionModel, &QItemSelectionModel::currentChanged, this,
                &OstrelAbstractItemView::currentChanged);
        connect(d_ptr->model, SIGNAL(destroyed()), selectionModel, SLOT(deleteLater()), Qt::UniqueConnection);
        // The selection model clears itself on a model reset; the view's reset may select again (a copy frame,
        // records by id), so it has to run after that.
        if (!d_ptr->isEmptyModel()) {
            disconnect(d_ptr->model, &QAbstractItemModel::modelReset, this, &OstrelAbstractItemView::reset);
            connect(d_ptr->model, &QAbstractItemModel::modelReset, this, &OstrelAbstractItemView::reset);
        }
    }
}

QModelIndex OstrelAbstractItemView::rootIndex() const { return d_ptr->root; }

void OstrelAbstractItemView::setRootIndex(const QModelIndex &index)
{
    if (index == QModelIndex(d_ptr->root))
        return;
    if (index.isValid() && index.model() != d_ptr->model) {
        qWarning("OstrelAbstractItemView::setRootIndex failed : index must be from the currently set model");
        return;
    }
    d_ptr->root = index;
    d_ptr->doDelayedItemsLayout();
}

QModelIndex OstrelAbstractItemView::currentIndex() const
{
    return d_ptr->selectionModel ? d_ptr->selectionModel->currentIndex() : QModelIndex();
}

void OstrelAbstractItemView::setCurrentIndex(const QModelIndex &index)
{
    if (!d_ptr->selectionModel || (index.isValid() && !d_ptr->isIndexEnabled(index)))
        return;
    const QItemSelectionModel::SelectionFlags command = selectionCommand(index, nullptr);
    moveCurrent(currentIndex(), index, command, MoveByProgram);
    d_ptr->currentIndexSet = true;
    if (!(command & QItemSelectionModel::Current)) {
        d_ptr->currentSelectionStartIndex = visualIndex(index);
        d_ptr->pressedPosition = visualRect(currentIndex()).center() + d_ptr->offset();
    }
}

bool OstrelAbstractItemView::setNewCurrentSelection(QKeyEvent *event, const QPersistentModelIndex &newCurrent)
{
    return d_ptr->doUpdateCurrentAndSelection(currentIndex(), newCurrent, style(), event);
}

bool OstrelAbstractItemView::moveCurrent(const QModelIndex &, const QModelIndex &newIndex,
                                         QItemSelectionModel::SelectionFlags command, MoveReason)
{
    if (!d_ptr->selectionModel)
        return false;
    d_ptr->selectionModel->setCurrentIndex(newIndex, command);
    return true;
}

QItemSelectionModel::SelectionFlags OstrelAbstractItemView::selectionCommand(const QModelIndex &index,
                                                                             const QEvent *event) const
{
    switch (d_ptr->selectionMode) {
    case NoSelection:
        return QItemSelectionModel::NoUpdate;
    case SingleSelection:
        if (event && event->type() == QEvent::MouseButtonRelease)
            return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect | d_ptr->behaviorFlags();
    case MultiSelection:
        return d_ptr->multiSelectionCommand(index, event);
    case ExtendedSelection:
        return d_ptr->extendedSelectionCommand(index, event);
    case ContiguousSelection:
        return d_ptr->contiguousSelectionCommand(index, event);
    default:
        return QItemSelectionModel::NoUpdate;
    }
}

void OstrelAbstractItemView::selectAll()
{
    if (!d_ptr->allowSelectAll)
        return;
    switch (d_ptr->selectionMode) {
    case MultiSelection:
    case ExtendedSelection:
        d_ptr->selectAll(QItemSelectionModel::ClearAndSelect | d_ptr->behaviorFlags());
        break;
    case NoSelection:
    case ContiguousSelection:
        d_ptr->selectAll(selectionCommand(modelIndex(0, 0), nullptr));
        break;
    default:
        break;
    }
}

QModelIndexList OstrelAbstractItemView::selectedIndexes() const
{
    QModelIndexList list;
    if (!d_ptr->selectionModel)
        return list;
    for (const QModelIndex &index : d_ptr->selectionModel->selectedIndexes()) {
        if (!isIndexHidden(index))
            list.append(index);
    }
    return list;
}

QModelIndex OstrelAbstractItemView::visualIndex(const QModelIndex &index) const { return index; }

void OstrelAbstractItemView::reset()
{
    beforeReset();
    doReset();
    afterReset();
}

void OstrelAbstractItemView::beforeReset() {}
void OstrelAbstractItemView::afterReset() {}

void OstrelAbstractItemView::doReset()
{
    d_ptr->delayedReset.stop();
    d_ptr->editorModelIndex = QModelIndex();
    const auto editors = d_ptr->indexEditorHash;
    for (const GEditorInfo &info : editors) {
        if (info.widget)
            d_ptr->releaseEditor(info.widget);
    }
    d_ptr->editorIndexHash.clear();
    d_ptr->indexEditorHash.clear();
    d_ptr->persistent.clear();
    d_ptr->currentIndexSet = false;
    d_ptr->state = NoState;
    setRootIndex(QModelIndex());
    if (d_ptr->selectionModel)
        d_ptr->selectionModel->reset();
    if (d_ptr->itemDelegate)
        d_ptr->itemDelegate->setCurEditor(nullptr);
    d_ptr->clearRowAndColumnDelegate();
}

void OstrelAbstractItemView::doItemsLayout()
{
    d_ptr->interruptDelayedItemsLayout();
    updateGeometries();
    viewportUpdate();
}

void OstrelAbstractItemView::updateGeometries()
{
    updateEditorGeometries();
    d_ptr->fetchMoreTimer.start(0, this);
}

void OstrelAbstractItemView::scheduleDelayedItemsLayout() { d_ptr->doDelayedItemsLayout(); }
void OstrelAbstractItemView::executeDelayedItemsLayout() { d_ptr->executePostedLayout(); }

OstrelAbstractItemView::State OstrelAbstractItemView::state() const { return State(d_ptr->state); }
void OstrelAbstractItemView::setState(State state) { d_ptr->state = state; }

void OstrelAbstractItemView::scrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }
void OstrelAbstractItemView::scrollToBottom()
{
    if (d_ptr->delayedPendingLayout) {
        d_ptr->executePostedLayout();
        updateGeometries();
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void OstrelAbstractItemView::update(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QRect rect = visualRect(index);
    if (viewport()->rect().intersects(rect))
        viewportUpdate(QRegion(rect));
}

void OstrelAbstractItemView::viewportUpdate(const QRegion &region) const { viewport()->update(region); }
void OstrelAbstractItemView::viewportUpdate() const { viewport()->update(); }
void OstrelAbstractItemView::viewportScroll(int dx, int dy, const QRect &rect) { viewport()->scroll(dx, dy, rect); }
void OstrelAbstractItemView::viewportScroll(int dx, int dy) { viewport()->scroll(dx, dy); }

QPoint OstrelAbstractItemView::dirtyRegionOffset() const { return d_ptr->scrollDelayOffset; }

void OstrelAbstractItemView::setDirtyRegion(const QRegion &region) { d_ptr->setDirtyRegion(region); }
void OstrelAbstractItemView::scrollDirtyRegion(int dx, int dy) { d_ptr->scrollDirtyRegion(dx, dy); }

void OstrelAbstractItemView::verticalScrollbarAction(int) {}
void OstrelAbstractItemView::horizontalScrollbarAction(int) {}

void OstrelAbstractItemView::verticalScrollbarValueChanged(int value)
{
    if (verticalScrollBar()->maximum() == value && d_ptr->model->canFetchMore(d_ptr->root))
        d_ptr->model->fetchMore(d_ptr->root);
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(pos))
        d_ptr->checkMouseMove(QPersistentModelIndex(indexAt(pos)));
}

void OstrelAbstractItemView::horizontalScrollbarValueChanged(int value)
{
    if (horizontalScrollBar()->maximum() == value && d_ptr->model->canFetchMore(d_ptr->root))
        d_ptr->model->fetchMore(d_ptr->root);
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(pos))
        d_ptr->checkMouseMove(QPersistentModelIndex(indexAt(pos)));
}

int OstrelAbstractItemView::verticalScrollbarValue() const { return verticalScrollBar()->value(); }
void OstrelAbstractItemView::setVerticalScrollBarValue(int value) { verticalScrollBar()->setValue(value); }
int OstrelAbstractItemView::horizontalScrollbarValue() const { return horizontalScrollBar()->value(); }
void OstrelAbstractItemView::setHorizontalScrollbarValue(int value) { horizontalScrollBar()->setValue(value); }

void OstrelAbstractItemView::startAutoScroll() { d_ptr->startAutoScroll(); }
void OstrelAbstractItemView::stopAutoScroll() { d_ptr->stopAutoScroll(); }

void OstrelAbstractItemView::doAutoScroll()
{
    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    if (d_ptr->autoScrollCount < qMax(v->pageStep(), h->pageStep()))
        ++d_ptr->autoScrollCount;
    const int verticalValue = v->value();
    const int horizontalValue = h->value();
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    const QRect area = d_ptr->clipRect();
    d_ptr->scrollVerticalScrollBar(verticalValue, v, area, pos);
    d_ptr->scrollHorizontalScrollBar(horizontalValue, h, area, pos);
    if (verticalValue == v->value() && horizontalValue == h->value()) {
        d_ptr->stopAutoScroll();
        return;
    }
    d_ptr->dropIndicatorRect = QRect();
    d_ptr->dropIndicatorPosition = OnViewport;
    viewportUpdate();
}

void OstrelAbstractItemView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QVector<int> &)
{
    if (topLeft == bottomRight && topLeft.isValid()) {
        d_ptr->updateEditorData(topLeft);
        if (isVisible() && !d_ptr->delayedPendingLayout)
            update(topLeft);
        return;
    }
    d_ptr->updateEditorData(topLeft, bottomRight);
    if (isVisible() && !d_ptr->delayedPendingLayout)
        viewportUpdate();
}

void OstrelAbstractItemView::rowsInserted(const QModelIndex &, int, int)
{
    if (isVisible())
        updateEditorGeometries();
    else if (!d_ptr->fetchMoreTimer.isActive())
        d_ptr->fetchMoreTimer.start(0, this);
}

void OstrelAbstractItemView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    d_ptr->state = CollapsingState;
    const QModelIndex current = currentIndex();
    if (d_ptr->selectionMode == SingleSelection && current.isValid() && current.row() >= start
        && current.row() <= end && current.parent() == parent) {
        if (d_ptr->model->rowCount(parent) <= end - start + 1) {
            setCurrentIndex(d_ptr->enabledAncestor(parent));
        } else {
            setCurrentIndex(d_ptr->survivingRow(current, start, end));
        }
    }
    const auto editors = d_ptr->editorIndexHash;
    for (auto it = editors.constBegin(); it != editors.constEnd(); ++it) {
        const QModelIndex index = it.value();
        if (index.parent() == parent && index.row() >= start && index.row() <= end) {
            if (index == d_ptr->editorModelIndex)
                d_ptr->editorModelIndex = QModelIndex();
            d_ptr->removeEditor(it.key());
            d_ptr->releaseEditor(it.key());
        }
    }
}

void OstrelAbstractItemView::_q_columnsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    d_ptr->state = CollapsingState;
    const QModelIndex current = currentIndex();
    if (d_ptr->selectionMode == SingleSelection && current.isValid() && current.column() >= start
        && current.column() <= end && current.parent() == parent) {
        if (d_ptr->model->columnCount(parent) <= end - start + 1) {
            setCurrentIndex(d_ptr->enabledAncestor(parent));
        } else {
            setCurrentIndex(d_ptr->survivingColumn(current, start, end));
        }
    }
    const auto editors = d_ptr->editorIndexHash;
    for (auto it = editors.constBegin(); it != editors.constEnd(); ++it) {
        const QModelIndex index = it.value();
        if (index.parent() == parent && index.column() >= start && index.column() <= end) {
            if (index == d_ptr->editorModelIndex)
                d_ptr->editorModelIndex = QModelIndex();
            d_ptr->removeEditor(it.key());
            d_ptr->releaseEditor(it.key());
        }
    }
}

void OstrelAbstractItemView::_q_rowsRemoved(const QModelIndex &, int, int)
{
    if (isVisible())
        updateEditorGeometries();
    d_ptr->state = NoState;
}

void OstrelAbstractItemView::_q_columnsRemoved(const QModelIndex &parent, int start, int end)
{
    _q_rowsRemoved(parent, start, end);
}

void OstrelAbstractItemView::_q_columnsInserted(const QModelIndex &, int, int)
{
    if (isVisible())
        updateEditorGeometries();
}

void OstrelAbstractItemView::_q_modelDestroyed()
{
    d_ptr->setModel(nullptr);
    if (!d_ptr->delayedReset.isActive())
        d_ptr->delayedReset.start(0, this);
}

void OstrelAbstractItemView::_q_layoutChanged()
{
    emit viewportUpdating();
    d_ptr->doDelayedItemsLayout();
    emit viewportUpdated();
}

void OstrelAbstractItemView::_q_headerDataChanged() { d_ptr->doDelayedItemsLayout(); }

void OstrelAbstractItemView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (!isVisible() || !updatesEnabled())
        return;
    viewportUpdate(visualRegionForSelection(deselected) | visualRegionForSelection(selected));
}

void OstrelAbstractItemView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (previous.isValid()) {
        QWidget *editor = d_ptr->editorForIndex(d_ptr->model->buddy(previous)).widget;
        if (editor && !d_ptr->persistent.contains(editor)) {
            bool ok = true;
            commitData(editor, ok);
            if (ok) {
                const QAbstractItemDelegate::EndEditHint hint = current.row() == previous.row()
                    ? QAbstractItemDelegate::NoHint
                    : QAbstractItemDelegate::SubmitModelCache;
                closeEditor(editor, ok, hint);
            }
        }
        if (isVisible())
            update(previous);
    }
    if (current.isValid() && !d_ptr->autoScrollTimer.isActive()) {
        if (isVisible()) {
            if (d_ptr->autoScroll)
                scrollTo(current, EnsureVisible);
            update(current);
            edit(current, CurrentChanged, nullptr);
            if (current.row() == d_ptr->model->rowCount(d_ptr->root) - 1)
                d_ptr->fetchMore();
        } else {
            d_ptr->shouldScrollToCurrentOnShow = d_ptr->autoScroll;
        }
    }
}

IKVDCooperativeOfficeInterface *OstrelAbstractItemView::getCooperativeOfficeIntf() const
{
    if (!model())
        return nullptr;
    const QVariant v = d_ptr->model->data(QModelIndex(), CooperativeOfficeRole);
    if (!v.isValid() || !v.canConvert<IKVDCooperativeOfficeInterface *>())
        return nullptr;
    return v.value<IKVDCooperativeOfficeInterface *>();
}

QModelIndex OstrelAbstractItemView::modelIndex(int row, int column) const { return d_ptr->modelIndex(row, column); }

int OstrelAbstractItemView::rowCount(const QModelIndex &parent) const
{
    return model() ? d_ptr->model->rowCount(parent) : 0;
}

bool OstrelAbstractItemView::canStartDrag(const QList<QModelIndex> &) { return true; }
QModelIndex OstrelAbstractItemView::indexAtPos(const QPoint &) const { return QModelIndex(); }

QStyleOptionViewItem OstrelAbstractItemView::viewOptions() const
{
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.state &= ~QStyle::State_MouseOver;
    option.font = font();
    if (!hasFocus())
        option.state &= ~QStyle::State_Active;
    option.state &= ~QStyle::State_HasFocus;
    if (d_ptr->iconSize.isValid()) {
        option.decorationSize = d_ptr->iconSize;
    } else {
        const int pm = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        option.decorationSize = QSize(pm, pm);
    }
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::TextElideMode(d_ptr->textElideMode);
    option.rect = QRect();
    option.showDecorationSelected = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    if (d_ptr->wrapItemText)
        option.features = QStyleOptionViewItem::WrapText;
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
    return option;
}

QSize OstrelAbstractItemView::sizeHintForIndex(const QModelIndex &index) const
{
    if (!d_ptr->isIndexValid(index) || !d_ptr->itemDelegate)
        return QSize();
    QAbstractItemDelegate *d = d_ptr->delegateForIndex(index);
    if (!d)
        return QSize();
    return d->sizeHint(viewOptions(), index);
}

int OstrelAbstractItemView::sizeHintForRow(int row) const
{
    if (row < 0 || row >= d_ptr->rowCount())
        return -1;
    ensurePolished();
    QStyleOptionViewItem option = viewOptions();
    int height = 0;
    const int columns = d_ptr->columnCount();
    for (int c = 0; c < columns; ++c) {
        const QModelIndex index = d_ptr->modelIndex(row, c);
        if (QWidget *editor = d_ptr->editorForIndex(index).widget)
            height = qMax(height, editor->height());
        if (QAbstractItemDelegate *d = d_ptr->delegateForIndex(index))
            height = qMax(height, d->sizeHint(option, index).height());
    }
    return height;
}

int OstrelAbstractItemView::sizeHintForColumn(int column) const
{
    if (column < 0 || column >= d_ptr->columnCount())
        return -1;
    ensurePolished();
    QStyleOptionViewItem option = viewOptions();
    int width = 0;
    const int rows = d_ptr->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = d_ptr->modelIndex(r, column);
        if (QWidget *editor = d_ptr->editorForIndex(index).widget)
            width = qMax(width, editor->sizeHint().width());
        if (QAbstractItemDelegate *d = d_ptr->delegateForIndex(index))
            width = qMax(width, d->sizeHint(option, index).width());
    }
    return width;
}

QColor OstrelAbstractItemView::gridColor() const { return palette().brush(QPalette::Base).color(); }

void OstrelAbstractItemView::setGridColor(const QColor &color)
{
    if (!color.isValid() || color == gridColor())
        return;
    QPalette pal = palette();
    setProperty("UserSetBackground", true);
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(color, Qt::SolidPattern));
    setPalette(pal);
    viewportUpdate();
}

void OstrelAbstractItemView::setGridLineColor(const QColor &color)
{
    if (!color.isValid() || color == gridLineColor())
        return;
    d_ptr->userGridLineColors.insert(int(QStyle::State_None), color);
    viewportUpdate();
}

QColor OstrelAbstractItemView::gridLineColor() const
{
    return d_ptr->gridLineColor(style(), QStyle::State_None, QColor(216, 216, 216, 255));
}

void OstrelAbstractItemView::setGridLineWidth(int width)
{
    if (width == gridLineWidth())
        return;
    d_ptr->userGridLineWidths.insert(int(QStyle::State_None), width);
    viewportUpdate();
}

int OstrelAbstractItemView::gridLineWidth() const
{
    return d_ptr->gridLineWidth(style(), QStyle::State_None, this, 1);
}

void OstrelAbstractItemView::clearStyleCache()
{
    d_ptr->gridLineWidthCache.clear();
    d_ptr->gridLineColorCache.clear();
}

void OstrelAbstractItemView::setSelectionMode(SelectionMode mode) { d_ptr->selectionMode = mode; }
OstrelAbstractItemView::SelectionMode OstrelAbstractItemView::selectionMode() const { return SelectionMode(d_ptr->selectionMode); }
void OstrelAbstractItemView::setSelectionBehavior(SelectionBehavior behavior) { d_ptr->selectionBehavior = behavior; }
OstrelAbstractItemView::SelectionBehavior OstrelAbstractItemView::selectionBehavior() const { return SelectionBehavior(d_ptr->selectionBehavior); }
void OstrelAbstractItemView::setEditTriggers(EditTriggers triggers) { d_ptr->editTriggers = int(triggers); }
OstrelAbstractItemView::EditTriggers OstrelAbstractItemView::editTriggers() const { return EditTriggers(d_ptr->editTriggers); }
void OstrelAbstractItemView::setVerticalScrollMode(ScrollMode mode)
{
    if (mode == d_ptr->verticalScrollMode)
        return;
    const QModelIndex topLeft = indexAt(QPoint(0, 0));
    d_ptr->verticalScrollMode = mode;
    updateGeometries();
    scrollTo(topLeft, PositionAtTop);
}
OstrelAbstractItemView::ScrollMode OstrelAbstractItemView::verticalScrollMode() const { return ScrollMode(d_ptr->verticalScrollMode); }
void OstrelAbstractItemView::setHorizontalScrollMode(ScrollMode mode)
{
    if (mode == d_ptr->horizontalScrollMode)
        return;
    d_ptr->horizontalScrollMode = mode;
    updateGeometries();
}
OstrelAbstractItemView::ScrollMode OstrelAbstractItemView::horizontalScrollMode() const { return ScrollMode(d_ptr->horizontalScrollMode); }
void OstrelAbstractItemView::setAutoScroll(bool enable) { d_ptr->autoScroll = enable; }
bool OstrelAbstractItemView::hasAutoScroll() const { return d_ptr->autoScroll; }
void OstrelAbstractItemView::setAutoScrollMargin(int margin) { d_ptr->autoScrollMargin = margin; }
int OstrelAbstractItemView::autoScrollMargin() const { return d_ptr->autoScrollMargin; }
void OstrelAbstractItemView::setTabKeyNavigation(bool enable) { d_ptr->tabKeyNavigation = enable; }
bool OstrelAbstractItemView::tabKeyNavigation() const { return d_ptr->tabKeyNavigation; }
void OstrelAbstractItemView::setAlternatingRowColors(bool enable)
{
    if (d_ptr->alternatingColors == enable)
        return;
    d_ptr->alternatingColors = enable;
    viewportUpdate();
}
bool OstrelAbstractItemView::alternatingRowColors() const { return d_ptr->alternatingColors; }
void OstrelAbstractItemView::setIconSize(const QSize &size)
{
    if (size == d_ptr->iconSize)
        return;
    d_ptr->iconSize = size;
    d_ptr->doDelayedItemsLayout();
}
QSize OstrelAbstractItemView::iconSize() const { return d_ptr->iconSize; }
void OstrelAbstractItemView::setTextElideMode(Qt::TextElideMode mode) { d_ptr->textElideMode = mode; }
Qt::TextElideMode OstrelAbstractItemView::textElideMode() const { return Qt::TextElideMode(d_ptr->textElideMode); }
void OstrelAbstractItemView::setAllowSelectAll(bool allow) { d_ptr->allowSelectAll = allow; }
bool OstrelAbstractItemView::allowSelectAll() const { return d_ptr->allowSelectAll; }
void OstrelAbstractItemView::setSearchModel(bool on) { d_ptr->isSearchModel = on; }
bool OstrelAbstractItemView::isSearchModel() const { return d_ptr->isSearchModel; }
void OstrelAbstractItemView::setMouseMoveRefresh(bool on) { d_ptr->mouseMoveRefresh = on; }
bool OstrelAbstractItemView::mouseMoveRefresh() const { return d_ptr->mouseMoveRefresh; }
void OstrelAbstractItemView::setWrapItemText(bool on) { d_ptr->wrapItemText = on; }
bool OstrelAbstractItemView::wordWrap() const { return d_ptr->wrapItemText; }
void OstrelAbstractItemView::setDrawTopAndLeftBorderLine(bool draw) { d_ptr->drawTopAndLeftBorderLine = draw; }
bool OstrelAbstractItemView::drawTopAndLeftBorderLine() const { return d_ptr->drawTopAndLeftBorderLine; }

bool OstrelAbstractItemView::event(QEvent *event)
{
    if (auto *message = dynamic_cast<KVDEvent *>(event)) {
        if (d_ptr->answerMessage(message))
            return true;
        return QAbstractScrollArea::event(event);
    }
    switch (event->type()) {
    case QEvent::Paint:
        d_ptr->executePostedLayout();
        break;
    case QEvent::Show:
        d_ptr->executePostedLayout();
        if (d_ptr->shouldScrollToCurrentOnShow) {
            d_ptr->shouldScrollToCurrentOnShow = false;
            const QModelIndex current = currentIndex();
            if (current.isValid() && (d_ptr->state == EditingState || d_ptr->autoScroll))
                scrollTo(current);
        }
        break;
    case QEvent::FocusOut:
        d_ptr->checkPersistentEditorFocus();
        break;
    case QEvent::LocaleChange:
        viewportUpdate();
        break;
    case QEvent::FontChange:
        d_ptr->doDelayedItemsLayout();
        break;
    case QEvent::StyleChange:
        doItemsLayout();
        break;
    case QEvent::LayoutDirectionChange:
    case QEvent::ApplicationLayoutDirectionChange:
        updateGeometries();
        break;
    case QEvent::PaletteChange:
        clearStyleCache();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

void OstrelAbstractItemView::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == d_ptr->fetchMoreTimer.timerId()) {
        d_ptr->fetchMore();
    } else if (id == d_ptr->delayedReset.timerId()) {
        reset();
    } else if (id == d_ptr->autoScrollTimer.timerId()) {
        doAutoScroll();
    } else if (id == d_ptr->updateTimer.timerId()) {
        d_ptr->updateDirtyRegion();
    } else if (id == d_ptr->delayedLayout.timerId()) {
        d_ptr->delayedLayout.stop();
        d_ptr->doLayoutAndScroll();
    } else if (id == d_ptr->delayedEditing.timerId()) {
        d_ptr->delayedEditing.stop();
        edit(currentIndex());
    } else if (id == d_ptr->delayedAutoScroll.timerId()) {
        d_ptr->delayedAutoScroll.stop();
        if (d_ptr->pressedIndex.isValid() && QModelIndex(d_ptr->pressedIndex) == currentIndex())
            scrollTo(d_ptr->pressedIndex, EnsureVisible);
    }
}

void OstrelAbstractItemView::mousePressEvent(QMouseEvent *event)
{
    d_ptr->delayedAutoScroll.stop();
    const QPersistentModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        d_ptr->noSelectionOnMousePress = true;
        return;
    }
    if (!d_ptr->selectionModel || (d_ptr->state == EditingState && d_ptr->hasEditor(index)))
        return;
    d_ptr->dealWithSelectionAndAutoScroll(index, event);
}

void OstrelAbstractItemViewPrivate::dealWithSelectionAndAutoScroll(const QModelIndex &index, QMouseEvent *event)
{
    OstrelAbstractItemView *q = q_ptr;
    const QPoint pos = event->pos();
    pressedAlreadySelected = selectionModel->isSelected(index);
    pressedIndex = index;
    pressedModifiers = int(event->modifiers());
    QItemSelectionModel::SelectionFlags command = q->selectionCommand(index, event);
    noSelectionOnMousePress = command == QItemSelectionModel::NoUpdate;
    if (command & QItemSelectionModel::Current) {
        if (!q->indexAt(pressedPosition - offset()).isValid())
            pressedPosition = q->visualRect(q->currentIndex()).center() + offset();
    } else {
        currentSelectionStartIndex = q->visualIndex(q->indexAt(pos));
        pressedPosition = pos + offset();
    }
    const Qt::CursorShape shape = q->cursor().shape();
    if (!isIndexEnabled(index) || (shape != Qt::ArrowCursor && shape != Qt::PointingHandCursor)) {
        selectionModel->select(QModelIndex(), QItemSelectionModel::Select);
        return;
    }
    if (selectionMode == OstrelAbstractItemView::ExtendedSelection && command != QItemSelectionModel::NoUpdate
        && (command & QItemSelectionModel::Current) && (command & QItemSelectionModel::Select) && lastPressToggled)
        command |= QItemSelectionModel::Clear;
    if (command & QItemSelectionModel::Toggle) {
        command &= ~QItemSelectionModel::SelectionFlags(QItemSelectionModel::Toggle);
        ctrlDragSelectionFlag = selectionModel->isSelected(index) ? QItemSelectionModel::Deselect
                                                                  : QItemSelectionModel::Select;
        command |= QItemSelectionModel::SelectionFlag(ctrlDragSelectionFlag);
        lastPressToggled = true;
    } else if (command != QItemSelectionModel::NoUpdate) {
        lastPressToggled = false;
    }
    const bool wasAutoScroll = autoScroll;
    autoScroll = false;
    const bool moved = q->moveCurrent(q->currentIndex(), index, command, MoveByMouse);
    autoScroll = wasAutoScroll;
    if (moved)
        q->setSelection(currentSelectionStartIndex, q->visualIndex(q->indexAt(pos)), command);
    emit q->pressed(index);
    if (autoScroll)
        delayedAutoScroll.start(QApplication::doubleClickInterval() + 100, q);
}

void OstrelAbstractItemView::resizeEvent(QResizeEvent *event) { QAbstractScrollArea::resizeEvent(event); }
bool OstrelAbstractItemView::focusNextPrevChild(bool) { return false; }

bool OstrelAbstractItemView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        d_ptr->setHoverIndex(indexAt(static_cast<QHoverEvent *>(event)->pos()));
        break;
    case QEvent::HoverLeave:
        d_ptr->setHoverIndex(QPersistentModelIndex());
        break;
    case QEvent::Enter:
        d_ptr->viewportEnteredNeeded = true;
        break;
    case QEvent::Leave:
        if (d_ptr->shouldClearStatusTip && parentWidget()) {
            QStatusTipEvent tip{QString()};
            QCoreApplication::sendEvent(parentWidget(), &tip);
            d_ptr->shouldClearStatusTip = false;
        }
        d_ptr->enteredIndex = QModelIndex();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        viewportUpdate();
        break;
    case QEvent::FontChange:
        d_ptr->doDelayedItemsLayout();
        break;
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::QueryWhatsThis: {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        QStyleOptionViewItem option = d_ptr->viewOptionsV4();
        option.rect = visualRect(index);
        if (index == currentIndex())
            option.state |= QStyle::State_HasFocus;
        OstrelDefaultItemDelegate *delegate = d_ptr->delegateForIndex(index);
        bool answer = false;
        if (delegate) {
            const int method = delegate->metaObject()->indexOfMethod(
                "helpEvent(QHelpEvent*,OstrelAbstractItemView*,QStyleOptionViewItem,QModelIndex)");
            if (method >= 0)
                delegate->metaObject()->method(method).invoke(
                    delegate, Qt::DirectConnection, Q_RETURN_ARG(bool, answer), Q_ARG(QHelpEvent *, help),
                    Q_ARG(OstrelAbstractItemView *, this), Q_ARG(QStyleOptionViewItem, option),
                    Q_ARG(QModelIndex, index));
        }
        return answer;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void OstrelAbstractItemView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const QPersistentModelIndex index = indexAt(pos);
    if (d_ptr->state == ExpandingState || d_ptr->state == CollapsingState)
        return;
    if (d_ptr->state == DraggingState && canStartDrag(d_ptr->selectedDraggableIndexes())) {
        const QPoint topLeft = d_ptr->pressedPosition - d_ptr->offset();
        if ((topLeft - pos).manhattanLength() > QApplication::startDragDistance()) {
            d_ptr->pressedIndex = QModelIndex();
            startDrag(d_ptr->model->supportedDragActions());
            d_ptr->state = NoState;
            d_ptr->dropIndicatorRect = QRect();
            d_ptr->stopAutoScroll();
        }
        return;
    }
    if ((d_ptr->state == DraggingState || d_ptr->state == EditingState) && d_ptr->alwaysShowEditorPro
        && d_ptr->hasEditor(d_ptr->model->buddy(d_ptr->pressedIndex))) {
        d_ptr->checkMouseMove(index);
        return;
    }
    if (d_ptr->editorModelIndex.isValid() && d_ptr->alwaysShowEditorPro) {
        d_ptr->checkMouseMove(index);
        return;
    }
    if (d_ptr->selectionMode == SingleSelection)
        d_ptr->currentSelectionStartIndex = index;
    d_ptr->checkMouseMove(index);
    if (d_ptr->pressedIndex.isValid() && d_ptr->dragEnabled && d_ptr->state != DragSelectingState
        && d_ptr->state != EditingState && event->buttons() != Qt::NoButton
        && !d_ptr->selectedDraggableIndexes().isEmpty()) {
        d_ptr->state = DraggingState;
        return;
    }
    d_ptr->setSelectionAndScrollToOnMouseMove(index, event, pos);
}

void OstrelAbstractItemViewPrivate::setSelectionAndScrollToOnMouseMove(const QModelIndex &index, QMouseEvent *event,
                                                                       const QPoint &pos)
{
    OstrelAbstractItemView *q = q_ptr;
    if (!selectionModel || state == OstrelAbstractItemView::EditingState || !(event->buttons() & Qt::LeftButton)
        || !selectionAllowed(index))
        return;
    state = OstrelAbstractItemView::DragSelectingState;
    QItemSelectionModel::SelectionFlags command = q->selectionCommand(index, event);
    if (ctrlDragSelectionFlag != QItemSelectionModel::NoUpdate && (command & QItemSelectionModel::Toggle)) {
        command &= ~QItemSelectionModel::SelectionFlags(QItemSelectionModel::Toggle);
        command |= QItemSelectionModel::SelectionFlag(ctrlDragSelectionFlag);
    }
    q->setSelection(currentSelectionStartIndex, q->visualIndex(q->indexAt(pos)), command);
    if (index.isValid() && index != q->currentIndex() && isIndexEnabled(index) && !autoScrollTimer.isActive()) {
        if (autoScroll)
            q->scrollTo(index, OstrelAbstractItemView::EnsureVisible);
        q->update(index);
        if (index.row() + 1 == model->rowCount(root))
            fetchMore();
    }
}

void OstrelAbstractItemView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const QPersistentModelIndex index = indexAt(pos);
    if (d_ptr->state == EditingState) {
        if (d_ptr->isIndexValid(index) && d_ptr->isIndexEnabled(index) && d_ptr->sendDelegateEvent(index, event))
            update(index);
        return;
    }
    const bool click = index == d_ptr->pressedIndex && index.isValid();
    const bool selectedClick = click && event->button() == Qt::LeftButton && d_ptr->pressedAlreadySelected;
    const bool edited = edit(index, selectedClick ? SelectedClicked : NoEditTriggers, event);
    d_ptr->ctrlDragSelectionFlag = QItemSelectionModel::NoUpdate;
    if (d_ptr->selectionModel && d_ptr->noSelectionOnMousePress) {
        d_ptr->noSelectionOnMousePress = false;
        setSelection(d_ptr->currentSelectionStartIndex, visualIndex(indexAt(pos)), selectionCommand(index, event));
    }
    if (!edited)
        d_ptr->state = NoState;
    if (click) {
        if (event->button() == Qt::LeftButton)
            emit clicked(index);
        if (!edited) {
            QStyleOptionViewItem option = d_ptr->viewOptionsV4();
            if (d_ptr->pressedAlreadySelected)
                option.state |= QStyle::State_Selected;
            if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, &option, this))
                emit activated(index);
        }
    }
}

void OstrelAbstractItemView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewportUpdate();
}

void OstrelAbstractItemView::enterEvent(QEvent *event)
{
    if (d_ptr->itemDelegate)
        tellDelegateMouseLeft(d_ptr->itemDelegate, false);
    QAbstractScrollArea::enterEvent(event);
}

void OstrelAbstractItemView::leaveEvent(QEvent *event)
{
    if (d_ptr->itemDelegate) {
        tellDelegateMouseLeft(d_ptr->itemDelegate, true);
        hideDelegateHint(d_ptr->itemDelegate);
    }
    QAbstractScrollArea::leaveEvent(event);
}

void OstrelAbstractItemView::showToolTip(const QModelIndex &index)
{
    // The delegate shows the cell's hint; an old one goes first.
    if (d_ptr->itemDelegate)
        hideDelegateHint(d_ptr->itemDelegate);
    update(index);
}
