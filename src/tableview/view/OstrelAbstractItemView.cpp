#include "OstrelAbstractItemView.h"

#include "IKVDCooperativeOfficeInterface.h"
#include "KVDItemDataRole.h"
#include "KVDItemEditData.h"
#include "KVDItemSelectionModel.h"
#include "internal/OstrelAbstractItemModelPrivate.h"
#include "internal/OstrelAbstractItemViewPrivate.h"
#include "OstrelEmptyItemModel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>
#include <QToolTip>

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

OstrelAbstractItemViewPrivate::~OstrelAbstractItemViewPrivate() = default;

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
    q_ptr->viewport()->update(updateRegion);
    updateRegion = QRegion();
}

QAbstractItemDelegate *OstrelAbstractItemViewPrivate::delegateForIndex(const QModelIndex &index) const
{
    auto it = rowDelegates.constFind(rowNo(index));
    if (it != rowDelegates.constEnd() && it.value())
        return it.value();
    it = columnDelegates.constFind(columnNo(index));
    if (it != columnDelegates.constEnd() && it.value())
        return it.value();
    return itemDelegate;
}

QWidget *OstrelAbstractItemViewPrivate::editorForIndex(const QModelIndex &index) const
{
    const auto it = indexEditorHash.constFind(QPersistentModelIndex(index));
    return it == indexEditorHash.constEnd() ? nullptr : it->widget.data();
}

QModelIndex OstrelAbstractItemViewPrivate::indexForEditor(QWidget *editor) const
{
    return editorIndexHash.value(editor);
}

void OstrelAbstractItemViewPrivate::addEditor(const QModelIndex &index, QWidget *editor, bool isStatic)
{
    editorIndexHash.insert(editor, QPersistentModelIndex(index));
    indexEditorHash.insert(QPersistentModelIndex(index), OstrelEditorInfo{editor, isStatic});
    if (isStatic)
        persistent.insert(editor);
}

void OstrelAbstractItemViewPrivate::removeEditor(QWidget *editor)
{
    const QPersistentModelIndex index = editorIndexHash.take(editor);
    indexEditorHash.remove(index);
    persistent.remove(editor);
}

bool OstrelAbstractItemViewPrivate::shouldEdit(OstrelAbstractItemView::EditTrigger trigger,
                                               const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsEditable) || !(flags & Qt::ItemIsEnabled))
        return false;
    if (state == OstrelAbstractItemView::EditingState && !alwaysShowEditorPro)
        return false;
    if (editorForIndex(index) && !alwaysShowEditorPro)
        return false;
    if (trigger == OstrelAbstractItemView::AllEditTriggers)
        return true;
    return (editTriggers & trigger) != 0;
}

QWidget *OstrelAbstractItemViewPrivate::editor(const QModelIndex &index, const QStyleOptionViewItem &options)
{
    if (QWidget *w = editorForIndex(index))
        return w;
    QAbstractItemDelegate *d = delegateForIndex(index);
    if (!d)
        return nullptr;
    QWidget *w = d->createEditor(q_ptr->viewport(), options, index);
    if (!w)
        return nullptr;
    state = OstrelAbstractItemView::EditingState;
    w->installEventFilter(d);
    QObject::connect(w, &QObject::destroyed, q_ptr, &OstrelAbstractItemView::editorDestroyed);
    d->updateEditorGeometry(w, options, index);
    d->setEditorData(w, index);
    if (!alwaysShowEditorPro)
        addEditor(index, w, false);
    if (w->parent() == q_ptr->viewport())
        QWidget::setTabOrder(q_ptr, w);
    pendingIndexWidget = w;
    return w;
}

void OstrelAbstractItemViewPrivate::updateEditorData(const QModelIndex &index)
{
    QWidget *w = editorForIndex(index);
    QAbstractItemDelegate *d = delegateForIndex(index);
    if (w && d && !persistent.contains(w))
        d->setEditorData(w, index);
}

