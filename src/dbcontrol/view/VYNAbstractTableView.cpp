#include "VYNAbstractTableView.h"

#include "VYNAbstractTableViewPrivate.h"
#include "VYNSelectRecordObserver.h"

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "KVDItemSelectionModel.h"
#include "VYNAbstractDataSourceModel.h"
#include "VYNDefaultCornerWidget.h"
#include "VYNDefaultItemDelegate.h"
#include "VYNDefaultTableViewClipbrd.h"

VYNAbstractTableView::VYNAbstractTableView(QWidget *parent)
    : VYNAbstractTableView(*new VYNAbstractTableViewPrivate, parent)
{
}

VYNAbstractTableView::VYNAbstractTableView(VYNAbstractTableViewPrivate &d, QWidget *parent)
    : OstrelFooterTableView(parent), m_private(&d)
{
    m_private->savedResizeRowsToContentsForAll = resizeRowsToContentsForAll();
    m_private->savedResizeRowsByAllColumns = resizeRowsByAllColumns();
    m_selectRecordObserver = std::make_shared<VYNSelectRecordObserver>(this);
    initial();
}

VYNAbstractTableView::~VYNAbstractTableView()
{
    unregisterNotifier2CommandCenter();
    unregisterCopyObserver();
    delete m_private->clipboard;
    m_private->clipboard = nullptr;
    // Selection commands still in the undo history keep the observer; cleared,
    // they do nothing.
    m_selectRecordObserver->clear();
}

VYNAbstractTableViewPrivate *VYNAbstractTableView::viewPrivate() const
{
    return m_private.get();
}

void VYNAbstractTableView::initial()
{
    setCornerWidget(new VYNDefaultCornerWidget(this));
    createCustomClipbrd();
    setTotalRowAtFooter(false);
    setEnterJumpPro(true);
    registerCopyObserver();
    m_paused = false;
    m_refreshDeferred = false;
    m_geometriesDeferred = false;
    m_lastEditRow = -1;
    m_lastEditCol = -1;
}

// ---------------------------------------------------------------- rows, columns and cells

int VYNAbstractTableView::getCurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? rowNo(current) : -1;
}

int VYNAbstractTableView::getCurrentCol() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : -1;
}

int VYNAbstractTableView::getDataRowCount() const
{
    return model() ? rowCount(QModelIndex()) : 0;
}

int VYNAbstractTableView::getDataColCount() const
{
    return model() ? model()->columnCount(QModelIndex()) : 0;
}

int VYNAbstractTableView::getVisibleColCount() const
{
    int count = 0;
    for (int column = 0; column < getDataColCount(); ++column) {
        if (!isColumnHidden(column))
            ++count;
    }
    return count;
}

int VYNAbstractTableView::getFirstVisibleColumn() const
{
    for (int column = 0; column < getDataColCount(); ++column) {
        if (!isColumnHidden(column))
            return column;
    }
    return 0;
}

void VYNAbstractTableView::setCurrentIndex(int row, int column)
{
    if (totalRowAtFooter())
        return;
    OstrelFooterTableView::setCurrentIndex(row, column);
}

void VYNAbstractTableView::selectFirstIndexDefault()
{
    if (model() && getDataRowCount() > 0 && getDataColCount() > 0)
        setCurrentIndex(0, 0);
}

QVariant VYNAbstractTableView::displayValue(int row, int column) const
{
    if (!model())
        return QVariant();
    const QModelIndex index = model()->index(row, column, QModelIndex());
    return index.isValid() ? model()->data(index, Qt::DisplayRole) : QVariant();
}

int VYNAbstractTableView::getCurrentSelectColumnNumber() const
{
    const int current = getCurrentCol();
    if (current >= 0 && current < getDataColCount() && !isColumnHidden(current))
        return current;
    for (int column = 0; column < getDataColCount(); ++column) {
        if (!isColumnHidden(column))
            return column;
    }
    return current;
}

IVYNSQLiteModel *VYNAbstractTableView::getDBModel() const
{
    auto *records = qobject_cast<VYNAbstractDataSourceModel *>(model());
    if (!records)
        return nullptr;
    const std::shared_ptr<IVYNTableView> view = records->getView();
    IVYNTable *table = view ? view->getTable() : nullptr;
    return table ? table->model() : nullptr;
}

bool VYNAbstractTableView::isRowsSelectedState() const
{
    QMap<int, int> selectedPerRow;
    for (const QModelIndex &index : selectedIndexes())
        ++selectedPerRow[rowNo(index)];
    for (auto it = selectedPerRow.cbegin(); it != selectedPerRow.cend(); ++it) {
        for (int column = 0; column < getDataColCount(); ++column) {
            if (!isColumnHidden(column) && !selectionModel()->isSelected(modelIndex(it.key(), column)))
                return false;
        }
    }
    return true;
}

bool VYNAbstractTableView::isRowsSelectedStateByViewIndex(const QList<QModelIndex> &indexes) const
{
    if (indexes.isEmpty())
        return false;
    QMap<int, int> entriesPerRow;
    auto *self = const_cast<VYNAbstractTableView *>(this);
    for (const QModelIndex &index : indexes) {
        const int first = rowNo(index);
        const int span = qMax(1, self->rowSpan(first, index.column()));
        for (int row = first; row < first + span; ++row)
            ++entriesPerRow[row];
    }
    const int visible = getVisibleColCount();
    for (int entries : entriesPerRow) {
        if (entries < visible)
            return false;
    }
    return true;
}

void VYNAbstractTableView::updateTableView()
{
    refreshDisplayColRow();
}

