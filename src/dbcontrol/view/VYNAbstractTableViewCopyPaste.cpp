#include "VYNAbstractTableView.h"
#include "VYNAbstractTableViewPrivate.h"

void VYNAbstractTableView::doSetDataOnPaste(const QModelIndex &, const QVariant &, bool &) {}

void VYNAbstractTableView::doQueryNeedHandle(const QModelIndex &, const QModelIndex &, bool &) {}

void VYNAbstractTableView::doQueryNeedHandleAll(const QModelIndex &, const QVector<QModelIndex> &, bool &) {}

QRect VYNAbstractTableView::rangeFillSourceRect() const { return viewPrivate()->rangeFillSource; }

int VYNAbstractTableView::rangeFillEndRow() const { return viewPrivate()->rangeFillEndRow; }
