#include "OstrelAbstractItemView.h"

#include "IKVDCooperativeOfficeInterface.h"
#include "KVDCustomComboBox.h"
#include "KVDItemDataRole.h"
#include "KVDItemEditData.h"
#include "KVDItemSelectionModel.h"
#include "KVDPlainTextEdit.h"
#include "KVDPrivateCalledPlatform.h"
#include "KVDWindowComboBoxEx.h"
#include "internal/OstrelAbstractItemViewPrivate.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMetaMethod>

#include <exception>

namespace {
const GEditorInfo &noEditor()
{
    static const GEditorInfo info;
    return info;
}

using CommitSignal = void (OstrelDefaultItemDelegate::*)(QWidget *, bool &);
using CloseSignal = void (OstrelDefaultItemDelegate::*)(QWidget *, bool &, QAbstractItemDelegate::EndEditHint);
} // namespace

// The delegate keeps these to its friends; the view's private part reaches
// them through the view.
void OstrelAbstractItemView::bindDelegate(OstrelDefaultItemDelegate *delegate, OstrelAbstractItemView *view)
{
    delegate->setTable(view);
}

bool OstrelAbstractItemView::delegateAcceptedValue(const OstrelDefaultItemDelegate *delegate)
{
    return delegate->checkSetModelData();
}

void OstrelAbstractItemView::selectEditorText(OstrelDefaultItemDelegate *delegate, QWidget *editor)
{
    delegate->setTextAllSelected(editor);
}

void OstrelAbstractItemView::hideDelegateHint(OstrelDefaultItemDelegate *delegate)
{
    delegate->setCurTooltipHide();
}

void OstrelAbstractItemView::tellDelegateMouseLeft(OstrelDefaultItemDelegate *delegate, bool left)
{
    delegate->setIsLeaveView(left);
}

OstrelDefaultItemDelegate *OstrelAbstractItemViewPrivate::delegateForIndex(const QModelIndex &index) const
{
    auto it = rowDelegates.constFind(rowNo(index));
    if (it != rowDelegates.constEnd() && it.value())
        return it.value();
    it = columnDelegates.constFind(columnNo(index));
    if (it != columnDelegates.constEnd() && it.value())
        return it.value();
    return itemDelegate;
}

int OstrelAbstractItemViewPrivate::delegateRefCount(const OstrelDefaultItemDelegate *delegate) const
{
    int count = itemDelegate == delegate ? 1 : 0;
    for (const auto *map : {&rowDelegates, &columnDelegates}) {
        for (const auto &d : *map) {
            if (d == delegate && ++count > 1)
                return count;
        }
    }
    return count;
}

void OstrelAbstractItemViewPrivate::doDelegateConnect(OstrelDefaultItemDelegate *delegate)
{
    if (!delegate)
        return;
    OstrelAbstractItemView *q = q_ptr;
    QObject::connect(delegate, static_cast<CloseSignal>(&OstrelDefaultItemDelegate::closeEditor), q,
                     &OstrelAbstractItemView::closeEditor);
    QObject::connect(delegate, &QAbstractItemDelegate::sizeHintChanged, q, &OstrelAbstractItemView::doItemsLayout,
                     Qt::QueuedConnection);
    QObject::connect(delegate, static_cast<CommitSignal>(&OstrelDefaultItemDelegate::commitData), q,
                     &OstrelAbstractItemView::commitData);
    QObject::connect(delegate, &OstrelDefaultItemDelegate::onQueryImageAspectRatioMode, q,
                     &OstrelAbstractItemView::onQueryImageRatioMode);
    QObject::connect(delegate, &OstrelDefaultItemDelegate::onQueryFloatOrDoubleViewFormat, q,
                     &OstrelAbstractItemView::onQueryFloatOrDoubleViewFormat);
    QObject::connect(delegate, &OstrelDefaultItemDelegate::onCommitDataAndCloseEditor, q,
                     &OstrelAbstractItemView::commitDataAndCloseEditor);
}

