#include "VYNDefaultTableViewClipbrd.h"

#include "KVDItemSelectionModel.h"
#include "VYNAbstractTableView.h"
#include "VYNAbstractTableViewCopyOper.h"
#include "VYNAbstractTableViewCutOper.h"
#include "VYNAbstractTableViewPasteOper.h"
#include "VYNDefaulTableViewClipbrdRule.h"
#include "VYNMessageBox.h"
#include "VYNTableViewCellDetailsClipbrdDelegate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

VYNDefaultTableViewClipbrd::VYNDefaultTableViewClipbrd(VYNAbstractTableView *view, QObject *)
    : QObject(nullptr)
    , m_rule(new VYNDefaulTableViewClipbrdRule(nullptr))
    , m_view(view)
{
    bindSignalAndSlots();
}

VYNDefaultTableViewClipbrd::~VYNDefaultTableViewClipbrd()
{
    delete m_copyOper;
    delete m_cutOper;
    delete m_pasteOper;
    delete m_rule;
}

void VYNDefaultTableViewClipbrd::copy(VYNTableViewCopyType type, bool withChildren)
{
    if (type == TableViewCopy) {
        if (!m_copyOper)
            m_copyOper = new VYNAbstractTableViewCopyOper(this);
        m_copyOper->execute(withChildren);
    } else if (type == TableViewCut) {
        if (!m_cutOper)
            m_cutOper = new VYNAbstractTableViewCutOper(this);
        m_cutOper->execute(withChildren);
    }
}

void VYNDefaultTableViewClipbrd::paste()
{
    if (!m_pasteOper)
        m_pasteOper = new VYNAbstractTableViewPasteOper(this);
    m_pasteOper->execute(false);
}

void VYNDefaultTableViewClipbrd::clear(bool clearSystemClipboard)
{
    m_copyType = TableViewCopyNone;
    setCopyingState(false);
    m_copyingRows = false;
    m_copiedIndexes.clear();
    m_cellRecords.clear();
    m_copiedSelection.clear();
    m_copyRecords.clear();
    m_rowRecords.clear();
    m_rowInfos.clear();
    m_pasteRecords.clear();
    if (clearSystemClipboard)
        QGuiApplication::clipboard()->clear();
}

void VYNDefaultTableViewClipbrd::setCopyingState(bool copying)
{
    const bool changed = m_copying != copying;
    m_copying = copying;
    if (!copying)
        clearCellCopyDetails();
    if (changed)
        emit copingStateChanged(copying);
}

bool VYNDefaultTableViewClipbrd::isCopyingState() const { return m_copying; }
bool VYNDefaultTableViewClipbrd::isCopyCellState() const { return m_copying && !m_copyingRows; }
bool VYNDefaultTableViewClipbrd::isCopyingRowState() const { return m_copying && m_copyingRows; }
bool VYNDefaultTableViewClipbrd::isPasting() const { return m_pasting; }
VYNTableViewCopyType VYNDefaultTableViewClipbrd::getCopyType() const { return m_copyType; }
bool VYNDefaultTableViewClipbrd::isRowsSelectedState() const { return m_view && m_view->isRowsSelectedState(); }

bool VYNDefaultTableViewClipbrd::isSingleCell() const
{
    if (m_copiedSelection.count() != 1)
        return false;
    const QItemSelectionRange &range = m_copiedSelection.first();
    return range.isValid() && range.height() == 1 && range.width() == 1;
}

bool VYNDefaultTableViewClipbrd::isMultiCell() const
{
    for (const QItemSelectionRange &range : m_copiedSelection) {
        if (!range.isValid())
            return false;
    }
    return true;
}

void VYNDefaultTableViewClipbrd::setSelectionRowColumn(QList<QModelIndex> indexes)
{
    if (indexes.isEmpty())
        return;
    int firstRow = indexes.first().row();
    int lastRow = firstRow;
    int firstColumn = indexes.first().column();
    int lastColumn = firstColumn;
    for (int i = 1; i < indexes.count(); ++i) {
        const QModelIndex &index = indexes.at(i);
        if (index.row() < firstRow)
            firstRow = index.row();
        else if (index.row() > lastRow)
            lastRow = index.row();
        else if (index.column() < firstColumn)
            firstColumn = index.column();
        else if (index.column() > lastColumn)
            lastColumn = index.column();
    }
    m_copiedBounds = QRect(firstRow, firstColumn, lastRow, lastColumn);
}

