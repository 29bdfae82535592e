#include "VYNAbstractTableView.h"

#include "VYNSelectRecordCommand.h"
#include "VYNSelectRecordObserver.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "KVDItemSelectionModel.h"

#include <algorithm>

namespace {

// Switches a view's selection mode for the time of one selection change.
class SelectionModeScope
{
public:
    SelectionModeScope(OstrelAbstractItemView *view, OstrelAbstractItemView::SelectionMode mode)
        : m_view(view), m_mode(view->selectionMode())
    {
        m_view->setSelectionMode(mode);
    }
    ~SelectionModeScope() { m_view->setSelectionMode(m_mode); }

private:
    OstrelAbstractItemView *m_view;
    OstrelAbstractItemView::SelectionMode m_mode;
};

} // namespace

// ---------------------------------------------------------------- reading the selection

QMap<int, QList<int>> VYNAbstractTableView::getSelectColumnNumbers()
{
    if (!m_selectionCache.columns.isEmpty())
        return m_selectionCache.columns;
    QMap<int, QList<int>> result;
    if (!selectionModel())
        return result;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        const std::shared_ptr<IVYNRecord> record = getRecordAtRow(rowNo(index));
        if (record)
            result[record->id()].append(index.column());
    }
    return result;
}

QList<int> VYNAbstractTableView::getNewSelectColumnNumber()
{
    std::shared_ptr<IVYNRecord> record = m_selectionCache.currentRecord;
    if (!record)
        record = getCurrentRecord();
    if (!record)
        return {};
    const QMap<int, QList<int>> columns = getSelectColumnNumbers();
    return columns.value(record->id());
}

bool VYNAbstractTableView::isRowSelected(VYNSelectInfoList &list) const
{
    const int columns = getDataColCount();
    for (const VYNSelectInfo &info : list.infos) {
        if (info.columns.size() != columns)
            return false;
    }
    return true;
}

int VYNAbstractTableView::getRowByRecordIDSelectInfo(const VYNSelectInfo &info)
{
    return getRowByRecordID(info.recordID);
}

void VYNAbstractTableView::saveCurrentSelectRecordID(QList<std::shared_ptr<IVYNRecord>> &records)
{
    m_selectionCache.clear();
    m_selectionCache.columns = getSelectColumnNumbers();
    m_selectionCache.currentRecord = getCurrentRecord();
    if (!m_selectionCache.currentRecord)
        return;
    const int currentID = m_selectionCache.currentRecord->id();
    VYNSelectInfoList &undoList = m_selectionCache.undoList;
    for (const std::shared_ptr<IVYNRecord> &record : records) {
        if (!record)
            continue;
        const int id = record->id();
        undoList.infos.append(VYNSelectInfo(id, m_selectionCache.columns.value(id), id == currentID, -1));
    }
    const int columnCount = getDataColCount();
    undoList.wholeRows = !undoList.infos.isEmpty()
                         && std::all_of(undoList.infos.cbegin(), undoList.infos.cend(),
                                        [columnCount](const VYNSelectInfo &info) {
                                            return info.columns.size() == columnCount;
                                        });
}

void VYNAbstractTableView::getSelectRecordsIDList(VYNSelectRecordCommandData &data)
{
    if (!m_selectionCache.undoList.infos.isEmpty()) {
        data.undoList = m_selectionCache.undoList;
        return;
    }
    const QList<std::shared_ptr<IVYNRecord>> records = getSelectedRecords(false, NoSort);
    if (records.isEmpty())
        return;
    int focusID = -1;
    if (m_selectionCache.currentRecord)
        focusID = m_selectionCache.currentRecord->id();
    if (const std::shared_ptr<IVYNRecord> current = getCurrentRecord())
        focusID = current->id();
    const QMap<int, QList<int>> columns = getSelectColumnNumbers();
    for (const std::shared_ptr<IVYNRecord> &record : records) {
        if (!record)
            continue;
        const int id = record->id();
        data.undoList.infos.append(VYNSelectInfo(id, columns.value(id), id == focusID, -1));
    }
}

