#include "VYNBusinessDelegate.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNRecordListItem.h"

VYNBusinessDelegate::VYNBusinessDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : m_model(model)
    , m_owner(owner)
{
}

VYNBusinessDelegate::~VYNBusinessDelegate() = default;

void VYNBusinessDelegate::initDelegate()
{
}

IVYNSQLiteModel *VYNBusinessDelegate::model() const
{
    return m_model;
}

VYNBusinessDelegates *VYNBusinessDelegate::owner() const
{
    return m_owner;
}

IVYNTable *VYNBusinessDelegate::findTable(const QString &name)
{
    return m_model ? m_model->findTable(name) : nullptr;
}

IVYNRecordPtr VYNBusinessDelegate::insertRecordItemEx(int index, VYNRecordListItem &item, bool flag)
{
    IVYNTable *table = findTable(item.tableName());
    if (!table)
        return IVYNRecordPtr();
    IVYNRecordPtr record = table->newRecord();
    item.saveToRecord(record);
    // A refused row is not in the table; callers must not write into it.
    if (!table->insertRecord(index, record, flag))
        return IVYNRecordPtr();
    return record;
}

IVYNRecordPtr VYNBusinessDelegate::insertRecordItem(int index, VYNRecordListItem &item)
{
    return insertRecordItemEx(index, item, false);
}

IVYNRecordPtr VYNBusinessDelegate::appendRecordItem(VYNRecordListItem &item)
{
    return insertRecordItem(-1, item);
}

IVYNRecordPtr VYNBusinessDelegate::findRecordById(const QString &tableName, int id)
{
    if (id <= 0)
        return IVYNRecordPtr();
    IVYNTable *table = findTable(tableName);
    return table ? table->findByID(id) : IVYNRecordPtr();
}

void VYNBusinessDelegate::copyFieldValueToRecord(const IVYNFieldPtr &field, const IVYNRecordPtr &record,
                                                 const QString &fieldName)
{
    if (!field || !record || field->isNull())
        return;
    record->setAsVariant(fieldName, field->asVariant());
}
