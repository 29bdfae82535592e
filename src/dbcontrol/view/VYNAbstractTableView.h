#pragma once

#include "vyndbcontrol_global.h"

#include "IOstrelTableViewProxy.h"
#include "IVYNRecordPtrList.h"
#include "IVYNTableViewCopyObserver.h"
#include "IVYNSelectRecordObserver.h"
#include "OstrelFooterTableView.h"
#include "VYNAbstractTableViewDataIntf.h"
#include "VYNSelectRecordCommandData.h"
#include "VYNTableViewCopyType.h"

#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QVariant>
#include <QVector>

#include <memory>

class IVYNSQLiteModelCommandCenter;
class QMenu;
class VYNAbstractCellsInfo;
class VYNAbstractTableViewPrivate;
class VYNDefaulTableViewClipbrdRule;
class VYNDefaultTableViewClipbrd;
class VYNTableViewCopyContainer;
class VYNSelectRecordObserver;

// Base of every record grid: keeps its selection as records, so that it
// survives model resets and is undone and redone with the record edits.
class VYNDBCONTROL_EXPORT VYNAbstractTableView : public OstrelFooterTableView,
                                                 public VYNAbstractTableViewDataIntf,
                                                 public IVYNSelectRecordObserver,
                                                 public IOstrelTableViewProxy,
                                                 public IVYNTableViewCopyObserver
{
    Q_OBJECT
    Q_INTERFACES(VYNAbstractTableViewDataIntf IVYNSelectRecordObserver IOstrelTableViewProxy)
public:
    explicit VYNAbstractTableView(QWidget *parent = nullptr);
    ~VYNAbstractTableView() override;

    // Rows, columns and cells.
    int getCurrentRow() const;
    int getCurrentCol() const;
    int getDataRowCount() const;
    int getDataColCount() const;
    int getVisibleColCount() const;
    int getFirstVisibleColumn() const;
    using OstrelFooterTableView::setCurrentIndex;
    // Ignored while the footer shows the total row.
    void setCurrentIndex(int row, int column);
    void selectFirstIndexDefault();
    QVariant displayValue(int row, int column) const;
    bool isRowsSelectedStateByViewIndex(const QList<QModelIndex> &indexes) const;
    void updateTableView();
    void updateTableViewRange();
    int firstVisibleRow() const;
    int lastVisibleRow() const;
    void setSelectedNoUpdate(bool on);
    bool isLastEditIndexValid() const;
    void clearLastEdit();

    void showHiddenRow(const QModelIndex &index);
    bool getCellEditable(int column, double row) override;

    // Records and selection.
    void selectRecord(std::shared_ptr<IVYNRecord> record, bool undoable) override;
    void selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, const int &column) override;
    void selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, bool undoable) override;
    std::shared_ptr<IVYNRecord> getNewFocusRecord(QList<std::shared_ptr<IVYNRecord>> &records) override;
    void saveCurrentSelectRecordID(QList<std::shared_ptr<IVYNRecord>> &records) override;
    void selecteMergeCell(const QModelIndex &index, const QModelIndex &spanIndex);
    VYNSelectRecordCommandData *getSelectRecordDataCache();

    // Undo and redo of selections.
    void registerNotifier2CommandCenter(IVYNSQLiteModel *model) override;
    void unregisterNotifier2CommandCenter() override;
    void undo(VYNSelectRecordCommandData &data) override;
    void redo(VYNSelectRecordCommandData &data) override;
    void beginUndoRedo(const VYNUndoRedoState &state) override;
    void endUndoRedo(const VYNUndoRedoState &state) override;

    // Paused updates: the expensive re-layouts are only marked and done once
    // at the end.
    bool tryBeginPauseUpdate();
    void endPauseRefreshDisplayColRow();
    void endPauseUpdateGeometries();
    void refreshDisplayColRowForce();
    void updateGeometriesForce();
    void refreshDisplayColRow() override;

    void zoomTableView(double factor) override;
    double factor() const;
    void setFactor(double factor);

    void setCustomFixColumnCount(int count);
    int customFixColumnCount() const;

    // Bulk changes bracket themselves with these so that row heights are
    // fitted once, not per change.
    void blockCalcSuitRowHeight();
    void restoreCalcSuitRowHeight();
    void setMergeCellInTreeColumn(bool merged);
    bool hasMergeCellInTreeColumn() const;

    void setAllowCut(bool allow);
    bool allowCut() const;

    // Added operations, in slot order.
    virtual void selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, bool wholeRows, bool undoable);
    virtual void beginPauseUpdate();
    virtual void endPauseUpdate(bool refresh = true, bool geometries = true, bool force = false);
    virtual bool isPauseUpdate() const;
    virtual void beginSetVisibleSelection();
    virtual void endSetVisibleSelection();
    virtual int getRowByRecordIDSelectInfo(const VYNSelectInfo &info);
    virtual bool isRowsSelectedState() const;
    virtual void setSelectedRecords(VYNSelectInfoList &list);
    virtual void getSelectRecordsIDList(VYNSelectRecordCommandData &data);
    virtual void clearSelectionCache();

