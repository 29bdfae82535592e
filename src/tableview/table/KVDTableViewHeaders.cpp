#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "KVDResizeEditData.h"
#include "OstrelHeaderView.h"
#include "internal/IKVDTableViewCommentManager.h"
#include "internal/KVDTableViewPrivate.h"

#include <ZUrozuZuvediRazave.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>

#include <utility>

OstrelHeaderView *KVDTableView::horizontalHeader() const { return d_func()->horizontalHeader; }
OstrelHeaderView *KVDTableView::verticalHeader() const { return d_func()->verticalHeader; }

void KVDTableViewPrivate::deleteOriginalHeaderView(OstrelHeaderView *header)
{
    if (!header || header->parent() != q_ptr)
        return;
    header->viewport()->removeEventFilter(q_ptr);
    delete header;
}

void KVDTableViewPrivate::setHorizontalHeaderView(OstrelHeaderView *header)
{
    horizontalHeader = header;
    header->setFixedCount(fixedColCount);
    header->setParent(q_ptr);
    header->viewport()->installEventFilter(q_ptr);
    if (!header->model()) {
        header->setModel(q()->model());
        if (selectionModel)
            header->setSelectionModel(selectionModel);
    }
}

void KVDTableViewPrivate::setVerticalHeaderView(OstrelHeaderView *header)
{
    verticalHeader = header;
    header->setFixedCount(fixedRowCount);
    header->setParent(q_ptr);
    header->viewport()->installEventFilter(q_ptr);
    if (!header->model()) {
        header->setModel(q()->model());
        if (selectionModel)
            header->setSelectionModel(selectionModel);
    }
}

void KVDTableViewPrivate::doConnectHorizontalHeaderSignal()
{
    KVDTableView *view = q();
    OstrelHeaderView *h = horizontalHeader;
    QObject::connect(h, &OstrelHeaderView::sectionResized, view, &KVDTableView::columnResized);
    QObject::connect(h, &OstrelHeaderView::canSectionMove, view, &KVDTableView::canColumnMoved);
    QObject::connect(h, &OstrelHeaderView::sectionMoved, view, &KVDTableView::columnMoved);
    QObject::connect(h, &OstrelHeaderView::sectionCountChanged, view, &KVDTableView::columnCountChanged);
    QObject::connect(h, &OstrelHeaderView::sectionPressed, view, &KVDTableView::selectColumn);
    QObject::connect(h, &OstrelHeaderView::sectionEntered, view, &KVDTableView::_q_selectColumn);
    QObject::connect(h, &OstrelHeaderView::geometriesChanged, view, &KVDTableView::updateGeometries);
    QObject::connect(h, &OstrelHeaderView::sectionResizing, view, &KVDTableView::_q_showSectionResizingInfoFrame);
    QObject::connect(h, &OstrelHeaderView::viewportUpdating, view, &OstrelAbstractItemView::viewportUpdating);
    QObject::connect(h, &OstrelHeaderView::viewportUpdated, view, &OstrelAbstractItemView::viewportUpdated);
    QObject::connect(h, &OstrelHeaderView::sectionHandleDoubleClicked, view, &KVDTableView::resizeColumnToContents);
    if (h->inherits("OstrelMultiHeaderView"))
        QObject::connect(h, SIGNAL(headerSpanPressed(int,int,int,int)), view, SLOT(_q_selectColumns(int,int,int,int)));
    else if (h->inherits("OstrelGroupHeaderView"))
        QObject::connect(h, SIGNAL(cgFrameChanged()), view, SLOT(updateGeometries()));
}

void KVDTableViewPrivate::doConnectVerticalHeaderSignal()
{
    KVDTableView *view = q();
    OstrelHeaderView *v = verticalHeader;
    QObject::connect(v, &OstrelHeaderView::sectionResized, view, &KVDTableView::rowResized);
    QObject::connect(v, &OstrelHeaderView::canSectionMove, view, &KVDTableView::canRowMoved);
    QObject::connect(v, &OstrelHeaderView::sectionMoved, view, &KVDTableView::rowMoved);
    QObject::connect(v, &OstrelHeaderView::sectionCountChanged, view, &KVDTableView::rowCountChanged);
    QObject::connect(v, &OstrelHeaderView::sectionPressed, view, &KVDTableView::selectRow);
    QObject::connect(v, &OstrelHeaderView::sectionEntered, view, &KVDTableView::_q_selectRow);
    QObject::connect(v, &OstrelHeaderView::geometriesChanged, view, &KVDTableView::updateGeometries);
    QObject::connect(v, &OstrelHeaderView::sectionResizing, view, &KVDTableView::_q_showSectionResizingInfoFrame);
    QObject::connect(v, &OstrelHeaderView::viewportUpdating, view, &OstrelAbstractItemView::viewportUpdating);
    QObject::connect(v, &OstrelHeaderView::viewportUpdated, view, &OstrelAbstractItemView::viewportUpdated);
    QObject::connect(v, &OstrelHeaderView::sectionHandleDoubleClicked, view, &KVDTableView::resizeRowToContents);
    if (v->inherits("OstrelMultiHeaderView"))
        QObject::connect(v, SIGNAL(headerSpanPressed(int,int,int,int)), view, SLOT(_q_selectRows(int,int,int,int)));
}

