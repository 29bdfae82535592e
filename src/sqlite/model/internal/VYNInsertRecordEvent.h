#pragma once

#include "vynsqlite_global.h"

#include <QEvent>

#include <memory>

class IVYNTable;
class IVYNRecord;

// An insert requested on another thread, run by the model's task executor.
class VYNSQLITE_EXPORT VYNInsertRecordEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(QEvent::User + 1);

    VYNInsertRecordEvent(IVYNTable *table, int index, std::shared_ptr<IVYNRecord> record)
        : QEvent(EventType)
        , m_table(table)
        , m_index(index)
        , m_record(std::move(record))
    {
    }
    ~VYNInsertRecordEvent() override = default;

    IVYNTable *table() const { return m_table; }
    int index() const { return m_index; }
    std::shared_ptr<IVYNRecord> record() const { return m_record; }

private:
    IVYNTable *m_table;
    int m_index;
    std::shared_ptr<IVYNRecord> m_record;
};
