#include "VYNTableStaticView.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "IVYNTableViewObserver.h"
#include "vynrecordlist.h"

VYNTableStaticView::VYNTableStaticView(IVYNTable *table)
    : m_table(table)
{
    m_table->attachAfterDeleteRecordEvent(this);
    m_table->attachAfterUpdateFieldEvent(this);
}

VYNTableStaticView::VYNTableStaticView(IVYNTable *table, const QList<std::shared_ptr<IVYNRecord>> &records)
    : m_table(table)
{
    for (const auto &record : records) {
        if (!record)
            continue;
        m_records.append(record);
        m_recordsById.insert(record->id(), record);
    }
    m_table->attachAfterDeleteRecordEvent(this);
    m_table->attachAfterUpdateFieldEvent(this);
}

VYNTableStaticView::~VYNTableStaticView()
{
    m_table->detachAfterDeleteRecordEvent(this);
    m_table->detachAfterUpdateFieldEvent(this);
}

bool VYNTableStaticView::hasRecno() const
{
    return m_table->getTableSchema()->hasRecnoField();
}

IVYNTable *VYNTableStaticView::getTable()
{
    return m_table;
}

void VYNTableStaticView::addRecord(std::shared_ptr<IVYNRecord> record)
{
    if (!record || m_recordsById.contains(record->id()))
        return;
    if (hasRecno()) {
        const int position = record->recno();
        if (position >= m_largestRecno) {
            m_records.append(record);
            m_largestRecno = position;
        } else {
            int index = 0;
            while (index < m_records.size() && m_records.at(index)->recno() < position)
                ++index;
            m_records.insert(index, record);
        }
    } else {
        m_records.append(record);
    }
    m_recordsById.insert(record->id(), record);
}

void VYNTableStaticView::addRecords(QList<std::shared_ptr<IVYNRecord>> records)
{
    for (const auto &record : qAsConst(records)) {
        if (!record || m_recordsById.contains(record->id()))
            continue;
        m_records.append(record);
        m_recordsById.insert(record->id(), record);
    }
    if (hasRecno() && !m_records.isEmpty()) {
        sortRecordListRecno(m_records);
        m_largestRecno = m_records.last()->recno();
    }
}

bool VYNTableStaticView::contains(int id)
{
    return m_recordsById.contains(id);
}

bool VYNTableStaticView::contains(std::shared_ptr<IVYNRecord> record)
{
    return record && m_recordsById.contains(record->id());
}

int VYNTableStaticView::recordsCount()
{
    return m_records.size();
}

std::shared_ptr<IVYNRecord> VYNTableStaticView::getRecord(int index)
{
    return index >= 0 && index < m_records.size() ? m_records.at(index) : nullptr;
}

void VYNTableStaticView::addObserver(IVYNTableViewObserver *observer)
{
    if (observer)
        m_observers.append(observer);
}

void VYNTableStaticView::removeObserver(IVYNTableViewObserver *observer)
{
    const int index = m_observers.indexOf(observer);
    if (index >= 0)
        m_observers.remove(index);
}

void VYNTableStaticView::AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const int id = record->id();
    if (!m_recordsById.contains(id))
        return;
    if (!m_records.removeOne(record))
        return;
    m_recordsById.remove(id);
    if (hasRecno() && record->recno() == m_largestRecno)
        m_largestRecno = m_records.isEmpty() ? 0 : m_records.last()->recno();
    const QVector<IVYNTableViewObserver *> observers = m_observers;
    for (IVYNTableViewObserver *observer : observers)
        observer->AfterRemoveRecord(record);
}

void VYNTableStaticView::AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    const QVector<IVYNTableViewObserver *> observers = m_observers;
    for (IVYNTableViewObserver *observer : observers)
        observer->AfterUpdateField(record, fieldName);
}
