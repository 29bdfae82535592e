#pragma once

#include <QMutex>
#include <QSemaphore>

#include <curl/curl.h>

#include <vector>

// A bounded pool of libcurl easy handles, made on demand and reused last-in first-out so
// that the next transfer gets the handle whose connections are most likely still open.
class VYNHttpHandleContainer
{
public:
    VYNHttpHandleContainer(quint32 maxHandles, quint32 stallTimeoutMs, qint32 connectTimeoutMs);
    // Waits until every handle in use has been given back.
    virtual ~VYNHttpHandleContainer();

    VYNHttpHandleContainer(const VYNHttpHandleContainer &) = delete;
    VYNHttpHandleContainer &operator=(const VYNHttpHandleContainer &) = delete;

    // Waits while maxHandles handles are in use; null (and no permit kept) when libcurl
    // cannot make a handle.
    CURL *acquireHandle();
    void releaseHandle(CURL *handle);

private:
    void applyHandleDefaults(CURL *handle) const;

    quint32 m_maxHandles;
    quint32 m_stallTimeoutMs;
    qint32 m_connectTimeoutMs;
    std::vector<CURL *> m_freeHandles;
    QMutex m_mutex;
    // Handles in use plus free permits always add up to maxHandles.
    QSemaphore m_permits;
};
