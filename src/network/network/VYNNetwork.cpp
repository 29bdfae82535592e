#include "VYNNetwork.h"

#include "VYNNetworkImpl.h"

#include <QMutexLocker>

#include <cstdlib>

QAtomicPointer<VYNNetwork> VYNNetwork::m_pInstance;
QMutex VYNNetwork::m_cMutex;

VYNNetwork::VYNNetwork() = default;
VYNNetwork::~VYNNetwork() = default;

VYNNetwork *VYNNetwork::getInstance()
{
    VYNNetwork *instance = m_pInstance.loadAcquire();
    if (instance)
        return instance;
    QMutexLocker locker(&m_cMutex);
    instance = m_pInstance.loadAcquire();
    if (!instance) {
        instance = new VYNNetworkImpl;
        m_pInstance.storeRelease(instance);
        std::atexit(&VYNNetwork::delInstance);
    }
    return instance;
}

void VYNNetwork::delInstance()
{
    if (!m_pInstance.loadAcquire())
        return;
    QMutexLocker locker(&m_cMutex);
    VYNNetwork *instance = m_pInstance.fetchAndStoreOrdered(nullptr);
    delete instance;
}