void VYNAbstractTableView::updateTableViewRange()
{
    if (!model() || getDataRowCount() == 0 || getDataColCount() == 0)
        return;
    m_firstVisibleRow = qMax(0, verticalHeader()->visualIndexAt(0));
    m_lastVisibleRow = lastVisualRow();
}

int VYNAbstractTableView::firstVisibleRow() const
{
    return m_firstVisibleRow;
}

int VYNAbstractTableView::lastVisibleRow() const
{
    return m_lastVisibleRow;
}

void VYNAbstractTableView::setSelectedNoUpdate(bool on)
{
    setProperty("SelectNoUpdate", on);
    if (!on)
        clearLastEdit();
}

bool VYNAbstractTableView::isLastEditIndexValid() const
{
    return model() && m_lastEditRow >= 0 && m_lastEditRow < getDataRowCount() && m_lastEditCol >= 0
           && m_lastEditCol < getDataColCount();
}

void VYNAbstractTableView::clearLastEdit()
{
    m_lastEditRow = -1;
    m_lastEditCol = -1;
}

void VYNAbstractTableView::showHiddenRow(const QModelIndex &index)
{
    if (!index.isValid() || !isRowHidden(rowNo(index)))
        return;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
        const int row = rowNo(parent);
        if (row >= 0 && !isRowExpanded(row))
            expand(row);
    }
}

bool VYNAbstractTableView::getCellEditable(int column, double row)
{
    const QModelIndex index = modelIndex(int(row), column);
    auto *delegate = qobject_cast<VYNDefaultItemDelegate *>(itemDelegate(index));
    return delegate && delegate->canEditable(index);
}

// ---------------------------------------------------------------- paused updates

void VYNAbstractTableView::beginPauseUpdate()
{
    m_paused = true;
    m_refreshDeferred = false;
    m_geometriesDeferred = false;
}

bool VYNAbstractTableView::tryBeginPauseUpdate()
{
    if (m_paused)
        return false;
    beginPauseUpdate();
    return true;
}

void VYNAbstractTableView::endPauseUpdate(bool refresh, bool geometries, bool force)
{
    m_paused = false;
    if (isVisible()) {
        if (refresh && (m_refreshDeferred || force))
            refreshDisplayColRow();
        if (geometries && (m_geometriesDeferred || force))
            updateGeometries();
    }
    // An update the caller did not ask for, or one of a hidden grid, is dropped.
    m_refreshDeferred = false;
    m_geometriesDeferred = false;
}

bool VYNAbstractTableView::isPauseUpdate() const
{
    return m_paused;
}

void VYNAbstractTableView::endPauseRefreshDisplayColRow()
{
    if (isVisible() && m_refreshDeferred)
        refreshDisplayColRowForce();
    m_refreshDeferred = false;
}

void VYNAbstractTableView::endPauseUpdateGeometries()
{
    if (isVisible() && m_geometriesDeferred)
        updateGeometriesForce();
    m_geometriesDeferred = false;
}

void VYNAbstractTableView::refreshDisplayColRowForce()
{
    KVDTableView::refreshDisplayColRow();
}

void VYNAbstractTableView::updateGeometriesForce()
{
    OstrelFooterTableView::updateGeometries();
}

void VYNAbstractTableView::refreshDisplayColRow()
{
    if (isPauseUpdate()) {
        m_refreshDeferred = true;
        return;
    }
    m_refreshDeferred = false;
    KVDTableView::refreshDisplayColRow();
}

void VYNAbstractTableView::updateGeometries()
{
    if (isPauseUpdate()) {
        m_geometriesDeferred = true;
        return;
    }
    m_geometriesDeferred = false;
    OstrelFooterTableView::updateGeometries();
}

// ---------------------------------------------------------------- zoom and fixed columns

void VYNAbstractTableView::zoomTableView(double factor)
{
    OstrelFooterTableView::zoomTableView(factor);
    setFactor(factor);
}

double VYNAbstractTableView::factor() const
{
    return m_factor;
}

void VYNAbstractTableView::setFactor(double factor)
{
    m_factor = factor;
}

void VYNAbstractTableView::setCustomFixColumnCount(int count)
{
    m_customFixColumnCount = count;
    setFixedColCount(count);
}

int VYNAbstractTableView::customFixColumnCount() const
{
    return m_customFixColumnCount > 0 ? m_customFixColumnCount : fixedColCount();
}

void VYNAbstractTableView::blockCalcSuitRowHeight()
{
    m_private->savedResizeRowsToContentsForAll = resizeRowsToContentsForAll();
    m_private->savedResizeRowsByAllColumns = resizeRowsByAllColumns();
    setResizeRowsToContentsForAll(false, false);
}

void VYNAbstractTableView::restoreCalcSuitRowHeight()
{
    setResizeRowsToContentsForAll(m_private->savedResizeRowsToContentsForAll,
                                  m_private->savedResizeRowsByAllColumns);
}

void VYNAbstractTableView::setMergeCellInTreeColumn(bool merged)
{
    m_mergeCellInTreeColumn = merged;
}

bool VYNAbstractTableView::hasMergeCellInTreeColumn() const
{
    return m_mergeCellInTreeColumn;
}

void VYNAbstractTableView::setAllowCut(bool allow)
{
    m_private->allowCut = allow;
}

bool VYNAbstractTableView::allowCut() const
{
    return m_private->allowCut;
}

// ---------------------------------------------------------------- hooks

void VYNAbstractTableView::beginSetVisibleSelection() {}

void VYNAbstractTableView::endSetVisibleSelection() {}

void VYNAbstractTableView::clearSelectionCache() {}
