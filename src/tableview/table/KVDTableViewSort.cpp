#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

bool KVDTableView::isSortingEnabled() const { return d_func()->sortingEnabled; }

void KVDTableView::setSortingEnabled(bool enable)
{
    KVDTableViewPrivate *d = d_func();
    if (enable == d->sortingEnabled)
        return;
    d->sortingEnabled = enable;
    d->applySortingToHorizontalHeader();
}

// While sorting, presses on the column header sort instead of selecting columns.
void KVDTableViewPrivate::applySortingToHorizontalHeader()
{
    KVDTableView *view = q();
    OstrelHeaderView *h = horizontalHeader;
    h->setSortIndicatorShown(sortingEnabled);
    const bool multi = h->inherits("OstrelMultiHeaderView");
    if (sortingEnabled) {
        QObject::disconnect(h, &OstrelHeaderView::sectionEntered, view, &KVDTableView::_q_selectColumn);
        QObject::disconnect(h, &OstrelHeaderView::sectionPressed, view, &KVDTableView::selectColumn);
        if (multi)
            QObject::disconnect(h, SIGNAL(headerSpanPressed(int,int,int,int)), view,
                                SLOT(_q_selectColumns(int,int,int,int)));
        QObject::connect(h, &OstrelHeaderView::sortIndicatorChanged, view, &KVDTableView::sortByColumn,
                         Qt::UniqueConnection);
        view->sortByColumn(h->sortIndicatorSection(), h->sortIndicatorOrder());
    } else {
        QObject::connect(h, &OstrelHeaderView::sectionEntered, view, &KVDTableView::_q_selectColumn,
                         Qt::UniqueConnection);
        QObject::connect(h, &OstrelHeaderView::sectionPressed, view, &KVDTableView::selectColumn,
                         Qt::UniqueConnection);
        if (multi)
            QObject::connect(h, SIGNAL(headerSpanPressed(int,int,int,int)), view,
                             SLOT(_q_selectColumns(int,int,int,int)), Qt::UniqueConnection);
        QObject::disconnect(h, &OstrelHeaderView::sortIndicatorChanged, view, &KVDTableView::sortByColumn);
    }
}

void KVDTableView::sortByColumn(int column, Qt::SortOrder order)
{
    KVDTableViewPrivate *d = d_func();
    if (column < 0 || !model() || column >= model()->columnCount(rootIndex()))
        return;
    if (d->sortingEnabled && d->selectionModel)
        d->selectionModel->clear();
    d->horizontalHeader->setSortIndicatorSection(column);
    model()->sort(column, order);
}

void KVDTableView::updateHeaderView(UpdateHeaderViewType type)
{
    KVDTableViewPrivate *d = d_func();
    switch (type) {
    case UpdateVerticalHeaderView:
        d->verticalHeader->viewportUpdate();
        break;
    case UpdateHorizontalHeaderView:
        d->horizontalHeader->viewportUpdate();
        break;
    case UpdateBothHeaderViews:
        d->verticalHeader->viewportUpdate();
        d->horizontalHeader->viewportUpdate();
        break;
    }
}