void OstrelAbstractItemViewPrivate::updateEditorData(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    for (auto it = indexEditorHash.constBegin(); it != indexEditorHash.constEnd(); ++it) {
        const QModelIndex index = it.key();
        if (!it->widget || index.parent() != topLeft.parent())
            continue;
        if (index.row() >= topLeft.row() && index.row() <= bottomRight.row()
            && index.column() >= topLeft.column() && index.column() <= bottomRight.column()) {
            if (QAbstractItemDelegate *d = delegateForIndex(index))
                d->setEditorData(it->widget, index);
        }
    }
}

void OstrelAbstractItemViewPrivate::releaseEditor(QWidget *editor) const
{
    if (!editor)
        return;
    if (editor->hasFocus())
        q_ptr->setFocus(Qt::OtherFocusReason);
    QObject::disconnect(editor, &QObject::destroyed, q_ptr, &OstrelAbstractItemView::editorDestroyed);
    if (itemDelegate)
        editor->removeEventFilter(itemDelegate);
    editor->hide();
    editor->deleteLater();
}

void OstrelAbstractItemViewPrivate::removeNonPersistentEditor(QWidget *editor)
{
    if (persistent.contains(editor))
        return;
    state = OstrelAbstractItemView::NoState;
    if (QAbstractItemDelegate *d = delegateForIndex(indexForEditor(editor)))
        editor->removeEventFilter(d);
    removeEditor(editor);
    editorModelIndex = QModelIndex();
}

void OstrelAbstractItemViewPrivate::setEditorFocus(QWidget *editor)
{
    QPointer<QWidget> guard(editor);
    QCoreApplication::sendPostedEvents(editor, 0);
    if (guard && !persistent.contains(guard))
        releaseEditor(guard);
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

void OstrelAbstractItemViewPrivate::dealWithEndEditHint(QAbstractItemDelegate::EndEditHint hint)
{
    const QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect | behaviorFlags();
    switch (hint) {
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem: {
        const QModelIndex next = q_ptr->moveCursor(hint == QAbstractItemDelegate::EditNextItem
                                                       ? OstrelAbstractItemView::MoveNext
                                                       : OstrelAbstractItemView::MovePrevious,
                                                   Qt::NoModifier);
        if (next.isValid())
            q_ptr->moveCurrent(q_ptr->currentIndex(), next, command, MoveByProgram);
        break;
    }
    case QAbstractItemDelegate::SubmitModelCache:
        model->submit();
        break;
    case QAbstractItemDelegate::RevertModelCache:
        model->revert();
        break;
    default:
        break;
    }
}

void OstrelAbstractItemViewPrivate::clearRowColumnDelegates()
{
    rowDelegates.clear();
    columnDelegates.clear();
}

bool OstrelAbstractItemViewPrivate::delegateVerdict(QAbstractItemDelegate *) const
{
    // A plain item delegate gives no verdict on the value it wrote.
    return true;
}

void OstrelAbstractItemViewPrivate::doCommitDataAndCloseEditor(bool &ok)
{
    const QModelIndex c = q_ptr->currentIndex();
    if (!isIndexValid(c))
        return;
    if (state != OstrelAbstractItemView::EditingState && !alwaysShowEditorPro)
        return;
    QWidget *w = editorForIndex(c);
    if (!w)
        return;
    auto refused = [this] { state = OstrelAbstractItemView::EditingState; };
    try {
        q_ptr->commitData(w, ok);
        if (ok)
            q_ptr->closeEditor(w, ok, QAbstractItemDelegate::NoHint);
    } catch (...) {
        refused();
        throw;
    }
    if (ok) {
        state = OstrelAbstractItemView::NoState;
        KVDItemEditData record(KVDEditData::ET_END_EDIT, c);
        q_ptr->sendEditEvent(&record);
    } else {
        refused();
    }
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
    d_ptr->delayedLayout.stop();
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
    }
}

