#include "GFooterView.h"

#include "OstrelFooterTableView.h"
#include "OstrelHeaderView.h"
#include "internal/GFooterViewPrivate.h"

GFooterView::GFooterView(QWidget *parent)
    : KVDTableView(*new GFooterViewPrivate, parent)
{
    horizontalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(0);
    d_func()->ownerView = parent;
}

GFooterView::~GFooterView() = default;

GFooterViewPrivate *GFooterView::d_func() const { return static_cast<GFooterViewPrivate *>(d_ptr); }

int GFooterView::height() const
{
    if (!model())
        return 0;
    const int rows = rowCount();
    int total = 0;
    for (int row = 0; row < rows; ++row)
        total += verticalHeader()->sectionSize(row);
    return total;
}

void GFooterView::resizeSection(int logicalIndex, int, int size)
{
    horizontalHeader()->resizeSection(logicalIndex, size, true, false);
    viewportUpdate();
}

void GFooterView::moveSection(int, int from, int to)
{
    horizontalHeader()->moveSection(from, to);
    viewportUpdate();
}

void GFooterView::setOffset(int offset)
{
    horizontalHeader()->setOffset(offset);
    viewportUpdate();
}

void GFooterView::setVerticalHeaderDrawWidth(int width)
{
    verticalHeader()->setDrawWidth(width);
    updateGeometries();
}

void GFooterView::resetCurrentIndex(const QModelIndex &index)
{
    if (!model() || currentIndex().column() == index.column())
        return;
    const int row = qMax(0, index.row());
    const QModelIndex cell = model()->index(row, index.column());
    KVDTableView::setCurrentIndex(cell);
    update(cell);
}

void GFooterView::currentChanged(const QModelIndex &current, const QModelIndex &)
{
    emit currentIndexChanged(current);
}

void GFooterView::setHorizontalScrollMode(ScrollMode mode)
{
    d_func()->horizontalScrollMode = mode;
    auto *owner = qobject_cast<OstrelFooterTableView *>(d_func()->ownerView);
    if (owner && owner->horizontalScrollMode() != mode)
        static_cast<OstrelAbstractItemView *>(owner)->setHorizontalScrollMode(mode);
}
