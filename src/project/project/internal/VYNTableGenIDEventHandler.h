#pragma once

#include "vynproject_global.h"

#include "IVYNTableEventHandler.h"

#include <QString>

class IVYNSQLiteModel;

// Gives every record inserted into the project's tables its id from the
// project's id sequence at the collaboration back end, before the row is
// stored; refuses the insert when no id can be had. Replayed commands keep the
// ids they carry.
class VYNPROJECT_EXPORT VYNTableGenIDEventHandler : public IVYNTableEventHandler
{
public:
    VYNTableGenIDEventHandler(IVYNSQLiteModel *model, const QString &projectGuid);
    VYNTableGenIDEventHandler(const VYNTableGenIDEventHandler &) = delete;
    VYNTableGenIDEventHandler &operator=(const VYNTableGenIDEventHandler &) = delete;
    ~VYNTableGenIDEventHandler() override;

    void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record, bool &accept) override;

private:
    IVYNSQLiteModel *m_model;
    QString m_projectGuid;
};