void OstrelAbstractItemView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    if (d_ptr->itemDelegate == delegate)
        return;
    if (d_ptr->itemDelegate) {
        disconnect(d_ptr->itemDelegate, &QAbstractItemDelegate::commitData, this,
                   &OstrelAbstractItemView::delegateCommitData);
        disconnect(d_ptr->itemDelegate, &QAbstractItemDelegate::closeEditor, this,
                   &OstrelAbstractItemView::delegateCloseEditor);
    }
    d_ptr->itemDelegate = delegate;
    if (delegate) {
        connect(delegate, &QAbstractItemDelegate::commitData, this, &OstrelAbstractItemView::delegateCommitData);
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, &OstrelAbstractItemView::delegateCloseEditor);
    }
    viewportUpdate();
}

QAbstractItemDelegate *OstrelAbstractItemView::itemDelegate() const { return d_ptr->itemDelegate; }

void OstrelAbstractItemView::setItemDelegateForRow(int row, QAbstractItemDelegate *delegate)
{
    if (delegate)
        d_ptr->rowDelegates.insert(row, delegate);
    else
        d_ptr->rowDelegates.remove(row);
    viewportUpdate();
}

QAbstractItemDelegate *OstrelAbstractItemView::itemDelegateForRow(int row) const
{
    return d_ptr->rowDelegates.value(row);
}

void OstrelAbstractItemView::setItemDelegateForColumn(int column, QAbstractItemDelegate *delegate)
{
    if (delegate)
        d_ptr->columnDelegates.insert(column, delegate);
    else
        d_ptr->columnDelegates.remove(column);
    viewportUpdate();
}

QAbstractItemDelegate *OstrelAbstractItemView::itemDelegateForColumn(int column) const
{
    return d_ptr->columnDelegates.value(column);
}

QAbstractItemDelegate *OstrelAbstractItemView::itemDelegate(const QModelIndex &index) const
{
    return d_ptr->delegateForIndex(index);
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
    if (!d_ptr->selectionModel || (index.isValid() && index.model() != d_ptr->model))
        return;
    const QItemSelectionModel::SelectionFlags command = selectionCommand(index, nullptr);
    moveCurrent(currentIndex(), index, command, MoveByProgram);
    d_ptr->currentIndexSet = true;
}

bool OstrelAbstractItemView::moveCurrent(const QModelIndex &, const QModelIndex &newIndex,
                                         QItemSelectionModel::SelectionFlags command, MoveReason)
{
    if (!d_ptr->selectionModel)
        return false;
    d_ptr->selectionModel->setCurrentIndex(newIndex, command);
    if ((command & QItemSelectionModel::Current) == 0)
        d_ptr->currentSelectionStartIndex = newIndex;
    return true;
}

QItemSelectionModel::SelectionFlags OstrelAbstractItemView::selectionCommand(const QModelIndex &index,
                                                                             const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags behavior = d_ptr->behaviorFlags();
    switch (d_ptr->selectionMode) {
    case NoSelection:
        return QItemSelectionModel::NoUpdate;
    case SingleSelection:
        if (event && event->type() == QEvent::MouseButtonRelease)
            return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect | behavior;
    case MultiSelection:
        if (!event || event->type() != QEvent::MouseButtonPress)
            return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::Toggle | behavior;
    default: {
        Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
        if (event) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::KeyPress:
                modifiers = static_cast<const QInputEvent *>(event)->modifiers();
                break;
            default:
                break;
            }
        }
        if (modifiers & Qt::ShiftModifier)
            return QItemSelectionModel::SelectCurrent | behavior;
        if (modifiers & Qt::ControlModifier && d_ptr->selectionMode == ExtendedSelection)
            return index.isValid() && d_ptr->selectionModel && d_ptr->selectionModel->isSelected(index)
                       ? QItemSelectionModel::Deselect | behavior
                       : QItemSelectionModel::Select | behavior;
        return QItemSelectionModel::ClearAndSelect | behavior;
    }
    }
}

