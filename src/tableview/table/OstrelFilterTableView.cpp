#include "OstrelFilterTableView.h"
#include "OstrelTreeDrawInfo.h"

#include "GFilterView.h"
#include "OstrelHeaderView.h"
#include "internal/OstrelFilterTableViewPrivate.h"

#include <QScrollBar>

namespace {
const QString NoFilter = QStringLiteral("NULL");
}

void OstrelFilterTableViewPrivate::init()
{
    displayFilter = false;
    q_ptr->setProperty("TableView", QStringLiteral("KVDTableView"));
}

void OstrelFilterTableViewPrivate::initFilter()
{
    OstrelFilterTableView *view = q();
    filterView = new GFilterView(view);
    filterView->hide();
    QObject::connect(filterView, &GFilterView::onFilterChanged, view, &OstrelFilterTableView::changeViewItemsForFilter);
    QObject::connect(view->horizontalScrollBar(), &QAbstractSlider::valueChanged, filterView,
                     &GFilterView::hideHiddenSection);
    connectFilterSignal();
}

void OstrelFilterTableViewPrivate::connectFilterSignal()
{
    if (!filterView || !horizontalHeader)
        return;
    QObject::connect(horizontalHeader, &OstrelHeaderView::sectionMoved, filterView,
                     QOverload<int, int, int>::of(&GFilterView::moveSection));
    QObject::connect(horizontalHeader, &OstrelHeaderView::scrolled, filterView, &OstrelHeaderView::setOffset);
}

void OstrelFilterTableViewPrivate::doConnectHorizontalHeaderSignal()
{
    connectFilterSignal();
    OstrelTableViewPrivate::doConnectHorizontalHeaderSignal();
}

OstrelFilterTableView::OstrelFilterTableView(QWidget *parent)
    : OstrelFilterTableView(*new OstrelFilterTableViewPrivate, parent)
{
}

OstrelFilterTableView::OstrelFilterTableView(OstrelFilterTableViewPrivate &dd, QWidget *parent)
    : OstrelTableView(dd, parent)
{
    dd.init();
}

OstrelFilterTableView::~OstrelFilterTableView() = default;

OstrelFilterTableViewPrivate *OstrelFilterTableView::d_func() const
{
    return static_cast<OstrelFilterTableViewPrivate *>(d_ptr);
}

GFilterView *OstrelFilterTableView::filter() const { return d_func()->filterView; }
bool OstrelFilterTableView::isDisplayFilter() const { return d_func()->displayFilter; }

void OstrelFilterTableView::setIsDisplayFilter(bool display)
{
    OstrelFilterTableViewPrivate *d = d_func();
    if (display == d->displayFilter)
        return;
    d->displayFilter = display;
    if (!d->filterView)
        d->initFilter();
    if (display) {
        d->filterView->setModel(model());
        OstrelHeaderView *h = horizontalHeader();
        for (int section = 0; section < h->count(); ++section)
            d->filterView->resizeSection(section, 0, h->sectionSize(section));
        d->filterView->show();
    } else {
        d->filterView->hide();
    }
    updateGeometries();
}

void OstrelFilterTableView::changeViewItemsForFilter(int)
{
    GFilterView *strip = d_func()->filterView;
    for (int row = 0; row < rowCount(); ++row) {
        bool hidden = false;
        for (int column = 0; strip && column < model()->columnCount(); ++column) {
            const QString text = strip->filterData(column);
            if (text == NoFilter)
                continue;
            const QString cell = modelIndex(row, column).data(Qt::DisplayRole).toString();
            if (cell.indexOf(text, 0, Qt::CaseSensitive) == -1) {
                hidden = true;
                break;
            }
        }
        // A row the filter keeps stays out of sight under a collapsed parent.
        if (!hidden && isTree()) {
            const QVector<GTreeViewItem> &items = treeDrawInfo()->viewItems();
            hidden = row < items.size() && items.at(row).hidden;
        }
        setRowHidden(row, hidden);
    }
}

void OstrelFilterTableView::setModel(QAbstractItemModel *model)
{
    resetModel(model);
    OstrelTableView::setModel(model);
}