void KVDTableView::setHorizontalHeader(OstrelHeaderView *header)
{
    KVDTableViewPrivate *d = d_func();
    if (!header || header == d->horizontalHeader)
        return;
    emit viewportUpdating();
    d->deleteOriginalHeaderView(d->horizontalHeader);
    d->setHorizontalHeaderView(header);
    d->doConnectHorizontalHeaderSignal();
    d->applySortingToHorizontalHeader();
    emit viewportUpdated();
}

void KVDTableView::setVerticalHeader(OstrelHeaderView *header)
{
    KVDTableViewPrivate *d = d_func();
    if (!header || header == d->verticalHeader)
        return;
    emit viewportUpdating();
    d->deleteOriginalHeaderView(d->verticalHeader);
    d->setVerticalHeaderView(header);
    d->doConnectVerticalHeaderSignal();
    emit viewportUpdated();
}

void KVDTableViewPrivate::giveModelToCornerWidget()
{
    QWidget *corner = cornerWidget;
    if (!corner)
        return;
    QAbstractItemModel *m = q()->model();
    if (auto *button = dynamic_cast<ZUrozuZuvediRazave *>(corner))
        button->setModel(m);
    else if (auto *view = qobject_cast<OstrelAbstractItemView *>(corner))
        view->setModel(m);
    else if (auto *qtView = qobject_cast<QAbstractItemView *>(corner))
        qtView->setModel(m);
}

void KVDTableView::setCornerWidget(QWidget *widget)
{
    KVDTableViewPrivate *d = d_func();
    if (widget != d->cornerWidget) {
        if (d->cornerWidget) {
            d->cornerWidget->hide();
            d->cornerWidget->deleteLater();
        }
        d->cornerWidget = widget;
        if (widget && widget->parentWidget() != this)
            widget->setParent(this);
        d->layoutChildren();
        if (widget)
            widget->show();
    } else {
        d->layoutChildren();
    }
    d->giveModelToCornerWidget();
}

QWidget *KVDTableView::cornerWidget() const { return d_func()->cornerWidget; }

bool KVDTableView::isCornerButtonEnabled() const
{
    return d_func()->cornerWidget && d_func()->cornerWidget->isEnabled();
}

void KVDTableView::setCornerButtonEnabled(bool enable)
{
    if (d_func()->cornerWidget)
        d_func()->cornerWidget->setEnabled(enable);
}

void KVDTableView::doOnCornerButtonClicked() { selectAll(); }

void KVDTableView::setModel(QAbstractItemModel *model)
{
    KVDTableViewPrivate *d = d_func();
    if (model == d->model || (!model && d->isEmptyModel()))
        return;
    if (d->editorModelIndex.isValid()) {
        if (OstrelDefaultItemDelegate *delegate = d->delegateForIndex(d->editorModelIndex)) {
            if (QWidget *editor = d->editorForIndex(d->editorModelIndex).widget) {
                bool canClose = true;
                closeEditor(editor, canClose, QAbstractItemDelegate::RevertModelCache);
            }
            Q_UNUSED(delegate)
        }
    }
    OstrelAbstractItemView::setModel(model);
    if (d->horizontalHeader)
        d->horizontalHeader->setModel(model);
    if (d->verticalHeader)
        d->verticalHeader->setModel(model);
    setSelectionModel(d->selectionModel);
    d->getTableViewCommentManager()->deleteAllComment();
    d->giveModelToCornerWidget();
    updateGeometries();
}