void OstrelAbstractItemView::selectAll()
{
    if (!d_ptr->allowSelectAll || !d_ptr->selectionModel)
        return;
    if (d_ptr->selectionMode != ExtendedSelection && d_ptr->selectionMode != MultiSelection
        && d_ptr->selectionMode != ContiguousSelection)
        return;
    const int rows = d_ptr->rowCount();
    const int columns = d_ptr->columnCount();
    if (rows <= 0 || columns <= 0)
        return;
    setSelection(d_ptr->modelIndex(0, 0), d_ptr->modelIndex(rows - 1, columns - 1),
                 QItemSelectionModel::ClearAndSelect);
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
    for (const OstrelEditorInfo &info : editors) {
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
    d_ptr->clearRowColumnDelegates();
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
    if (rect.isValid())
        viewportUpdate(QRegion(rect));
}

void OstrelAbstractItemView::viewportUpdate(const QRegion &region) const { viewport()->update(region); }
void OstrelAbstractItemView::viewportUpdate() const { viewport()->update(); }
void OstrelAbstractItemView::viewportScroll(int dx, int dy, const QRect &rect) { viewport()->scroll(dx, dy, rect); }
void OstrelAbstractItemView::viewportScroll(int dx, int dy) { viewport()->scroll(dx, dy); }

QPoint OstrelAbstractItemView::dirtyRegionOffset() const { return d_ptr->scrollDelayOffset; }

void OstrelAbstractItemView::setDirtyRegion(const QRegion &region)
{
    d_ptr->updateRegion += region;
    if (!d_ptr->updateTimer.isActive())
        d_ptr->updateTimer.start(0, this);
}

void OstrelAbstractItemView::verticalScrollbarAction(int) {}
void OstrelAbstractItemView::horizontalScrollbarAction(int) {}

void OstrelAbstractItemView::verticalScrollbarValueChanged(int value)
{
    Q_UNUSED(value)
}

void OstrelAbstractItemView::horizontalScrollbarValueChanged(int value)
{
    Q_UNUSED(value)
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
}

void OstrelAbstractItemView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    d_ptr->state = CollapsingState;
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
    if (!isVisible() || d_ptr->delayedPendingLayout)
        return;
    viewportUpdate(visualRegionForSelection(deselected) | visualRegionForSelection(selected));
}

void OstrelAbstractItemView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (previous.isValid()) {
        update(previous);
    }
    if (current.isValid() && !d_ptr->autoScroll) {
        update(current);
    } else if (current.isValid() && d_ptr->autoScroll) {
        scrollTo(current);
        update(current);
    }
}

void OstrelAbstractItemView::updateEditorData()
{
    d_ptr->updateEditorData(QModelIndex(), QModelIndex());
}

void OstrelAbstractItemView::updateEditorGeometries()
{
    QStyleOptionViewItem option = viewOptions();
    for (auto it = d_ptr->editorIndexHash.begin(); it != d_ptr->editorIndexHash.end(); ++it) {
        QWidget *editor = it.key();
        const QModelIndex index = it.value();
        if (!index.isValid() || !editor)
            continue;
        option.rect = visualRect(index);
        if (option.rect.isValid()) {
            editor->show();
            if (QAbstractItemDelegate *d = d_ptr->delegateForIndex(index))
                d->updateEditorGeometry(editor, option, index);
        } else {
            editor->hide();
        }
    }
}

bool OstrelAbstractItemView::edit(const QModelIndex &index)
{
    return edit(index, AllEditTriggers, nullptr);
}

bool OstrelAbstractItemView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *)
{
    if (!d_ptr->isIndexValid(index))
        return false;
    if (QWidget *w = d_ptr->editorForIndex(index)) {
        if (w->focusPolicy() != Qt::NoFocus) {
            w->setFocus();
            return true;
        }
    }
    if (!d_ptr->shouldEdit(trigger, index))
        return false;
    if (trigger == DoubleClicked)
        d_ptr->delayedEditing.stop();
    QStyleOptionViewItem options = viewOptions();
    options.rect = visualRect(index);
    options.state |= (index == currentIndex() ? QStyle::State_HasFocus : QStyle::State_None);
    QWidget *w = d_ptr->editor(index, options);
    if (!w)
        return false;
    d_ptr->lastTrigger = trigger;
    d_ptr->editorModelIndex = index;
    d_ptr->state = EditingState;
    w->show();
    if (!d_ptr->alwaysShowEditorPro)
        w->setFocus(Qt::OtherFocusReason);
    emit isInEditing(true);
    KVDItemEditData record(KVDEditData::ET_BEGIN_EDIT, index);
    sendEditEvent(&record);
    return true;
}

