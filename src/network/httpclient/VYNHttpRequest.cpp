#include "VYNHttpRequest.h"

#include "VYNHttpHeaderMap.h"

VYNHttpRequest::VYNHttpRequest(const QString &url, VYNHttp::VYNHttpMethod method)
    : m_url(url), m_method(method)
{
}

VYNHttpRequest::~VYNHttpRequest() = default;

void VYNHttpRequest::addHeader(const QString &name, const QString &value)
{
    m_headers.insert(name, value);
}

bool VYNHttpRequest::hasHeader(const QString &name) const
{
    return m_headers.contains(name);
}

QString VYNHttpRequest::getHeaderValue(const QString &name) const
{
    return m_headers.value(name);
}

void VYNHttpRequest::setSendEvent(void *client, VYNHttp::ProgressFunction event)
{
    m_sendClient = client;
    m_sendEvent = event;
}

void VYNHttpRequest::setReceiveEvent(void *client, VYNHttp::ProgressFunction event)
{
    m_receiveClient = client;
    m_receiveEvent = event;
}

qint64 VYNHttpRequest::getContentLength() const
{
    if (m_contentLength == -1)
        m_contentLength = VYNHttpHeaderMap::contentLength(m_headers);
    return m_contentLength;
}