void KVDTableView::setSelectionModel(KVDItemSelectionModel *selectionModel)
{
    KVDTableViewPrivate *d = d_func();
    if (d->verticalHeader && d->verticalHeader->model() == (selectionModel ? selectionModel->model() : nullptr))
        d->verticalHeader->setSelectionModel(selectionModel);
    if (d->horizontalHeader && d->horizontalHeader->model() == (selectionModel ? selectionModel->model() : nullptr))
        d->horizontalHeader->setSelectionModel(selectionModel);
    OstrelAbstractItemView::setSelectionModel(selectionModel);
}

QAbstractItemModel *KVDTableView::itemModel() const { return model(); }

void KVDTableView::doModelConnect(QAbstractItemModel *m) const
{
    if (m && !d_func()->isEmptyModel() && m == d_func()->model) {
        auto *q = const_cast<KVDTableView *>(this);
        connect(m, &QAbstractItemModel::columnsInserted, q, &KVDTableView::_q_tableColumnsInserted);
        connect(m, &QAbstractItemModel::columnsRemoved, q, &KVDTableView::_q_tableColumnsRemoved);
        connect(m, &QAbstractItemModel::rowsInserted, q, &KVDTableView::_q_tableRowsInserted);
        connect(m, &QAbstractItemModel::rowsRemoved, q, &KVDTableView::_q_tableRowsRemoved);
    }
    OstrelAbstractItemView::doModelConnect(m);
}

void KVDTableView::doModelDisconnect(QAbstractItemModel *m) const
{
    OstrelAbstractItemView::doModelDisconnect(m);
}

void KVDTableView::_q_tableColumnsInserted(const QModelIndex &parent, int first, int last)
{
    if (d_func()->horizontalHeader && parent == rootIndex())
        d_func()->horizontalHeader->sectionsInserted(first, last);
    d_func()->updateSpansWhenInsertedColumns(parent, first, last);
}

void KVDTableView::_q_tableColumnsRemoved(const QModelIndex &parent, int first, int last)
{
    if (d_func()->horizontalHeader && parent == rootIndex())
        d_func()->horizontalHeader->sectionsRemoved(first, last);
    d_func()->updateSpansWhenRemovedColumns(parent, first, last);
}

void KVDTableViewPrivate::headerViewSyncRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (verticalHeader && parent == root)
        verticalHeader->sectionsInserted(first, last);
}

void KVDTableViewPrivate::headerViewSyncRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (verticalHeader && parent == root)
        verticalHeader->sectionsRemoved(first, last);
}

void KVDTableView::_q_tableRowsInserted(const QModelIndex &parent, int first, int last)
{
    d_func()->headerViewSyncRowsInserted(parent, first, last);
    d_func()->updateSpansWhenInsertedRows(parent, first, last);
}

void KVDTableView::_q_tableRowsRemoved(const QModelIndex &parent, int first, int last)
{
    d_func()->headerViewSyncRowsRemoved(parent, first, last);
    d_func()->updateSpansWhenRemovedRows(parent, first, last);
}

void KVDTableView::afterExpandedChanged(int row, bool expanded, bool emitSignal)
{
    if (!emitSignal)
        return;
    if (expanded)
        emit this->expanded(row);
    else
        emit collapsed(row);
}

void KVDTableView::doReset()
{
    d_func()->legalData = true;
    d_func()->enterJumpStep = KVDTableViewPrivate::InitialEnterJumpStep;
    OstrelAbstractItemView::doReset();
}

bool KVDTableView::eventFilter(QObject *watched, QEvent *event)
{
    const KVDTableViewPrivate *d = d_func();
    const bool onHeader = (d->horizontalHeader && watched == d->horizontalHeader->viewport())
        || (d->verticalHeader && watched == d->verticalHeader->viewport());
    if (onHeader && event->type() == QEvent::MouseButtonPress && !d->legalData)
        return true;
    return QAbstractScrollArea::eventFilter(watched, event);
}

void KVDTableView::columnResized(int column, int, int newSize, bool byUser)
{
    KVDTableViewPrivate *d = d_func();
    if (d->adjustingFitColWidths)
        return;
    if (byUser) {
        afterManualChangedColWidth(column, newSize);
        KVDResizeEditData record(KVDEditData::ET_COLUMN_RESIZE, column, newSize);
        sendEditEvent(&record);
    }
    if (!d->colsForFitColumnWidth.isEmpty()) {
        d->adjustingFitColWidths = true;
        d->doAdjustFitColWidths();
        d->adjustingFitColWidths = false;
        for (int fitted : qAsConst(d->colsForFitColumnWidth)) {
            if (fitted != column)
                d->columnsToUpdate.append(fitted);
        }
    }
    if (d->isDependToCalcSuitRowHeight(column)) {
        d->calcSuitRowHeight();
        bindMergeCell();
    }
    d->columnsToUpdate.append(column);
    if (d->columnUpdateTimerId == 0)
        d->columnUpdateTimerId = startTimer(0, Qt::CoarseTimer);
    resetEllipsisButtonLocation();
}

