#include "VYNCrossTableView.h"

#include "VYNCrossTableViewPrivate.h"
#include "VYNExpandColumnObserver.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNCrossDataSourceModelTreeNode.h"
#include "VYNHeaderView.h"
#include "VYNMultiHeaderView.h"
#include "VYNTableViewHeaderColumn.h"

#include <QSet>

#include <algorithm>

VYNCrossTableViewPrivate::VYNCrossTableViewPrivate()
    : horizontalHeader(new VYNMultiHeaderView(Qt::Horizontal)), verticalHeader(new VYNHeaderView(Qt::Vertical))
{
    horizontalHeader->setAcceptedRightButton(false);
}

VYNCrossTableViewPrivate::~VYNCrossTableViewPrivate() = default;

VYNCrossTableView::VYNCrossTableView(QWidget *parent) : VYNCrossTableView(*new VYNCrossTableViewPrivate, parent) {}

VYNCrossTableView::VYNCrossTableView(VYNCrossTableViewPrivate &d, QWidget *parent)
    : VYNAbstractTableView(d, parent)
{
    m_expandColumnObserver = std::make_shared<VYNExpandColumnObserver>(this);
    initHeaderView();
}

VYNCrossTableView::~VYNCrossTableView()
{
    // Expand-column commands still in the undo history keep the observer;
    // cleared, they do nothing.
    m_expandColumnObserver->clear();
}

VYNCrossTableViewPrivate *VYNCrossTableView::crossPrivate() const
{
    return static_cast<VYNCrossTableViewPrivate *>(viewPrivate());
}

void VYNCrossTableView::initHeaderView()
{
    VYNCrossTableViewPrivate *d = crossPrivate();
    d->horizontalHeader->setClickable(true);
    d->horizontalHeader->setAutoSectionData(false);
    d->horizontalHeader->setHighlightSections(true);
    d->horizontalHeader->setTableView(this);
    setHorizontalHeader(d->horizontalHeader);

    d->verticalHeader->setClickable(true);
    d->verticalHeader->setHighlightSections(true);
    d->verticalHeader->setAutoSectionData(true);
    d->verticalHeader->setTableView(this);
    setVerticalHeader(d->verticalHeader);
}

void VYNCrossTableView::doModelConnect(QAbstractItemModel *model) const
{
    VYNAbstractTableView::doModelConnect(model);
}

void VYNCrossTableView::doModelDisconnect(QAbstractItemModel *model) const
{
    VYNAbstractTableView::doModelDisconnect(model);
}

// ---------------------------------------------------------------- records and fields

VYNAbstractDataSourceModel *VYNCrossTableView::recordModel() const
{
    return qobject_cast<VYNAbstractDataSourceModel *>(model());
}

VYNCrossDataSourceModel *VYNCrossTableView::getCrossDataSourceModel() const
{
    return qobject_cast<VYNCrossDataSourceModel *>(model());
}

VYNCrossDataSourceModelSettings *VYNCrossTableView::getSettings() const
{
    VYNAbstractDataSourceModel *records = recordModel();
    return records ? qobject_cast<VYNCrossDataSourceModelSettings *>(records->settings()) : nullptr;
}

IVYNRecordPtr VYNCrossTableView::getCurrentMasterRecord()
{
    return getRecordAtRow(getCurrentRow());
}

IVYNRecordPtr VYNCrossTableView::getCurrentRecord()
{
    return getCurrentMasterRecord();
}

IVYNRecordPtr VYNCrossTableView::getMasterRecordAtRow(int row)
{
    VYNAbstractDataSourceModel *records = recordModel();
    const QModelIndex index = modelIndex(row, 0);
    if (!index.isValid() || !records)
        return nullptr;
    auto *node = dynamic_cast<VYNStandardModelTreeNode *>(records->indexToNode(index));
    return node ? node->getMasterRec() : nullptr;
}

