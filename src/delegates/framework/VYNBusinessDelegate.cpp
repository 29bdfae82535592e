#include "VYNBusinessDelegate.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNRecordListItem.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Runs the work on the application's thread; the record model would only post
// it from another thread and answer true before anything happened.
template<typename Work>
bool inApplicationThread(Work work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return work();
    bool result = false;
    QMetaObject::invokeMethod(app, [&result, &work] { result = work(); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace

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
    if (!insertInModelThread(table, index, record, flag))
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

bool VYNBusinessDelegate::insertInModelThread(IVYNTable *table, int index, const IVYNRecordPtr &record, bool flag)
{
    if (!table || !record)
        return false;
    return inApplicationThread([&] { return table->insertRecord(index, record, flag); });
}

bool VYNBusinessDelegate::removeInModelThread(IVYNTable *table, const IVYNRecordList &records)
{
    if (!table)
        return false;
    return inApplicationThread([&] { return table->removeRecords(records); });
}
