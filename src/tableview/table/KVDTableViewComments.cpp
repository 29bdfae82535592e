#include "KVDTableView.h"

#include "GCustomCommentFrame.h"
#include "KVDItemDataRole.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewCommentManager.h"
#include "internal/KVDTableViewPrivate.h"

#include <GCommentFrame.h>

#include <QToolTip>
#include <QWheelEvent>

// The manager

KVDTableViewCommentManager::KVDTableViewCommentManager(KVDTableViewPrivate *viewPrivate)
    : viewPrivate(viewPrivate)
{
}

// The frames are children of the viewport and go with it.
KVDTableViewCommentManager::~KVDTableViewCommentManager() { frames.clear(); }

GCustomCommentFrame *KVDTableViewCommentManager::frameOf(const QModelIndex &index)
{
    if (GCustomCommentFrame *frame = frames.value(index))
        return frame;
    KVDTableView *view = viewPrivate->q();
    auto *frame = new GCustomCommentFrame(view->viewport(), viewPrivate->visualRect(index).topRight());
    connect(frame, &GCustomCommentFrame::textChanged, this, &KVDTableViewCommentManager::writeComment);
    connect(frame, &GCustomCommentFrame::editFocusOut, view, &KVDTableView::commentFrameEditFocusOut);
    frames.insert(index, frame);
    return frame;
}

void KVDTableViewCommentManager::addComment(const QModelIndex &index, QString text)
{
    GCustomCommentFrame *frame = frameOf(index);
    viewPrivate->model->setData(index, text, CommentRole);
    frame->setCommentText(text);
    frame->show(false);
}

void KVDTableViewCommentManager::editComment(const QModelIndex &index)
{
    GCustomCommentFrame *frame = frameOf(index);
    frame->setCommentText(index.data(CommentRole).toString());
    frame->show(false);
}

void KVDTableViewCommentManager::deleteComment(const QModelIndex &index)
{
    if (GCustomCommentFrame *frame = frames.take(index))
        frame->deleteLater();
}

void KVDTableViewCommentManager::deleteAllComment()
{
    for (GCustomCommentFrame *frame : qAsConst(frames))
        frame->deleteLater();
    frames.clear();
}

bool KVDTableViewCommentManager::isShowComment(const QModelIndex &index)
{
    const GCustomCommentFrame *frame = frames.value(index);
    return frame && frame->isVisible();
}

void KVDTableViewCommentManager::showOrHideCommentPersistent(const QModelIndex &index, bool show)
{
    GCustomCommentFrame *frame = frameOf(index);
    if (show) {
        frame->setCommentText(index.data(CommentRole).toString());
        frame->show(true);
    } else {
        frame->hide();
    }
}

void KVDTableViewCommentManager::showOrHideAllCommentPersistent(bool show)
{
    for (GCustomCommentFrame *frame : qAsConst(frames)) {
        if (show)
            frame->show(true);
        else
            frame->QWidget::hide();
    }
}

void KVDTableViewCommentManager::setCommentsUpdatesEnabled(bool enable)
{
    for (GCustomCommentFrame *frame : qAsConst(frames))
        frame->setUpdatesEnabled(enable);
}

void KVDTableViewCommentManager::setCanInputCommentTextSize(int size)
{
    if (size > 0)
        canInputTextSize = size;
}

void KVDTableViewCommentManager::setCommentShowToolTip(const QString &text) { toolTipText = text; }

void KVDTableViewCommentManager::writeComment(QString value)
{
    auto *frame = qobject_cast<GCustomCommentFrame *>(sender());
    if (!frame)
        return;
    if (canInputTextSize > 0)
        frame->truncateCommentText(canInputTextSize);
    const QPersistentModelIndex cell = frames.key(frame);
    if (viewPrivate->model)
        viewPrivate->model->setData(cell, frame->commentText(), CommentRole);
    if (canInputTextSize > 0 && value.length() > canInputTextSize) {
        // The box stands 100 pixels right of the cell's corner.
        const QPoint box = viewPrivate->visualRect(cell).topRight() + QPoint(100, 0);
        QToolTip::showText(frame->mapToGlobal(box), toolTipText, frame, QRect(0, 0, 100, 20));
    }
}

void KVDTableViewCommentManager::viewportUpdateRef() { updateDepth.ref(); }

void KVDTableViewCommentManager::viewportUpdateDeref()
{
    if (updateDepth.loadAcquire() == 1)
        relayoutFrames();
    updateDepth.deref();
}