IVYNRecordPtr VYNCrossTableView::getRecordAtRow(int row)
{
    return getMasterRecordAtRow(row);
}

IVYNRecordPtr VYNCrossTableView::getCurrentHorzRecord()
{
    VYNAbstractDataSourceModel *records = recordModel();
    const QModelIndex current = currentIndex();
    return current.isValid() && records ? records->getHorzRecord(current.column()) : nullptr;
}

IVYNRecordPtr VYNCrossTableView::getHorzRecord(int column)
{
    VYNAbstractDataSourceModel *records = recordModel();
    return records ? records->getHorzRecord(column) : nullptr;
}

IVYNRecordPtr VYNCrossTableView::getCurrentDetailRecord()
{
    VYNCrossDataSourceModel *cross = getCrossDataSourceModel();
    const QModelIndex current = currentIndex();
    return current.isValid() && cross ? cross->getDetailRecord(current) : nullptr;
}

IVYNFieldPtr VYNCrossTableView::getCurrentField()
{
    VYNAbstractDataSourceModel *records = recordModel();
    return records ? records->getField(currentIndex()) : nullptr;
}

IVYNFieldPtr VYNCrossTableView::getField(int row, int column)
{
    VYNAbstractDataSourceModel *records = recordModel();
    const QModelIndex index = modelIndex(row, column);
    return index.isValid() && records ? records->getField(index) : nullptr;
}

QString VYNCrossTableView::getCurrentColFieldName()
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? getColFieldName(current.column()) : QString();
}

QString VYNCrossTableView::getColFieldName(int column)
{
    VYNAbstractDataSourceModel *records = recordModel();
    VYNDataSourceModelSettings *settings = records ? records->settings() : nullptr;
    if (!settings || column < 0 || column >= settings->size())
        return QString();
    return settings->at(column)->getFieldName();
}

QString VYNCrossTableView::getColDisplayName(int column)
{
    VYNAbstractDataSourceModel *records = recordModel();
    VYNDataSourceModelSettings *settings = records ? records->settings() : nullptr;
    if (!settings || column < 0 || column >= settings->size())
        return QString();
    return settings->at(column)->getDisplayName();
}

VYNCustomTreeNode *VYNCrossTableView::getTreeNode(int row)
{
    VYNAbstractDataSourceModel *records = recordModel();
    const QModelIndex index = modelIndex(row, 0);
    return index.isValid() && records ? records->indexToNode(index) : nullptr;
}

int VYNCrossTableView::getRowByRecord(IVYNRecordPtr record)
{
    return record ? getRowByRecordID(record->id()) : -1;
}

int VYNCrossTableView::getRowByRecordID(int id)
{
    VYNCrossDataSourceModel *cross = getCrossDataSourceModel();
    if (!cross)
        return -1;
    VYNCustomTreeNode *node = cross->getItemByRecID(id);
    return node ? rowNo(cross->nodeToIndex(node, 0)) : -1;
}

IVYNRecordPtrList VYNCrossTableView::getSelectedRecords(bool includeChildren, VYNSortType sortType)
{
    return getSelectedMasterRecords(includeChildren, sortType);
}

