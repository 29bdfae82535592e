#pragma once

#include "VYNNetwork.h"

#include <QJsonObject>
#include <QString>

// Requests to the cloud data API below VYNCloudServerInfo::apiUrl. Nothing is
// sent to an address that is neither https nor plain http on loopback; such a
// request answers status 0 like one that got no response.
namespace VYNCloudApi {

QString address(const QString &path);
bool addressAllowed();
// Through sendString with no headers of its own; returns the HTTP status.
int request(VYNNetworkMethod method, const QString &path, const QString &body, QJsonObject &answer);
// Through sendJson, which adds the transport's default members to the body.
int requestJson(VYNNetworkMethod method, const QString &path, QJsonObject body, QJsonObject &answer);
// A service request (send_v1) to the API base itself; returns 1 or 0.
int serviceRequest(QJsonObject body, QJsonObject &answer);

} // namespace VYNCloudApi
