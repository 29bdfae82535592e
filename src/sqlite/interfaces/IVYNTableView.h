#pragma once

#include "vynsqlite_global.h"

#include <QList>
#include <QString>

#include <memory>

class IVYNTable;
class IVYNRecord;
class IVYNTableViewObserver;
class VYNSqlCondition;

// A live view: the records of one table that meet an optional condition and an
// optional filter, kept current through the table's events.
class VYNSQLITE_EXPORT IVYNTableView
{
public:
    IVYNTableView() = default;
    IVYNTableView(const IVYNTableView &) = default;
    IVYNTableView &operator=(const IVYNTableView &) = default;
    virtual ~IVYNTableView() = default;

    virtual IVYNTable *getTable() = 0;
    virtual std::shared_ptr<IVYNRecord> newRecord() = 0;
    virtual void appendRecord(std::shared_ptr<IVYNRecord> record) = 0;
    virtual bool insertRecord(int index, std::shared_ptr<IVYNRecord> record) = 0;
    virtual QList<std::shared_ptr<IVYNRecord>> findRecordsByCondition(const VYNSqlCondition &condition) = 0;
    virtual QList<std::shared_ptr<IVYNRecord>> findRecords(const QString &fieldName, int value) = 0;
    virtual QList<std::shared_ptr<IVYNRecord>> getDetailRecords(std::shared_ptr<IVYNRecord> master,
                                                                const QString &fieldName,
                                                                bool directOnly) = 0;
    virtual std::shared_ptr<IVYNRecord> findByID(int id) = 0;
    virtual std::shared_ptr<IVYNRecord> findByCondition(const VYNSqlCondition &condition) = 0;
    virtual bool contains(int id) = 0;
    virtual bool contains(std::shared_ptr<IVYNRecord> record) = 0;
    virtual void removeRecord(std::shared_ptr<IVYNRecord> record) = 0;
    virtual bool deleteRecord(int id) = 0;
    virtual void clear() = 0;
    virtual int recordsCount() = 0;
    virtual std::shared_ptr<IVYNRecord> getRecord(int index) = 0;
    virtual bool move(int from, int to) = 0;
    virtual void addObserver(IVYNTableViewObserver *observer) = 0;
    virtual void removeObserver(IVYNTableViewObserver *observer) = 0;
    virtual bool acceptRecord(std::shared_ptr<IVYNRecord> record) = 0;
    virtual void clearAcceptCache() = 0;
    virtual void setCacheAccept(bool on) = 0;
    virtual void addRecord(const std::shared_ptr<IVYNRecord> &record, bool notify) = 0;
};
