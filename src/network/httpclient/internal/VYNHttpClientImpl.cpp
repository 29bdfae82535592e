#include "VYNHttpClientImpl.h"

#include "VYNHttpForm.h"
#include "VYNHttpRequest.h"
#include "VYNHttpResponse.h"

#include <QBuffer>
#include <QIODevice>

namespace {

struct ReadContext
{
    VYNHttpClientImpl *client;
    VYNHttpRequest *request;
};

struct WriteContext
{
    VYNHttpClientImpl *client;
    VYNHttpRequest *request;
    VYNHttpResponse *response;
    quint64 received;
};

const QString &contentLengthName()
{
    static const QString name = QString::fromLatin1(VYNHttp::CONTENT_LENGTH_HEADER);
    return name;
}

const QString &contentTypeName()
{
    static const QString name = QString::fromLatin1(VYNHttp::CONTENT_TYPE_HEADER);
    return name;
}

// Completes the request's own headers, then turns them into libcurl's list in name order.
curl_slist *buildHeaderList(VYNHttpRequest *request)
{
    QMap<QString, QString> &headers = request->getHeaders();
    if (request->getHttpForm()) {
        headers.remove(contentLengthName());
        // libcurl writes the actual multipart type with its boundary in place of this one.
        headers.insert(contentTypeName(), QString::fromLatin1(VYNHttp::MULTIPART_CONTENT_TYPE));
    } else {
        if (QIODevice *body = request->getRequestBody()) {
            if (!headers.contains(contentLengthName())) {
                headers.insert(contentLengthName(), QString::number(body->size()));
                body->reset();
            }
        } else if (request->getMethod() == VYNHttp::Post || request->getMethod() == VYNHttp::Put) {
            headers.insert(contentLengthName(), QStringLiteral("0"));
        } else {
            headers.remove(contentLengthName());
        }
        if (!headers.contains(contentTypeName()))
            headers.insert(contentTypeName(), QString::fromLatin1(VYNHttp::BINARY_CONTENT_TYPE));
    }

    curl_slist *list = nullptr;
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it) {
        const QByteArray line = QString(it.key() + QLatin1String(": ") + it.value()).toUtf8();
        list = curl_slist_append(list, line.constData());
    }
    return list;
}

curl_mime *buildForm(CURL *handle, const VYNHttpRequest *request)
{
    const VYNHttpForm *form = request->getHttpForm();
    if (!form)
        return nullptr;
    curl_mime *mime = curl_mime_init(handle);
    const QMap<QString, QByteArray> &parts = form->getParts();
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        curl_mimepart *part = curl_mime_addpart(mime);
        curl_mime_name(part, it.key().toUtf8().constData());
        // Zero-terminated: the content ends at its first zero byte.
        curl_mime_data(part, it.value().constData(), CURL_ZERO_TERMINATED);
    }
    const QMap<QString, QPair<QString, QString>> &files = form->getFileParts();
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        curl_mimepart *part = curl_mime_addpart(mime);
        curl_mime_name(part, it.key().toUtf8().constData());
        // filedata names the part after the local file; the given name replaces it.
        curl_mime_filedata(part, it.value().second.toUtf8().constData());
        curl_mime_filename(part, it.value().first.toUtf8().constData());
    }
    return mime;
}

void setMethodOptions(CURL *handle, const VYNHttpRequest *request)
{
    const QMap<QString, QString> &headers = request->getHeaders();
    const auto length = headers.constFind(contentLengthName());
    const bool absentOrZero = length == headers.constEnd() || length.value() == QLatin1String("0");
    // libcurl learns the size of a streamed body too: otherwise it frames the body as chunked
    // and sends that beside our content-length, a request servers may reject.
    const curl_off_t bodySize = static_cast<curl_off_t>(request->getContentLength());
    switch (request->getMethod()) {
    case VYNHttp::Get:
        if (absentOrZero || !request->getRequestBody()) {
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        } else {
            // The service protocol sends its JSON with GET too: announcing a length and
            // sending nothing would leave the server waiting until the stall limit.
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "GET");
        }
        break;
    case VYNHttp::Post:
        if (absentOrZero) {
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "POST");
        } else {
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
        }
        break;
    case VYNHttp::Delete:
        if (!absentOrZero && request->getRequestBody()) {
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
        }
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    case VYNHttp::Put:
        if (absentOrZero) {
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
        } else {
            curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, bodySize);
        }
        break;
    case VYNHttp::Head:
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        break;
    case VYNHttp::Patch:
        if (!absentOrZero) {
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
        }
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PATCH");
        break;
    default:
        if (!absentOrZero && request->getRequestBody()) {
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
        }
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "GET");
        break;
    }
}

// A body that libcurl would read in one call of the callback anyway (at most its upload
// buffer), held by an in-memory device, sent with a method that posts its fields.
bool takeSmallBody(VYNHttpRequest *request, QByteArray &body)
{
    auto *buffer = qobject_cast<QBuffer *>(request->getRequestBody());
    const qint64 size = request->getContentLength();
    if (!buffer || request->getHttpForm() || size <= 0 || size > 64 * 1024 || buffer->bytesAvailable() < size)
        return false;
    switch (request->getMethod()) {
    case VYNHttp::Put:
    case VYNHttp::Head:
        return false;
    default:
        break;
    }
    body = buffer->read(size);
    return body.size() == size;
}

