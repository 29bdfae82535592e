#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNDictCustomItem.h"
#include "VYNRecordItemReadWrite.h"

// As VYNRecordListItem, over named values kept in a dictionary.
class VYNBUSINESSDELEGATES_EXPORT VYNRecordDictItem : public VYNDictCustomItem, public VYNRecordItemReadWrite
{
public:
    VYNRecordDictItem() = default;
    explicit VYNRecordDictItem(const QString &tableName);
    VYNRecordDictItem(const VYNRecordDictItem &other) = default;
    VYNRecordDictItem &operator=(const VYNRecordDictItem &other) = default;
    ~VYNRecordDictItem() override;

    void loadFromRecord(const IVYNRecordPtr &record) override;
    void saveToRecord(const IVYNRecordPtr &record) override;
};