void OstrelAbstractItemViewPrivate::doDelegateDisconnect(OstrelDefaultItemDelegate *delegate)
{
    if (!delegate)
        return;
    OstrelAbstractItemView *q = q_ptr;
    QObject::disconnect(delegate, static_cast<CloseSignal>(&OstrelDefaultItemDelegate::closeEditor), q,
                        &OstrelAbstractItemView::closeEditor);
    QObject::disconnect(delegate, &QAbstractItemDelegate::sizeHintChanged, q,
                        &OstrelAbstractItemView::doItemsLayout);
    QObject::disconnect(delegate, static_cast<CommitSignal>(&OstrelDefaultItemDelegate::commitData), q,
                        &OstrelAbstractItemView::commitData);
    QObject::disconnect(delegate, &OstrelDefaultItemDelegate::onQueryImageAspectRatioMode, q,
                        &OstrelAbstractItemView::onQueryImageRatioMode);
    QObject::disconnect(delegate, &OstrelDefaultItemDelegate::onQueryFloatOrDoubleViewFormat, q,
                        &OstrelAbstractItemView::onQueryFloatOrDoubleViewFormat);
    QObject::disconnect(delegate, &OstrelDefaultItemDelegate::onCommitDataAndCloseEditor, q,
                        &OstrelAbstractItemView::commitDataAndCloseEditor);
}

void OstrelAbstractItemViewPrivate::clearRowAndColumnDelegate()
{
    for (const auto &d : qAsConst(rowDelegates))
        doDelegateDisconnect(d);
    rowDelegates.clear();
    for (const auto &d : qAsConst(columnDelegates))
        doDelegateDisconnect(d);
    columnDelegates.clear();
}

void OstrelAbstractItemViewPrivate::setRowOrColumnDelegate(QMap<int, QPointer<OstrelDefaultItemDelegate>> &map,
                                                           int key, OstrelDefaultItemDelegate *delegate)
{
    const auto it = map.constFind(key);
    if (it != map.constEnd() && it.value()) {
        OstrelDefaultItemDelegate *old = it.value();
        if (delegateRefCount(old) == 1)
            doDelegateDisconnect(old);
        map.remove(key);
    }
    if (delegate) {
        if (delegateRefCount(delegate) == 0)
            doDelegateConnect(delegate);
        q_ptr->syncStateToDelegate(delegate);
        OstrelAbstractItemView::bindDelegate(delegate, q_ptr);
        map.insert(key, delegate);
    }
    q_ptr->viewportUpdate();
}

void OstrelAbstractItemView::setItemDelegate(OstrelDefaultItemDelegate *delegate)
{
    if (delegate == d_ptr->itemDelegate)
        return;
    if (d_ptr->itemDelegate && d_ptr->delegateRefCount(d_ptr->itemDelegate) == 1)
        d_ptr->doDelegateDisconnect(d_ptr->itemDelegate);
    if (delegate) {
        if (d_ptr->delegateRefCount(delegate) == 0)
            d_ptr->doDelegateConnect(delegate);
        syncStateToDelegate(delegate);
        bindDelegate(delegate, this);
    }
    d_ptr->itemDelegate = delegate;
    viewportUpdate();
}

OstrelDefaultItemDelegate *OstrelAbstractItemView::itemDelegate() const { return d_ptr->itemDelegate; }

void OstrelAbstractItemView::setItemDelegateForRow(int row, OstrelDefaultItemDelegate *delegate)
{
    d_ptr->setRowOrColumnDelegate(d_ptr->rowDelegates, row, delegate);
}

OstrelDefaultItemDelegate *OstrelAbstractItemView::itemDelegateForRow(int row) const
{
    return d_ptr->rowDelegates.value(row);
}

void OstrelAbstractItemView::setItemDelegateForColumn(int column, OstrelDefaultItemDelegate *delegate)
{
    d_ptr->setRowOrColumnDelegate(d_ptr->columnDelegates, column, delegate);
}

OstrelDefaultItemDelegate *OstrelAbstractItemView::itemDelegateForColumn(int column) const
{
    return d_ptr->columnDelegates.value(column);
}

OstrelDefaultItemDelegate *OstrelAbstractItemView::itemDelegate(const QModelIndex &index) const
{
    return d_ptr->delegateForIndex(index);
}

const GEditorInfo &OstrelAbstractItemViewPrivate::editorForIndex(const QModelIndex &index) const
{
    const auto it = indexEditorHash.constFind(QPersistentModelIndex(index));
    return it == indexEditorHash.constEnd() ? noEditor() : it.value();
}

bool OstrelAbstractItemViewPrivate::hasEditor(const QModelIndex &index) const
{
    return indexEditorHash.contains(QPersistentModelIndex(index));
}

