#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNExpandColumnObserver.h"
#include "VYNAbstractTableView.h"

#include <QList>
#include <QModelIndex>
#include <QVector>

#include <memory>

class IVYNField;
class VYNAbstractDataSourceModel;
class VYNCrossDataSourceModel;
class VYNCrossDataSourceModelSettings;
class VYNCrossTableViewPrivate;
class VYNExpandColumnObserver;
class VYNTableViewHeaderColumn;

using IVYNRecordPtr = std::shared_ptr<IVYNRecord>;
using IVYNFieldPtr = std::shared_ptr<IVYNField>;
using IVYNRecordPtrList = QList<IVYNRecordPtr>;

// Record grid over the cross model: master records as rows, then one expand
// column per horizontal record. It creates and removes the expand columns as
// horizontal records come and go, and puts their widths and places back when
// such an edit is undone or redone.
class VYNDBCONTROL_EXPORT VYNCrossTableView : public VYNAbstractTableView, public IVYNExpandColumnObserver
{
    Q_OBJECT
    Q_INTERFACES(IVYNExpandColumnObserver)
public:
    explicit VYNCrossTableView(QWidget *parent = nullptr);
    ~VYNCrossTableView() override;

    // Records and fields by row and cell.
    IVYNRecordPtr getCurrentMasterRecord();
    IVYNRecordPtr getCurrentRecord() override;
    IVYNRecordPtr getMasterRecordAtRow(int row);
    IVYNRecordPtr getRecordAtRow(int row) override;
    IVYNRecordPtr getCurrentHorzRecord();
    IVYNRecordPtr getHorzRecord(int column);
    IVYNRecordPtr getCurrentDetailRecord();
    IVYNFieldPtr getCurrentField();
    IVYNFieldPtr getField(int row, int column) override;
    QString getCurrentColFieldName();
    QString getColFieldName(int column) override;
    QString getColDisplayName(int column) override;
    VYNCustomTreeNode *getTreeNode(int row) override;
    int getRowByRecord(IVYNRecordPtr record) override;
    int getRowByRecordID(int id) override;
    IVYNRecordPtrList getSelectedRecords(bool includeChildren, VYNSortType sortType) override;
    IVYNRecordPtr getRecordNotContainsInDelListBelow(IVYNRecordPtr &record, IVYNRecordPtrList &deleted);
    IVYNRecordPtr getRecordNotContainsInDelListAbove(IVYNRecordPtr &record, IVYNRecordPtrList &deleted);

    // Expand columns.
    bool isNeedEvenetHandler() const;
    void setNeedEvenetHandler(bool on);
    bool hasNewInsertExpandColRecord(int id) const;
    void clearNewInsertExpandColRecordList();

    // Undo and redo. Expand-column commands reach the view through this
    // observer, which the view clears when it is destroyed.
    std::shared_ptr<IVYNExpandColumnObserver> expandColumnObserver() const;
    void beginUndoRedo(const VYNUndoRedoState &state) override;
    void endUndoRedo(const VYNUndoRedoState &state) override;
    using VYNAbstractTableView::undo;
    using VYNAbstractTableView::redo;
    void undo(VYNExpandColumnCommandData &data) override;
    void redo(VYNExpandColumnCommandData &data) override;
    void beginUndoRedoForHeadView();
    void endUndoRedoForHeadView();

    bool canRangeFill(const QRect &cells) override;

Q_SIGNALS:
    void canRangeFill(IVYNFieldPtr field, const QModelIndex &index, bool &canFill);
    void handleRangeFillCellSignal(const QModelIndex &oSrcLogicalIndex, const IVYNFieldPtr &srcField,
                                   const QModelIndex &oDestLogicalIndex, IVYNFieldPtr &destField,
                                   bool &needInternalhandle);
    void handleRangeFillFieldLstSignal(const IVYNFieldPtr &srcField, const QVector<IVYNFieldPtr> &destFieldLst,
                                       bool isToptoBootom, bool &needInternalHandled);
    void handleCellPasteSignal(const QModelIndex &index, IVYNFieldPtr &destField, const QVariant &variant,
                               bool &needInternalhandle);
    void canAddExpandColumnSignal(const IVYNRecordPtr &rec, bool &canOp);
    void insertExpandColumnSignal();

public Q_SLOTS:
    void onInsertExpandColRecord(const IVYNRecordPtr &record);
    void onDeleteExpandColRecord(const IVYNRecordPtr &record);

protected:
    VYNCrossTableView(VYNCrossTableViewPrivate &d, QWidget *parent);

    VYNCrossTableViewPrivate *crossPrivate() const;
    void initHeaderView();
    void doModelConnect(QAbstractItemModel *model) const override;
    void doModelDisconnect(QAbstractItemModel *model) const override;

    VYNCrossDataSourceModelSettings *getSettings() const;
    VYNCrossDataSourceModel *getCrossDataSourceModel() const;
    IVYNRecordPtrList getSelectedMasterRecords(bool includeChildren, VYNSortType sortType);

    VYNTableViewHeaderColumn *createExpandColumn(const IVYNRecordPtr &record);
    int getExpandColIndex(IVYNRecordPtr record);
    void rmvExpandColumn(const IVYNRecordPtr &record);

    // The fill and paste cells go to the owner, who may handle them itself.
    void doSetDataOnPaste(const QModelIndex &index, const QVariant &value, bool &handle) override;
    void doQueryNeedHandle(const QModelIndex &source, const QModelIndex &target, bool &handle) override;
    void doQueryNeedHandleAll(const QModelIndex &source, const QVector<QModelIndex> &targets,
                              bool &handle) override;

    void moveColumnBeforeUndoRedo(const VYNUndoRedoState &state, VYNExpandColumnCommandData &data);
    void moveColumnInEndUndoRedo(const VYNUndoRedoState &state);

private:
    VYNAbstractDataSourceModel *recordModel() const;
    bool canAddExpandColumn(const IVYNRecordPtr &record);
    int findColumnByOnlyName(const QString &onlyName) const;

    int m_pendingFocusColumn = -1;
    QList<int> m_newInsertExpandColRecords;
    std::shared_ptr<VYNExpandColumnObserver> m_expandColumnObserver;
};
