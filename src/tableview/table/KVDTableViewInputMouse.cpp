#include "KVDTableView.h"

#include "KVDEvent.h"
#include "KVDItemDataRole.h"
#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <GToolTipFrame.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

#include <set>
#include <string>

namespace {
const int EnableScrollBarsMessage = 2101;
// View states of the grid beyond the item view's own.
const int RangeFillingState = 7;
const int RangeMovingState = 8;

// Gestures whose own code comes later say so once each.
void notBuiltYet(const char *what)
{
    static std::set<std::string> said;
    if (said.insert(what).second)
        qCritical("KVDTableView: %s is not built yet", what);
}

// Only a well-formed web or mail address is followed.
bool isFollowableLink(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return url.path().contains(QLatin1Char('@'));
    return false;
}

const char *EllipsisButtonStyle =
    "QPushButton{ border-image: url(:/KVD/icons/EllipsisButton_Normal);}"
    "                                            "
    "QPushButton:hover { border-image: url(:/KVD/icons/EllipsisButton_Hover);}"
    "                                            "
    "QPushButton:pressed {border-image: url(:/KVD/icons/EllipsisButton_Click);}";
} // namespace

// Cells

bool KVDTableViewPrivate::isBoolCell(const QModelIndex &index) const
{
    return index.isValid() && index.data(Qt::DisplayRole).userType() == QMetaType::Bool;
}

bool KVDTableViewPrivate::inLinkCell(const QPoint &position) const
{
    const QModelIndex index = q_ptr->indexAt(position);
    OstrelDefaultItemDelegate *delegate = delegateForIndex(index);
    return index.isValid() && delegate && q()->isLinkCell(delegate, index);
}

bool KVDTableView::isLinkCell(OstrelDefaultItemDelegate *delegate, const QModelIndex &index) const
{
    return delegate->queryDisplayType(index) == dtLink;
}

bool KVDTableView::inBoolCell(const QPoint &point)
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return false;
    if (OstrelDefaultItemDelegate *delegate = itemDelegate(index))
        delegate->setCurrTreeEditting(index);
    return d_func()->isBoolCell(index);
}

bool KVDTableView::setBoolEditValue(QModelIndex &index)
{
    KVDTableViewPrivate *d = d_func();
    OstrelDefaultItemDelegate *delegate = itemDelegate(index);
    if (!d->isBoolCell(index) || !delegate)
        return false;
    delegate->setModelData(nullptr, model(), index);
    return true;
}

bool KVDTableView::canEditCell(int row, int column)
{
    if (editTriggers() == NoEditTriggers)
        return false;
    const QModelIndex index = modelIndex(row, column);
    OstrelDefaultItemDelegate *delegate = itemDelegate(index);
    if (!index.isValid() || !delegate || !delegate->editable(index))
        return false;
    bool readOnly = true;
    return delegate->editStyle(index, readOnly) != esNone;
}

void KVDTableView::setCellData(const QModelIndex &index, const QVariant &value)
{
    OstrelDefaultItemDelegate *delegate = itemDelegate(index);
    if (!index.isValid() || !delegate || !delegate->editable(index) || editTriggers() == NoEditTriggers)
        return;
    bool readOnly = false;
    if (delegate->editStyle(index, readOnly) == esNone || readOnly)
        return;
    model()->setData(index, value, Qt::EditRole);
}

// Mouse

void KVDTableView::onMousePress(QMouseEvent *event) { OstrelAbstractItemView::mousePressEvent(event); }

void KVDTableView::mousePressEvent(QMouseEvent *event)
{
    KVDTableViewPrivate *d = d_func();
    const QModelIndex pressed = indexAt(event->pos());
    const int row = d->rowNo(pressed);
    const int column = pressed.column();
    if (pressed.isValid())
        d->rowSectionAnchor = row;
    const QPoint inCell = pressed.isValid() ? event->pos() - visualRect(pressed).topLeft() : QPoint();

    const bool autoScroll = d->autoScroll;
    d->autoScroll = false;
    const bool refused = event->button() == Qt::LeftButton && !d->closeEditorOnFocusOut && !commitDataAndCloseEditor();
    d->autoScroll = autoScroll;
    if (refused || !d->legalData)
        return;

    // Committing may have moved the row; the press keeps its spot inside the cell.
    QPoint position = event->pos();
    if (pressed.isValid()) {
        const QRect cell = visualRect(d->modelIndex(row, column));
        if (cell.isValid())
            position = cell.topLeft() + inCell;
    }
    QMouseEvent press(event->type(), position, viewport()->mapToGlobal(position), event->button(), event->buttons(),
                      event->modifiers());
    onMousePress(&press);

    const QModelIndex index = indexAt(position);
    if (shouldDoEditorDraw(index)) {
        OstrelDefaultItemDelegate *delegate = itemDelegate(index);
        if (delegate && delegate->isInSubControlRect(index, position) && edit(index, DoubleClicked, nullptr))
            delegate->clickSubControl(index);
    }
    resetEnterJumpPreState();
    d->dealWithSpecialMousePressOperations(index, &press);
}

