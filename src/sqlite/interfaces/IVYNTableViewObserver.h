#pragma once

#include "vynsqlite_global.h"

#include <QString>
#include <QStringList>

#include <memory>

class IVYNTable;
class IVYNRecord;

// Told by a table view what happened to the view's records.
class VYNSQLITE_EXPORT IVYNTableViewObserver
{
public:
    IVYNTableViewObserver() = default;
    IVYNTableViewObserver(const IVYNTableViewObserver &) = default;
    IVYNTableViewObserver &operator=(const IVYNTableViewObserver &) = default;
    virtual ~IVYNTableViewObserver() = default;

    virtual void AfterInsertRecord(std::shared_ptr<IVYNRecord> record) {}
    virtual void AfterRemoveRecord(std::shared_ptr<IVYNRecord> record) {}
    virtual void AfterMoveRecord(const IVYNTable *table, int from, int to) {}
    virtual void AfterUpdateField(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) {}
    virtual void AfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &record,
                                        const QStringList &fieldNames) {}
    virtual void AfterClearView() {}
};