void KVDTableViewCommentManager::relayoutFrames()
{
    KVDTableViewPrivate *d = viewPrivate;
    if (d->resetting)
        return;
    for (auto it = frames.begin(); it != frames.end();) {
        if (!it.key().isValid() || it.key().data(CommentRole).toString().isEmpty()) {
            it.value()->deleteLater();
            it = frames.erase(it);
        } else {
            ++it;
        }
    }
    const QWidget *viewport = d->q()->viewport();
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        const QModelIndex cell = it.key();
        const QPoint anchor = d->visualRect(cell).topRight();
        it.value()->moveTo(anchor);
        const bool underFrozen = QRect(0, 0, viewport->width(), d->fixedRowsHeight).contains(anchor)
            || QRect(0, 0, d->fixedColumnsWidth, viewport->height()).contains(anchor);
        if (underFrozen && d->rowNo(cell) > d->fixedRowCount && cell.column() > d->fixedColCount)
            it.value()->QWidget::hide();
        if (d->isRowHidden(d->rowNo(cell)) || d->isColumnHidden(cell.column()))
            it.value()->QWidget::hide();
    }
}

// The view's side

IKVDTableViewCommentManager *KVDTableViewPrivate::getTableViewCommentManager()
{
    if (!commentManager) {
        auto *manager = new KVDTableViewCommentManager(this);
        QObject::connect(q(), &OstrelAbstractItemView::viewportUpdating, manager,
                         &KVDTableViewCommentManager::viewportUpdateRef);
        QObject::connect(q(), &OstrelAbstractItemView::viewportUpdated, manager,
                         &KVDTableViewCommentManager::viewportUpdateDeref);
        commentManager = manager;
    }
    return commentManager;
}

void KVDTableViewPrivate::deleteAllComment() { getTableViewCommentManager()->deleteAllComment(); }

void KVDTableView::addComment(const QModelIndex &index, QString text)
{
    d_func()->getTableViewCommentManager()->addComment(index, text);
}

void KVDTableView::editComment(const QModelIndex &index) { d_func()->getTableViewCommentManager()->editComment(index); }

void KVDTableView::deleteComment(const QModelIndex &index)
{
    d_func()->getTableViewCommentManager()->deleteComment(index);
}

bool KVDTableView::isShowComment(const QModelIndex &index)
{
    return d_func()->getTableViewCommentManager()->isShowComment(index);
}

void KVDTableView::showOrHideCommentPersistent(const QModelIndex &index, bool show)
{
    d_func()->getTableViewCommentManager()->showOrHideCommentPersistent(index, show);
}

void KVDTableView::showOrHideAllCommentPersistent(bool show)
{
    d_func()->getTableViewCommentManager()->showOrHideAllCommentPersistent(show);
}

void KVDTableView::setCommentsUpdatesEnabled(bool enable)
{
    d_func()->getTableViewCommentManager()->setCommentsUpdatesEnabled(enable);
}

void KVDTableView::setCanInputCommentTextSize(int size)
{
    d_func()->getTableViewCommentManager()->setCanInputCommentTextSize(size);
}

void KVDTableView::setCommentShowToolTip(const QString &text)
{
    d_func()->getTableViewCommentManager()->setCommentShowToolTip(text);
}

void KVDTableView::onDrawComment(const QModelIndex &index, bool &canShow) { canShow = !isShowComment(index); }

void KVDTableView::dealWithCurCommet(const QPoint &pos)
{
    const QModelIndex index = indexAt(pos);
    bool canShow = true;
    emit canShowComment(index, canShow);
    if (canShow)
        d_func()->drawComment(index);
}

void KVDTableViewPrivate::drawComment(const QPersistentModelIndex &index)
{
    KVDTableView *view = q();
    if (state == OstrelAbstractItemView::DragSelectingState)
        return;
    if (!commentFrame)
        commentFrame = new GCommentFrame(view, QPoint(0, 0));
    const QString text = index.isValid() ? index.data(CommentRole).toString() : QString();
    if (text.isEmpty()) {
        commentFrame->hide();
        return;
    }
    commentFrame->setCommentText(text);
    commentFrame->move(view->viewport()->pos() + view->visualRect(index).topRight());
    commentFrame->show();
}

void KVDTableViewPrivate::hideCommentFrame()
{
    if (commentFrame)
        commentFrame->hide();
}

void KVDTableView::wheelEvent(QWheelEvent *event)
{
    KVDTableViewPrivate *d = d_func();
    if (d->commentFrame && d->state == DragSelectingState)
        d->hideCommentFrame();
    else
        d->drawComment(indexAt(event->position().toPoint()));
    QAbstractScrollArea::wheelEvent(event);
}

void KVDTableView::focusOutEvent(QFocusEvent *event)
{
    d_func()->hideCommentFrame();
    OstrelAbstractItemView::focusOutEvent(event);
}
