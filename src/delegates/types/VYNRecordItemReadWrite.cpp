#include "VYNRecordItemReadWrite.h"

#include "IVYNField.h"
#include "VYNCustomItem.h"

VYNRecordItemReadWrite::VYNRecordItemReadWrite(const QString &tableName)
    : m_tableName(tableName)
{
}

VYNRecordItemReadWrite::~VYNRecordItemReadWrite() = default;

QString VYNRecordItemReadWrite::tableName() const
{
    return m_tableName;
}

void VYNRecordItemReadWrite::setTableName(const QString &name)
{
    m_tableName = name;
}

void VYNRecordItemReadWrite::doLoadFromRecord(const IVYNRecordPtr &record, VYNCustomItem &item)
{
    if (!record)
        return;
    const int count = record->fieldCount();
    for (int i = 0; i < count; ++i) {
        const IVYNFieldPtr field = record->getField(i);
        if (field)
            item.setAsString(field->getFieldName(), field->asString());
    }
}

void VYNRecordItemReadWrite::doSaveToRecord(VYNCustomItem &item, const IVYNRecordPtr &record)
{
    if (!record)
        return;
    const QList<VYNCustomItem::Pair> pairs = item.toList();
    for (const VYNCustomItem::Pair &pair : pairs) {
        if (record->hasField(pair.first))
            record->setAsVariant(pair.first, QVariant(pair.second));
    }
}
