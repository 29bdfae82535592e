#include "VYNTableView.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "IVYNTableViewObserver.h"
#include "IVYNViewFilter.h"
#include "VYNModelEventList.h"
#include "VYNSQLiteModel.h"
#include "VYNSqlCondition.h"
#include "VYNTable.h"
#include "vynrecordlist.h"

VYNTableView::VYNTableView(IVYNTable *table)
    : VYNTableView(table, nullptr, false)
{
}

VYNTableView::VYNTableView(IVYNTable *table, IVYNViewFilter *filter, bool ownsFilter)
    : m_table(table)
    , m_tableEvent(dynamic_cast<VYNTableEvent *>(table))
    , m_filter(filter)
    , m_ownsFilter(ownsFilter)
{
    m_hasRecno = m_table->getTableSchema()->hasRecnoField();
    load();
    m_table->attachAfterInsertRecordEvent(this);
    m_table->attachAfterMoveRecordEvent(this);
    m_table->attachAfterDeleteRecordEvent(this);
    m_table->attachAfterUpdateFieldEvent(this);
}

VYNTableView::VYNTableView(IVYNTable *table, const VYNSqlCondition &condition, IVYNViewFilter *filter,
                           bool ownsFilter)
    : m_table(table)
    , m_tableEvent(dynamic_cast<VYNTableEvent *>(table))
    , m_filter(filter)
    , m_ownsFilter(ownsFilter)
    , m_condition(new VYNSqlCondition(condition))
{
    m_hasRecno = m_table->getTableSchema()->hasRecnoField();
    load();
    m_table->attachAfterInsertRecordEvent(this);
    m_table->attachAfterMoveRecordEvent(this);
    m_table->attachAfterDeleteRecordEvent(this);
    m_table->attachAfterUpdateFieldEvent(this);
}

VYNTableView::~VYNTableView()
{
    m_table->detachAfterInsertRecordEvent(this);
    m_table->detachAfterMoveRecordEvent(this);
    m_table->detachAfterDeleteRecordEvent(this);
    m_table->detachAfterUpdateFieldEvent(this);
    if (IVYNSQLiteModel *model = m_table->model())
        model->delTabelView(this);
    if (m_ownsFilter)
        delete m_filter;
    delete m_condition;
}

void VYNTableView::load()
{
    auto *table = dynamic_cast<VYNTable *>(m_table);
    if (!table)
        return;
    const QList<std::shared_ptr<IVYNRecord>> records = table->recordQuery(m_condition);
    for (const auto &record : records) {
        if (m_filter && !m_filter->acceptRecord(record))
            continue;
        m_records.append(record);
        m_recordsById.insert(record->id(), record);
        if (!m_hasRecno)
            m_positionsById.insert(record->id(), m_records.size() - 1);
    }
}

bool VYNTableView::acceptTest(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    if (m_cacheAccept) {
        const auto cached = m_acceptCache.find(record);
        if (cached != m_acceptCache.end()) {
            IVYNFieldSchema *field = fieldName.isEmpty() ? nullptr
                                                         : m_table->getTableSchema()->findFieldSchema(fieldName);
            // Only a change of a link can change what a filter decided.
            if (!field || field->getFieldType() != ftForeignKey)
                return cached->second;
            m_acceptCache.erase(cached);
        }
    }
    bool accept = true;
    if (m_filter)
        accept = m_filter->acceptRecord(record);
    if (accept && m_condition)
        accept = m_condition->acceptRecord(record);
    if (m_cacheAccept)
        m_acceptCache[record] = accept;
    return accept;
}

void VYNTableView::flushBeforeChange()
{
    if (!m_observers.isEmpty() && m_tableEvent)
        m_tableEvent->modelFlushUiEvents();
}

void VYNTableView::putRecord(const std::shared_ptr<IVYNRecord> &record, bool notify)
{
    if (m_hasRecno) {
        const int position = record->recno();
        int index = 0;
        while (index < m_records.size() && m_records.at(index)->recno() <= position)
            ++index;
        m_records.insert(index, record);
    } else {
        m_records.append(record);
        m_positionsById.insert(record->id(), m_records.size() - 1);
    }
    m_recordsById.insert(record->id(), record);
    if (!notify)
        return;
    flushBeforeChange();
    const QVector<IVYNTableViewObserver *> observers = m_observers;
    for (IVYNTableViewObserver *observer : observers)
        observer->AfterInsertRecord(record);
}

void VYNTableView::takeRecord(const std::shared_ptr<IVYNRecord> &record)
{
    const int id = record->id();
    if (!m_recordsById.contains(id))
        return;
    if (!m_hasRecno) {
        const int position = m_positionsById.take(id);
        if (position >= 0 && position < m_records.size())
            m_records.removeAt(position);
        for (auto it = m_positionsById.begin(); it != m_positionsById.end(); ++it) {
            if (it.value() > position)
                --it.value();
        }
    } else if (!m_records.removeOne(record)) {
        const auto held = m_recordsById.value(id);
        m_records.removeOne(held);
    }
    m_recordsById.remove(id);
    flushBeforeChange();
    const QVector<IVYNTableViewObserver *> observers = m_observers;
    for (IVYNTableViewObserver *observer : observers)
        observer->AfterRemoveRecord(record);
}

void VYNTableView::AfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (acceptTest(record, QString()) && !m_recordsById.contains(record->id()))
        putRecord(record, true);
}

void VYNTableView::AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    takeRecord(record);
}

void VYNTableView::AfterMoveRecordEvent(const IVYNTable *table, int from, int to)
{
    flushBeforeChange();
    const QVector<IVYNTableViewObserver *> observers = m_observers;
    for (IVYNTableViewObserver *observer : observers)
        observer->AfterMoveRecord(table, from, to);
}

