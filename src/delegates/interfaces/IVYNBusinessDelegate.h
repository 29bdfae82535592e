#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNRecord.h"

#include <QString>

class IVYNTable;
class VYNRecordListItem;

// The root of every delegate interface: generic record access on the
// delegate's database model. Delegates look their tables up by name at every
// call; a table the model lacks gives a null table or record.
class VYNBUSINESSDELEGATES_EXPORT IVYNBusinessDelegate
{
public:
    IVYNBusinessDelegate() = default;
    IVYNBusinessDelegate(const IVYNBusinessDelegate &) = default;
    IVYNBusinessDelegate &operator=(const IVYNBusinessDelegate &) = default;
    virtual ~IVYNBusinessDelegate() = default;

    // Creates a record of the item's table from the item and appends it.
    virtual IVYNRecordPtr appendRecordItem(VYNRecordListItem &item) = 0;
    // As insertRecordItem, passing flag on to the table's insertion.
    virtual IVYNRecordPtr insertRecordItemEx(int index, VYNRecordListItem &item, bool flag) = 0;
    // Creates a record of the item's table from the item and inserts it at the
    // index (-1 appends). Null when the model has no such table or the table
    // refused the row.
    virtual IVYNRecordPtr insertRecordItem(int index, VYNRecordListItem &item) = 0;
    virtual IVYNTable *findTable(const QString &name) = 0;
    // Null for an id of 0 or less and for a missing table.
    virtual IVYNRecordPtr findRecordById(const QString &tableName, int id) = 0;
};
