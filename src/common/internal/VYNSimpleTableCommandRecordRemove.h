#pragma once

#include "vyncommon_global.h"

#include "VYNSimpleTableCommand.h"

#include <memory>

class IVYNSimpleRecord;

// Holds the removed record until undo hands it back; destroys it otherwise.
class VYNCOMMON_EXPORT VYNSimpleTableCommandRecordRemove : public VYNSimpleTableCommand
{
public:
    explicit VYNSimpleTableCommandRecordRemove(IVYNSimpleRecord *record);
    ~VYNSimpleTableCommandRecordRemove() override;

    // Appends the record to its table again, at the end.
    void undo() override;

private:
    std::unique_ptr<IVYNSimpleRecord> m_record;
};