protected:
    // Takes ownership of a private object that a subclass derived.
    VYNAbstractTableView(VYNAbstractTableViewPrivate &d, QWidget *parent);

    VYNAbstractTableViewPrivate *viewPrivate() const;
    void initial();
    int getCurrentSelectColumnNumber() const;
    IVYNSQLiteModel *getDBModel() const;
    void selectLastIndex(VYNSelectInfoList &list, QList<VYNSelectInfo> &infos);
    QMap<int, QList<int>> getSelectColumnNumbers();
    QList<int> getNewSelectColumnNumber();
    bool isRowSelected(VYNSelectInfoList &list) const;
    void setUndoRedoCmdAndSelectRecord(VYNSelectRecordCommandData &data, bool undoable);
    void doReSelectRecordAfterUndoRedo(const VYNUndoRedoState &state);
    void updateTableViewAfterAbendRestore();
    void updateGeometries() override;

private:
    std::unique_ptr<VYNAbstractTableViewPrivate> m_private;
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = 0;
    bool m_refreshDeferred = false;
    bool m_geometriesDeferred = false;
    bool m_paused = false;
    int m_lastEditRow = -1;
    int m_lastEditCol = -1;
    int m_customFixColumnCount = 0;
    VYNSelectRecordCommandData m_selectionCache;
    IVYNSQLiteModelCommandCenter *m_commandCenter = nullptr;
    double m_factor = 1.0;
    std::shared_ptr<VYNSelectRecordObserver> m_selectRecordObserver;
    bool m_mergeCellInTreeColumn = false;

    // What the grid clipboard and the cell-details clipboard ask of the grid.
public:
    QString copyTextFromSelectionsToSystemClipBrd(bool *ok);
    virtual bool canCopyCellDetails();
    virtual VYNAbstractCellsInfo *getCopyCellDetailData();
    virtual bool canPasteCellDetails(VYNAbstractCellsInfo *info);
    virtual VYNAbstractCellsInfo *getPateCellData(VYNAbstractCellsInfo *info);
    void setNewSelectionAfterPasteCellDetails(int count);
Q_SIGNALS:
    void onAfterPasteSignal();

protected:
    virtual QString getContentsFromOrderedIndexList(const QList<QModelIndex> &indexes);
    bool checkSelectionCopyEnable(const QList<QModelIndex> &indexes);
    void getMaxMinRowCol(int &minRow, int &maxRow, int &minColumn, int &maxColumn,
                         const QList<QModelIndex> &indexes);
    bool isSeries(int minRow, int maxRow, int minColumn, int maxColumn, const QList<QModelIndex> &indexes);
    void setSystemClipBoardText(const QString &text);

    // Paste and range fill hooks: the bool carries the flow's default in and
    // the subclass's answer out; false means the subclass handled the cell.
protected:
    virtual void doSetDataOnPaste(const QModelIndex &index, const QVariant &value, bool &handle);
    virtual void doQueryNeedHandle(const QModelIndex &source, const QModelIndex &target, bool &handle);
    virtual void doQueryNeedHandleAll(const QModelIndex &source, const QVector<QModelIndex> &targets,
                                      bool &handle);
    // The source cells (x = visual column, y = view row) and the end row of
    // the range fill under way.
    QRect rangeFillSourceRect() const;
    int rangeFillEndRow() const;

    // Copy, cut, paste, drag and range fill. Only one grid of the program
    // that joined the copy-state rule shows a copy frame at a time.