size_t onReadBody(char *buffer, size_t size, size_t count, void *userData)
{
    auto *context = static_cast<ReadContext *>(userData);
    const size_t wanted = size * count;
    if (!context || !context->request->getRequestBody() || wanted == 0)
        return 0;
    VYNHttpRequest *request = context->request;
    const qint64 read = request->getRequestBody()->read(buffer, static_cast<qint64>(wanted));
    if (read < 0)
        return CURL_READFUNC_ABORT;
    if (VYNHttp::ProgressFunction event = request->getSendEvent())
        event(request->getSendClient(), read, request->getContentLength());
    return static_cast<size_t>(read);
}

size_t onWriteBody(char *data, size_t size, size_t count, void *userData)
{
    if (!data)
        return 0;
    auto *context = static_cast<WriteContext *>(userData);
    const size_t n = size * count;
    // A failing write does not stop the transfer.
    if (QIODevice *device = context->response->getResponseBody())
        device->write(data, static_cast<qint64>(n));
    context->received += n;
    if (VYNHttp::ProgressFunction event = context->request->getReceiveEvent())
        event(context->request->getReceiveClient(), static_cast<qint64>(context->received),
              context->response->getContentLength());
    return n;
}

size_t onHeaderLine(char *data, size_t size, size_t count, void *userData)
{
    if (!data)
        return 0;
    const size_t n = size * count;
    const QString line = QString::fromUtf8(data, static_cast<int>(n));
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        auto *response = static_cast<VYNHttpResponse *>(userData);
        response->addHeader(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return n;
}

int onUploadProgress(void *userData, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto *context = static_cast<ReadContext *>(userData);
    if (!context)
        return 0;
    if (VYNHttp::ProgressFunction event = context->request->getSendEvent())
        event(context->request->getSendClient(), static_cast<qint64>(uploaded), static_cast<qint64>(uploadTotal));
    return 0;
}

} // namespace

VYNHttpClientImpl::VYNHttpClientImpl(VYNHttpClientConfiguration configuration)
    : m_configuration(std::move(configuration))
{
    curl_global_init(CURL_GLOBAL_ALL);
    m_handles = std::make_unique<VYNHttpHandleContainer>(
        m_configuration.maxHandles, m_configuration.stallTimeoutMs, m_configuration.connectTimeoutMs);
}

VYNHttpClientImpl::~VYNHttpClientImpl()
{
    // Waits for the transfers still running.
    m_handles.reset();
    curl_global_cleanup();
}

VYNHttpResponse *VYNHttpClientImpl::sendRequest(VYNHttpRequest *request)
{
    // Once the handle is back, the client may be deleted: the pool is reached only through this.
    VYNHttpHandleContainer *const handles = m_handles.get();
    auto *response = new VYNHttpResponse(request);
    CURL *handle = handles->acquireHandle();
    if (!handle)
        return response;

    curl_slist *headerList = buildHeaderList(request);
    if (headerList)
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList);
    curl_mime *form = buildForm(handle, request);
    if (form)
        curl_easy_setopt(handle, CURLOPT_MIMEPOST, form);
    else
        setMethodOptions(handle, request);

    WriteContext writeContext{this, request, response, 0};
    ReadContext readContext{this, request};

    const QByteArray url = request->getUrl().toUtf8();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onWriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &writeContext);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, response);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect comes back to the caller as it is.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);

    QByteArray proxy;
    QByteArray proxyUser;
    QByteArray proxyPassword;
    if (m_configuration.proxyHost.isEmpty() || m_configuration.proxyScheme == VYNHttp::NoProxy) {
        // An empty proxy also turns off the proxy settings of the environment.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    } else {
        proxy = QString(VYNHttp::SchemeMapper::toString(m_configuration.proxyScheme) + QLatin1String("://")
                        + m_configuration.proxyHost).toUtf8();
        proxyUser = m_configuration.proxyUser.toUtf8();
        proxyPassword = m_configuration.proxyPassword.toUtf8();
        curl_easy_setopt(handle, CURLOPT_PROXY, proxy.constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPORT, static_cast<long>(m_configuration.proxyPort));
        curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, proxyUser.constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
    }

    QByteArray smallBody;
    if (takeSmallBody(request, smallBody)) {
        // A small body already in memory goes out with the header in one write; read through
        // the callback it costs a second send on every request. The caller sees the same single
        // progress call the callback would have made.
        if (VYNHttp::ProgressFunction event = request->getSendEvent())
            event(request->getSendClient(), smallBody.size(), request->getContentLength());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, smallBody.constData());
    } else if (request->getRequestBody()) {
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, onReadBody);
        curl_easy_setopt(handle, CURLOPT_READDATA, &readContext);
    } else if (form) {
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &readContext);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onUploadProgress);
    }

    if (curl_easy_perform(handle) == CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
        response->setResponseCode(static_cast<qint32>(code));
        char *contentType = nullptr;
        if (curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
            response->addHeader(contentTypeName(), QString::fromUtf8(contentType));
    } else {
        delete response;
        response = nullptr;
    }

    handles->releaseHandle(handle);
    curl_slist_free_all(headerList);
    curl_mime_free(form);
    return response;
}
