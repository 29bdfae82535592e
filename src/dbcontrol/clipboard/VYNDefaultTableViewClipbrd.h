#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNRecordPtrList.h"
#include "VYNClipbrdRowInfo.h"
#include "VYNTableViewCopyType.h"

#include <QItemSelection>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QRect>

class IVYNTableViewCellCopyDelegate;
class VYNAbstractTableView;
class VYNAbstractTableViewOperIntf;
class VYNDefaulTableViewClipbrdRule;
class VYNTableViewCellDetailsClipbrdDelegate;

// What a grid copied or cut: cells, or whole records pasted through the rule.
class VYNDBCONTROL_EXPORT VYNDefaultTableViewClipbrd : public QObject
{
    Q_OBJECT
public:
    // The parent is accepted for the view's sake and not used: the view deletes its clipboard.
    VYNDefaultTableViewClipbrd(VYNAbstractTableView *view, QObject *parent = nullptr);
    ~VYNDefaultTableViewClipbrd() override;

    void copy(VYNTableViewCopyType type, bool withChildren);
    void paste();
    void clear(bool clearSystemClipboard);

    void setCopyingState(bool copying);
    bool isCopyingState() const;
    bool isCopyCellState() const;
    bool isCopyingRowState() const;
    bool isPasting() const;
    VYNTableViewCopyType getCopyType() const;
    bool isRowsSelectedState() const;
    bool isSingleCell() const;
    bool isMultiCell() const;

    void setSelectionRowColumn(QList<QModelIndex> indexes);
    // x and width are the first and last view row, y and height the first and last column.
    QRect getCopiedBounds() const;
    void clearSelection();
    QList<QModelIndex> getCopiedIndexes() const;
    QItemSelection getCopiedSelection() const;
    // The view re-selects the copied range after a model reset and stores it back here.
    void setCopiedSelection(const QItemSelection &selection);
    QMap<int, IVYNRecordPtr> getCellRecords() const;
    QMap<int, IVYNRecordPtr> getRowRecords() const;

    IVYNRecordPtrList getCopyRecordList() const;
    IVYNRecordPtrList getPasteRecordList() const;
    QList<VYNClipbrdRowInfo> *getCopyRowInfoList();

    // Takes ownership of the rule, which must not be null.
    void setCustomViewClipbrdRule(VYNDefaulTableViewClipbrdRule *rule);
    VYNDefaulTableViewClipbrdRule *clipbrdRule() const;

    // Null installs a default cell-details clipboard owned by this one.
    void setDefaultCellDetailsClipbrdDelegate(VYNTableViewCellDetailsClipbrdDelegate *delegate);
    VYNTableViewCellDetailsClipbrdDelegate *cellDetailsClipbrdDelegate() const;
    void setCellCopyDelegate(IVYNTableViewCellCopyDelegate *delegate);
    void clearCellCopyDetails();

Q_SIGNALS:
    void queryCanCopyOrCutSignal(const IVYNRecordPtrList &selectedRecs, const VYNTableViewCopyType copyType,
                                 bool &canCopy);
    void onAfterCopyOrCutOperSignal(const IVYNRecordPtrList &selectedRecs, const VYNTableViewCopyType copyType);
    void queryCanPasteSignal(const IVYNRecordPtr &currentRec, const IVYNRecordPtrList &selectedRecs,
                             const VYNTableViewCopyType copyType, bool &canPaste);
    void doPasteRowOperSignal(const IVYNRecordPtr &currentRec, const IVYNRecordPtrList &selectedRecs,
                              const VYNTableViewCopyType copyType, IVYNRecordPtrList &results);
    void onAfterPasteOperSignal(const IVYNRecordPtrList &results, const VYNTableViewCopyType copyType,
                                bool showPasteOptions);
    void doPasteCellOperSignal(const VYNTableViewCopyType copyType);
    void copingStateChanged(bool copying);

public Q_SLOTS:
    void onPasteFinsh();

protected:
    virtual void fillCopyOrCutCellData();
    virtual void fillCopyOrCutRowData(bool withChildren);
    virtual void fillCellInfo();

    IVYNRecordPtr getCurrentRec() const;
    void doBeforeCopy(VYNTableViewCopyType type);
    void doPasteRow();
    void doPasteCell();
    void bindSignalAndSlots();
    void unbindSignalAndSlots();

    VYNAbstractTableView *view() const;

private:
    friend class VYNAbstractTableViewCopyOper;
    friend class VYNAbstractTableViewCutOper;
    friend class VYNAbstractTableViewPasteOper;

    QRect m_copiedBounds;
    VYNTableViewCopyType m_copyType = TableViewCopyNone;
    bool m_copying = false;
    bool m_copyingRows = false;
    bool m_pasting = false;
    QList<QModelIndex> m_copiedIndexes;
    QItemSelection m_copiedSelection;
    QMap<int, IVYNRecordPtr> m_cellRecords;
    QList<VYNClipbrdRowInfo> m_rowInfos;
    IVYNRecordPtrList m_copyRecords;
    QMap<int, IVYNRecordPtr> m_rowRecords;
    IVYNRecordPtrList m_pasteRecords;
    VYNDefaulTableViewClipbrdRule *m_rule;
    VYNAbstractTableView *m_view;
    VYNTableViewCellDetailsClipbrdDelegate *m_cellDetails = nullptr;
    VYNAbstractTableViewOperIntf *m_copyOper = nullptr;
    VYNAbstractTableViewOperIntf *m_cutOper = nullptr;
    VYNAbstractTableViewOperIntf *m_pasteOper = nullptr;
};
