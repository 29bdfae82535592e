#include "KVDTableView.h"

#include "KVDResizeEditData.h"
#include "KVDSelectEditData.h"
#include "OstrelDefaultItemDelegate.h"
#include "internal/KVDTableViewPrivate.h"

#include <QVariant>

namespace {
void notBuiltYet(const char *what)
{
    qWarning("KVDTableView::%s: not built yet", what);
}
} // namespace

KVDTableView::KVDTableView(QWidget *parent)
    : KVDTableView(*new KVDTableViewPrivate, parent)
{
}

KVDTableView::KVDTableView(KVDTableViewPrivate &d, QWidget *parent)
    : OstrelAbstractItemView(d, parent)
{
    d.init();
}

void KVDTableViewPrivate::init()
{
    auto *q = static_cast<KVDTableView *>(q_ptr);
    editTriggers |= OstrelAbstractItemView::SelectedClicked | OstrelAbstractItemView::AnyKeyPressed;
    // The headers, the corner button and the grid's own scroll bars come with the header views.
    q->setItemDelegate(new OstrelDefaultItemDelegate(q));
    q->setProperty("TableView", QStringLiteral("KVDTableView"));
}

KVDTableView::~KVDTableView() = default;

KVDTableViewPrivate *KVDTableView::d_func() const
{
    return static_cast<KVDTableViewPrivate *>(d_ptr);
}

OstrelAbstractItemView::EditStyleDrawType KVDTableView::editStyleDrawType() const
{
    return EditStyleDrawType(d_func()->editStyleDrawType);
}

void KVDTableView::setEditStyleDrawType(EditStyleDrawType type)
{
    if (d_func()->editStyleDrawType == type)
        return;
    d_func()->editStyleDrawType = type;
    update(currentIndex());
}

bool KVDTableView::shouldDoEditorDraw(const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    const QModelIndex current = currentIndex();
    switch (d_func()->editStyleDrawType) {
    case CurrentCellDraw:
        return index == current;
    case CurrentRowDraw:
        return current.isValid() && d_func()->rowNo(index) == d_func()->rowNo(current);
    case CurrentColumnDraw:
        return current.isValid() && d_func()->columnNo(index) == d_func()->columnNo(current);
    case AllCellsDraw:
        return true;
    default:
        return false;
    }
}

void KVDTableView::resetEnterJumpPreState()
{
    if (d_func()->enterJump)
        d_func()->enterJumpStep = KVDTableViewPrivate::InitialEnterJumpStep;
}

void KVDTableView::setEnterJump(bool on)
{
    if (d_func()->enterJump == on)
        return;
    OstrelDefaultItemDelegate *delegate = itemDelegate();
    if (!on && d_func()->enterJumpPro) {
        if (delegate)
            delegate->setIsEnterJumpPro(false);
        d_func()->enterJumpPro = false;
    }
    d_func()->enterJump = on;
    if (delegate)
        delegate->setIsEnterJump(on);
}

bool KVDTableView::isEnterJump() const { return d_func()->enterJump; }
void KVDTableView::setEnterJumpPro(bool on)
{
    if (on)
        setEnterJump(true);
    if (d_func()->enterJumpPro == on)
        return;
    if (OstrelDefaultItemDelegate *delegate = itemDelegate())
        delegate->setIsEnterJumpPro(on);
    d_func()->enterJumpPro = on;
}
bool KVDTableView::isEnterJumpPro() const { return d_func()->enterJumpPro; }
void KVDTableView::setCloseEditorOnFocusOut(bool close, bool keepOnWindowDeactivation)
{
    if (close == d_func()->closeEditorOnFocusOut)
        return;
    if (OstrelDefaultItemDelegate *delegate = itemDelegate())
        delegate->setCloseEditorOnFocusOut(close, keepOnWindowDeactivation);
    d_func()->closeEditorOnFocusOut = close;
    d_func()->keepEditorOnWindowDeactivation = keepOnWindowDeactivation;
}
bool KVDTableView::closeEditorOnFocusOut() const { return d_func()->closeEditorOnFocusOut; }
void KVDTableView::setUseComboBoxCompleter(bool on)
{
    if (d_func()->useComboBoxCompleter == on)
        return;
    if (OstrelDefaultItemDelegate *delegate = itemDelegate())
        delegate->setUseComboBoxCompleter(on);
    d_func()->useComboBoxCompleter = on;
}
bool KVDTableView::useComboBoxCompleter() const { return d_func()->useComboBoxCompleter; }

bool KVDTableView::isLegalData() const { return d_func()->legalData; }
void KVDTableView::setLegalData(bool legal) { d_func()->legalData = legal; }

void KVDTableView::syncStateToDelegate(OstrelDefaultItemDelegate *delegate)
{
    if (!delegate)
        return;
    delegate->setIsEnterJump(d_func()->enterJump);
    delegate->setIsEnterJumpPro(d_func()->enterJumpPro);
    delegate->setCloseEditorOnFocusOut(d_func()->closeEditorOnFocusOut, d_func()->keepEditorOnWindowDeactivation);
    delegate->setUseComboBoxCompleter(d_func()->useComboBoxCompleter);
}

void KVDTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    {
        KVDSelectEditData record(KVDEditData::ET_UNSELECT, previous);
        sendEditEvent(&record);
    }
    OstrelAbstractItemView::currentChanged(current, previous);
    KVDSelectEditData record(KVDEditData::ET_SELECT, current);
    sendEditEvent(&record);
}

void KVDTableView::columnResized(int column, int, int newSize, bool byUser)
{
    if (!byUser)
        return;
    KVDResizeEditData record(KVDEditData::ET_COLUMN_RESIZE, column, newSize);
    sendEditEvent(&record);
}

void KVDTableView::rowResized(int row, int, int newSize, bool byUser)
{
    if (!byUser)
        return;
    KVDResizeEditData record(KVDEditData::ET_ROW_RESIZE, row, newSize);
    sendEditEvent(&record);
}

bool KVDTableView::moveCurrent(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                               QItemSelectionModel::SelectionFlags command, MoveReason reason)
{
    // Merged cells come with the grid's spans.
    return OstrelAbstractItemView::moveCurrent(oldIndex, newIndex, command, reason);
}

// The grid's geometry comes with its header views.
void KVDTableView::scrollTo(const QModelIndex &, ScrollHint) { notBuiltYet("scrollTo"); }

QRect KVDTableView::visualRect(const QModelIndex &) const
{
    notBuiltYet("visualRect");
    return QRect();
}

QModelIndex KVDTableView::indexAt(const QPoint &) const
{
    notBuiltYet("indexAt");
    return QModelIndex();
}

QModelIndex KVDTableView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    notBuiltYet("moveCursor");
    return QModelIndex();
}

int KVDTableView::horizontalOffset() const
{
    notBuiltYet("horizontalOffset");
    return 0;
}

int KVDTableView::verticalOffset() const
{
    notBuiltYet("verticalOffset");
    return 0;
}

bool KVDTableView::isIndexHidden(const QModelIndex &) const
{
    notBuiltYet("isIndexHidden");
    return false;
}

void KVDTableView::setSelection(const QModelIndex &, const QModelIndex &, QItemSelectionModel::SelectionFlags)
{
    notBuiltYet("setSelection");
}

QRegion KVDTableView::visualRegionForSelection(const QItemSelection &) const
{
    notBuiltYet("visualRegionForSelection");
    return QRegion();
}