void KVDTableView::rowResized(int row, int, int newSize, bool byUser)
{
    KVDTableViewPrivate *d = d_func();
    if (byUser) {
        afterManualChangedRowHeight(row, newSize);
        KVDResizeEditData record(KVDEditData::ET_ROW_RESIZE, row, newSize);
        sendEditEvent(&record);
    }
    d->rowsToUpdate.append(row);
    if (d->rowUpdateTimerId == 0)
        d->rowUpdateTimerId = startTimer(0, Qt::CoarseTimer);
    resetEllipsisButtonLocation();
}

void KVDTableView::canColumnMoved(int from, int to, bool &canMove)
{
    // A merged block must not be torn apart by the move.
    const KVDTableViewPrivate *d = d_func();
    if (d->hasSpans()) {
        for (int row = 0; row < d->verticalHeader->count(); ++row) {
            if (d->columnSpan(row, from) > 1 || d->rowSpan(row, from) > 1 || d->columnSpan(row, to) > 1
                || d->rowSpan(row, to) > 1)
                canMove = false;
        }
    }
    if (!canMove)
        viewportUpdate();
}

void KVDTableView::canRowMoved(int from, int to, bool &canMove)
{
    const KVDTableViewPrivate *d = d_func();
    if (d->hasSpans()) {
        for (int column = 0; column < d->horizontalHeader->count(); ++column) {
            if (d->columnSpan(from, column) > 1 || d->rowSpan(from, column) > 1 || d->columnSpan(to, column) > 1
                || d->rowSpan(to, column) > 1)
                canMove = false;
        }
    }
    if (!canMove)
        viewportUpdate();
}

void KVDTableView::columnMoved(int, int, int)
{
    KVDTableViewPrivate *d = d_func();
    if (d->editorModelIndex.isValid()) {
        if (QWidget *editor = d->editorForIndex(d->editorModelIndex).widget) {
            bool canClose = true;
            closeEditor(editor, canClose, QAbstractItemDelegate::RevertModelCache);
        }
    }
    if (d->sortingEnabled && d->selectionModel)
        d->selectionModel->clearSelection();
    refreshDisplayColRow();
    updateGeometries();
    viewportUpdate();
}

void KVDTableView::rowMoved(int, int oldIndex, int newIndex)
{
    KVDTableViewPrivate *d = d_func();
    updateGeometries();
    const int oldRow = d->verticalHeader->logicalIndex(oldIndex);
    const int newRow = d->verticalHeader->logicalIndex(newIndex);
    if (d->hasSpans()) {
        viewportUpdate();
        return;
    }
    const int g = d->gridLineWidth(style(), QStyle::State_Selected | QStyle::State_HasFocus, this, 2);
    const int oldPos = d->verticalHeader->sectionViewportPosition(oldRow);
    const int newPos = d->verticalHeader->sectionViewportPosition(newRow);
    const int top = qMin(oldPos - g, newPos - g);
    const int bottom = qMax(oldPos + d->verticalHeader->sectionSize(oldRow) + g,
                            newPos + d->verticalHeader->sectionSize(newRow) + g);
    viewportUpdate(QRegion(0, top, viewport()->width(), bottom - top));
}

void KVDTableView::columnCountChanged(int oldCount, int)
{
    KVDTableViewPrivate *d = d_func();
    emit viewportUpdating();
    if (oldCount != 0) {
        d->colsForFitColumnWidth.clear();
        d->colsForResizeColumnsToContents.clear();
        d->colsForResizeRowsToContents.clear();
    }
    updateGeometries();
    if (horizontalScrollMode() == ScrollPerPixel)
        d->horizontalHeader->setOffset(horizontalScrollBar()->value());
    else
        d->horizontalHeader->setOffsetToSectionPosition(horizontalScrollBar()->value());
    viewportUpdate();
    emit viewportUpdated();
}

void KVDTableView::rowCountChanged(int oldCount, int newCount)
{
    KVDTableViewPrivate *d = d_func();
    if (newCount < oldCount)
        d->verticalHeader->setUpdatesEnabled(false);
    else if (newCount > oldCount && d->showEllipsisButton)
        updateGeometries();
    d->doDelayedItemsLayout(0);
}

