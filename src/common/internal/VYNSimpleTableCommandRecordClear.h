#pragma once

#include "vyncommon_global.h"

#include "VYNSimpleTableCommand.h"

#include <QList>

class IVYNSimpleRecord;
class IVYNSimpleTableImpl;

// Holds the cleared records until undo hands them back; destroys them otherwise.
class VYNCOMMON_EXPORT VYNSimpleTableCommandRecordClear : public VYNSimpleTableCommand
{
public:
    VYNSimpleTableCommandRecordClear(IVYNSimpleTableImpl *table, const QList<IVYNSimpleRecord *> &records);
    ~VYNSimpleTableCommandRecordClear() override;

    void undo() override;

private:
    IVYNSimpleTableImpl *m_table;
    QList<IVYNSimpleRecord *> m_records;
};
