#pragma once

#include "vyndbcontrol_global.h"

#include "IOstrelTableViewProxy.h"
#include "IVYNSelectRecordObserver.h"
#include "OstrelFooterTableView.h"
#include "VYNAbstractTableViewDataIntf.h"
#include "VYNSelectRecordCommandData.h"

#include <QMap>
#include <QRect>
#include <QVariant>
#include <QVector>

#include <memory>

class IVYNSQLiteModelCommandCenter;
class VYNAbstractCellsInfo;
class VYNAbstractTableViewPrivate;
class VYNSelectRecordObserver;

// Base of every record grid: keeps its selection as records, so that it
// survives model resets and is undone and redone with the record edits.
class VYNDBCONTROL_EXPORT VYNAbstractTableView : public OstrelFooterTableView,
                                                 public VYNAbstractTableViewDataIntf,
                                                 public IVYNSelectRecordObserver,
                                                 public IOstrelTableViewProxy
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

    // Copy and paste use the grid's own switches; cut is the record grid's.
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
};
