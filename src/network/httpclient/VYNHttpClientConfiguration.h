#pragma once

#include "vynhttpclient_global.h"

#include "VYNHttp.h"

#include <QString>

struct VYNHTTPCLIENT_EXPORT VYNHttpClientConfiguration
{
    // Transfers (libcurl handles) that may run at the same time.
    quint32 maxHandles = 25;
    // A transfer slower than 1 byte per second for this long is aborted; applied in whole seconds.
    quint32 stallTimeoutMs = 3000;
    qint32 connectTimeoutMs = 1000;
    VYNHttp::VYNProxyScheme proxyScheme = VYNHttp::Http;
    // Empty means no proxy.
    QString proxyHost;
    qint32 proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;
};
