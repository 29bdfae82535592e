#include "KVDTableView.h"

#include "IKVDCooperativeOfficeInterface.h"
#include "KVDItemSelectionModel.h"
#include "KVDResizeEditData.h"
#include "KVDSelectEditData.h"
#include "OstrelDefaultItemDelegate.h"
#include "OstrelHHeaderView.h"
#include "OstrelVHeaderView.h"
#include "internal/IKVDTableViewCommentManager.h"
#include "internal/KVDTableViewPrivate.h"
#include "KVDBaseMergeInfoHandler.h"
#include "internal/OstrelScrollBar.h"

#include <GToolTipFrame.h>
#include <VOvuviZevezavezivi.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

#include <cmath>

OstrelScrollBar::OstrelScrollBar(Qt::Orientation orientation, KVDTableView *view)
    : QScrollBar(orientation, view)
    , m_view(view)
{
}

void OstrelScrollBar::enterEvent(QEvent *event)
{
    QScrollBar::enterEvent(event);
    if (m_view && m_view->testAttribute(Qt::WA_SetCursor))
        m_view->unsetCursor();
}

KVDTableViewPrivate::KVDTableViewPrivate()
{
    wrapItemText = true;
}

KVDTableViewPrivate::~KVDTableViewPrivate()
{
    delete cooperativeEditorTip;
    cooperativeEditorTip = nullptr;
    delete mergeInfoHandler;
    mergeInfoHandler = nullptr;
    delete commentManager;
    commentManager = nullptr;
}

KVDTableView::KVDTableView(QWidget *parent)
    : KVDTableView(*new KVDTableViewPrivate, parent)
{
}

KVDTableView::KVDTableView(KVDTableViewPrivate &d, QWidget *parent)
    : OstrelAbstractItemView(d, parent)
{
    d.init();
    connect(this, &OstrelAbstractItemView::canShowComment, this, &KVDTableView::onDrawComment);
}

void KVDTableViewPrivate::init()
{
    KVDTableView *view = q();
    editTriggers |= OstrelAbstractItemView::SelectedClicked | OstrelAbstractItemView::AnyKeyPressed;
    auto *vertical = new OstrelVHeaderView(view);
    vertical->setClickable(true);
    vertical->setHighlightSections(true);
    view->setVerticalHeader(vertical);
    auto *horizontal = new OstrelHHeaderView(view);
    horizontal->setClickable(true);
    horizontal->setHighlightSections(true);
    view->setHorizontalHeader(horizontal);
    auto *corner = new VOvuviZevezavezivi(view);
    corner->setFocusPolicy(Qt::NoFocus);
    QObject::connect(corner, SIGNAL(clicked()), view, SLOT(doOnCornerButtonClicked()));
    cornerWidget = corner;
    view->setItemDelegate(new OstrelDefaultItemDelegate(view));
    view->setHorizontalScrollBar(new OstrelScrollBar(Qt::Horizontal, view));
    view->setVerticalScrollBar(new OstrelScrollBar(Qt::Vertical, view));
    QObject::connect(view->verticalScrollBar(), &QAbstractSlider::actionTriggered, view,
                     &KVDTableView::verticalScrollbarAction);
    QObject::connect(view->horizontalScrollBar(), &QAbstractSlider::actionTriggered, view,
                     &KVDTableView::horizontalScrollbarAction);
    QObject::connect(view->verticalScrollBar(), &QAbstractSlider::valueChanged, view,
                     &KVDTableView::verticalScrollbarValueChanged);
    QObject::connect(view->horizontalScrollBar(), &QAbstractSlider::valueChanged, view,
                     &KVDTableView::horizontalScrollbarValueChanged);
    view->setProperty("TableView", QStringLiteral("KVDTableView"));
}

KVDTableView::~KVDTableView()
{
    // The headers outlive the grid's private part while its children are torn down.
    KVDTableViewPrivate *d = d_func();
    for (OstrelHeaderView *header : { d->horizontalHeader, d->verticalHeader }) {
        if (header) {
            disconnect(header, nullptr, this, nullptr);
            header->viewport()->removeEventFilter(this);
        }
    }
}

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
