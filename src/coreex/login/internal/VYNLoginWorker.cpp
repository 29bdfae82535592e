#include "VYNLoginWorker.h"

#include "OstrelCloudAPI.h"
#include "VYNCollaborator.h"
#include "VYNHostIPLoginStrategy.h"
#include "VYNHostNameLoginStrategy.h"
#include "VYNLog.h"
#include "VYNLoginMgr.h"
#include "VYNProxyInfo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <exception>

VYNLoginWorker::VYNLoginWorker(VYNLoginMgr *manager) : manager(manager) {}

void VYNLoginWorker::loginSlot()
{
    int code = 0;
    try {
        if (manager->useLastServerInfo) {
            VYN_LOG_INFO(QStringLiteral("ServerInfo From Last Time"));
            code = loginByLastServerInfo();
        } else {
            VYN_LOG_INFO(QStringLiteral("ServerInfo From Search Server"));
            code = loginBySearchServerInfo();
        }
        if (code == 1) {
            if (manager->privacyAgreed) {
                code = 361;
            } else if (VYNCollaborator::getInstance()->getCollaborationServer() == VYNCollaborator::NetServer) {
                // The cloud account service never sees the credentials of an on-premises server.
                code = 361;
            } else {
                VYN_LOG_INFO(QStringLiteral("Test IsAgreeGDPR"));
                code = testIsAgreeGDPR();
                if (code != 361) {
                    emit loginFinishSig(code, manager->hostPort);
                    return;
                }
            }
        }
    } catch (const std::exception &error) {
        VYN_LOG_ERROR(QStringLiteral("Login failed: %1").arg(QString::fromLocal8Bit(error.what())));
        code = 0;
    }
    VYN_LOG_INFO(QStringLiteral("Login Return Code is %1,  Host Port is %2").arg(code).arg(manager->hostPort));
    emit loginFinishSig(code, manager->hostPort);
}

int VYNLoginWorker::loginByLastServerInfo()
{
    static const QRegularExpression ipv4(QStringLiteral(
        "^((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)$"));
    if (ipv4.match(manager->hostIp).hasMatch()) {
        VYN_LOG_INFO(QStringLiteral("Use Host IP Login"));
        VYNHostIPLoginStrategy strategy(manager);
        return strategy.doLogin();
    }
    VYN_LOG_INFO(QStringLiteral("Use Host Name Login"));
    VYNHostNameLoginStrategy strategy(manager, manager->hostIp);
    return strategy.doLogin();
}

int VYNLoginWorker::loginBySearchServerInfo()
{
    manager->hostIp = manager->readConfigFileHostIP();
    manager->hostPort = manager->readConfigFileHostPort();
    VYN_LOG_INFO(QStringLiteral("Use Host IP = %1, Port = %2 Login").arg(manager->hostIp, manager->hostPort));
    VYNHostIPLoginStrategy strategy(manager);
    return strategy.doLogin();
}

int VYNLoginWorker::testIsAgreeGDPR()
{
    const QString form = QStringLiteral("grant_type=password&username=%1&password=%2")
                             .arg(OstrelCloudAPI::percentEncode(manager->userName),
                                  OstrelCloudAPI::percentEncode(manager->password));
    const QString reply = OstrelCloudAPI::postForm(OstrelCloudAPI::serviceUrl(QStringLiteral("/v3/api/oauth2/login?")),
                                                   form, readLoginProxyInfo(manager->configFile));
    if (reply.isEmpty())
        return 361;
    const QJsonObject answer = QJsonDocument::fromJson(reply.toUtf8()).object();
    if (static_cast<int>(answer.value(QStringLiteral("code")).toDouble()) != 0)
        return 236;
    const QJsonObject user =
        answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("userInfo")).toObject();
    if (user.value(QStringLiteral("agreeGDPR")).toBool() && user.value(QStringLiteral("agreeAgreement")).toBool()) {
        manager->privacyAgreed = true;
        return 361;
    }
    return 360;
}

void VYNLoginWorker::registeGDPRAgreementSlot()
{
    const QString form = QStringLiteral("identity=%1&status=%2&type=2")
                             .arg(OstrelCloudAPI::percentEncode(manager->userName), QStringLiteral("true"));
    const QString reply = OstrelCloudAPI::postForm(OstrelCloudAPI::serviceUrl(QStringLiteral("/v3/api/updatePrivacyStatus")),
                                                   form, readLoginProxyInfo(manager->configFile));
    int code = 2;
    if (!reply.isEmpty()) {
        const QJsonObject answer = QJsonDocument::fromJson(reply.toUtf8()).object();
        if (static_cast<int>(answer.value(QStringLiteral("code")).toDouble()) != 0) {
            code = 236;
        } else {
            manager->privacyAgreed = true;
            code = 361;
        }
    }
    emit finishRegisteGDPRSig(code, manager->hostPort);
}
