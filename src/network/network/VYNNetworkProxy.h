#pragma once

#include "vynnetwork_global.h"

#include "VYNHttp.h"

#include <QString>

// Proxy and timeout settings handed to the network object with setProxy.
struct VYNNETWORK_EXPORT VYNNetworkProxy
{
    qint32 stallTimeoutMs = 60000;
    qint32 connectTimeoutMs = 30000;
    VYNHttp::VYNProxyScheme proxyScheme = VYNHttp::NoProxy;
    QString proxyHost;
    qint32 proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;

    VYNNetworkProxy();
    VYNNetworkProxy(const VYNNetworkProxy &other);
    VYNNetworkProxy(VYNNetworkProxy &&other) noexcept;
    VYNNetworkProxy &operator=(const VYNNetworkProxy &other);
    VYNNetworkProxy &operator=(VYNNetworkProxy &&other) noexcept;
    ~VYNNetworkProxy();

    // The proxy as a URL without port and credentials.
    QString getProxy() const;
};
