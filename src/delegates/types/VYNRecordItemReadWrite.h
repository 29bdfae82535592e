#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNRecord.h"

#include <QString>

class VYNCustomItem;

// A value item that belongs to a table and copies itself into or out of a record of it.
class VYNBUSINESSDELEGATES_EXPORT VYNRecordItemReadWrite
{
public:
    VYNRecordItemReadWrite() = default;
    explicit VYNRecordItemReadWrite(const QString &tableName);
    VYNRecordItemReadWrite(const VYNRecordItemReadWrite &other) = default;
    VYNRecordItemReadWrite &operator=(const VYNRecordItemReadWrite &other) = default;
    virtual ~VYNRecordItemReadWrite();

    // Empties the item, then takes every field of the record as a text value, in field order.
    virtual void loadFromRecord(const IVYNRecordPtr &record) = 0;
    // Writes the values whose names are fields of the record, in the item's order; other names are skipped.
    virtual void saveToRecord(const IVYNRecordPtr &record) = 0;

    QString tableName() const;
    void setTableName(const QString &name);

protected:
    static void doLoadFromRecord(const IVYNRecordPtr &record, VYNCustomItem &item);
    static void doSaveToRecord(VYNCustomItem &item, const IVYNRecordPtr &record);

private:
    QString m_tableName;
};