void VYNTableView::AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    const bool accepted = acceptTest(record, fieldName);
    const bool contained = m_recordsById.contains(record->id());
    if (accepted && contained) {
        auto *model = m_tableEvent ? m_tableEvent->sqliteModel() : nullptr;
        if (model && m_table->inPauseEvent()) {
            model->pausedEventList()->addViewFieldUpdate(this, record, fieldName);
            return;
        }
        const QVector<IVYNTableViewObserver *> observers = m_observers;
        for (IVYNTableViewObserver *observer : observers)
            observer->AfterUpdateField(record, fieldName);
    } else if (accepted) {
        putRecord(record, true);
    } else if (contained) {
        takeRecord(record);
    }
}

void VYNTableView::notifyAfterUpdateField_Batch(const std::shared_ptr<IVYNRecord> &record,
                                                const QStringList &fieldNames)
{
    const QVector<IVYNTableViewObserver *> observers = m_observers;
    for (IVYNTableViewObserver *observer : observers)
        observer->AfterUpdateField_Batch(record, fieldNames);
}

IVYNTable *VYNTableView::getTable()
{
    return m_table;
}

std::shared_ptr<IVYNRecord> VYNTableView::newRecord()
{
    return m_table->newRecord();
}

void VYNTableView::appendRecord(std::shared_ptr<IVYNRecord> record)
{
    m_table->appendRecord(record);
}

bool VYNTableView::insertRecord(int index, std::shared_ptr<IVYNRecord> record)
{
    return m_table->insertRecord(index, record, false);
}

QList<std::shared_ptr<IVYNRecord>> VYNTableView::findRecordsByCondition(const VYNSqlCondition &condition)
{
    QList<std::shared_ptr<IVYNRecord>> result;
    for (const auto &record : qAsConst(m_records)) {
        if (condition.acceptRecord(record))
            result.append(record);
    }
    if (!m_hasRecno)
        sortRecordListRecno(result);
    return result;
}

QList<std::shared_ptr<IVYNRecord>> VYNTableView::findRecords(const QString &fieldName, int value)
{
    QList<std::shared_ptr<IVYNRecord>> result = m_table->createRecordList(fieldName, value, true);
    for (int i = result.size() - 1; i >= 0; --i) {
        if (m_condition && !m_condition->acceptRecord(result.at(i)))
            result.removeAt(i);
        else if (m_filter && !m_filter->acceptRecord(result.at(i)))
            result.removeAt(i);
    }
    return result;
}

QList<std::shared_ptr<IVYNRecord>> VYNTableView::getDetailRecords(std::shared_ptr<IVYNRecord> master,
                                                                  const QString &fieldName, bool directOnly)
{
    QList<std::shared_ptr<IVYNRecord>> result;
    if (!master)
        return result;
    const QList<std::shared_ptr<IVYNRecord>> details =
        master->getDetailRecords(fieldName, m_table->getTableName(), directOnly, true);
    for (const auto &detail : details) {
        if (m_recordsById.contains(detail->id()))
            result.append(detail);
    }
    return result;
}

std::shared_ptr<IVYNRecord> VYNTableView::findByID(int id)
{
    return m_recordsById.value(id);
}

std::shared_ptr<IVYNRecord> VYNTableView::findByCondition(const VYNSqlCondition &condition)
{
    for (const auto &record : qAsConst(m_records)) {
        if (condition.acceptRecord(record))
            return record;
    }
    return nullptr;
}

bool VYNTableView::contains(int id)
{
    return m_recordsById.contains(id);
}

bool VYNTableView::contains(std::shared_ptr<IVYNRecord> record)
{
    return record && m_recordsById.contains(record->id());
}

void VYNTableView::removeRecord(std::shared_ptr<IVYNRecord> record)
{
    m_table->removeRecord(record);
}

bool VYNTableView::deleteRecord(int id)
{
    return m_table->deleteRecord(id);
}

void VYNTableView::clear()
{
    const QList<std::shared_ptr<IVYNRecord>> records = m_records;
    m_table->removeRecords(records);
    m_records.clear();
    m_recordsById.clear();
    m_positionsById.clear();
    const QVector<IVYNTableViewObserver *> observers = m_observers;
    for (IVYNTableViewObserver *observer : observers)
        observer->AfterClearView();
}

int VYNTableView::recordsCount()
{
    return m_records.size();
}

std::shared_ptr<IVYNRecord> VYNTableView::getRecord(int index)
{
    return index >= 0 && index < m_records.size() ? m_records.at(index) : nullptr;
}

bool VYNTableView::move(int from, int to)
{
    return m_table->move(from, to);
}

void VYNTableView::addObserver(IVYNTableViewObserver *observer)
{
    if (observer)
        m_observers.append(observer);
}

void VYNTableView::removeObserver(IVYNTableViewObserver *observer)
{
    const int index = m_observers.indexOf(observer);
    if (index >= 0)
        m_observers.remove(index);
}

bool VYNTableView::acceptRecord(std::shared_ptr<IVYNRecord> record)
{
    if (!record || !record->table() || record->table()->getTableName() != m_table->getTableName())
        return false;
    return acceptTest(record, QString());
}

void VYNTableView::clearAcceptCache()
{
    m_acceptCache.clear();
}

void VYNTableView::setCacheAccept(bool on)
{
    m_cacheAccept = on;
}

void VYNTableView::addRecord(const std::shared_ptr<IVYNRecord> &record, bool notify)
{
    if (!record || m_recordsById.contains(record->id()))
        return;
    putRecord(record, notify);
}
