#include "VYNModelEventList.h"

#include "IVYNRecord.h"
#include "VYNTableEvent.h"
#include "VYNTableView.h"

VYNModelEventList::VYNModelEventList() = default;

VYNModelEventList::~VYNModelEventList()
{
    qDeleteAll(m_entries);
}

void VYNModelEventList::beginPause()
{
    ++m_pauseCount;
}

void VYNModelEventList::endPause()
{
    const int before = m_pauseCount--;
    if (before == 1)
        flush();
}

bool VYNModelEventList::isPaused() const
{
    return m_pauseCount > 0;
}

void VYNModelEventList::add(QHash<QString, Entry *> &index, const QString &key, VYNTableEvent *tableEvent,
                            VYNTableView *view, const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    auto it = index.find(key);
    if (it != index.end()) {
        Entry *entry = it.value();
        if (!entry->fieldNames.contains(fieldName))
            entry->fieldNames.append(fieldName);
        // A record updated again is delivered after the records updated in between.
        // It is most often the last one added, so look from the end.
        const int at = m_entries.lastIndexOf(entry);
        if (at != m_entries.size() - 1) {
            if (at >= 0)
                m_entries.removeAt(at);
            m_entries.append(entry);
        }
        return;
    }
    auto *entry = new Entry;
    entry->tableEvent = tableEvent;
    entry->view = view;
    entry->record = record;
    entry->fieldNames.append(fieldName);
    entry->key = key;
    m_entries.append(entry);
    index.insert(key, entry);
}

void VYNModelEventList::addFieldUpdate(VYNTableEvent *tableEvent, const std::shared_ptr<IVYNRecord> &record,
                                       const QString &fieldName)
{
    if (!tableEvent || !record)
        return;
    const QString key = QStringLiteral("%1_%2").arg(tableEvent->getTableName()).arg(record->id());
    add(m_tableEntries, key, tableEvent, nullptr, record, fieldName);
}

void VYNModelEventList::addViewFieldUpdate(VYNTableView *view, const std::shared_ptr<IVYNRecord> &record,
                                           const QString &fieldName)
{
    if (!view || !record)
        return;
    const QString key = QStringLiteral("%1_%2").arg(quintptr(static_cast<IVYNTableView *>(view))).arg(record->id());
    add(m_viewEntries, key, nullptr, view, record, fieldName);
}

void VYNModelEventList::removeView(IVYNTableView *view)
{
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        Entry *entry = m_entries.at(i);
        if (!entry->view || static_cast<IVYNTableView *>(entry->view) != view)
            continue;
        m_viewEntries.remove(entry->key);
        m_entries.removeAt(i);
        delete entry;
    }
}

void VYNModelEventList::removeTable(VYNTableEvent *tableEvent)
{
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        Entry *entry = m_entries.at(i);
        if (entry->tableEvent != tableEvent)
            continue;
        m_tableEntries.remove(entry->key);
        m_entries.removeAt(i);
        delete entry;
    }
}

void VYNModelEventList::flush()
{
    // Each entry leaves the list before it is delivered: a handler may write,
    // and its updates then make entries of their own.
    while (!m_entries.isEmpty()) {
        Entry *entry = m_entries.takeFirst();
        if (entry->tableEvent)
            m_tableEntries.remove(entry->key);
        else
            m_viewEntries.remove(entry->key);
        std::unique_ptr<Entry> owned(entry);
        if (entry->tableEvent)
            entry->tableEvent->notifyAfterUpdateField_Ui(entry->record, entry->fieldNames);
        else if (entry->view)
            entry->view->notifyAfterUpdateField_Batch(entry->record, entry->fieldNames);
    }
}
