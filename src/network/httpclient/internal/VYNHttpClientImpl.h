#pragma once

#include "VYNHttpClient.h"
#include "VYNHttpHandleContainer.h"

#include <memory>

class VYNHttpClientImpl : public VYNHttpClient
{
public:
    explicit VYNHttpClientImpl(VYNHttpClientConfiguration configuration);
    ~VYNHttpClientImpl() override;

    VYNHttpResponse *sendRequest(VYNHttpRequest *request) override;

private:
    VYNHttpClientConfiguration m_configuration;
    std::unique_ptr<VYNHttpHandleContainer> m_handles;
};
