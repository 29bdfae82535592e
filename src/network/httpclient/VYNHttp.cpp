#include "VYNHttp.h"

namespace VYNHttp {

QString SchemeMapper::toString(VYNProxyScheme scheme)
{
    return scheme == Socks5 ? QStringLiteral("socks5") : QStringLiteral("http");
}

const char *const DATE_HEADER = "date";
const char *const ACCEPT_HEADER = "accept";
const char *const ACCEPT_CHAR_SET_HEADER = "accept-charset";
const char *const ACCEPT_ENCODING_HEADER = "accept-encoding";
const char *const AUTHORIZATION_HEADER = "authorization";
const char *const COOKIE_HEADER = "cookie";
const char *const CONTENT_LENGTH_HEADER = "content-length";
const char *const CONTENT_TYPE_HEADER = "content-type";
const char *const USER_AGENT_HEADER = "user-agent";
const char *const VIA_HEADER = "via";
const char *const HOST_HEADER = "host";
const char *const AMZ_TARGET_HEADER = "x-amz-target";
const char *const X_AMZ_EXPIRES_HEADER = "X-Amz-Expires";
const char *const CONTENT_MD5_HEADER = "content-md5";
const char *const JSON_CONTENT_TYPE = "application/json";
const char *const BINARY_CONTENT_TYPE = "binary/octet-stream";
const char *const MULTIPART_CONTENT_TYPE = "multipart/form-data";

} // namespace VYNHttp