void OstrelAbstractItemView::commitData(QWidget *editor, bool &canCloseEditor)
{
    if (!editor)
        return;
    const QModelIndex index = d_ptr->indexForEditor(editor);
    if (!index.isValid())
        return;
    QAbstractItemDelegate *d = d_ptr->delegateForIndex(index);
    if (!d)
        return;
    editor->removeEventFilter(d);
    try {
        d->setModelData(editor, d_ptr->model, index);
    } catch (...) {
        setLegalData(false);
        d_ptr->lastSetDataOk = false;
        canCloseEditor = false;
        editor->setFocus(Qt::OtherFocusReason);
        if (d_ptr->editorForIndex(index))
            editor->installEventFilter(d);
        throw;
    }
    canCloseEditor = d_ptr->delegateVerdict(d) && canCloseEditor;
    d_ptr->lastSetDataOk = canCloseEditor;
    setLegalData(canCloseEditor);
    if (canCloseEditor)
        d_ptr->editorModelIndex = QModelIndex();
    if (d_ptr->editorForIndex(index))
        editor->installEventFilter(d);
}

void OstrelAbstractItemView::closeEditor(QWidget *editor, bool &, QAbstractItemDelegate::EndEditHint hint)
{
    emit onEditorCanCopy(false);
    emit onEditorCanDelete(false);
    emit onEditorCanCut(false);
    emit onEditorCanPaste(false);
    if (editor) {
        if (!d_ptr->indexForEditor(editor).isValid())
            return;
        d_ptr->removeNonPersistentEditor(editor);
        d_ptr->setEditorFocus(editor);
        emit isInEditing(false);
    }
    d_ptr->dealWithEndEditHint(hint);
}

bool OstrelAbstractItemView::commitDataAndCloseEditor()
{
    bool ok = true;
    try {
        d_ptr->doCommitDataAndCloseEditor(ok);
    } catch (const std::exception &e) {
        qCritical("OstrelAbstractItemView: writing the edited value failed: %s", e.what());
        ok = false;
    } catch (...) {
        qCritical("OstrelAbstractItemView: writing the edited value failed");
        ok = false;
    }
    if (!ok) {
        d_ptr->lastSetDataOk = false;
        QWidget *w = d_ptr->editorForIndex(currentIndex());
        if (w && w->isVisible())
            w->setFocus(Qt::OtherFocusReason);
    }
    return ok;
}

void OstrelAbstractItemView::delegateCommitData(QWidget *editor)
{
    bool ok = true;
    try {
        commitData(editor, ok);
    } catch (const std::exception &e) {
        qCritical("OstrelAbstractItemView: writing the edited value failed: %s", e.what());
    } catch (...) {
        qCritical("OstrelAbstractItemView: writing the edited value failed");
    }
}

void OstrelAbstractItemView::delegateCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A refused value keeps its editor open for correction.
    if (!d_ptr->lastSetDataOk && hint != QAbstractItemDelegate::RevertModelCache)
        return;
    bool ok = true;
    closeEditor(editor, ok, hint);
}

void OstrelAbstractItemView::editorDestroyed(QObject *editor)
{
    auto *w = static_cast<QWidget *>(editor);
    d_ptr->removeEditor(w);
    if (d_ptr->state == EditingState)
        d_ptr->state = NoState;
}

void OstrelAbstractItemView::openPersistentEditor(const QModelIndex &index)
{
    QStyleOptionViewItem options = viewOptions();
    options.rect = visualRect(index);
    options.state |= (index == currentIndex() ? QStyle::State_HasFocus : QStyle::State_None);
    QWidget *w = d_ptr->editor(index, options);
    if (w) {
        d_ptr->persistent.insert(w);
        if (!d_ptr->alwaysShowEditorPro)
            d_ptr->indexEditorHash[QPersistentModelIndex(index)].isStatic = true;
        w->show();
    }
}