QRect VYNDefaultTableViewClipbrd::getCopiedBounds() const { return m_copiedBounds; }
void VYNDefaultTableViewClipbrd::clearSelection() { m_copiedSelection.clear(); }
QList<QModelIndex> VYNDefaultTableViewClipbrd::getCopiedIndexes() const { return m_copiedIndexes; }
QItemSelection VYNDefaultTableViewClipbrd::getCopiedSelection() const { return m_copiedSelection; }
void VYNDefaultTableViewClipbrd::setCopiedSelection(const QItemSelection &selection) { m_copiedSelection = selection; }
QMap<int, IVYNRecordPtr> VYNDefaultTableViewClipbrd::getCellRecords() const { return m_cellRecords; }
QMap<int, IVYNRecordPtr> VYNDefaultTableViewClipbrd::getRowRecords() const { return m_rowRecords; }
IVYNRecordPtrList VYNDefaultTableViewClipbrd::getCopyRecordList() const { return m_copyRecords; }
IVYNRecordPtrList VYNDefaultTableViewClipbrd::getPasteRecordList() const { return m_pasteRecords; }
QList<VYNClipbrdRowInfo> *VYNDefaultTableViewClipbrd::getCopyRowInfoList() { return &m_rowInfos; }

void VYNDefaultTableViewClipbrd::setCustomViewClipbrdRule(VYNDefaulTableViewClipbrdRule *rule)
{
    Q_ASSERT(rule);
    unbindSignalAndSlots();
    if (m_rule)
        m_rule->deleteLater();
    m_rule = rule;
    bindSignalAndSlots();
}

VYNDefaulTableViewClipbrdRule *VYNDefaultTableViewClipbrd::clipbrdRule() const { return m_rule; }

void VYNDefaultTableViewClipbrd::setDefaultCellDetailsClipbrdDelegate(VYNTableViewCellDetailsClipbrdDelegate *delegate)
{
    m_cellDetails = delegate ? delegate : new VYNTableViewCellDetailsClipbrdDelegate(m_view, this);
}

VYNTableViewCellDetailsClipbrdDelegate *VYNDefaultTableViewClipbrd::cellDetailsClipbrdDelegate() const
{
    return m_cellDetails;
}

void VYNDefaultTableViewClipbrd::setCellCopyDelegate(IVYNTableViewCellCopyDelegate *delegate)
{
    if (m_cellDetails)
        m_cellDetails->setDelegate(delegate);
}

void VYNDefaultTableViewClipbrd::clearCellCopyDetails()
{
    if (m_cellDetails)
        m_cellDetails->clear();
}

void VYNDefaultTableViewClipbrd::onPasteFinsh() { m_pasting = false; }

void VYNDefaultTableViewClipbrd::fillCopyOrCutCellData()
{
    bool ok = true;
    m_view->copyTextFromSelectionsToSystemClipBrd(&ok);
    if (ok) {
        m_copiedIndexes = m_view->selectedIndexes();
        if (m_copiedIndexes.isEmpty())
            return;
        setCopyingState(true);
        setSelectionRowColumn(m_copiedIndexes);
        m_copiedSelection = m_view->selectionModel()->selection();
        fillCellInfo();
        if (!isRowsSelectedState()) {
            emit onAfterCopyOrCutOperSignal(IVYNRecordPtrList(), m_copyType);
            if (m_cellDetails && m_copyType == TableViewCopy && m_cellDetails->canCopyCellDetails())
                m_cellDetails->copyCellDetails();
        }
    } else if (!isRowsSelectedState()) {
        VYNMessageBox::information(tr("不能对多重选定区域使用此命令"), VYNMessageBox::InfoIcon, QString(), nullptr);
    }
}