std::shared_ptr<IVYNRecord> VYNAbstractTableView::getNewFocusRecord(QList<std::shared_ptr<IVYNRecord>> &records)
{
    const int last = getRowByRecord(records.last());
    std::shared_ptr<IVYNRecord> result = getRecordAtRow(last + 1);
    if (!result)
        result = getRecordAtRow(getRowByRecord(records.first()) - 1);
    return result;
}

// ---------------------------------------------------------------- selecting records

void VYNAbstractTableView::selectRecord(std::shared_ptr<IVYNRecord> record, bool undoable)
{
    VYNSelectRecordCommandData data;
    if (record)
        data.redoList.infos.append(VYNSelectInfo(record->id(), getNewSelectColumnNumber(), true, -1));
    if (undoable)
        getSelectRecordsIDList(data);
    setUndoRedoCmdAndSelectRecord(data, undoable);
}

void VYNAbstractTableView::selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, bool undoable)
{
    VYNSelectRecordCommandData data;
    const QList<int> columns = getNewSelectColumnNumber();
    for (const std::shared_ptr<IVYNRecord> &record : records) {
        if (record)
            data.redoList.infos.append(VYNSelectInfo(record->id(), columns, true, -1));
    }
    if (undoable)
        getSelectRecordsIDList(data);
    setUndoRedoCmdAndSelectRecord(data, undoable);
}

void VYNAbstractTableView::selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, bool wholeRows, bool undoable)
{
    VYNSelectRecordCommandData data;
    data.redoList.wholeRows = wholeRows;
    const QList<int> columns = getNewSelectColumnNumber();
    for (const std::shared_ptr<IVYNRecord> &record : records) {
        if (record)
            data.redoList.infos.append(VYNSelectInfo(record->id(), columns, true, -1));
    }
    if (undoable)
        getSelectRecordsIDList(data);
    setUndoRedoCmdAndSelectRecord(data, undoable);
}

void VYNAbstractTableView::selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, const int &column)
{
    clearSelection();
    const SelectionModeScope multi(this, OstrelAbstractItemView::MultiSelection);
    for (const std::shared_ptr<IVYNRecord> &record : records)
        setCurrentIndex(getRowByRecord(record), column);
}

// ---------------------------------------------------------------- applying a selection

void VYNAbstractTableView::setSelectedRecords(VYNSelectInfoList &list)
{
    if (list.infos.isEmpty())
        return;
    clearSelection();
    const SelectionModeScope multi(this, OstrelAbstractItemView::MultiSelection);
    const bool wholeRows = list.wholeRows || (isRowSelected(list) && property("BillitemTableView").toBool());
    if (wholeRows) {
        QList<int> rows;
        for (const VYNSelectInfo &info : list.infos) {
            const int row = getRowByRecordIDSelectInfo(info);
            if (row >= 0)
                rows.append(row);
        }
        std::sort(rows.begin(), rows.end());
        if (rows.size() == 1)
            selectRow(rows.first());
        else if (rows.size() > 1)
            selectRows(rows.first(), rows.last());
        selectLastIndex(list, list.infos);
        return;
    }
    selectLastIndex(list, list.infos);
    for (const VYNSelectInfo &info : list.infos) {
        const int row = getRowByRecordIDSelectInfo(info);
        if (row < 0)
            continue;
        for (int i = info.columns.size() - 1; i >= 0; --i) {
            const QModelIndex index = modelIndex(row, info.columns.at(i));
            if (!index.isValid())
                continue;
            const QModelIndex span = spanAt(row, info.columns.at(i));
            if (span.isValid())
                selecteMergeCell(index, span);
            else
                selectionModel()->select(index, QItemSelectionModel::Select);
        }
    }
}

