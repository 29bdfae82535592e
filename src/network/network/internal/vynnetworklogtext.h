#pragma once

#include <QString>

// The copies of requests and answers that go into the network log.
namespace vynnetworklogtext {

// The text with every password and access token shown as "xxxxx": the values of
// "Password" and "access_token" keys of JSON, and in a form-encoded body the
// value of the "password" field wherever else it occurs in the text.
QString mask(const QString &text);

// Texts longer than 300 characters cut to their first 300 and "...".
QString elide(const QString &text);

} // namespace vynnetworklogtext
