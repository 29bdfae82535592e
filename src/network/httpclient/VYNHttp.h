#pragma once

#include "vynhttpclient_global.h"

#include <QString>

namespace VYNHttp {

// Callers map their own method codes onto these numbers.
enum VYNHttpMethod : qint32 { Get = 0, Post = 1, Delete = 2, Put = 3, Head = 4, Patch = 5 };

enum VYNProxyScheme : qint32 { NoProxy = 0, Http = 1, Socks5 = 2 };

// Called with the client pointer given beside it, a byte count and a total.
typedef void (*ProgressFunction)(void *client, qint64 count, qint64 total);

namespace SchemeMapper {
// The scheme of a proxy URL: "socks5" for Socks5, "http" for everything else.
VYNHTTPCLIENT_EXPORT QString toString(VYNProxyScheme scheme);
} // namespace SchemeMapper

// Header names are compared exactly, so callers use these lower-case names.
VYNHTTPCLIENT_EXPORT extern const char *const DATE_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const ACCEPT_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const ACCEPT_CHAR_SET_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const ACCEPT_ENCODING_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const AUTHORIZATION_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const COOKIE_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const CONTENT_LENGTH_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const CONTENT_TYPE_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const USER_AGENT_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const VIA_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const HOST_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const AMZ_TARGET_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const X_AMZ_EXPIRES_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const CONTENT_MD5_HEADER;
VYNHTTPCLIENT_EXPORT extern const char *const JSON_CONTENT_TYPE;
VYNHTTPCLIENT_EXPORT extern const char *const BINARY_CONTENT_TYPE;
VYNHTTPCLIENT_EXPORT extern const char *const MULTIPART_CONTENT_TYPE;

} // namespace VYNHttp