void OstrelAbstractItemView::closePersistentEditor(const QModelIndex &index)
{
    if (QWidget *w = d_ptr->editorForIndex(index)) {
        d_ptr->persistent.remove(w);
        d_ptr->removeEditor(w);
        d_ptr->releaseEditor(w);
    }
}

QWidget *OstrelAbstractItemView::indexWidget(const QModelIndex &index) const { return d_ptr->editorForIndex(index); }
bool OstrelAbstractItemView::isEditing() const { return d_ptr->state == EditingState; }
bool OstrelAbstractItemView::lastSetDataOk() const { return d_ptr->lastSetDataOk; }
bool OstrelAbstractItemView::isLegalData() const { return false; }
void OstrelAbstractItemView::setLegalData(bool) {}
void OstrelAbstractItemView::syncStateToDelegate(OstrelDefaultItemDelegate *) {}

void OstrelAbstractItemView::sendEditEvent(KVDEditData *data)
{
    IKVDCooperativeOfficeInterface *office = getCooperativeOfficeIntf();
    if (!office || !data)
        return;
    data->setEditor(office->currentEditor());
    data->setThemeColor(office->currentThemeColor());
    office->sendEditData(data);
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

void OstrelAbstractItemView::keyboardSearch(const QString &)
{
    qWarning("OstrelAbstractItemView::keyboardSearch: not built yet");
}

QSize OstrelAbstractItemView::sizeHintForIndex(const QModelIndex &index) const
{
    if (!d_ptr->isIndexValid(index))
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
    d_ptr->executePostedLayout();
    QStyleOptionViewItem option = viewOptions();
    int height = 0;
    const int columns = d_ptr->columnCount();
    for (int c = 0; c < columns; ++c) {
        const QModelIndex index = d_ptr->modelIndex(row, c);
        if (QWidget *editor = d_ptr->editorForIndex(index))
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
    d_ptr->executePostedLayout();
    QStyleOptionViewItem option = viewOptions();
    int width = 0;
    const int rows = d_ptr->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = d_ptr->modelIndex(r, column);
        if (QWidget *editor = d_ptr->editorForIndex(index))
            width = qMax(width, editor->sizeHint().width());
        if (QAbstractItemDelegate *d = d_ptr->delegateForIndex(index))
            width = qMax(width, d->sizeHint(option, index).width());
    }
    return width;
}

void OstrelAbstractItemView::setGridColor(const QColor &color) { setGridLineColor(color); }

void OstrelAbstractItemView::setGridLineColor(const QColor &color)
{
    d_ptr->userGridLineColors.insert(int(QStyle::State_None), color);
    viewportUpdate();
}

QColor OstrelAbstractItemView::gridLineColor() const
{
    const int key = int(QStyle::State_None);
    if (d_ptr->userGridLineColors.contains(key))
        return d_ptr->userGridLineColors.value(key);
    if (!d_ptr->gridLineColorCache.contains(key)) {
        QStyleOptionViewItem option = viewOptions();
        const int rgb = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
        d_ptr->gridLineColorCache.insert(key, QColor::fromRgb(static_cast<QRgb>(rgb)));
    }
    return d_ptr->gridLineColorCache.value(key);
}

void OstrelAbstractItemView::setGridLineWidth(int width)
{
    d_ptr->userGridLineWidths.insert(int(QStyle::State_None), width);
    viewportUpdate();
}

int OstrelAbstractItemView::gridLineWidth() const
{
    const int key = int(QStyle::State_None);
    if (d_ptr->userGridLineWidths.contains(key))
        return d_ptr->userGridLineWidths.value(key);
    if (!d_ptr->gridLineWidthCache.contains(key)) {
        const int width = style()->styleHint(GridLineWidthHint, nullptr, this);
        d_ptr->gridLineWidthCache.insert(key, width > 0 ? width : 1);
    }
    return d_ptr->gridLineWidthCache.value(key);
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
void OstrelAbstractItemView::setVerticalScrollMode(ScrollMode mode) { d_ptr->verticalScrollMode = mode; }
OstrelAbstractItemView::ScrollMode OstrelAbstractItemView::verticalScrollMode() const { return ScrollMode(d_ptr->verticalScrollMode); }
void OstrelAbstractItemView::setHorizontalScrollMode(ScrollMode mode) { d_ptr->horizontalScrollMode = mode; }
OstrelAbstractItemView::ScrollMode OstrelAbstractItemView::horizontalScrollMode() const { return ScrollMode(d_ptr->horizontalScrollMode); }
void OstrelAbstractItemView::setAutoScroll(bool enable) { d_ptr->autoScroll = enable; }
bool OstrelAbstractItemView::hasAutoScroll() const { return d_ptr->autoScroll; }
void OstrelAbstractItemView::setAutoScrollMargin(int margin) { d_ptr->autoScrollMargin = margin; }
int OstrelAbstractItemView::autoScrollMargin() const { return d_ptr->autoScrollMargin; }
void OstrelAbstractItemView::setTabKeyNavigation(bool enable) { d_ptr->tabKeyNavigation = enable; }
bool OstrelAbstractItemView::tabKeyNavigation() const { return d_ptr->tabKeyNavigation; }
void OstrelAbstractItemView::setAlternatingRowColors(bool enable)
{
    d_ptr->alternatingColors = enable;
    if (isVisible())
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
void OstrelAbstractItemView::setAlwaysShowEditorPro(bool on) { d_ptr->alwaysShowEditorPro = on; }
bool OstrelAbstractItemView::alwaysShowEditorPro() const { return d_ptr->alwaysShowEditorPro; }

bool OstrelAbstractItemView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        d_ptr->executePostedLayout();
        break;
    case QEvent::Show:
        d_ptr->executePostedLayout();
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
    if (id == d_ptr->delayedReset.timerId()) {
        reset();
    } else if (id == d_ptr->updateTimer.timerId()) {
        d_ptr->updateDirtyRegion();
    } else if (id == d_ptr->delayedLayout.timerId()) {
        d_ptr->delayedLayout.stop();
        d_ptr->doLayoutAndScroll();
    } else if (id == d_ptr->delayedEditing.timerId()) {
        d_ptr->delayedEditing.stop();
        edit(currentIndex());
    }
}

void OstrelAbstractItemView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const QPersistentModelIndex index = indexAt(pos);
    d_ptr->pressedModifiers = int(event->modifiers());
    if (!d_ptr->selectionModel || (d_ptr->state == EditingState && d_ptr->editorForIndex(index)))
        return;
    d_ptr->pressedAlreadySelected = index.isValid() && d_ptr->selectionModel->isSelected(index);
    const QItemSelectionModel::SelectionFlags command = selectionCommand(index, event);
    d_ptr->pressedPosition = pos + d_ptr->offset();
    d_ptr->pressedIndex = index;
    if (index.isValid() && d_ptr->isIndexEnabled(index)) {
        moveCurrent(currentIndex(), index, command, MoveByMouse);
        emit pressed(index);
    } else {
        QAbstractScrollArea::mousePressEvent(event);
    }
}

void OstrelAbstractItemView::resizeEvent(QResizeEvent *event) { QAbstractScrollArea::resizeEvent(event); }
bool OstrelAbstractItemView::focusNextPrevChild(bool) { return false; }

bool OstrelAbstractItemView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QModelIndex index = indexAt(static_cast<QHoverEvent *>(event)->pos());
        if (index != QModelIndex(d_ptr->enteredIndex)) {
            d_ptr->enteredIndex = index;
            if (index.isValid())
                emit entered(index);
            else
                emit viewportEntered();
        }
        break;
    }
    case QEvent::ToolTip: {
        const QModelIndex index = indexAt(static_cast<QHelpEvent *>(event)->pos());
        if (index.isValid()) {
            showToolTip(index);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void OstrelAbstractItemView::showToolTip(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString tip = d_ptr->model->data(index, Qt::ToolTipRole).toString();
    const QRect rect = visualRect(index);
    QToolTip::showText(viewport()->mapToGlobal(rect.topRight()), tip, viewport(), rect);
}
