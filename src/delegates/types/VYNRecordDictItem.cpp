#include "VYNRecordDictItem.h"

VYNRecordDictItem::VYNRecordDictItem(const QString &tableName)
    : VYNRecordItemReadWrite(tableName)
{
}

VYNRecordDictItem::~VYNRecordDictItem() = default;

void VYNRecordDictItem::loadFromRecord(const IVYNRecordPtr &record)
{
    clear();
    doLoadFromRecord(record, *this);
}

void VYNRecordDictItem::saveToRecord(const IVYNRecordPtr &record)
{
    doSaveToRecord(*this, record);
}
