#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNField.h"
#include "IVYNProjectDelegate.h"

#include <QStringList>
#include <QVariant>

class IVYNProjectDelegates;

// Manual quantity sheets ("ManualQtyDetail"): a sheet per bill item and expand
// column (expand column id 0 for the bill item's own quantity), its cells,
// formulas and total. Delegate id 12.
class VYNBUSINESSDELEGATES_EXPORT IVYNManualDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNManualDelegate() = default;
    IVYNManualDelegate(const IVYNManualDelegate &) = default;
    IVYNManualDelegate &operator=(const IVYNManualDelegate &) = default;

    virtual bool removeSheet(int billItemId, int expandColumnId) = 0;
    virtual void copySheetFromProject(IVYNProjectDelegates *source, int sourceBillItemId, int sourceExpandColumnId,
                                      int targetBillItemId, int targetExpandColumnId) = 0;
    virtual void copySheet(int sourceBillItemId, int sourceExpandColumnId, int targetBillItemId,
                           int targetExpandColumnId) = 0;
    virtual bool isSheetReferenced(int billItemId, int expandColumnId) = 0;
    virtual void setSheetReferenced(int billItemId, int expandColumnId) = 0;
    virtual void clearSheetReferenced(int billItemId, int expandColumnId) = 0;
    virtual QVariant sheetValue(int billItemId, int expandColumnId) = 0;
    virtual IVYNRecordPtr sheetRecord(int billItemId, int expandColumnId) = 0;
    virtual QVariant cellValue(const IVYNRecordPtr &cell) = 0;
    virtual QVariant cellExpression(const IVYNRecordPtr &cell) = 0;
    virtual IVYNRecordPtr createSheet(int billItemId, int expandColumnId, const QStringList &captions) = 0;
    virtual IVYNRecordPtr createCell(int row, int column, int rootId, const QString &text) = 0;
    virtual void moveSheetToExpandColumn(int billItemId, int oldExpandColumnId, int newExpandColumnId) = 0;
    virtual int setCellText(const IVYNRecordPtr &cell, const QVariant &value, const QStringList &columnLetters) = 0;
    virtual QVariant sheetTotal(const IVYNRecordPtr &record) = 0;
    virtual QVariant calculateFieldValue(const IVYNFieldPtr &field) = 0;
    virtual void recalculateSheet(const IVYNRecordPtr &record) = 0;
    virtual void loadSheetCache() = 0;
    virtual bool updateSheetCache(const IVYNRecordPtr &root, bool add) = 0;
};
