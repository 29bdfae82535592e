#include "VYNCloudApi.h"

#include "VYNCloudServerInfo.h"

namespace VYNCloudApi {

QString address(const QString &path)
{
    return VYNCloudServerInfo::getInstance()->apiUrl() + path;
}

bool addressAllowed()
{
    return VYNCloudServerInfo::isAllowedAddress(VYNCloudServerInfo::getInstance()->apiUrl());
}

int request(VYNNetworkMethod method, const QString &path, const QString &body, QJsonObject &answer)
{
    if (!addressAllowed())
        return 0;
    return VYNNetwork::getInstance()->sendString(method, address(path), {}, body, answer);
}

int requestJson(VYNNetworkMethod method, const QString &path, QJsonObject body, QJsonObject &answer)
{
    if (!addressAllowed())
        return 0;
    return VYNNetwork::getInstance()->sendJson(method, address(path), body, answer);
}

int serviceRequest(QJsonObject body, QJsonObject &answer)
{
    if (!addressAllowed()) {
        answer.insert(QStringLiteral("statuscode"), 0);
        return 0;
    }
    return VYNNetwork::getInstance()->send_v1(address(QString()), body, answer, nullptr, nullptr);
}

} // namespace VYNCloudApi
