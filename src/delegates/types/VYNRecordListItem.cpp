#include "VYNRecordListItem.h"

VYNRecordListItem::VYNRecordListItem(const QString &tableName)
    : VYNRecordItemReadWrite(tableName)
{
}

VYNRecordListItem::~VYNRecordListItem() = default;

void VYNRecordListItem::loadFromRecord(const IVYNRecordPtr &record)
{
    clear();
    doLoadFromRecord(record, *this);
}

void VYNRecordListItem::saveToRecord(const IVYNRecordPtr &record)
{
    doSaveToRecord(*this, record);
}