QModelIndex OstrelAbstractItemViewPrivate::indexForEditor(QWidget *editor) const
{
    return editorIndexHash.value(editor);
}

void OstrelAbstractItemViewPrivate::addEditor(const QModelIndex &index, QWidget *editor, bool isStatic)
{
    editorIndexHash.insert(editor, QPersistentModelIndex(index));
    indexEditorHash.insert(QPersistentModelIndex(index), GEditorInfo{editor, isStatic});
}

void OstrelAbstractItemViewPrivate::removeEditor(QWidget *editor)
{
    const auto it = editorIndexHash.find(editor);
    if (it == editorIndexHash.end())
        return;
    indexEditorHash.remove(it.value());
    editorIndexHash.erase(it);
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
    if (hasEditor(index))
        return false;
    if (trigger == OstrelAbstractItemView::AllEditTriggers)
        return true;
    const int masked = trigger & editTriggers;
    if (masked == OstrelAbstractItemView::SelectedClicked)
        return selectionModel && selectionModel->isSelected(index);
    return masked != 0;
}

bool OstrelAbstractItemViewPrivate::shouldForwardEvent(OstrelAbstractItemView::EditTrigger trigger,
                                                       const QEvent *event) const
{
    if (!event || (trigger & editTriggers) != OstrelAbstractItemView::AnyKeyPressed)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

bool OstrelAbstractItemViewPrivate::sendDelegateEvent(const QModelIndex &index, QEvent *event) const
{
    const QModelIndex buddy = model->buddy(index);
    QStyleOptionViewItem option = viewOptionsV4();
    option.rect = q_ptr->visualRect(buddy);
    if (buddy == q_ptr->currentIndex())
        option.state |= QStyle::State_HasFocus;
    adjustViewOptionsForIndex(option, index);
    OstrelDefaultItemDelegate *delegate = delegateForIndex(index);
    return event && delegate && delegate->editorEvent(event, model, option, buddy);
}

bool OstrelAbstractItemViewPrivate::openEditor(const QModelIndex &index, QEvent *event)
{
    const QModelIndex buddy = model->buddy(index);
    editorModelIndex = buddy;
    QWidget *w = editor(buddy);
    if (!w) {
        editorModelIndex = QModelIndex();
        return false;
    }
    state = OstrelAbstractItemView::EditingState;
    w->show();
    if (!alwaysShowEditorPro)
        w->setFocus(Qt::OtherFocusReason);
    if (event && event->type() == QEvent::KeyPress && !inputFilter->handleInputFilterEvent(w, event))
        QApplication::sendEvent(w->focusProxy() ? w->focusProxy() : w, event);
    return true;
}

QWidget *OstrelAbstractItemViewPrivate::editor(const QModelIndex &index)
{
    QStyleOptionViewItem option = viewOptionsV4();
    setOptionRect(option, index);
    if (index == q_ptr->currentIndex())
        option.state |= QStyle::State_HasFocus;
    if (QWidget *w = editorForIndex(index).widget)
        return w;
    OstrelDefaultItemDelegate *d = delegateForIndex(index);
    if (!d)
        return nullptr;
    QWidget *w = d->createEditor(q_ptr->viewport(), option, index);
    if (!w)
        return nullptr;
    d->setCurEditor(w);
    state = OstrelAbstractItemView::EditingState;
    w->installEventFilter(d);
    installEventFilterWidthEdit(w, d);
    QObject::connect(w, SIGNAL(destroyed(QObject *)), q_ptr, SLOT(editorDestroyed(QObject *)));
    updateEditorGeometry(d, w, option, index);
    d->setEditorData(w, index);
    if (!alwaysShowEditorPro)
        addEditor(index, w, false);
    if (w->parent() == q_ptr->viewport())
        QWidget::setTabOrder(q_ptr, w);
    pendingIndexWidget = w;
    return w;
}

void OstrelAbstractItemViewPrivate::installEventFilterWidthEdit(QWidget *editor, OstrelDefaultItemDelegate *delegate)
{
    // Composite editors take keys in an inner widget.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(editor)) {
        area->viewport()->installEventFilter(delegate);
    } else if (auto *box = qobject_cast<KVDWindowComboBoxEx *>(editor)) {
        if (box->lineEdit())
            box->lineEdit()->viewport()->installEventFilter(delegate);
    } else if (auto *combo = qobject_cast<KVDCustomComboBox *>(editor)) {
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(delegate);
    }
}

