#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNListCustomItem.h"
#include "VYNRecordItemReadWrite.h"

// A row to create, or a copy of one: a table name and named text values in order.
class VYNBUSINESSDELEGATES_EXPORT VYNRecordListItem : public VYNListCustomItem, public VYNRecordItemReadWrite
{
public:
    VYNRecordListItem() = default;
    explicit VYNRecordListItem(const QString &tableName);
    VYNRecordListItem(const VYNRecordListItem &other) = default;
    VYNRecordListItem &operator=(const VYNRecordListItem &other) = default;
    ~VYNRecordListItem() override;

    void loadFromRecord(const IVYNRecordPtr &record) override;
    void saveToRecord(const IVYNRecordPtr &record) override;
};
