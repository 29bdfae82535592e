#pragma once

#include "vynsqlite_global.h"

#include "VYNEventHandlerType.h"

#include <QList>

#include <memory>

class IVYNTable;
class IVYNRecord;

// Hears the record events of a table. A before-handler sets accept to false to
// refuse the change and leaves it alone to agree.
class VYNSQLITE_EXPORT IVYNTableEventHandler
{
public:
    IVYNTableEventHandler() = default;
    IVYNTableEventHandler(const IVYNTableEventHandler &) = default;
    IVYNTableEventHandler &operator=(const IVYNTableEventHandler &) = default;
    virtual ~IVYNTableEventHandler() = default;

    virtual VYNEventHandlerType GetHandlerType() { return NormalHandler; }
    virtual void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept) {}
    virtual void AfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) {}
    virtual void BeforeDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept,
                                         const QList<std::shared_ptr<IVYNRecord>> &records) {}
    virtual void AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) {}
    virtual void BeforeMoveRecordEvent(const IVYNTable *table, int from, int to, bool &accept) {}
    virtual void AfterMoveRecordEvent(const IVYNTable *table, int from, int to) {}
};