void OstrelAbstractItemViewPrivate::updateEditorGeometry(OstrelDefaultItemDelegate *delegate, QWidget *editor,
                                                         const QStyleOptionViewItem &option,
                                                         const QModelIndex &index) const
{
    if (delegate)
        delegate->updateEditorGeometry(editor, option, index);
}

void OstrelAbstractItemViewPrivate::updateEditorData(const QModelIndex &index)
{
    const GEditorInfo &info = editorForIndex(index);
    if (info.isStatic || !info.widget)
        return;
    if (OstrelDefaultItemDelegate *d = delegateForIndex(index))
        d->setEditorData(info.widget, index);
}

void OstrelAbstractItemViewPrivate::updateEditorData(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const bool bounded = topLeft.isValid() && bottomRight.isValid();
    for (auto it = indexEditorHash.constBegin(); it != indexEditorHash.constEnd(); ++it) {
        const QModelIndex index = it.key();
        QWidget *editor = it->widget;
        if (it->isStatic || !editor || !index.isValid())
            continue;
        if (bounded
            && (index.parent() != topLeft.parent() || index.row() < topLeft.row() || index.row() > bottomRight.row()
                || index.column() < topLeft.column() || index.column() > bottomRight.column()))
            continue;
        if (OstrelDefaultItemDelegate *d = delegateForIndex(index))
            d->setEditorData(editor, index);
    }
}

