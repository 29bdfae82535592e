#include "VYNXMLIOManager.h"

#include "VYNSimpleGridStyle.h"
#include "VYNStyleFileEntry.h"
#include "VYNXMLIOGridStyle.h"

#include <QMutexLocker>
#include <QWidget>

VYNXMLIOManager::VYNXMLIOManager(QWidget *parent)
    : QObject(parent)
    , m_owner(parent)
{
}

VYNXMLIOManager::~VYNXMLIOManager()
{
    QMutexLocker locker(&m_mutex);
    qDeleteAll(m_entries);
    m_entries.clear();
}

void VYNXMLIOManager::loadStyleFile(const QString &file)
{
    auto *entry = new VYNStyleFileEntry(file);
    entry->io->setFile(file);
    entry->style->loadGridStyle(true);

    VYNStyleFileEntry *old = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        old = m_entries.value(file, nullptr);
        m_entries.insert(file, entry);
    }
    delete old;
}

VYNGridStyle *VYNXMLIOManager::getGridStyle(const QString &file)
{
    QMutexLocker locker(&m_mutex);
    VYNStyleFileEntry *entry = m_entries.value(file, nullptr);
    return entry ? entry->style : nullptr;
}

void VYNXMLIOManager::saveStyleData(const QString &file)
{
    if (!isLoaded(file))
        return;
    VYNStyleFileEntry *entry = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        entry = m_entries.value(file, nullptr);
    }
    if (entry)
        entry->style->saveGridStyle(true);
    deleteStyleData(file);
}

void VYNXMLIOManager::deleteStyleData(const QString &file)
{
    if (!isLoaded(file))
        return;
    VYNStyleFileEntry *entry = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        entry = m_entries.take(file);
    }
    delete entry;
}

bool VYNXMLIOManager::isLoaded(const QString &file)
{
    QMutexLocker locker(&m_mutex);
    return m_entries.contains(file);
}
