#pragma once

#include <QNetworkRequest>
#include <QString>

class QNetworkReply;

namespace cloudrequest {

// A request to the address with the Basic authorization of the client credential.
QNetworkRequest request(const QString &url, const QByteArray &contentType);
// Runs a local event loop until the reply finishes (true) or the time limit of the
// client passes (false; the reply is then aborted without reporting its end).
bool waitFor(QNetworkReply *reply);

} // namespace cloudrequest