public:
    static VYNTableViewCopyContainer *s_oCopyContainer;

    void copy(bool withChildren);
    void cut(bool withChildren);
    void paste();
    // The record grid's own switches: the library grid's copy and paste stay off.
    void setAllowCopy(bool allow);
    bool allowCopy() const;
    void setAllowPaste(bool allow);
    bool allowPaste() const;
    VYNDefaultTableViewClipbrd *getClipBroad() const;
    bool isCopyingState() const;
    bool isCopyCellState() const;
    bool isCopyingRowState() const;
    bool isInPasting() const;
    bool isInCellPaste() const;
    void clearClipBroad(bool repaint, bool clearSystemClipboard);
    void setTableViewClipbrdRule(VYNDefaulTableViewClipbrdRule *rule);
    void setCustomPasteOptionsMenu(QMenu *menu);
    // Takes ownership of the clipboard.
    void setCustomClipBoard(VYNDefaultTableViewClipbrd *clipboard);
    void setCopyStateMutex(bool on);
    void setBGTransparentWhenDrag(bool on);
    void receiveMsg(QObject *sender, bool copying) override;
    void resetCopyPasteState();
    void hidePasteOptionsWidget();
    void afterPasteSelectRecords(IVYNRecordPtrList results);
    bool canRangeFill(const QRect &cells) override;
    bool drawCustomDragingBackground(const QModelIndex &index);
    virtual bool canDrawCopyState();
    virtual void doResetCopySelection();
    virtual bool acceptClipBrdData();
    virtual bool acceptClipBrdData(const QMap<int, std::shared_ptr<IVYNRecord>> &records);

Q_SIGNALS:
    void queryNeedHanldeCellOnPaste(const QModelIndex &dataIndex, QVariant &value, bool &needHanlde);
    void queryNeedHandleOnPaste(const QModelIndexList &modellst, bool &needHanlde);
    void onBeforeRangeFillSignal();
    void onAfterRangeFillSignal();
    void onBeforePasteSignal();
    void beforePasteCheckOutSignal(const QList<int> &lsID, bool showPromptWindow);
    void beforeFillCellCheckOutSignal(const QModelIndexList &modellst);

public Q_SLOTS:
    void onCopyingStateChanged(bool copying);
    void onAfterPasteOperSlot(const IVYNRecordPtrList &results, const VYNTableViewCopyType copyType,
                              bool showPasteOptions);
    void doPasteOperSlot(const VYNTableViewCopyType copyType);
    void doBeforePasteCheckOut(int rowBegin, int count, bool showPromptWindow = false);
    void doBeforeFillCellCheckOut(const QModelIndexList &modelList);
    void doAfterInsertRow(const QModelIndex &parent, int start, int end);
    void doLoctionAfterInsertCol(const QModelIndex &parent, int start, int end);
    void doAfterRemoveRow(const QModelIndex &parent, int start, int end);
    void doLoctionAfterRemoveCol(const QModelIndex &parent, int start, int end);
    void doAfterMoveRow(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                        const QModelIndex &destinationParent, int destinationRow);

protected Q_SLOTS:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;

protected:
    void createCustomClipbrd();
    void registerCopyObserver();
    void unregisterCopyObserver();
    void afterReset() override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void doModelConnect(QAbstractItemModel *model) const override;
    void doModelDisconnect(QAbstractItemModel *model) const override;
    void fillCopyContentsFromOrderedIndexList(const QList<QModelIndex> &indexes);
    QString getSystemClipBoardText() const;
    void drawSelectionBorderOnCopyState(QPainter &painter, bool fixedColumnsCopied);
    QRect getSelectedSelectionRect(const QItemSelection &selection) const;
    void setCopyCellSelection();
    bool isUseCacheCopyContent();
    virtual void fillCellFromSystemClipboardOnPaste(QList<QModelIndex> &targets, QString &text, int &rows,
                                                    int &columns);
    virtual void fillCellFromCacheOnPaste(QList<QModelIndex> &targets, int &rows, int &columns);
    void setCellDataOnPaste(const QModelIndex &index, const QVariant &value);
    void setNewSelectionOnPaste(const QList<QModelIndex> &indexes, int rows, int columns);
    virtual void onAfterPasteOperSlotForCopy(const IVYNRecordPtrList &results, const VYNTableViewCopyType copyType,
                                             bool showPasteOptions);
    QPoint getPasteOptionsWidgetPos();
    virtual QPoint calcSingleRowPasteOptionsWidgetPos();
    void doRangeFill(QRect source, QPoint end) override;
    virtual void doRangeFillTopToBottom();
    virtual void doRangeFillBottomToTop();
    QVector<QModelIndex> getDstDColDataIndexRangeFill(int column, bool downwards);
    void copyIndexData(const QModelIndex &source, const QVector<QModelIndex> &targets);
    QPixmap renderToPixmap(const QList<QModelIndex> &indexes, QRect *rect);

private Q_SLOTS:
    void updateCopyAndPasteState();
};
