#pragma once

#include "vynhttpclient_global.h"

#include <QMap>
#include <QString>

class QIODevice;
class VYNHttpRequest;

// The outcome of one exchange: status, headers with lower-case names, and the device the
// body was written to (not owned).
class VYNHTTPCLIENT_EXPORT VYNHttpResponse
{
public:
    // Takes the request's response device.
    explicit VYNHttpResponse(const VYNHttpRequest *request);
    VYNHttpResponse(const VYNHttpResponse &) = default;
    VYNHttpResponse &operator=(const VYNHttpResponse &) = default;
    virtual ~VYNHttpResponse();

    virtual qint32 getResponseCode() const;
    virtual void setResponseCode(qint32 code);

    void addHeader(const QString &name, const QString &value);
    bool hasHeader(const QString &name) const;
    // Empty for a name that is not there.
    QString getHeaderValue(const QString &name) const;
    QMap<QString, QString> &getHeaders() { return m_headers; }
    const QMap<QString, QString> &getHeaders() const { return m_headers; }

    void setResponseBody(QIODevice *body) { m_responseBody = body; }
    QIODevice *getResponseBody() const { return m_responseBody; }

    // As for the request: worked out once from "content-length", 0 when absent.
    qint64 getContentLength() const;

private:
    // 0 until a transfer gave a status: no HTTP status is 0.
    qint32 m_responseCode = 0;
    QMap<QString, QString> m_headers;
    QIODevice *m_responseBody = nullptr;
    mutable qint64 m_contentLength = -1;
};
