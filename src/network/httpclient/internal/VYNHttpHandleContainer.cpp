#include "VYNHttpHandleContainer.h"

#include <QMutexLocker>

VYNHttpHandleContainer::VYNHttpHandleContainer(quint32 maxHandles, quint32 stallTimeoutMs,
                                               qint32 connectTimeoutMs)
    : m_maxHandles(maxHandles),
      m_stallTimeoutMs(stallTimeoutMs),
      m_connectTimeoutMs(connectTimeoutMs),
      m_permits(static_cast<int>(maxHandles))
{
}

VYNHttpHandleContainer::~VYNHttpHandleContainer()
{
    m_permits.acquire(static_cast<int>(m_maxHandles));
    for (CURL *handle : m_freeHandles)
        curl_easy_cleanup(handle);
}

CURL *VYNHttpHandleContainer::acquireHandle()
{
    m_permits.acquire();
    QMutexLocker lock(&m_mutex);
    if (m_freeHandles.empty()) {
        CURL *handle = curl_easy_init();
        if (!handle) {
            m_permits.release();
            return nullptr;
        }
        applyHandleDefaults(handle);
        return handle;
    }
    CURL *handle = m_freeHandles.back();
    m_freeHandles.pop_back();
    return handle;
}

void VYNHttpHandleContainer::releaseHandle(CURL *handle)
{
    if (!handle)
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Clears the last transfer's options; the handle keeps its connections and caches.
        curl_easy_reset(handle);
        applyHandleDefaults(handle);
        m_freeHandles.push_back(handle);
    }
    m_permits.release();
}

void VYNHttpHandleContainer::applyHandleDefaults(CURL *handle) const
{
    // No signals for timeouts, so any thread may drive a transfer.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, 0L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_connectTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_stallTimeoutMs / 1000u));
}