void VYNDefaultTableViewClipbrd::fillCopyOrCutRowData(bool withChildren)
{
    const IVYNRecordPtrList selected =
        m_view->getSelectedRecords(withChildren, VYNAbstractTableViewDataIntf::SortByRowAscending);
    bool canCopy = true;
    emit queryCanCopyOrCutSignal(selected, m_copyType, canCopy);
    if (!canCopy) {
        // The text stays on the system clipboard; only the copy state ends.
        setCopyingState(false);
        m_copyingRows = false;
        return;
    }
    m_copyRecords = selected;
    for (const IVYNRecordPtr &record : selected)
        m_rowRecords[m_view->getRowByRecord(record)] = record;
    m_copyingRows = true;
    setCopyingState(true);
    m_copiedIndexes = m_view->selectedIndexes();
    m_copiedSelection = m_view->selectionModel()->selection();
    emit onAfterCopyOrCutOperSignal(m_copyRecords, m_copyType);
}

void VYNDefaultTableViewClipbrd::fillCellInfo()
{
    const IVYNRecordPtrList records =
        m_view->getSelectedRecords(false, VYNAbstractTableViewDataIntf::SortByRowAscending);
    for (const IVYNRecordPtr &record : records)
        m_cellRecords[m_view->getRowByRecord(record)] = record;
}

IVYNRecordPtr VYNDefaultTableViewClipbrd::getCurrentRec() const { return m_view->getCurrentRecord(); }

void VYNDefaultTableViewClipbrd::doBeforeCopy(VYNTableViewCopyType type)
{
    m_copyType = type;
    m_copiedSelection.clear();
    m_copiedIndexes.clear();
    m_cellRecords.clear();
    m_rowRecords.clear();
    m_rowInfos.clear();
    m_pasteRecords.clear();
    m_pasting = false;
    setCopyingState(false);
    m_copyingRows = false;
    // The previous copy frame must go before the new one is drawn.
    m_view->viewport()->repaint();
}

void VYNDefaultTableViewClipbrd::doPasteRow()
{
    bool canPaste = true;
    const IVYNRecordPtr current = getCurrentRec();
    emit queryCanPasteSignal(current, m_copyRecords, m_copyType, canPaste);
    if (!canPaste)
        return;
    m_pasteRecords.clear();
    m_pasting = true;
    emit doPasteRowOperSignal(current, m_copyRecords, m_copyType, m_pasteRecords);
    emit onAfterPasteOperSignal(m_pasteRecords, m_copyType, m_rule && m_rule->getIsAllowShowPasteOption());
}

void VYNDefaultTableViewClipbrd::doPasteCell()
{
    m_pasting = true;
    if (m_cellDetails && m_copyType == TableViewCopy && m_cellDetails->canPasteCellDetails())
        m_cellDetails->pasteCellDetails();
    else
        emit doPasteCellOperSignal(m_copyType);
    m_pasting = false;
}

void VYNDefaultTableViewClipbrd::bindSignalAndSlots()
{
    if (!m_rule)
        return;
    connect(this, &VYNDefaultTableViewClipbrd::queryCanCopyOrCutSignal, m_rule,
            &VYNDefaulTableViewClipbrdRule::queryCanCopyOrCutSlot, Qt::DirectConnection);
    connect(this, &VYNDefaultTableViewClipbrd::onAfterCopyOrCutOperSignal, m_rule,
            &VYNDefaulTableViewClipbrdRule::onAfterCopyOrCutOperSlot, Qt::DirectConnection);
    connect(this, &VYNDefaultTableViewClipbrd::queryCanPasteSignal, m_rule,
            &VYNDefaulTableViewClipbrdRule::queryCanPasteSignalSlot, Qt::DirectConnection);
    connect(this, &VYNDefaultTableViewClipbrd::doPasteRowOperSignal, m_rule,
            &VYNDefaulTableViewClipbrdRule::doPasteRowOperSlot, Qt::DirectConnection);
}

void VYNDefaultTableViewClipbrd::unbindSignalAndSlots()
{
    if (!m_rule)
        return;
    disconnect(this, nullptr, m_rule, nullptr);
}

VYNAbstractTableView *VYNDefaultTableViewClipbrd::view() const { return m_view; }