void KVDTableViewPrivate::dealWithSpecialMousePressOperations(const QModelIndex &index, QMouseEvent *event)
{
    KVDTableView *view = q();
    const QPoint position = event->pos();
    if (canDoRangeFill(position)) {
        initRangeAction();
        state = RangeFillingState;
    } else if (inLinkCell(position)) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (isFollowableLink(text))
            QDesktopServices::openUrl(QUrl(text.trimmed(), QUrl::StrictMode));
    } else if (shouldDoRangeMove(position)) {
        initRangeAction();
        state = RangeMovingState;
    } else if (event->button() == Qt::LeftButton
               && (view->cursor().shape() == Qt::SplitHCursor || view->cursor().shape() == Qt::SplitVCursor)) {
        notBuiltYet("resizing cells by their grid lines");
    } else if (view->inBoolCell(position)) {
        sendDelegateEvent(index, event);
    }
}

void KVDTableViewPrivate::recoverCursor()
{
    KVDTableView *view = q();
    view->unsetCursor();
    QWidget *parent = view->parentWidget();
    if (parent && parent->cursor().shape() != Qt::ArrowCursor)
        view->setCursor(Qt::ArrowCursor);
}

void KVDTableView::mouseMoveEvent(QMouseEvent *event)
{
    KVDTableViewPrivate *d = d_func();
    const bool ownCursor = testAttribute(Qt::WA_SetCursor);
    const QPoint position = event->pos();
    if (d->inLinkCell(position)) {
        if (!ownCursor)
            setCursor(Qt::PointingHandCursor);
    } else if (d->inRangeFillingHandle(position)) {
        setCursor(d->getRangeFillMouseShape(cursor(), ownCursor));
    } else if (d->isInRangeFilling()) {
        d->dealWithRangeFillingOnMouseMove(ownCursor, position);
    } else if (d->shouldSetRangeMoveMouseShape(position)) {
        d->setRangeMoveMouseShape(ownCursor);
    } else if (d->isInRangeMoving()) {
        d->dealWithRangeMovingOnMouseMove(position);
    } else if (ownCursor) {
        d->recoverCursor();
    } else {
        OstrelAbstractItemView::mouseMoveEvent(event);
    }
    const QModelIndex index = indexAt(position);
    bool canShow = true;
    emit canShowComment(index, canShow);
    if (canShow)
        d->drawComment(index);
    showCooperativeEditorInfo(index);
}

void KVDTableView::mouseReleaseEvent(QMouseEvent *event)
{
    KVDTableViewPrivate *d = d_func();
    if (d->state == RangeFillingState) {
        doRangeFill(d->rangeSourceRect, QPoint(d->curRangeCol, d->curRangeRow));
        d->state = NoState;
        viewportUpdate();
    } else if (d->state == RangeMovingState) {
        d->completeRangeMoving();
    } else {
        OstrelAbstractItemView::mouseReleaseEvent(event);
    }
    d->hideCommentFrame();
}

void KVDTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    KVDTableViewPrivate *d = d_func();
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        if (OstrelDefaultItemDelegate *delegate = itemDelegate(index))
            delegate->setCurrTreeEditting(index);
        if (d->isBoolCell(index)) {
            d->CallPlatformMouseDoubleClick(viewport(), event);
            return;
        }
    }
    if (index.isValid() && d->isIndexEnabled(index) && index == QModelIndex(d->pressedIndex)
        && index == currentIndex()) {
        emit doubleClicked(index);
        const bool opened = event->button() == Qt::LeftButton && cursor().shape() == Qt::ArrowCursor
            && edit(index, DoubleClicked, event);
        if (!opened && !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
            emit activated(index);
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, event->pos(), event->globalPos(), event->button(), event->buttons(),
                      event->modifiers());
    mousePressEvent(&press);
}

void KVDTableViewPrivate::CallPlatformMouseDoubleClick(QObject *, QMouseEvent *)
{
    // The stand-in platform leaves a double-clicked check box alone; the press already toggled it.
}

void KVDTableView::leaveEvent(QEvent *event)
{
    d_func()->hideCommentFrame();
    showCooperativeEditorInfo(QModelIndex());
    OstrelAbstractItemView::leaveEvent(event);
}

// Editing

