#include "VYNHttpClient.h"

#include "VYNHttpClientImpl.h"

VYNHttpClient *VYNHttpClient::create(VYNHttpClientConfiguration configuration)
{
    return new VYNHttpClientImpl(std::move(configuration));
}

VYNHttpClient::~VYNHttpClient() = default;
