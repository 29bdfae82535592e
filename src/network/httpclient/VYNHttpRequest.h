#pragma once

#include "vynhttpclient_global.h"

#include "VYNHttp.h"

#include <QMap>
#include <QString>

class QIODevice;
class VYNHttpForm;

// One exchange to make. Nothing pointed to is owned: the caller keeps the form and the
// devices alive (and the devices open) until sendRequest returns.
class VYNHTTPCLIENT_EXPORT VYNHttpRequest
{
public:
    VYNHttpRequest(const QString &url, VYNHttp::VYNHttpMethod method);
    VYNHttpRequest(const VYNHttpRequest &) = default;
    VYNHttpRequest &operator=(const VYNHttpRequest &) = default;
    virtual ~VYNHttpRequest();

    // Sets or replaces one header; names are compared exactly.
    void addHeader(const QString &name, const QString &value);
    bool hasHeader(const QString &name) const;
    // Empty for a name that is not there.
    QString getHeaderValue(const QString &name) const;
    QMap<QString, QString> &getHeaders() { return m_headers; }
    const QMap<QString, QString> &getHeaders() const { return m_headers; }

    const QString &getUrl() const { return m_url; }
    VYNHttp::VYNHttpMethod getMethod() const { return m_method; }

    // A request carries either a form or a body device.
    void setHttpForm(const VYNHttpForm *form) { m_httpForm = form; }
    const VYNHttpForm *getHttpForm() const { return m_httpForm; }
    void setRequestBody(QIODevice *body) { m_requestBody = body; }
    QIODevice *getRequestBody() const { return m_requestBody; }
    void setResponseBody(QIODevice *body) { m_responseBody = body; }
    QIODevice *getResponseBody() const { return m_responseBody; }

    void setSendEvent(void *client, VYNHttp::ProgressFunction event);
    void *getSendClient() const { return m_sendClient; }
    VYNHttp::ProgressFunction getSendEvent() const { return m_sendEvent; }
    void setReceiveEvent(void *client, VYNHttp::ProgressFunction event);
    void *getReceiveClient() const { return m_receiveClient; }
    VYNHttp::ProgressFunction getReceiveEvent() const { return m_receiveEvent; }

    // The "content-length" header as a number (0 when absent or not a number), worked out
    // once and kept: later header changes do not alter it.
    qint64 getContentLength() const;

private:
    QString m_url;
    VYNHttp::VYNHttpMethod m_method;
    QMap<QString, QString> m_headers;
    const VYNHttpForm *m_httpForm = nullptr;
    QIODevice *m_requestBody = nullptr;
    QIODevice *m_responseBody = nullptr;
    void *m_sendClient = nullptr;
    VYNHttp::ProgressFunction m_sendEvent = nullptr;
    void *m_receiveClient = nullptr;
    VYNHttp::ProgressFunction m_receiveEvent = nullptr;
    mutable qint64 m_contentLength = -1;
};
