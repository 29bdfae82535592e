#pragma once

#include "vynhttpclient_global.h"

#include "VYNHttpClientConfiguration.h"

class VYNHttpRequest;
class VYNHttpResponse;

// Performs single HTTP exchanges over libcurl, each within one call, from any number of
// threads; at most maxHandles transfers run at once, further callers wait for a handle.
class VYNHTTPCLIENT_EXPORT VYNHttpClient
{
public:
    // The caller owns the client; deleting it waits for every transfer still running on it.
    static VYNHttpClient *create(VYNHttpClientConfiguration configuration);

    virtual ~VYNHttpClient();

    // A new response that the caller deletes, or null when the transfer failed (the HTTP
    // status is not a failure). Completes the request's headers in place; the body has been
    // streamed into the request's response device.
    virtual VYNHttpResponse *sendRequest(VYNHttpRequest *request) = 0;

protected:
    VYNHttpClient() = default;
    VYNHttpClient(const VYNHttpClient &) {}
    VYNHttpClient &operator=(const VYNHttpClient &) { return *this; }
};
