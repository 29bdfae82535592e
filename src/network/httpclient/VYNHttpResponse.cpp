#include "VYNHttpResponse.h"

#include "VYNHttpHeaderMap.h"
#include "VYNHttpRequest.h"

VYNHttpResponse::VYNHttpResponse(const VYNHttpRequest *request)
    : m_responseBody(request ? request->getResponseBody() : nullptr)
{
}

VYNHttpResponse::~VYNHttpResponse() = default;

qint32 VYNHttpResponse::getResponseCode() const
{
    return m_responseCode;
}

void VYNHttpResponse::setResponseCode(qint32 code)
{
    m_responseCode = code;
}

void VYNHttpResponse::addHeader(const QString &name, const QString &value)
{
    m_headers.insert(name, value);
}

bool VYNHttpResponse::hasHeader(const QString &name) const
{
    return m_headers.contains(name);
}

QString VYNHttpResponse::getHeaderValue(const QString &name) const
{
    return m_headers.value(name);
}

qint64 VYNHttpResponse::getContentLength() const
{
    if (m_contentLength == -1)
        m_contentLength = VYNHttpHeaderMap::contentLength(m_headers);
    return m_contentLength;
}