void OstrelFilterTableView::resetModel(QAbstractItemModel *model)
{
    OstrelFilterTableViewPrivate *d = d_func();
    if (d->displayFilter && d->filterView)
        d->filterView->setModel(model);
}

bool OstrelFilterTableView::isFilterHide() const
{
    const GFilterView *strip = d_func()->filterView;
    return !strip || strip->isHidden();
}

void OstrelFilterTableView::updateGeometries()
{
    OstrelFilterTableViewPrivate *d = d_func();
    if (d->inUpdateGeometries)
        return;
    d->inUpdateGeometries = true;
    const int vw = verticalHeader()->drawWidth();
    const int hh = horizontalHeader()->drawWidth();
    const int fh = isFilterHide() ? 0 : d->filterView->height();
    setViewportMargins(vw, hh + fh, 0, 0);
    updateVerticalHeaderGeometry(vw);
    updateHorizontalHeaderGeometry(hh, fh);
    updateFilterViewGeometry(fh);
    updateConrnerWidgetGeometry(vw, hh + fh);
    updateScrollBarsAndFinish();
}

void OstrelFilterTableView::updateScrollBarsAndFinish()
{
    OstrelFilterTableViewPrivate *d = d_func();
    QSize size = viewport()->size();
    const QSize maxSize = maximumViewportSize();
    if (uint(maxSize.width()) >= uint(horizontalHeader()->length())
        && uint(maxSize.height()) >= uint(verticalHeader()->length()))
        size = maxSize;
    updateHorizontalScrollBar(size);
    updateVerticalScrollBar(size);
    d->inUpdateGeometries = false;
    OstrelAbstractItemView::updateGeometries();
}

void OstrelFilterTableView::updateHorizontalHeaderGeometry(int headerHeight, int filterHeight)
{
    const QRect r = viewport()->geometry();
    OstrelHeaderView *header = horizontalHeader();
    header->setGeometry(r.left(), r.top() - headerHeight - filterHeight, r.width(), headerHeight);
    if (header->isHidden())
        QMetaObject::invokeMethod(header, "updateGeometries");
}

void OstrelFilterTableView::updateFilterViewGeometry(int filterHeight)
{
    GFilterView *strip = d_func()->filterView;
    if (!strip || strip->isHidden())
        return;
    const QRect r = viewport()->geometry();
    strip->setGeometry(r.left(), r.top() - filterHeight, r.width(), filterHeight);
}

void OstrelFilterTableView::columnResized(int column, int oldWidth, int newWidth, bool isManual)
{
    if (!isFilterHide())
        d_func()->filterView->resizeSection(column, oldWidth, newWidth);
    OstrelTableView::columnResized(column, oldWidth, newWidth, isManual);
}

void OstrelFilterTableView::columnResized(int column, int oldWidth, int newWidth)
{
    columnResized(column, oldWidth, newWidth, false);
}

void OstrelFilterTableView::setFixedColCount(int count)
{
    if (!isFilterHide())
        d_func()->filterView->setFixedCount(count);
    OstrelTableView::setFixedColCount(count);
}

void OstrelFilterTableView::setGridColor(const QColor &color)
{
    if (GFilterView *strip = d_func()->filterView)
        strip->setGridColor(color);
    OstrelTableView::setGridColor(color);
}

void OstrelFilterTableView::setGridLineColor(const QColor &color)
{
    if (GFilterView *strip = d_func()->filterView)
        strip->setGridLineColor(color);
    OstrelTableView::setGridLineColor(color);
}

void OstrelFilterTableView::resetEllipsisButtonLocation()
{
    OstrelTableView::resetEllipsisButtonLocation();
    OstrelFilterTableViewPrivate *d = d_func();
    if (d->showEllipsisButton && d->ellipsisButton && d->filterView)
        d->ellipsisButton->move(d->ellipsisButton->pos() + QPoint(0, d->filterView->height()));
}

void OstrelFilterTableView::timerEvent(QTimerEvent *event) { OstrelTableView::timerEvent(event); }
