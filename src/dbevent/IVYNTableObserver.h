#pragma once

#include "vyndbeventservice_global.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class IVYNTable;
class IVYNRecord;

// What outside code implements to hear the record events of tables. A
// before-hook sets accept to false to refuse the change. An observer is never
// deleted through this interface.
class VYNDBEVENTSERVICE_EXPORT IVYNTableObserver
{
public:
    IVYNTableObserver() = default;
    IVYNTableObserver(const IVYNTableObserver &) = default;
    IVYNTableObserver &operator=(const IVYNTableObserver &) = default;

    virtual void doBeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept) {}
    virtual void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) {}
    virtual void doBeforeDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept,
                                           const QList<std::shared_ptr<IVYNRecord>> &records) {}
    virtual void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) {}
    virtual void doBeforeMoveRecordEvent(const IVYNTable *table, int from, int to, bool &accept) {}
    virtual void doAfterMoveRecordEvent(const IVYNTable *table, int from, int to) {}
    virtual void doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                          QVariant newValue, bool &accept) {}
    virtual void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) {}
    virtual void doAfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                               const QStringList &fieldNames) {}
    virtual void registerEventHandler() {}
    virtual void unRegisterEventHandler() {}

protected:
    ~IVYNTableObserver() = default;
};