IVYNRecordPtrList VYNCrossTableView::getSelectedMasterRecords(bool includeChildren, VYNSortType sortType)
{
    IVYNRecordPtrList result;
    VYNAbstractDataSourceModel *records = recordModel();
    if (!records)
        return result;
    QModelIndexList indexes = selectedIndexes();
    if (sortType == SortByRowAscending || sortType == SortByRowDescending) {
        QList<QPair<QPair<int, int>, QModelIndex>> keyed;
        for (const QModelIndex &index : indexes)
            keyed.append({{rowNo(index), index.column()}, index});
        const bool ascending = sortType == SortByRowAscending;
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto &a, const auto &b) {
            if (a.first.first != b.first.first)
                return ascending ? a.first.first < b.first.first : a.first.first > b.first.first;
            return a.first.second < b.first.second;
        });
        indexes.clear();
        for (const auto &entry : keyed)
            indexes.append(entry.second);
    }

    QList<VYNCustomTreeNode *> taken;
    QSet<VYNCustomTreeNode *> seen;
    for (const QModelIndex &index : indexes) {
        VYNCustomTreeNode *node = records->indexToNode(index);
        if (!node || seen.contains(node))
            continue;
        seen.insert(node);
        taken.append(node);
        if (!includeChildren)
            continue;
        for (VYNCustomTreeNode *child : node->getAllChild()) {
            if (dynamic_cast<VYNCrossDataSourceModelTreeNode *>(child) && !seen.contains(child)) {
                seen.insert(child);
                taken.append(child);
            }
        }
    }
    for (VYNCustomTreeNode *node : taken) {
        if (auto *standard = dynamic_cast<VYNStandardModelTreeNode *>(node))
            result.append(standard->getMasterRec());
    }
    return result;
}

IVYNRecordPtr VYNCrossTableView::getRecordNotContainsInDelListBelow(IVYNRecordPtr &record,
                                                                    IVYNRecordPtrList &deleted)
{
    IVYNRecordPtr from = record;
    for (;;) {
        const int row = getRowByRecord(from);
        IVYNRecordPtr candidate = getRecordAtRow(row + 1);
        if (!candidate)
            return nullptr;
        if (!deleted.contains(candidate) && !isRowHidden(row + 1))
            return candidate;
        from = candidate;
    }
}

IVYNRecordPtr VYNCrossTableView::getRecordNotContainsInDelListAbove(IVYNRecordPtr &record,
                                                                    IVYNRecordPtrList &deleted)
{
    IVYNRecordPtr from = record;
    for (;;) {
        const int row = getRowByRecord(from);
        IVYNRecordPtr candidate = getRecordAtRow(row - 1);
        if (!candidate)
            return nullptr;
        if (!deleted.contains(candidate) && !isRowHidden(row - 1))
            return candidate;
        from = candidate;
    }
}

// ---------------------------------------------------------------- expand columns

bool VYNCrossTableView::isNeedEvenetHandler() const
{
    return crossPrivate()->needEventHandler;
}

void VYNCrossTableView::setNeedEvenetHandler(bool on)
{
    crossPrivate()->needEventHandler = on;
}

bool VYNCrossTableView::hasNewInsertExpandColRecord(int id) const
{
    return m_newInsertExpandColRecords.contains(id);
}

void VYNCrossTableView::clearNewInsertExpandColRecordList()
{
    m_newInsertExpandColRecords.clear();
}

bool VYNCrossTableView::canAddExpandColumn(const IVYNRecordPtr &record)
{
    bool canOp = false;
    emit canAddExpandColumnSignal(record, canOp);
    return canOp;
}

VYNTableViewHeaderColumn *VYNCrossTableView::createExpandColumn(const IVYNRecordPtr &record)
{
    VYNCrossDataSourceModel *cross = getCrossDataSourceModel();
    VYNCrossDataModelHorzAndDetailInfo *info = cross && record ? cross->getRegeistedInfoByHorzTableRec(record) : nullptr;
    if (!info || !record->table() || !info->m_detailView || !info->m_detailView->getTable())
        return nullptr;
    return new VYNTableViewHeaderColumn(info->m_horzCaptionField, record->asString(info->m_horzCaptionField),
                                        record->table()->getTableName(), record->id(),
                                        info->m_detailView->getTable()->getTableName(), info->m_detailMasterField,
                                        info->m_detailHorzField, info->m_detailValueField, info->m_groupTableName,
                                        0, ExpandCol);
}

int VYNCrossTableView::getExpandColIndex(IVYNRecordPtr record)
{
    const QString front = record->asString(QStringLiteral("FrontColumn"));
    if (front.isEmpty() || front == QLatin1String("UpdateFrontColumn"))
        return -1;
    VYNCrossDataSourceModelSettings *settings = getSettings();
    const int index = settings ? settings->getIndexByOnlyName(front) : -1;
    return index >= 0 ? index + 1 : -1;
}

