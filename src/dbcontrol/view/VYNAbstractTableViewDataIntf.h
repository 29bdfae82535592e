#pragma once

#include "vyndbcontrol_global.h"

#include <QList>
#include <QString>
#include <QtPlugin>

#include <memory>

class IVYNField;
class IVYNRecord;
class IVYNSQLiteModel;
class IVYNTableView;
class VYNCustomTreeNode;

// Records, fields and columns of a record grid. The mapping between records
// and rows belongs to the concrete grids; the defaults here map nothing.
class VYNDBCONTROL_EXPORT VYNAbstractTableViewDataIntf
{
public:
    enum VYNSortType { NoSort = 0, SortByRowAscending = 1, SortByRowDescending = 2 };

    virtual ~VYNAbstractTableViewDataIntf() = default;

    virtual QList<std::shared_ptr<IVYNRecord>> getSelectedRecords(bool includeChildren, VYNSortType sortType)
    {
        return {};
    }
    virtual void selectRecord(std::shared_ptr<IVYNRecord> record, bool undoable) = 0;
    virtual void selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, const int &column) = 0;
    virtual void selectRecords(QList<std::shared_ptr<IVYNRecord>> &records, bool undoable) = 0;
    virtual std::shared_ptr<IVYNRecord> getCurrentRecord() { return nullptr; }
    virtual int getRowByRecord(std::shared_ptr<IVYNRecord> record) { return -1; }
    virtual std::shared_ptr<IVYNRecord> getRecordAtRow(int row) { return nullptr; }
    virtual std::shared_ptr<IVYNTableView> getView() { return nullptr; }
    virtual QString getColFieldName(int column) { return QString(); }
    virtual QString getColDisplayName(int column) { return QString(); }
    virtual VYNCustomTreeNode *getTreeNode(int row) { return nullptr; }
    virtual std::shared_ptr<IVYNField> getField(int row, int column) { return nullptr; }
    virtual std::shared_ptr<IVYNRecord> getNewFocusRecord(QList<std::shared_ptr<IVYNRecord>> &records) = 0;
    virtual int getRowByRecordID(int id) { return -1; }
    virtual void saveCurrentSelectRecordID(QList<std::shared_ptr<IVYNRecord>> &records) = 0;
    virtual void registerNotifier2CommandCenter(IVYNSQLiteModel *model) = 0;
    virtual void unregisterNotifier2CommandCenter() = 0;
};

Q_DECLARE_INTERFACE(VYNAbstractTableViewDataIntf, "vyn.dbcontrol.VYNAbstractTableViewDataIntf")
