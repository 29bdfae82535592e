#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNManualDelegate.h"
#include "IVYNTableObserver.h"
#include "VYNProjectDelegate.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

class IVYNTable;
class VYNDBEventHandler;

// The manual quantity sheets of a project ("ManualQtyDetail"): one root per
// bill item and expand column and its cells. Cell formulas name other cells by
// their tokens; a change only clears the values that depend on it, and the
// record model asks again on the next read. A referenced sheet's total is the
// "ManualQTY" quantity source of its bill item.
class VYNBUSINESSDELEGATES_EXPORT VYNManualDelegate : public VYNProjectDelegate,
                                                      public IVYNManualDelegate,
                                                      public IVYNTableObserver
{
public:
    // The kinds of records of a sheet ("Type").
    enum VYNManualCellType : int {
        ManualCellFactor = 0,
        ManualCellRowQuantity = 1,
        ManualCellDescription = 2,
        ManualCellCaption = 3,
        ManualCellSheet = 4,
    };

    VYNManualDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNManualDelegate() override;

    bool removeSheet(int billItemId, int expandColumnId) override;
    void copySheetFromProject(IVYNProjectDelegates *source, int sourceBillItemId, int sourceExpandColumnId,
                              int targetBillItemId, int targetExpandColumnId) override;
    void copySheet(int sourceBillItemId, int sourceExpandColumnId, int targetBillItemId,
                   int targetExpandColumnId) override;
    bool isSheetReferenced(int billItemId, int expandColumnId) override;
    void setSheetReferenced(int billItemId, int expandColumnId) override;
    void clearSheetReferenced(int billItemId, int expandColumnId) override;
    QVariant sheetValue(int billItemId, int expandColumnId) override;
    IVYNRecordPtr sheetRecord(int billItemId, int expandColumnId) override;
    QVariant cellValue(const IVYNRecordPtr &cell) override;
    QVariant cellExpression(const IVYNRecordPtr &cell) override;
    IVYNRecordPtr createSheet(int billItemId, int expandColumnId, const QStringList &captions) override;
    IVYNRecordPtr createCell(int row, int column, int rootId, const QString &text) override;
    void moveSheetToExpandColumn(int billItemId, int oldExpandColumnId, int newExpandColumnId) override;
    // -1 for a null cell or a formula whose sheet is gone, 2 for a formula that
    // would name its own cell (nothing is stored then), 0 when stored.
    int setCellText(const IVYNRecordPtr &cell, const QVariant &value, const QStringList &columnLetters) override;
    QVariant sheetTotal(const IVYNRecordPtr &record) override;
    QVariant calculateFieldValue(const IVYNFieldPtr &field) override;
    void recalculateSheet(const IVYNRecordPtr &record) override;
    void loadSheetCache() override;
    bool updateSheetCache(const IVYNRecordPtr &root, bool add) override;

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                  QVariant newValue, bool &accept) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void registerEventHandler() override;
    void unRegisterEventHandler() override;

    // A double, a null variant, or the translated "非法" (illegal).
    QVariant evaluateCell(const IVYNRecordPtr &cell, const QString &expression);

    // B3 for column 2, row 3.
    static QString cellName(int column, int row);
    // "ItemID_<id>", the form in which a stored formula names a cell.
    static QString cellToken(int cellId);
    // The ID read from the first digit 1 to 9 of a token on; 0 when there is none.
    static int cellIdOf(const QString &token);
    static int cellTypeForColumn(int column);
    static QString illegalText();

private:
    using CellGrid = QHash<int, QHash<int, IVYNRecordPtr>>;

    int storeCellText(const IVYNRecordPtr &cell, const QVariant &value, const QStringList &columnLetters);
    bool isSheetRoot(const IVYNRecordPtr &record) const;
    IVYNRecordPtr sheetRootOf(const IVYNRecordPtr &record);
    IVYNRecordList sheetCells(int rootId);
    void addSheetToCache(const IVYNRecordPtr &root);

    // Token -> "(expression)" of the sheet's cells that hold text.
    QMap<QString, QString> cellTokenMap(const IVYNRecordPtr &root);
    // Replaces tokens by their bracketed expressions until none is left; false on a cycle.
    static bool expandTokens(QString &text, const QMap<QString, QString> &map);
    QString expandCellExpression(const IVYNRecordPtr &cell, const QString &expression, bool *cycle);

    QString rowQuantityExpression(const IVYNRecordPtr &cell);
    QVariant rowQuantityValue(const IVYNRecordPtr &cell);
    QString defaultRowFormula(const IVYNRecordPtr &cell);
    IVYNRecordList rowFactorCells(const IVYNRecordPtr &cell, const IVYNRecordPtr &pretendFilled, bool fromCache);
    QVariant cellDisplayValue(const IVYNRecordPtr &cell);
    QVariant computeSheetTotal(const IVYNRecordPtr &root);

    void onManualFieldUpdated(const IVYNRecordPtr &record, const QString &fieldName);
    void onCellExpressionChanged(const IVYNRecordPtr &cell);
    void onCellValueChanged(const IVYNRecordPtr &cell);
    void pushSheetValueToBillItem(const IVYNRecordPtr &root);

    void beginRowCache(const IVYNRecordPtr &record);
    void endRowCache();
    bool isRowCacheActive() const;
    bool isRowCacheOf(int rootId) const;
    void updateRowCache(const IVYNRecordPtr &cell, bool add);

    IVYNRecordPtr cloneCellRecord(const IVYNRecordPtr &source);
    bool copySheetCells(const IVYNRecordPtr &sourceRoot, int newRootId);
    void remapCopiedReferences(const IVYNRecordPtr &newRoot, IVYNTable *sourceTable);
    void copySheetFrom(const IVYNRecordPtr &sourceRoot, IVYNTable *sourceTable, int targetBillItemId,
                       int targetExpandColumnId);

    IVYNTable *m_table = nullptr;
    std::unique_ptr<VYNDBEventHandler> m_handler;
    CellGrid m_rowCache;
    IVYNRecordList m_cellList;
    int m_rowCacheDepth = 0;
    int m_rowCacheRootId = 0;
    bool m_pendingRootReset = false;
    // Cells whose dependants were already cleared in the running cascade: a
    // stored cycle among cells ends there.
    QSet<int> m_invalidated;
    // Cells being evaluated: a value that needs itself is illegal, not endless.
    QSet<int> m_evaluating;
    QHash<int, QHash<int, IVYNRecordPtr>> m_sheetCache;
};
