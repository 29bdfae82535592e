#include "OstrelDefaultItemDelegate.h"

#include "KVDItemDataRole.h"
#include "KVDStyleOptionViewItem.h"
#include "KVDTableView.h"
#include "OstrelAbstractItemView.h"
#include "OstrelDefaultItemDelegatePrivate.h"

#include "GToolTipFrame.h"
#include "KVDAbstractButtonEdit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

QWidget *OstrelDefaultItemDelegate::tableWidget() const
{
    return d_func()->table;
}

QStyle *OstrelDefaultItemDelegate::tableStyle() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->table ? d->table->style() : QApplication::style();
}

bool OstrelDefaultItemDelegate::tableAlwaysShowsEditor() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->table && d->table->alwaysShowEditorPro();
}

bool OstrelDefaultItemDelegate::tableShouldDoEditorDraw(const QModelIndex &index) const
{
    auto *grid = qobject_cast<KVDTableView *>(d_func()->table);
    return grid && grid->shouldDoEditorDraw(index);
}

QRect OstrelDefaultItemDelegate::tableVisualRect(const QModelIndex &index) const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->table ? d->table->visualRect(index) : QRect();
}

QModelIndex OstrelDefaultItemDelegate::tableIndexAtCursor() const
{
    Q_D(const OstrelDefaultItemDelegate);
    if (!d->table)
        return QModelIndex();
    return d->table->indexAtPos(d->table->viewport()->mapFromGlobal(QCursor::pos()));
}

QSize OstrelDefaultItemDelegate::tableViewportSize() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->table ? d->table->viewport()->size() : QSize();
}

QPoint OstrelDefaultItemDelegate::tableViewportOffset() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->table ? d->table->viewport()->pos() : QPoint();
}

void OstrelDefaultItemDelegate::resetParentEnterJump()
{
    if (auto *grid = qobject_cast<KVDTableView *>(parent()))
        grid->resetEnterJumpPreState();
}

int OstrelDefaultItemDelegate::optionTreeIndent(const QStyleOptionViewItem &option) const
{
    if (!KVDStyleOptionViewItem::isKVDOption(option))
        return 0;
    return treeIndent(static_cast<const KVDStyleOptionViewItem *>(&option));
}

void OstrelDefaultItemDelegate::setTable(OstrelAbstractItemView *view)
{
    d_func()->table = view;
}

void OstrelDefaultItemDelegate::setIsShowHint(bool show, bool showText, bool onlyWhenElided)
{
    Q_D(OstrelDefaultItemDelegate);
    if (!d->table)
        return;
    d->showHint = show;
    if (!show) {
        disconnect(d->table, SIGNAL(entered(QModelIndex)), d->table, SLOT(showToolTip(QModelIndex)));
        return;
    }
    if (!d->toolTipFrame) {
        d->toolTipFrame = new GToolTipFrame(d->table, QPoint(0, 0), QString());
        initToolTip(d->toolTipFrame);
    }
    connect(d->table, SIGNAL(entered(QModelIndex)), d->table, SLOT(showToolTip(QModelIndex)), Qt::UniqueConnection);
    d->hintShowsText = showText;
    d->hintOnlyWhenElided = onlyWhenElided;
}

QRect OstrelDefaultItemDelegate::treeDecorationRect(const KVDStyleOptionViewItem *option)
{
    if (!option || option->treeLevel < 0 || !option->rect.isValid())
        return QRect();
    QStyleOptionViewItem o = *option;
    o.rect = QRect(option->treeLevel * 10 + 2, 0, 13, 13);
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    QRect r = style->subElementRect(QStyle::SE_TreeViewDisclosureItem, &o, option->widget);
    r.moveTo(option->rect.x() + r.x(), option->rect.y() + (option->rect.height() - r.height()) / 2);
    return r;
}

int OstrelDefaultItemDelegate::treeIndent(const KVDStyleOptionViewItem *option) const
{
    if (!option || option->treeLevel < 0)
        return 0;
    const QRect decoration = const_cast<OstrelDefaultItemDelegate *>(this)->treeDecorationRect(option);
    if (decoration.right() == 0)
        return 0;
    return decoration.right() - option->rect.x() + 4;
}

void OstrelDefaultItemDelegate::drawTreeBranch(QPainter *painter, const KVDStyleOptionViewItem *option) const
{
    KVDStyleOptionViewItem o = *option;
    o.rect = const_cast<OstrelDefaultItemDelegate *>(this)->treeDecorationRect(option);
    o.branchRect = option->rect;
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorBranch, &o, painter, option->widget);
}

void OstrelDefaultItemDelegate::itemPaint(QPainter *painter, const KVDStyleOptionViewItem *option,
                                          const QModelIndex &index) const
{
    drawBackground(painter, *option, index);
    if (option->treeLevel < 0) {
        KVDStyleOptionViewItem copy = *option;
        paint(painter, copy, index);
        return;
    }
    painter->save();
    painter->setClipRect(option->rect, Qt::IntersectClip);
    KVDStyleOptionViewItem copy = *option;
    copy.state &= ~(QStyle::State_Sunken | QStyle::State_HasFocus);
    drawTreeBranch(painter, &copy);
    copy.rect.setLeft(copy.rect.left() + treeIndent(option));
    paint(painter, copy, index);
    painter->restore();
}

QSize OstrelDefaultItemDelegate::itemSizeHint(const KVDStyleOptionViewItem *option, const QModelIndex &index,
                                              bool ignoreRect)
{
    const int indent = treeIndent(option);
    KVDStyleOptionViewItem copy = *option;
    if (ignoreRect)
        copy.rect = QRect();
    else
        copy.rect.setLeft(copy.rect.left() + indent);
    return sizeHint(copy, index) + QSize(indent, 0);
}

bool OstrelDefaultItemDelegate::isInSubControlRect(QModelIndex index, QPoint point)
{
    QRect r = editStyleRect(index, tableVisualRect(index));
    if (index.data(DecorationPositionRole).toInt() == QStyleOptionViewItem::Right
        && index.data(Qt::DecorationRole).isValid())
        r.translate(-r.width(), 0);
    return r.contains(point);
}

void OstrelDefaultItemDelegate::clickSubControl(QModelIndex index)
{
    Q_D(OstrelDefaultItemDelegate);
    const QRect r = editStyleRect(index, tableVisualRect(index));
    if (auto *button = qobject_cast<KVDAbstractButtonEdit *>(d->curEditor)) {
        button->onEllipsisButtonClicked();
        return;
    }
    if (!d->curEditor || !d->table)
        return;
    const QPoint at = d->curEditor->mapFrom(d->table->viewport(), r.center());
    QMouseEvent press(QEvent::MouseButtonPress, at, d->curEditor->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(d->curEditor, &press);
}
