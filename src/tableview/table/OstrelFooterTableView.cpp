#include "OstrelFooterTableView.h"

#include "GFilterView.h"
#include "GFooterView.h"
#include "GFooterViewDelegate.h"
#include "OstrelFooterBodyModel.h"
#include "OstrelFooterModel.h"
#include "OstrelHeaderView.h"
#include "internal/OstrelFooterTableViewPrivate.h"

#include <QScrollBar>

void OstrelFooterTableViewPrivate::init()
{
    OstrelFooterTableView *view = q();
    footerView = new GFooterView(view);
    connectFooterSignal();
    footerView->setVerticalHeaderDrawWidth(verticalHeader->sizeHint().width());
    footerView->setItemDelegate(new GFooterViewDelegate(footerView));
    view->setProperty("TableView", QStringLiteral("KVDTableView"));
}

void OstrelFooterTableViewPrivate::connectFooterSignal()
{
    if (!footerView || !horizontalHeader)
        return;
    OstrelFooterTableView *view = q();
    OstrelHeaderView *h = horizontalHeader;
    OstrelHeaderView *footerHeader = footerView->horizontalHeader();
    QObject::connect(h, &OstrelHeaderView::sectionResized, footerView, &GFooterView::resizeSection);
    QObject::connect(h, &OstrelHeaderView::sectionMoved, footerView, &GFooterView::moveSection);
    QObject::connect(h, &OstrelHeaderView::scrolled, footerView, &GFooterView::setOffset);
    QObject::connect(footerHeader, &OstrelHeaderView::scrolled, h, &OstrelHeaderView::setOffset);
    QObject::connect(view->horizontalScrollBar(), &QAbstractSlider::valueChanged,
                     footerView->horizontalScrollBar(), &QAbstractSlider::setValue);
    QObject::connect(footerView->horizontalScrollBar(), &QAbstractSlider::valueChanged,
                     view->horizontalScrollBar(), &QAbstractSlider::setValue);
    QObject::connect(footerView->verticalHeader(), &OstrelHeaderView::drawWidthChanged, verticalHeader,
                     &OstrelHeaderView::setDrawWidth);
    QObject::connect(footerHeader, &OstrelHeaderView::sectionCountChanged, view,
                     &OstrelFooterTableView::synchronizeColumn);
}

void OstrelFooterTableViewPrivate::doConnectHorizontalHeaderSignal()
{
    connectFooterSignal();
    OstrelFilterTableViewPrivate::doConnectHorizontalHeaderSignal();
}

OstrelFooterTableView::OstrelFooterTableView(QWidget *parent)
    : OstrelFooterTableView(*new OstrelFooterTableViewPrivate, parent)
{
}

OstrelFooterTableView::OstrelFooterTableView(OstrelFooterTableViewPrivate &dd, QWidget *parent)
    : OstrelFilterTableView(dd, parent)
{
    dd.init();
}

OstrelFooterTableView::~OstrelFooterTableView() = default;

OstrelFooterTableViewPrivate *OstrelFooterTableView::d_func() const
{
    return static_cast<OstrelFooterTableViewPrivate *>(d_ptr);
}

GFooterView *OstrelFooterTableView::footer() const { return d_func()->footerView; }
int OstrelFooterTableView::totalRowCount() const { return d_func()->totalRowCount; }
bool OstrelFooterTableView::totalRowAtFooter() const { return d_func()->totalRowAtFooter; }

void OstrelFooterTableView::changeVerticalHeaderDrawWidth()
{
    footer()->setVerticalHeaderDrawWidth(verticalHeader()->sizeHint().width());
}

void OstrelFooterTableView::setModel(QAbstractItemModel *model)
{
    OstrelFooterTableViewPrivate *d = d_func();
    d->sourceModel = model;
    if (d->totalRowCount != 0) {
        createModel();
        resetModel();
    } else {
        OstrelFilterTableView::setModel(model);
    }
    changeVerticalHeaderDrawWidth();
}

void OstrelFooterTableView::setTotalRowCount(int count)
{
    OstrelFooterTableViewPrivate *d = d_func();
    if (count == d->totalRowCount)
        return;
    d->totalRowCount = count;
    // Without a source there is nothing to wrap yet; the next setModel builds the proxies.
    if (!d->sourceModel)
        return;
    createModel();
    resetModel();
}

void OstrelFooterTableView::setTotalRowAtFooter(bool on)
{
    OstrelFooterTableViewPrivate *d = d_func();
    if (on == d->totalRowAtFooter)
        return;
    d->totalRowAtFooter = on;
    if (on)
        connect(d->footerView, &GFooterView::currentIndexChanged, this, &OstrelFooterTableView::setCurrentIndexForFooter);
    else
        disconnect(d->footerView, &GFooterView::currentIndexChanged, this,
                   &OstrelFooterTableView::setCurrentIndexForFooter);
}

void OstrelFooterTableView::setFooterModel(QAbstractItemModel *model)
{
    footer()->setModel(model);
    changeVerticalHeaderDrawWidth();
}

void OstrelFooterTableView::createModel()
{
    OstrelFooterTableViewPrivate *d = d_func();
    OstrelFooterModel *oldFooter = d->footerModel;
    OstrelFooterBodyModel *oldBody = d->bodyModel;
    d->bodyModel = new OstrelFooterBodyModel(d->sourceModel, this);
    d->bodyModel->setFooterRowCount(d->totalRowCount);
    d->footerModel = new OstrelFooterModel(d->sourceModel, this);
    d->footerModel->setFooterRowCount(d->totalRowCount);
    // The views still hold the old proxies until resetModel hands over the new ones.
    if (oldFooter)
        oldFooter->deleteLater();
    if (oldBody)
        oldBody->deleteLater();
}