void OstrelAbstractItemViewPrivate::setModelData(OstrelDefaultItemDelegate *delegate, QWidget *editor,
                                                 const QModelIndex &index, bool &ok)
{
    try {
        delegate->setModelData(editor, model, index);
    } catch (...) {
        q_ptr->setLegalData(false);
        lastSetDataOk = false;
        ok = false;
        editor->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

void OstrelAbstractItemViewPrivate::setLegitimacyOfData(OstrelDefaultItemDelegate *delegate, bool &ok)
{
    ok = OstrelAbstractItemView::delegateAcceptedValue(delegate);
    lastSetDataOk = ok;
    q_ptr->setLegalData(ok);
    if (ok)
        editorModelIndex = QModelIndex();
}

void OstrelAbstractItemViewPrivate::removeNonPersistentEditor(QWidget *editor)
{
    if (persistent.contains(editor))
        return;
    state = OstrelAbstractItemView::NoState;
    if (OstrelDefaultItemDelegate *d = delegateForIndex(indexForEditor(editor)))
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

void OstrelAbstractItemViewPrivate::releaseEditor(QWidget *editor) const
{
    if (!editor)
        return;
    if (editor->hasFocus())
        q_ptr->setFocus(Qt::OtherFocusReason);
    else
        const_cast<OstrelAbstractItemViewPrivate *>(this)->checkPersistentEditorFocus();
    QObject::disconnect(editor, SIGNAL(destroyed(QObject *)), q_ptr, SLOT(editorDestroyed(QObject *)));
    editor->removeEventFilter(itemDelegate);
    editor->hide();
    editor->deleteLater();
}

void OstrelAbstractItemViewPrivate::checkPersistentEditorFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !persistent.contains(focus))
        return;
    const QModelIndex index = indexForEditor(focus);
    if (q_ptr->currentIndex() != index)
        q_ptr->setCurrentIndex(index);
}

void OstrelAbstractItemViewPrivate::resetEditorFocus()
{
    OstrelDefaultItemDelegate *d = delegateForIndex(editorModelIndex);
    QWidget *w = d ? d->curEditor() : nullptr;
    if (w && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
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

void OstrelAbstractItemViewPrivate::doCommitDataAndCloseEditor(bool &ok)
{
    const QModelIndex c = q_ptr->currentIndex();
    if (!isIndexValid(c))
        return;
    if (state != OstrelAbstractItemView::EditingState && !alwaysShowEditorPro)
        return;
    QWidget *w = editorForIndex(c).widget;
    if (!w)
        return;
    OstrelDefaultItemDelegate *d = delegateForIndex(c);
    // A refused value stays in its editor, selected for correction.
    const auto refuse = [this, d, w] {
        if (d)
            OstrelAbstractItemView::selectEditorText(d, w);
        state = OstrelAbstractItemView::EditingState;
    };
    try {
        q_ptr->commitData(w, ok);
        if (ok)
            q_ptr->closeEditor(w, ok, QAbstractItemDelegate::NoHint);
    } catch (...) {
        refuse();
        throw;
    }
    if (!ok) {
        refuse();
        return;
    }
    state = OstrelAbstractItemView::NoState;
    KVDItemEditData record(KVDEditData::ET_END_EDIT, c);
    q_ptr->sendEditEvent(&record);
}

bool OstrelAbstractItemViewPrivate::isComment(const QPersistentModelIndex &index) const
{
    if (!q_ptr->model())
        return false;
    return !model->data(index, CommentRole).toString().isEmpty();
}

bool OstrelAbstractItemView::edit(const QModelIndex &index)
{
    if (!d_ptr->isIndexValid(index)) {
        qWarning("edit: index was invalid");
        return false;
    }
    if (!edit(index, AllEditTriggers, nullptr)) {
        qWarning("edit: editing failed");
        return false;
    }
    return true;
}

bool OstrelAbstractItemView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!d_ptr->isIndexValid(index))
        return false;
    if (IKVDCooperativeOfficeInterface *office = getCooperativeOfficeIntf()) {
        // Somebody else is editing the cell.
        if (!office->canEditCellSameTime() && office->isCellEdited(index))
            return false;
    }
    if (!d_ptr->persistent.isEmpty()) {
        if (QWidget *w = d_ptr->editorForIndex(index).widget) {
            if (w->focusPolicy() == Qt::NoFocus)
                return false;
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (trigger == DoubleClicked) {
        d_ptr->delayedEditing.stop();
        d_ptr->delayedAutoScroll.stop();
    } else if (trigger == CurrentChanged) {
        d_ptr->delayedEditing.stop();
    }
    if (d_ptr->sendDelegateEvent(index, event)) {
        update(index);
        return false;
    }
    const int lastTrigger = d_ptr->lastTrigger;
    d_ptr->lastTrigger = trigger;
    if (!d_ptr->shouldEdit(trigger, d_ptr->model->buddy(index)) || d_ptr->delayedEditing.isActive())
        return false;
    // The release after a double click.
    if (lastTrigger == DoubleClicked && trigger == SelectedClicked)
        return false;
    if (trigger == SelectedClicked) {
        if (d_ptr->editTriggers & DoubleClicked)
            return edit(index);
        d_ptr->delayedEditing.start(QApplication::doubleClickInterval(), this);
        return false;
    }
    if (!d_ptr->openEditor(index, d_ptr->shouldForwardEvent(trigger, event) ? event : nullptr))
        return false;
    emit isInEditing(true);
    d_ptr->controlEditorNormalActions(index);
    KVDItemEditData record(KVDEditData::ET_BEGIN_EDIT, index);
    sendEditEvent(&record);
    return true;
}

void OstrelAbstractItemView::commitData(QWidget *editor, bool &canCloseEditor)
{
    if (!editor || !d_ptr->itemDelegate)
        return;
    const QModelIndex index = d_ptr->indexForEditor(editor);
    if (!index.isValid())
        return;
    OstrelDefaultItemDelegate *d = d_ptr->delegateForIndex(index);
    editor->removeEventFilter(d);
    try {
        d_ptr->setModelData(d, editor, index, canCloseEditor);
        d_ptr->setLegitimacyOfData(d, canCloseEditor);
    } catch (...) {
        editor->installEventFilter(d);
        throw;
    }
    if (d_ptr->editorForIndex(index).widget)
        editor->installEventFilter(d);
}

void OstrelAbstractItemView::closeEditor(QWidget *editor, bool &, QAbstractItemDelegate::EndEditHint hint)
{
    d_ptr->disableEditorActions();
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
        d_ptr->resetEditorFocus();
    }
    return ok;
}

void OstrelAbstractItemView::editorDestroyed(QObject *editor)
{
    auto *w = static_cast<QWidget *>(editor);
    d_ptr->removeEditor(w);
    d_ptr->persistent.remove(w);
    if (d_ptr->state == EditingState)
        d_ptr->state = NoState;
}

void OstrelAbstractItemView::openPersistentEditor(const QModelIndex &index)
{
    if (QWidget *w = d_ptr->editor(index)) {
        d_ptr->persistent.insert(w);
        w->show();
    }
}

void OstrelAbstractItemView::closePersistentEditor(const QModelIndex &index)
{
    QWidget *w = d_ptr->editorForIndex(index).widget;
    if (!w)
        return;
    if (index == currentIndex()) {
        bool ok = true;
        closeEditor(w, ok, QAbstractItemDelegate::RevertModelCache);
    }
    d_ptr->persistent.remove(w);
    d_ptr->removeEditor(w);
    d_ptr->releaseEditor(w);
}

void OstrelAbstractItemView::setIndexWidget(const QModelIndex &index, QWidget *widget)
{
    if (!d_ptr->isIndexValid(index))
        return;
    QWidget *old = indexWidget(index);
    if (old == widget)
        return;
    if (old) {
        d_ptr->persistent.remove(old);
        d_ptr->removeEditor(old);
        old->deleteLater();
    }
    if (!widget)
        return;
    widget->setParent(viewport());
    d_ptr->persistent.insert(widget);
    d_ptr->addEditor(index, widget, true);
    widget->show();
    dataChanged(index, index);
    if (!d_ptr->delayedPendingLayout)
        widget->setGeometry(visualRect(index));
}

QWidget *OstrelAbstractItemView::indexWidget(const QModelIndex &index) const
{
    return d_ptr->isIndexValid(index) ? d_ptr->editorForIndex(index).widget.data() : nullptr;
}

QModelIndex OstrelAbstractItemView::editorModelIndex() const { return d_ptr->editorModelIndex; }

void OstrelAbstractItemView::setAlwaysShowEditorPro(bool on)
{
    if (on == d_ptr->alwaysShowEditorPro)
        return;
    d_ptr->alwaysShowEditorPro = on;
    if (on) {
        for (int r = 0; r < d_ptr->rowCount(); ++r) {
            for (int c = 0; c < d_ptr->columnCount(); ++c) {
                const QModelIndex i = modelIndex(r, c);
                QWidget *before = d_ptr->pendingIndexWidget;
                edit(i);
                if (d_ptr->pendingIndexWidget && d_ptr->pendingIndexWidget != before) {
                    setIndexWidget(i, d_ptr->pendingIndexWidget);
                    d_ptr->pendingIndexWidget = nullptr;
                }
            }
        }
        return;
    }
    const auto editors = d_ptr->indexEditorHash;
    for (const GEditorInfo &info : editors) {
        if (info.widget)
            d_ptr->releaseEditor(info.widget);
    }
    d_ptr->editorIndexHash.clear();
    d_ptr->indexEditorHash.clear();
    d_ptr->persistent.clear();
}

bool OstrelAbstractItemView::alwaysShowEditorPro() const { return d_ptr->alwaysShowEditorPro; }

void OstrelAbstractItemView::updateEditorData()
{
    d_ptr->updateEditorData(QModelIndex(), QModelIndex());
}

void OstrelAbstractItemView::updateEditorGeometries()
{
    if (d_ptr->editorIndexHash.isEmpty())
        return;
    QStyleOptionViewItem option = d_ptr->viewOptionsV4();
    QList<QWidget *> toHide;
    QList<QWidget *> toRelease;
    auto it = d_ptr->editorIndexHash.begin();
    while (it != d_ptr->editorIndexHash.end()) {
        QWidget *editor = it.key();
        const QModelIndex index = it.value();
        if (index.isValid() && editor) {
            option.rect = visualRect(index);
            if (option.rect.isValid()) {
                editor->show();
                d_ptr->updateEditorGeometry(d_ptr->delegateForIndex(index), editor, option, index);
            } else {
                toHide.append(editor);
            }
            ++it;
        } else {
            d_ptr->indexEditorHash.remove(it.value());
            it = d_ptr->editorIndexHash.erase(it);
            toRelease.append(editor);
        }
    }
    for (QWidget *w : qAsConst(toHide))
        w->hide();
    for (QWidget *w : qAsConst(toRelease))
        d_ptr->releaseEditor(w);
}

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

// Editor actions

void OstrelAbstractItemViewPrivate::controlEditorNormalActions(const QModelIndex &index)
{
    OstrelDefaultItemDelegate *d = delegateForIndex(index);
    if (!d)
        return;
    bool readOnly = false;
    const GEditStyle style = d->editStyle(index, readOnly);
    QWidget *w = d->curEditor();
    if (!w)
        return;
    switch (style) {
    case esNone:
    case esCheckBox:
    case esImage:
    case esNoEditor:
    case esFontList:
    case esColorList:
    case esLineWidth:
        return;
    default:
        break;
    }
    setEditorActSignals(w);
    resetActAvailable(w);
}

bool OstrelAbstractItemViewPrivate::connectEditorSignal(QWidget *sender, const char *signal, QObject *receiver,
                                                        const char *slot)
{
    const QMetaObject *from = sender->metaObject();
    const QMetaObject *to = receiver->metaObject();
    const int signalIndex = from->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    const int slotIndex = to->indexOfMethod(QMetaObject::normalizedSignature(slot).constData());
    if (signalIndex < 0 || slotIndex < 0)
        return false;
    return bool(QObject::connect(sender, from->method(signalIndex), receiver, to->method(slotIndex)));
}

void OstrelAbstractItemViewPrivate::setEditorActSignals(QWidget *editor)
{
    OstrelAbstractItemView *q = q_ptr;
    if (!connectEditorSignal(editor, "copyAvailable(bool)", q, "doEditorCopyAvailable(bool)")) {
        if (!connectEditorSignal(editor, "cursorPositionChanged()", q, "doCursorPositionChanged()"))
            connectEditorSignal(editor, "cursorPositionChanged(int,int)", q, "doCursorPositionChanged(int,int)");
        connectEditorSignal(editor, "selectionChanged()", q, "doSelectionChanged()");
    }
    connectEditorSignal(q, "onEditorCopy()", editor, "copy()");
    connectEditorSignal(q, "onEditorCut()", editor, "cut()");
    connectEditorSignal(q, "onEditorPaste()", editor, "paste()");
    connectEditorSignal(q, "onEditorDelete()", editor, "deleteSelectedText()");
}

bool OstrelAbstractItemViewPrivate::editorHasSelText(QWidget *editor) const
{
    return editor && editor->metaObject()->indexOfProperty("hasSelectedText") >= 0
        && editor->property("hasSelectedText").toBool();
}

bool OstrelAbstractItemViewPrivate::editorReadOnly(QWidget *editor) const
{
    return editor && editor->metaObject()->indexOfProperty("readOnly") >= 0 && editor->property("readOnly").toBool();
}

void OstrelAbstractItemViewPrivate::resetActAvailable(QWidget *editor)
{
    if (!editor)
        return;
    const bool selected = editorHasSelText(editor);
    const bool readOnly = editorReadOnly(editor);
    const bool clip = !QApplication::clipboard()->text().isEmpty();
    emit q_ptr->onEditorCanCopy(selected);
    emit q_ptr->onEditorCanDelete(!readOnly);
    emit q_ptr->onEditorCanCut(selected && !readOnly);
    emit q_ptr->onEditorCanPaste(!readOnly && clip);
}

void OstrelAbstractItemViewPrivate::disableEditorActions()
{
    emit q_ptr->onEditorCanCopy(false);
    emit q_ptr->onEditorCanDelete(false);
    emit q_ptr->onEditorCanCut(false);
    emit q_ptr->onEditorCanPaste(false);
}

void OstrelAbstractItemView::doEditorCopyAvailable(bool yes)
{
    const bool readOnly = d_ptr->editorReadOnly(qobject_cast<QWidget *>(sender()));
    const bool clip = !QApplication::clipboard()->text().isEmpty();
    emit onEditorCanCopy(yes);
    emit onEditorCanCut(yes && !readOnly);
    emit onEditorCanDelete(yes && !readOnly);
    emit onEditorCanPaste(!readOnly && clip);
}

void OstrelAbstractItemView::doSelectionChanged() { d_ptr->resetActAvailable(qobject_cast<QWidget *>(sender())); }
void OstrelAbstractItemView::doCursorPositionChanged(int, int) { doSelectionChanged(); }
void OstrelAbstractItemView::doCursorPositionChanged() { doSelectionChanged(); }

void OstrelAbstractItemView::editorCopy()
{
    emit onEditorCopy();
    if (OstrelDefaultItemDelegate *d = d_ptr->delegateForIndex(currentIndex()))
        d_ptr->resetActAvailable(d->curEditor());
}

void OstrelAbstractItemView::editorCut() { emit onEditorCut(); }
void OstrelAbstractItemView::editorPaste() { emit onEditorPaste(); }
void OstrelAbstractItemView::editorDelete() { emit onEditorDelete(); }