bool KVDTableView::edit(const QModelIndex &index)
{
    KVDTableViewPrivate *d = d_func();
    if (index.row() < 0 || index.column() < 0 || index.model() != d->model) {
        qWarning("edit: index was invalid");
        return false;
    }
    OstrelDefaultItemDelegate *delegate = itemDelegate(index);
    if (!delegate)
        return false;
    delegate->setCurrTreeEditting(index);
    bool readOnly = false;
    const GEditStyle style = delegate->resolvedEditStyle(index, readOnly);
    if (style == esNone || style == esCheckBox || editTriggers() == NoEditTriggers)
        return false;
    return OstrelAbstractItemView::edit(index);
}

bool KVDTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool opened = OstrelAbstractItemView::edit(index, trigger, event);
    if (opened && d_func()->enterJump)
        d_func()->enterJumpStep = 1;
    return opened;
}

void KVDTableView::commitData(QWidget *editor, bool &canCloseEditor)
{
    KVDTableViewPrivate *d = d_func();
    if (!editor || !itemDelegate() || d->committingData)
        return;
    d->committingData = true;
    const QModelIndex index = d->indexForEditor(editor);
    if (index.isValid()) {
        OstrelDefaultItemDelegate *delegate = itemDelegate(index);
        const QVariant value = delegate ? delegate->currentEditorData(index, editor) : QVariant();
        emit onCommitEditor(index, value, canCloseEditor);
        if (!canCloseEditor) {
            d->legalData = false;
            d->committingData = false;
            editor->setFocus(Qt::OtherFocusReason);
            processScrollBarAfterCanNotCloseEditor();
            return;
        }
    }
    d->legalData = true;
    try {
        OstrelAbstractItemView::commitData(editor, canCloseEditor);
    } catch (...) {
        OstrelDefaultItemDelegate *delegate = itemDelegate(index);
        if (delegate && delegate->closeEditorOnFocusOut())
            delegate->setRepeatCommit(true);
        d->committingData = false;
        throw;
    }
    d->committingData = false;
}

void KVDTableView::closeEditor(QWidget *editor, bool &canCloseEditor, QAbstractItemDelegate::EndEditHint hint)
{
    KVDTableViewPrivate *d = d_func();
    if (d->committingData || (!d->legalData && hint != QAbstractItemDelegate::RevertModelCache))
        return;
    if (editor && !d->persistent.contains(editor)) {
        const QModelIndex index = d->indexForEditor(editor);
        OstrelDefaultItemDelegate *delegate = itemDelegate(index);
        const QVariant value = delegate ? delegate->currentEditorData(index, editor) : QVariant();
        emit onCloseEditor(index, value, canCloseEditor);
        if (!canCloseEditor) {
            d->legalData = false;
            editor->setFocus(Qt::OtherFocusReason);
            return;
        }
        d->legalData = true;
        if (delegate)
            delegate->setCurEditor(nullptr);
    }
    OstrelAbstractItemView::closeEditor(editor, canCloseEditor, hint);
    processEnterJumpAfterCloseEdit(hint);
}

bool KVDTableView::commitDataAndCloseEditorInIngnoreFocusOut()
{
    return d_func()->closeEditorOnFocusOut || commitDataAndCloseEditor();
}

void KVDTableView::forceCloseEditor()
{
    OstrelDefaultItemDelegate *delegate = itemDelegate(currentIndex());
    if (!delegate)
        delegate = itemDelegate();
    QWidget *editor = delegate ? delegate->curEditor() : nullptr;
    if (!editor)
        return;
    bool canClose = true;
    closeEditor(editor, canClose, QAbstractItemDelegate::RevertModelCache);
}

