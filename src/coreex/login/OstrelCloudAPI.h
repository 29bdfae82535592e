#pragma once

#include "vyncoreex_global.h"

#include "VYNProxyInfo.h"

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>

// The client of the cloud account service. Its base address ("CloudAccountUrl"),
// client id and secret ("CloudClientId", "CloudClientSecret") and the time limit of
// every request in milliseconds ("CloudRequestTimeout", 15000 by default) are
// settings (registry stand-in, "HKEY_CURRENT_USER\Software\Veltrane\VYN"). Without
// a base address every request fails at once and logs why.
namespace OstrelCloudAPI {

// The base address without a trailing "/"; empty when it is not set.
VYNCOREEX_EXPORT QString serviceAddress();
// The base address followed by the path; empty when there is no base address.
VYNCOREEX_EXPORT QString serviceUrl(const QString &path);
VYNCOREEX_EXPORT int requestTimeout();

// The answer's text, or an empty text on any failure, an answer outside 200 to 399
// and no answer within the time limit included.
VYNCOREEX_EXPORT QString postForm(const QString &url, const QString &form, const VYNProxyInfo &proxy);
VYNCOREEX_EXPORT QString postForm(const QString &url, const QString &form, const QNetworkProxy &proxy);

VYNCOREEX_EXPORT QNetworkProxy toNetworkProxy(const VYNProxyInfo &proxy);
// Every UTF-8 byte but ASCII letters, digits and "-._~" as %XX.
VYNCOREEX_EXPORT QString percentEncode(const QString &value);
VYNCOREEX_EXPORT QByteArray basicAuthorization();
VYNCOREEX_EXPORT QString errorText(int code);
VYNCOREEX_EXPORT QString timeoutText();
// The message of a request made while no base address is set.
VYNCOREEX_EXPORT QString noServiceText();

} // namespace OstrelCloudAPI