void VYNAbstractTableView::selectLastIndex(VYNSelectInfoList &, QList<VYNSelectInfo> &infos)
{
    const auto focus = std::find_if(infos.cbegin(), infos.cend(), [](const VYNSelectInfo &info) { return info.focus; });
    if (focus == infos.cend())
        return;
    // Moving the current cell must not change the selection; in multi
    // selection it would toggle the cell.
    const SelectionModeScope currentOnly(this, OstrelAbstractItemView::NoSelection);
    const int row = getRowByRecordIDSelectInfo(*focus);
    if (focus->columns.isEmpty()) {
        setCurrentIndex(row, 0);
        return;
    }
    const int column = focus->columns.first();
    const QModelIndex span = spanAt(row, column);
    if (span.isValid())
        setCurrentIndex(span);
    else
        setCurrentIndex(row, column);
}

void VYNAbstractTableView::selecteMergeCell(const QModelIndex &index, const QModelIndex &spanIndex)
{
    if (!index.isValid())
        return;
    const int viewRow = rowNo(index);
    const int height = rowSpan(viewRow, index.column());
    const QModelIndex topLeft = spanAt(viewRow, index.column());
    if (topLeft.isValid() && height > 0) {
        const int top = rowNo(topLeft);
        for (int row = top; row < top + height; ++row)
            selectionModel()->select(modelIndex(row, topLeft.column()), QItemSelectionModel::Select);
    } else if (spanIndex.isValid()) {
        selectionModel()->select(spanIndex, QItemSelectionModel::Select);
    }
}

// ---------------------------------------------------------------- undo and redo

VYNSelectRecordCommandData *VYNAbstractTableView::getSelectRecordDataCache()
{
    return &m_selectionCache;
}

void VYNAbstractTableView::setUndoRedoCmdAndSelectRecord(VYNSelectRecordCommandData &data, bool undoable)
{
    IVYNSQLiteModel *records = undoable && m_selectRecordObserver ? getDBModel() : nullptr;
    if (records)
        records->commandCenter()->addCommand(new VYNSelectRecordCommand(m_selectRecordObserver, data));
    setSelectedRecords(data.redoList);
    m_selectionCache.clear();
}

void VYNAbstractTableView::registerNotifier2CommandCenter(IVYNSQLiteModel *model)
{
    if (m_commandCenter || !model)
        return;
    m_commandCenter = model->commandCenter();
    m_commandCenter->registerNotifier(static_cast<IVYNSelectRecordObserver *>(this));
}

void VYNAbstractTableView::unregisterNotifier2CommandCenter()
{
    if (!m_commandCenter)
        return;
    m_commandCenter->unregisterNotifier(static_cast<IVYNSelectRecordObserver *>(this));
    m_commandCenter = nullptr;
}

void VYNAbstractTableView::undo(VYNSelectRecordCommandData &data)
{
    m_selectionCache = data;
}

void VYNAbstractTableView::redo(VYNSelectRecordCommandData &data)
{
    m_selectionCache = data;
}

void VYNAbstractTableView::beginUndoRedo(const VYNUndoRedoState &) {}

// The selection is applied once every record change of the step is done.
void VYNAbstractTableView::endUndoRedo(const VYNUndoRedoState &state)
{
    doReSelectRecordAfterUndoRedo(state);
}

void VYNAbstractTableView::doReSelectRecordAfterUndoRedo(const VYNUndoRedoState &state)
{
    VYNSelectInfoList list;
    if (state == Undo)
        list = m_selectionCache.undoList;
    else if (state == Redo)
        list = m_selectionCache.redoList;
    else
        return;
    if (m_commandCenter && m_commandCenter->undoRedoState() == Restore)
        updateTableViewAfterAbendRestore();
    setSelectedRecords(list);
    m_selectionCache.clear();
}

void VYNAbstractTableView::updateTableViewAfterAbendRestore()
{
    for (int row = 0; row < getDataRowCount(); ++row)
        resizeRowToContents(row);
}