void VYNCrossTableView::rmvExpandColumn(const IVYNRecordPtr &record)
{
    VYNCrossDataSourceModelSettings *settings = getSettings();
    if (!getCrossDataSourceModel() || !settings || !record || !record->table())
        return;
    const QString table = record->table()->getTableName();
    for (int i = settings->size() - 1; i >= 0; --i) {
        VYNTableViewHeaderColumn *column = settings->at(i);
        if (settings->isExpandCol(i) && column->getHorzTableName() == table
            && column->getHorzTablePrimaryKeyID() == record->id())
            settings->deleteColumn(i);
    }
}

void VYNCrossTableView::onInsertExpandColRecord(const IVYNRecordPtr &record)
{
    if (isNeedEvenetHandler() && canAddExpandColumn(record) && isNeedEvenetHandler()) {
        m_newInsertExpandColRecords.append(record->id());
        VYNTableViewHeaderColumn *column = createExpandColumn(record);
        VYNCrossDataSourceModelSettings *settings = getSettings();
        if (column && settings)
            settings->insertColum(getExpandColIndex(record), column, true);
        else
            delete column;
    }
    emit insertExpandColumnSignal();
    setNeedEvenetHandler(true);
}

void VYNCrossTableView::onDeleteExpandColRecord(const IVYNRecordPtr &record)
{
    if (isNeedEvenetHandler() && canAddExpandColumn(record) && isNeedEvenetHandler())
        rmvExpandColumn(record);
    setNeedEvenetHandler(true);
}

// ---------------------------------------------------------------- undo and redo

std::shared_ptr<IVYNExpandColumnObserver> VYNCrossTableView::expandColumnObserver() const
{
    return m_expandColumnObserver;
}

void VYNCrossTableView::beginUndoRedo(const VYNUndoRedoState &)
{
    crossPrivate()->stepData.items.clear();
    m_pendingFocusColumn = -1;
}

void VYNCrossTableView::endUndoRedo(const VYNUndoRedoState &state)
{
    VYNAbstractTableView::endUndoRedo(state);
    moveColumnInEndUndoRedo(state);
}

void VYNCrossTableView::undo(VYNExpandColumnCommandData &data)
{
    crossPrivate()->stepData.items.append(data.items);
    moveColumnBeforeUndoRedo(Undo, data);
}

void VYNCrossTableView::redo(VYNExpandColumnCommandData &data)
{
    crossPrivate()->stepData.items.append(data.items);
    moveColumnBeforeUndoRedo(Redo, data);
}

int VYNCrossTableView::findColumnByOnlyName(const QString &onlyName) const
{
    VYNCrossDataSourceModelSettings *settings = getSettings();
    if (!settings)
        return -1;
    for (int i = 0; i < settings->getColumnCount(); ++i) {
        if (settings->at(i)->getOnlyName() == onlyName)
            return i;
    }
    return -1;
}

// Runs while the step's record edits are replayed: only notes which column
// will take the place of one the step removes.
void VYNCrossTableView::moveColumnBeforeUndoRedo(const VYNUndoRedoState &state, VYNExpandColumnCommandData &data)
{
    VYNCrossDataSourceModelSettings *settings = getSettings();
    for (const VYNExpandColumnCommandItem &item : data.items) {
        if (!canAddExpandColumn(item.record))
            continue;
        const int i = findColumnByOnlyName(item.onlyName);
        if (i < 0)
            continue;
        const bool removes = (state == Undo && item.action == VYNExpandColumnCommandItem::Inserted)
            || (state == Redo && item.action == VYNExpandColumnCommandItem::Removed);
        if (removes && !item.keepCurrentCell && rowCount(QModelIndex()) != 0)
            m_pendingFocusColumn = i + 1 < settings->getColumnCount() ? i : i - 1;
    }
}

