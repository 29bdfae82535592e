#pragma once

#include "vynsqlite_global.h"

#include <QList>

#include <memory>

class IVYNTable;
class IVYNRecord;
class IVYNTableViewObserver;

// A snapshot of records chosen once; follows only deletions and field updates.
class VYNSQLITE_EXPORT IVYNTableStaticView
{
public:
    IVYNTableStaticView() = default;
    IVYNTableStaticView(const IVYNTableStaticView &) = default;
    IVYNTableStaticView &operator=(const IVYNTableStaticView &) = default;
    virtual ~IVYNTableStaticView() = default;

    virtual IVYNTable *getTable() = 0;
    virtual void addRecords(QList<std::shared_ptr<IVYNRecord>> records) = 0;
    virtual void addRecord(std::shared_ptr<IVYNRecord> record) = 0;
    virtual bool contains(int id) = 0;
    virtual bool contains(std::shared_ptr<IVYNRecord> record) = 0;
    virtual int recordsCount() = 0;
    virtual std::shared_ptr<IVYNRecord> getRecord(int index) = 0;
    virtual void addObserver(IVYNTableViewObserver *observer) = 0;
    virtual void removeObserver(IVYNTableViewObserver *observer) = 0;
};