void OstrelFooterTableView::resetModel()
{
    OstrelFooterTableViewPrivate *d = d_func();
    d->footerView->setModel(d->footerModel);
    changeVerticalHeaderDrawWidth();
    d->footerView->horizontalHeader()->reset();
    d->footerView->verticalHeader()->reset();
    OstrelFilterTableView::setModel(d->bodyModel);
    synchronizeColumn();
}

void OstrelFooterTableView::synchronizeColumn()
{
    OstrelHeaderView *h = horizontalHeader();
    GFooterView *f = footer();
    if (!h || !f)
        return;
    OstrelHeaderView *footerHeader = f->horizontalHeader();
    const int sections = qMin(h->count(), footerHeader->count());
    for (int section = 0; section < sections; ++section) {
        footerHeader->setSectionHidden(section, h->isSectionHidden(section));
        f->resizeSection(section, 0, h->sectionSize(section));
    }
}

void OstrelFooterTableView::setCurrentIndex(const QModelIndex &dataIndex)
{
    OstrelFooterTableViewPrivate *d = d_func();
    if (d->totalRowAtFooter && d->totalRowCount != 0 && d->bodyModel)
        OstrelFilterTableView::setCurrentIndex(d->bodyModel->index(dataIndex));
    else
        OstrelFilterTableView::setCurrentIndex(dataIndex);
}

void OstrelFooterTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    OstrelFilterTableView::currentChanged(current, previous);
    OstrelFooterTableViewPrivate *d = d_func();
    if (d->totalRowAtFooter && d->totalRowCount != 0)
        d->footerView->resetCurrentIndex(current);
}

void OstrelFooterTableView::setCurrentIndexForFooter(const QModelIndex &current)
{
    const QModelIndex now = currentIndex();
    if (current.column() == now.column() || !model())
        return;
    setCurrentIndex(model()->index(now.row(), current.column(), now.parent()));
}

void OstrelFooterTableView::columnResized(int column, int oldWidth, int newWidth, bool isManual)
{
    footer()->resizeSection(column, oldWidth, newWidth);
    OstrelFilterTableView::columnResized(column, oldWidth, newWidth, isManual);
}

void OstrelFooterTableView::columnResized(int column, int oldWidth, int newWidth)
{
    columnResized(column, oldWidth, newWidth, false);
}

void OstrelFooterTableView::setFixedColCount(int count)
{
    footer()->setFixedColCount(count);
    OstrelFilterTableView::setFixedColCount(count);
}

void OstrelFooterTableView::zoomTableView(double factor)
{
    footer()->zoomTableView(factor);
    OstrelFilterTableView::zoomTableView(factor);
}

void OstrelFooterTableView::setGridColor(const QColor &color)
{
    if (GFooterView *f = footer())
        f->setGridColor(color);
    OstrelFilterTableView::setGridColor(color);
}

void OstrelFooterTableView::setGridLineColor(const QColor &color)
{
    if (GFooterView *f = footer())
        f->setGridLineColor(color);
    OstrelFilterTableView::setGridLineColor(color);
}

void OstrelFooterTableView::setHorizontalScrollMode(ScrollMode mode)
{
    OstrelFooterTableViewPrivate *d = d_func();
    d->horizontalScrollMode = mode;
    if (d->footerView && d->footerView->horizontalScrollMode() != mode)
        static_cast<OstrelAbstractItemView *>(d->footerView)->setHorizontalScrollMode(mode);
}

void OstrelFooterTableView::doReset()
{
    OstrelFooterTableViewPrivate *d = d_func();
    if (d->sourceModel) {
        OstrelFilterTableView::resetModel(d->sourceModel);
        changeVerticalHeaderDrawWidth();
    }
    OstrelFilterTableView::doReset();
}

void OstrelFooterTableView::updateGeometries()
{
    OstrelFooterTableViewPrivate *d = d_func();
    if (d->inUpdateGeometries)
        return;
    GFooterView *f = d->footerView;
    const bool filterHidden = isFilterHide();
    if (f && verticalHeader()->isHidden()) {
        f->verticalHeader()->hide();
        f->setVerticalHeaderDrawWidth(0);
    }
    d->inUpdateGeometries = true;
    if (f && !verticalHeader()->isHidden())
        f->setVerticalHeaderDrawWidth(verticalHeader()->sizeHint().width());
    const int vw = verticalHeader()->drawWidth();
    const int hh = horizontalHeader()->drawWidth();
    const int fh = filterHidden ? 0 : filter()->height();
    const int fb = f ? f->height() : 0;
    setViewportMargins(vw, hh + fh, 0, fb);
    updateVerticalHeaderGeometry(vw);
    updateHorizontalHeaderGeometry(hh, fh);
    updateFilterViewGeometry(fh);
    updateConrnerWidgetGeometry(vw, hh + fh);
    updateFooterGeometry(vw);
    if (f)
        f->setVerticalHeaderDrawWidth(vw);
    updateScrollBarsAndFinish();
}

void OstrelFooterTableView::updateFooterGeometry(int verticalHeaderWidth)
{
    GFooterView *f = footer();
    if (!f)
        return;
    const QRect v = viewport()->geometry();
    const int bottom = rect().bottom();
    const int scrollBar = horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->height() : 0;
    const int fb = f->height();
    f->setGeometry(v.left() - verticalHeaderWidth, bottom - scrollBar - fb, verticalHeaderWidth + v.width(), fb);
}
