#include "VYNTableViewCopyContainer.h"

VYNTableViewCopyContainer::VYNTableViewCopyContainer(QObject *parent)
    : QObject(parent)
{
}

VYNTableViewCopyContainer::~VYNTableViewCopyContainer() = default;

void VYNTableViewCopyContainer::addObserver(IVYNTableViewCopyObserver *observer)
{
    if (!m_observers.contains(observer))
        m_observers.append(observer);
}

void VYNTableViewCopyContainer::removeObserver(IVYNTableViewCopyObserver *observer)
{
    m_observers.removeOne(observer);
}

void VYNTableViewCopyContainer::notifyChanged(QObject *sender, bool copying)
{
    // The size is read again at every step: observers may add or remove
    // themselves while they are told.
    for (int i = 0; i < m_observers.size(); ++i) {
        if (IVYNTableViewCopyObserver *observer = m_observers.at(i))
            observer->receiveMsg(sender, copying);
    }
}