void VYNCrossTableView::moveColumnInEndUndoRedo(const VYNUndoRedoState &state)
{
    const QList<VYNExpandColumnCommandItem> items = crossPrivate()->stepData.items;
    for (const VYNExpandColumnCommandItem &item : items) {
        if (!canAddExpandColumn(item.record))
            continue;
        const int i = findColumnByOnlyName(item.onlyName);
        if (i < 0)
            continue;
        const bool restores = (state == Undo && item.action == VYNExpandColumnCommandItem::Removed)
            || (state == Redo && item.action == VYNExpandColumnCommandItem::Inserted);
        if (!restores)
            continue;
        blockCalcSuitRowHeight();
        setColumnWidth(i, item.width);
        restoreCalcSuitRowHeight();
        crossPrivate()->horizontalHeader->moveSection(i, item.columnIndex);
        if (!item.keepCurrentCell && rowCount(QModelIndex()) != 0) {
            setCurrentIndex(0, item.columnIndex);
            m_pendingFocusColumn = -1;
        }
    }
    if (m_pendingFocusColumn != -1) {
        setCurrentIndex(0, m_pendingFocusColumn);
        m_pendingFocusColumn = -1;
    }
}

void VYNCrossTableView::beginUndoRedoForHeadView()
{
    crossPrivate()->verticalHeader->beginUndoRedo();
}

void VYNCrossTableView::endUndoRedoForHeadView()
{
    crossPrivate()->verticalHeader->endUndoRedo();
}

// ---------------------------------------------------------------- range fill

bool VYNCrossTableView::canRangeFill(const QRect &cells)
{
    if (!VYNAbstractTableView::canRangeFill(cells))
        return false;
    VYNCrossDataSourceModel *cross = getCrossDataSourceModel();
    const QModelIndex index = modelIndex(cells.top(), cells.left());
    auto *node = cross ? dynamic_cast<VYNStandardModelTreeNode *>(cross->indexToNode(index)) : nullptr;
    IVYNRecordPtr master = node ? node->getMasterRec() : nullptr;
    if (!master)
        return true;
    VYNCrossDataSourceModelSettings *settings = getSettings();
    VYNTableViewHeaderColumn *column = settings ? settings->at(index.column()) : nullptr;
    if (!column)
        return false;
    bool canFill = true;
    emit canRangeFill(master->findField(column->getFieldName()), index, canFill);
    return canFill;
}

void VYNCrossTableView::doQueryNeedHandle(const QModelIndex &source, const QModelIndex &target, bool &handle)
{
    VYNCrossDataSourceModel *cross = getCrossDataSourceModel();
    if (!cross)
        return;
    IVYNFieldPtr targetField = cross->getField(target);
    emit handleRangeFillCellSignal(source, cross->getField(source), target, targetField, handle);
}

void VYNCrossTableView::doQueryNeedHandleAll(const QModelIndex &source, const QVector<QModelIndex> &targets,
                                             bool &handle)
{
    VYNCrossDataSourceModel *cross = getCrossDataSourceModel();
    if (!cross)
        return;
    QVector<IVYNFieldPtr> targetFields;
    targetFields.reserve(targets.size());
    for (const QModelIndex &target : targets)
        targetFields.append(cross->getField(target));
    const bool topToBottom = rangeFillEndRow() >= rangeFillSourceRect().top();
    emit handleRangeFillFieldLstSignal(cross->getField(source), targetFields, topToBottom, handle);
}

// ---------------------------------------------------------------- paste

void VYNCrossTableView::doSetDataOnPaste(const QModelIndex &index, const QVariant &value, bool &handle)
{
    VYNCrossDataSourceModel *cross = getCrossDataSourceModel();
    if (!cross)
        return;
    IVYNFieldPtr field = cross->getField(index);
    emit handleCellPasteSignal(index, field, value, handle);
}
