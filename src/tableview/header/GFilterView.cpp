#include "GFilterView.h"

#include "internal/GFilterViewPrivate.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>

namespace {
const QString NoFilter = QStringLiteral("NULL");
// A strip thinner than this cannot hold a combo box.
constexpr int MinimumStripHeight = 20;
}

void GFilterViewPrivate::collectValues(int column, const QModelIndex &parent, QStringList &values) const
{
    const int rows = filterDataModel->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = filterDataModel->index(row, column, parent);
        if (!index.isValid())
            continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!values.contains(text))
            values.append(text);
        collectValues(column, index.sibling(row, 0), values);
    }
}

GFilterView::GFilterView(QWidget *parent)
    : OstrelHeaderView(*new GFilterViewPrivate, Qt::Horizontal, parent)
{
}

GFilterView::~GFilterView() = default;

GFilterViewPrivate *GFilterView::d_func() const { return static_cast<GFilterViewPrivate *>(d_ptr); }

void GFilterView::setModel(QAbstractItemModel *model)
{
    GFilterViewPrivate *d = d_func();
    d->filterDataModel = model;
    const int columns = model ? model->columnCount() : 0;
    auto *strip = new QStandardItemModel(1, columns, this);
    for (int column = 0; column < columns; ++column)
        strip->setItem(0, column, new QStandardItem(QString()));
    OstrelHeaderView::setModel(strip);
    initFilterWidget();
    connect(strip, SIGNAL(dataChanged(QModelIndex,QModelIndex)), this,
            SLOT(filterDataChanged(QModelIndex,QModelIndex)));
}

void GFilterView::setFilterDataModel(QAbstractItemModel *model)
{
    OstrelHeaderView::setModel(model);
    initFilterWidget();
    if (model)
        connect(model, SIGNAL(dataChanged(QModelIndex,QModelIndex)), this,
                SLOT(filterDataChanged(QModelIndex,QModelIndex)));
}

void GFilterView::buildFilterWidget(int column)
{
    GFilterViewPrivate *d = d_func();
    QAbstractItemModel *strip = model();
    if (!strip)
        return;
    const QModelIndex cell = strip->index(0, column);
    auto *combo = new QComboBox(viewport());
    QStringList values{NoFilter};
    if (d->filterDataModel)
        d->collectValues(column, rootIndex(), values);
    combo->insertItems(combo->count(), values);
    combo->setEditable(true);
    combo->setGeometry(visualRect(cell));
    // Connected after filling, so building a combo box filters nothing.
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(filterChanged()));
    setIndexWidget(cell, combo);
}

void GFilterView::initFilterWidget()
{
    if (!model())
        return;
    const int columns = model()->columnCount();
    for (int column = 0; column < columns; ++column)
        buildFilterWidget(column);
}

void GFilterView::filterDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
        buildFilterWidget(column);
}

void GFilterView::resetFilter(int column) { buildFilterWidget(column); }

QString GFilterView::filterData(int column) const
{
    if (!model())
        return NoFilter;
    auto *combo = qobject_cast<QComboBox *>(indexWidget(model()->index(0, column)));
    return combo ? combo->currentText() : NoFilter;
}

void GFilterView::filterChanged()
{
    auto *widget = qobject_cast<QWidget *>(sender());
    if (!widget)
        return;
    emit onFilterChanged(d_func()->indexForEditor(widget).column());
}

int GFilterView::height() const
{
    if (isHidden())
        return 0;
    return qMax(drawWidth(), MinimumStripHeight);
}

QRect GFilterView::visualRect(const QModelIndex &index) const
{
    const int column = index.column();
    return QRect(sectionViewportPosition(column), 0, sectionSize(column), viewport()->height());
}

void GFilterView::resizeSection(int logicalIndex, int oldSize, int size)
{
    if (oldSize == size)
        return;
    const int delta = size - oldSize;
    if (QAbstractItemModel *strip = model()) {
        const int columns = strip->columnCount();
        for (int column = 0; column < columns; ++column) {
            const QModelIndex cell = strip->index(0, column);
            QWidget *widget = indexWidget(cell);
            if (!widget)
                continue;
            QRect r = visualRect(cell);
            if (column == logicalIndex)
                r.setWidth(r.width() + delta);
            else if (column > logicalIndex)
                r.translate(delta, 0);
            widget->setGeometry(r.left(), 0, r.width(), r.height());
        }
    }
    OstrelHeaderView::resizeSection(logicalIndex, size, true, false);
}

void GFilterView::moveSection(int, int from, int to) { OstrelHeaderView::moveSection(from, to); }

void GFilterView::hideHiddenSection(int)
{
    d_func()->hideFiltersPending = true;
    viewport()->update();
}

void GFilterView::hideFilters(int start) const
{
    GFilterViewPrivate *d = d_func();
    if (!d->hideFiltersPending || !model())
        return;
    d->hideFiltersPending = false;
    for (int section = start; section < count(); ++section) {
        if (QWidget *widget = indexWidget(model()->index(0, section)))
            widget->hide();
    }
}

void GFilterView::keyPressEvent(QKeyEvent *event) { event->accept(); }

void GFilterView::paintSections(QPainter *painter, int first, int last)
{
    OstrelHeaderView::paintSections(painter, first, last);
    if (first == 0 && last > 0 && last < count() - 1)
        hideFilters(last + 1);
}

void GFilterView::paintSection(QPainter *, const QRect &, int logicalIndex) const
{
    const GFilterViewPrivate *d = d_func();
    if (!model())
        return;
    const QModelIndex cell = model()->index(0, logicalIndex);
    QWidget *widget = indexWidget(cell);
    if (!widget)
        return;
    const int fixedWidth = d->isHorizontal() ? d->fixedSectionsLength() : 0;
    QRect r = visualRect(cell);
    const QString styleName = QApplication::style() ? QApplication::style()->objectName() : QString();
    if (QStyleFactory::keys().contains(styleName, Qt::CaseInsensitive))
        r.setTop(r.top() - 1);
    r.adjust(-1, -1, 0, 0);
    const int fixed = d->fixedCount;
    if (fixed > 0) {
        if (r.right() - 2 > fixedWidth && r.left() < fixedWidth - 2 && logicalIndex >= fixed)
            r.setLeft(fixedWidth);
        else if (logicalIndex < fixed && r.right() < fixedWidth + 4)
            r = widget->geometry();
    }
    widget->setGeometry(r);
    const bool underFrozen = fixed > 0 && logicalIndex >= fixed && widget->geometry().right() <= fixedWidth + 4;
    widget->setVisible(!underFrozen);
}
