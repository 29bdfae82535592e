#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"

#include <QList>
#include <QPair>
#include <QStringList>

struct VYNRefQtyItem;

// Quantities that refer to other quantities: the relation rows of each cell
// (a bill item id and an expand column id, -1 for the bill item's own
// quantity), their codes and the dependency graph. Delegate id 13.
class VYNBUSINESSDELEGATES_EXPORT IVYNRefBillItemDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNRefBillItemDelegate() = default;
    IVYNRefBillItemDelegate(const IVYNRefBillItemDelegate &) = default;
    IVYNRefBillItemDelegate &operator=(const IVYNRefBillItemDelegate &) = default;

    virtual bool applyRefQtyExpr(const VYNRefQtyItem &item) = 0;
    virtual bool refreshRefID(const VYNRefQtyItem &item) = 0;
    virtual bool markCellDeleted(const VYNRefQtyItem &item) = 0;
    virtual QString getOrCreateCode(int billItemId, int expandColumnId, bool &created) = 0;
    virtual QString qtyCode(int billItemId, int expandColumnId) = 0;
    virtual IVYNRecordList getOrCreateRelations(int billItemId, int expandColumnId, bool &created) = 0;
    virtual IVYNRecordList obtainRelations(int billItemId, int expandColumnId) = 0;
    virtual IVYNRecordList relationsOfCell(int billItemId, int expandColumnId) = 0;
    virtual bool hasReferences(int billItemId, int expandColumnId) = 0;
    virtual bool isReferenced(int billItemId, int expandColumnId) = 0;
    virtual bool canRecalcRefQty(const IVYNRecordPtr &record) = 0;
    virtual bool hasCode(const QString &code) = 0;
    virtual QString getCellExpr(int billItemId, int expandColumnId) = 0;
    virtual bool setCellExpr(int billItemId, int expandColumnId, const QString &expression) = 0;
    virtual bool setRefID(int billItemId, int expandColumnId, const QString &text) = 0;
    virtual bool setFlagDel(int billItemId, int expandColumnId, bool deleted) = 0;
    virtual QList<int> getCodeItemIDs(const QString &code) = 0;
    virtual int codeItemID(const QString &code) = 0;
    virtual IVYNRecordPtr relationOfCell(int billItemId, int expandColumnId) = 0;
    virtual IVYNRecordPtr relationOfCode(const QString &code) = 0;
    virtual double getQtyDetailsSum(int billItemId) = 0;
    virtual QString refIDOfExpr(const QString &expression) = 0;
    virtual IVYNRecordPtr billItemOfRelation(int relationId) = 0;
    virtual IVYNRecordPtr expandColumnDetailOfRelation(int relationId) = 0;
    virtual IVYNRecordPtr expandColumn(int expandColumnId) = 0;
    virtual IVYNRecordPtr relation(int relationId) = 0;
    virtual void qtyRefCells(const QPair<int, int> &cell, QList<QPair<int, int>> &refersTo,
                             QList<QPair<int, int>> &referencedBy) = 0;
    virtual IVYNRecordPtr findRelationByCode(const QString &code) = 0;
    virtual bool isInCycle(const QString &code) = 0;
    virtual bool wouldFormCycle(const QString &code, const QStringList &codes) = 0;
    virtual bool updateRefID(const VYNRefQtyItem &item) = 0;
    virtual bool hasQtySourceRef(int billItemId, int expandColumnId) = 0;
    virtual bool isRefExpr(int billItemId, int expandColumnId) = 0;
    virtual bool hasRefGraph() = 0;
    virtual void beginIntercept() = 0;
    virtual void endIntercept() = 0;
};