void KVDTableView::processScrollBarAfterCanNotCloseEditor()
{
    // A drag of the slider ends here; the bars come back once the refusal is done with.
    QApplication::postEvent(verticalScrollBar(), new QMouseEvent(QEvent::MouseButtonRelease, QPointF(0, 0),
                                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    verticalScrollBar()->setEnabled(false);
    horizontalScrollBar()->setEnabled(false);
    QApplication::postEvent(this, new KVDEvent(EnableScrollBarsMessage, 0, 1));
}

// Editor geometry

void KVDTableViewPrivate::updateEditorGeometry(OstrelDefaultItemDelegate *delegate, QWidget *editor,
                                               const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem adjusted = option;
    if (delegate && editor == delegate->curEditor()) {
        KVDTableView *view = q();
        const bool fill = rangeFillingStyle != 0 && view->canRangeFill(visualRectForSelection());
        const int inset = ((fill ? selectBorderWidthWithFillHandle : view->selectedBoundLineWidth()) - 1) / 2;
        adjusted.rect.adjust(inset, inset, -inset, -inset);
        if (!fill) {
            if (rowNo(index) == 0 && horizontalHeader->isHidden())
                adjusted.rect.setTop(adjusted.rect.top() + 1);
            if (index.column() == 0 && verticalHeader->isHidden())
                adjusted.rect.setLeft(adjusted.rect.left() + 1);
        }
    }
    OstrelAbstractItemViewPrivate::updateEditorGeometry(delegate, editor, adjusted, index);
}

void KVDTableView::updateEditorGeometries()
{
    OstrelAbstractItemView::updateEditorGeometries();
    d_func()->updatePersistentEditor();
}

void KVDTableViewPrivate::updatePersistentEditor()
{
    KVDTableView *view = q();
    const int frozenRight = fixedColumnsWidth;
    const int frozenBottom = fixedRowsHeight;
    for (QWidget *editor : qAsConst(persistent)) {
        const QModelIndex index = indexForEditor(editor);
        const QRect rect = view->visualRect(index);
        if (!rect.isValid()) {
            editor->hide();
            continue;
        }
        const bool fixedRow = visualRow(rowNo(index)) < fixedRowCount;
        const bool fixedColumn = visualColumn(index.column()) < fixedColCount;
        if (fixedRow && fixedColumn)
            continue;
        bool hidden = false;
        if (fixedRow)
            hidden = rect.right() <= frozenRight;
        else if (fixedColumn)
            hidden = rect.bottom() <= frozenBottom;
        else
            hidden = rect.right() <= frozenRight || rect.bottom() <= frozenBottom;
        editor->setVisible(!hidden);
    }
}

bool KVDTableView::isEditorInFixedColAfterHScroll()
{
    KVDTableViewPrivate *d = d_func();
    if (!isEditing())
        return false;
    const QModelIndex current = currentIndex();
    const int right = visualRect(current).right();
    if (d->visualColumn(current.column()) < d->fixedColCount)
        return right <= d->fixedColumnsWidth;
    QWidget *editor = d->editorForIndex(current).widget;
    if (editor) {
        if (right <= d->fixedColumnsWidth)
            editor->hide();
        else if (editor->isHidden())
            editor->show();
    }
    return false;
}

bool KVDTableView::isEditorInFixedRowAfterVScroll()
{
    KVDTableViewPrivate *d = d_func();
    if (!isEditing())
        return false;
    const QModelIndex current = currentIndex();
    const int bottom = visualRect(current).bottom();
    if (d->visualRow(d->rowNo(current)) < d->fixedRowCount)
        return bottom <= d->fixedRowsHeight;
    QWidget *editor = d->editorForIndex(current).widget;
    if (editor) {
        if (bottom <= d->fixedRowsHeight)
            editor->hide();
        else if (editor->isHidden())
            editor->show();
    }
    return false;
}

QRect KVDTableViewPrivate::updateRectWithShowEditorScope(const QModelIndex &index, int drawType) const
{
    if (!index.isValid())
        return QRect();
    const QWidget *viewport = q_ptr->viewport();
    const int row = rowNo(index);
    switch (drawType) {
    case OstrelAbstractItemView::CurrentRowDraw:
        return QRect(0, verticalHeader->sectionViewportPosition(row), viewport->width(),
                     verticalHeader->sectionSize(row));
    case OstrelAbstractItemView::CurrentColumnDraw:
        return QRect(horizontalHeader->sectionViewportPosition(index.column()), 0,
                     horizontalHeader->sectionSize(index.column()), viewport->height());
    case OstrelAbstractItemView::AllCellsDraw:
        return viewport->rect();
    default:
        return q_ptr->visualRect(index);
    }
}

// Ellipsis button

bool KVDTableView::isShowEllipsisButton() const { return d_func()->showEllipsisButton; }

void KVDTableView::setShowEllipsisButton(bool show)
{
    KVDTableViewPrivate *d = d_func();
    d->showEllipsisButton = show;
    if (!d->ellipsisButton) {
        auto *button = new QPushButton(this);
        button->setFixedSize(QPixmap(QStringLiteral(":/KVD/icons/EllipsisButton_Normal")).size());
        button->setStyleSheet(QString::fromLatin1(EllipsisButtonStyle));
        connect(button, &QPushButton::clicked, this, &KVDTableView::onEllipsisButtonClick);
        d->ellipsisButton = button;
    }
    if (show) {
        resetEllipsisButtonLocation();
        d->ellipsisButton->setVisible(true);
    } else {
        d->ellipsisButton->setVisible(false);
    }
}

void KVDTableView::resetEllipsisButtonLocation()
{
    KVDTableViewPrivate *d = d_func();
    if (!d->showEllipsisButton || !d->ellipsisButton)
        return;
    const OstrelHeaderView *h = d->horizontalHeader;
    const OstrelHeaderView *v = d->verticalHeader;
    QWidget *button = d->ellipsisButton;
    // Right-aligned under the last row.
    const int x = v->drawWidth() + h->length() - h->offset() - button->width() + 2;
    const int y = v->length() + h->drawWidth() - v->offset();
    button->move(x, y);
}
